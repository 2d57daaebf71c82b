// SPDX-License-Identifier: MIT
#include "probeboard.h"

#include "game/board.h"
#include "ui/common/appearance.h"
#include "ui/common/focusring.h"
#include "ui/common/fonts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <vector>

namespace {

// One cell of a probe's board as a screen reader sees it: a button named by its item.
// The board draws its cells itself, so they have no widgets of their own.
class ProbeCellAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    ProbeCellAccessible(ProbeBoard *board, int cell) : m_board(board), m_cell(cell) {}

    // The board pointer turns null once the board is destroyed, and the count is the present
    // sheet's: an interface made for cell 36 reports itself invalid while a sheet of 25 cells
    // shows. Methods that read the sheet or the cell's place check this first.
    bool isValid() const override { return m_board && m_cell <= m_board->cellCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        // With no object of its own, a cell answers with the window of its board; the handle is
        // null until that window has been created.
        return m_board ? m_board->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_board.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_board->spokenCell(m_cell) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // cellRect() counts from the board's corner, while accessibility clients expect screen
        // coordinates; only the corner needs mapping.
        const QRect cell = m_board->cellRect(m_cell);
        return QRect(m_board->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // Keyboard focus belongs to the board widget, so a cell counts as focused when the board
        // has focus and its keyboard cell is this one.
        state.focused = isValid() && m_board->hasFocus() && m_board->keyboardCell() == m_cell;
        state.invisible = !isValid() || !m_board->isVisible();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast has to come before the conversion to void *: the action base sits at another
        // address than the first base, and the caller takes the pointer for exactly the type it
        // asked for.
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        // A press from a screen reader ends in onReleased, as the keyboard's does, but leaves the
        // keyboard cell where it was.
        if (actionName == pressAction() && isValid())
            m_board->releaseCell(m_cell);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<ProbeBoard> m_board;
    int m_cell;
};

// The board: a table of cell buttons. Each cell's interface is made once, when first
// asked for, and goes with the board's.
class ProbeBoardAccessible final : public QAccessibleWidget
{
public:
    explicit ProbeBoardAccessible(ProbeBoard *board)
        : QAccessibleWidget(board, QAccessible::Table, QStringLiteral("Таблица"))
    {}
    ~ProbeBoardAccessible() override
    {
        // Registered interfaces are held by Qt under their ids, so they are deleted through the
        // ids and not as pointers.
        for (const QAccessible::Id id : m_cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    ProbeBoard *board() const { return static_cast<ProbeBoard *>(widget()); }

    int childCount() const override { return board()->cellCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Grows only as far as the index asked for, 0 marking a cell without an interface yet:
        // asking for index 4 first makes five entries, four of them 0. The list does not shrink
        // with a smaller sheet, so a cell keeps its id if a larger one returns.
        if (size_t(index) >= m_cells.size())
            m_cells.resize(size_t(index) + 1, 0);
        QAccessible::Id &id = m_cells[size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new ProbeCellAccessible(board(), index + 1));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Looks only among interfaces already made and creates none. The position found is the
        // child index, one less than the cell's number.
        for (int k = 0; k < int(m_cells.size()); ++k) {
            if (m_cells[size_t(k)] && QAccessible::accessibleInterface(m_cells[size_t(k)]) == child)
                return k;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at = board()->mapFromGlobal(QPoint(x, y));
        for (int k = 1; k <= childCount(); ++k) {
            if (board()->cellRect(k).contains(at))
                return child(k - 1);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // On an empty board the keyboard cell is still 1, and child(0) then gives null because
        // there are no children.
        return board()->hasFocus() ? child(board()->keyboardCell() - 1) : nullptr;
    }

private:
    mutable std::vector<QAccessible::Id> m_cells;
};

// Qt offers each factory objects of many classes; null means this one does not handle the object
// and leaves it to others.
QAccessibleInterface *boardAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("ProbeBoard") && object && object->isWidgetType())
        return new ProbeBoardAccessible(static_cast<ProbeBoard *>(object));
    return nullptr;
}

} // namespace

ProbeBoard::ProbeBoard(QWidget *parent) : QWidget(parent)
{
    // A function's static is initialised once, so the factory is installed with the first board
    // and not again with later ones. The comma expression only gives the static a value.
    static const bool accessibleBoards = (QAccessible::installFactory(boardAccessible), true);
    Q_UNUSED(accessibleBoards);
    // Qt no longer clears the background before painting, so paintEvent() must fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

void ProbeBoard::setSheet(const zorkan::ProbeSheet &sheet)
{
    m_sheet = sheet;
    // The keyboard cell stays on the new sheet: 36 becomes 25 on a sheet of 25 cells. The upper
    // bound is at least 1 since std::clamp needs bounds in order, even for an empty sheet.
    m_keyboardCell = std::clamp(m_keyboardCell, 1, std::max(cellCount(), 1));
    setFixedSize(sizeHint());
    update();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void ProbeBoard::setCellSize(int pixels)
{
    // mouseReleaseEvent() divides by the cell size, so it must never be 0.
    m_cellSize = std::max(pixels, 1);
    setFixedSize(sizeHint());
    update();
}

void ProbeBoard::setCovered(bool covered)
{
    m_covered = covered;
    // At once, not at the next paint: a modal question opens before the event loop runs.
    repaint();
}

QRect ProbeBoard::cellRect(int cell) const
{
    // Cells count from 1, row by row. With a side of 5 and cells of 40 pixels, cell 8 has column 7
    // % 5 = 2 and row 7 / 5 = 1, so its corner is at (80, 40). The least side of 1 avoids dividing
    // by zero before a sheet is set.
    const int side = std::max(m_sheet.side, 1);
    return QRect(((cell - 1) % side) * m_cellSize, ((cell - 1) / side) * m_cellSize, m_cellSize,
                 m_cellSize);
}

QString ProbeBoard::spokenCell(int cell) const
{
    if (cell < 1 || cell > cellCount())
        return {};
    return zorkan::spokenItem(m_sheet.cells[size_t(cell - 1)]);
}

void ProbeBoard::releaseCell(int cell)
{
    // Key presses and screen reader actions share this check; the mouse handler calls onReleased
    // itself after its own bounds test.
    if (onReleased && cell >= 1 && cell <= cellCount())
        onReleased(cell);
}

QSize ProbeBoard::sizeHint() const
{
    // drawRect() with a one-pixel pen reaches one pixel past the rectangle's width and height.
    // Five cells of 40 pixels thus need 201, or the last right and bottom lines would be cut off.
    const int side = std::max(m_sheet.side, 1);
    return QSize(side * m_cellSize + 1, side * m_cellSize + 1);
}

void ProbeBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A sheet in the palette's colours for text fields: white on a light desktop.
    const QColor sheet = palette().color(QPalette::Base);
    const QColor ink = palette().color(QPalette::Text);
    painter.fillRect(rect(), sheet);
    const QColor lines = zorkan::readableOn(QColor(96, 96, 96), sheet, zorkan::MarkContrast);
    QFont font = zorkan::boardFont(16);
    // Two digits fill about half a cell's width.
    font.setPixelSize(std::max(8, m_cellSize * 2 / 5));
    painter.setFont(font);
    // A covered board keeps its grid and loses only its labels. Neighbouring cells draw their
    // shared line at the same pixels.
    for (int k = 1; k <= int(m_sheet.cells.size()); ++k) {
        const QRect cell = cellRect(k);
        painter.setPen(lines);
        painter.drawRect(cell);
        if (m_covered)
            continue;
        const zorkan::Item &item = m_sheet.cells[size_t(k - 1)];
        painter.setPen(zorkan::itemColour(item.colour == zorkan::ItemColour::Red
                                              ? zorkan::ItemColour::Red
                                              : zorkan::ItemColour::Black,
                                          sheet, ink));
        painter.drawText(cell, Qt::AlignCenter, item.label);
    }
    // Drawn after all the cells, so that no grid line or label lands on the ring. The comparison
    // rules out an empty sheet, where the keyboard cell is 1 and the count 0.
    if (showsKeyboardCell() && m_keyboardCell <= cellCount()) {
        zorkan::paintFocusRing(
            painter, cellRect(m_keyboardCell),
            zorkan::focusRingColour(palette().color(QPalette::Highlight), sheet));
    }
}

void ProbeBoard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !onReleased)
        return;
    const QPoint at = event->position().toPoint();
    const int side = std::max(m_sheet.side, 1);
    const int column = at.x() / m_cellSize;
    const int row = at.y() / m_cellSize;
    // The release may come outside the board after a drag. Negative positions need their own test,
    // as -5 / 40 is 0 and would pass for the first column; the extra pixel at the right or bottom
    // edge gives a column or row equal to side.
    if (at.x() < 0 || at.y() < 0 || column >= side || row >= side)
        return;
    // The inverse of cellRect(): with a side of 5 and cells of 40 pixels, a release at (95, 50) is
    // column 2, row 1, so cell 1 * 5 + 2 + 1 = 8.
    onReleased(row * side + column + 1);
}

void ProbeBoard::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is let through so that the keypad's Enter and arrows work; keys with any
    // other modifier go to QWidget.
    if ((event->modifiers() & ~Qt::KeypadModifier) || cellCount() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveKeyboardCell(-1, 0);
        return;
    case Qt::Key_Right:
        moveKeyboardCell(1, 0);
        return;
    case Qt::Key_Up:
        moveKeyboardCell(0, -1);
        return;
    case Qt::Key_Down:
        moveKeyboardCell(0, 1);
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key answers once: its repeats are swallowed here, not passed on.
        if (!event->isAutoRepeat()) {
            m_keyboardUsed = true;
            update();
            releaseCell(m_keyboardCell);
        }
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ProbeBoard::moveKeyboardCell(int dColumns, int dRows)
{
    m_keyboardUsed = true;
    m_keyboardCell =
        zorkan::neighbourCell(m_keyboardCell, m_sheet.side, cellCount(), dColumns, dRows);
    update();
    // The widget's focus has not changed, so Qt reports nothing by itself; the move between cells
    // has to be announced.
    tellFocus();
}

void ProbeBoard::tellFocus()
{
    QAccessibleEvent focus(this, QAccessible::Focus);
    // Children count from 0 and cells from 1, matching ProbeBoardAccessible::child(): cell 8 is
    // child 7.
    focus.setChild(m_keyboardCell - 1);
    QAccessible::updateAccessibility(&focus);
}

void ProbeBoard::focusInEvent(QFocusEvent *event)
{
    // Focus arriving for another reason, such as the window becoming active, leaves the flag as it
    // was.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_keyboardUsed = true;
    update();
    QWidget::focusInEvent(event);
    if (cellCount() > 0)
        tellFocus();
}

void ProbeBoard::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

#include "moc_probeboard.cpp"
