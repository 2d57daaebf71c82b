// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include "ui/common/appearance.h"
#include "ui/common/focusring.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The ring drawn inside a cell that has the keyboard focus. It lets every click through
// to the panel beneath.
class FocusRing final : public QWidget
{
public:
    explicit FocusRing(QWidget *cell) : QWidget(cell)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        zorkan::paintFocusRing(painter, rect(),
                               zorkan::focusRingColour(palette().color(QPalette::Highlight),
                                                       palette().color(QPalette::Window)));
    }
};

// A cell as a screen reader sees it: a button named by what it shows, with no label
// inside to read the bare number out of.
class CellAccessible final : public QAccessibleWidget
{
public:
    explicit CellAccessible(TFr *cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    TFr *cell() const { return static_cast<TFr *>(widget()); }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return cell()->spokenName();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        cell()->PMouseDown();
        cell()->PMouseUp();
    }
};

QAccessibleInterface *cellAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TFr") && object && object->isWidgetType())
        return new CellAccessible(static_cast<TFr *>(object));
    return nullptr;
}

} // namespace

TFr::TFr(int slot, QWidget *parent)
    : QFrame(parent), P(new QLabel(this)), m_slot(slot), m_focusRing(new FocusRing(this))
{
    static const bool accessibleCells = (QAccessible::installFactory(cellAccessible), true);
    Q_UNUSED(accessibleCells);
    setObjectName(QStringLiteral("Pan%1").arg(slot));
    // The window gives the focus to one cell at a time, so the board is one stop for Tab.
    setFocusPolicy(Qt::NoFocus);
    P->setObjectName(QStringLiteral("P"));
    P->setGeometry(0, 0, 57, 100);
    P->setFrameStyle(QFrame::Panel | QFrame::Raised);
    P->setLineWidth(1);
    P->setAlignment(Qt::AlignCenter);
    P->setTextFormat(Qt::PlainText);
    P->installEventFilter(this);
    resize(P->size());
}

bool TFr::isLowered() const
{
    return P->frameShadow() == QFrame::Sunken;
}

void TFr::PMouseDown()
{
    P->setFrameShadow(QFrame::Sunken);
}

void TFr::PMouseUp()
{
    P->setFrameShadow(QFrame::Raised);
    emit released(m_slot);
}

void TFr::setCaption(const QString &text)
{
    if (P->text() == text)
        return;
    P->setText(text);
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void TFr::setItemColour(zorkan::ItemColour colour)
{
    m_coloured = true;
    if (m_colour != colour) {
        m_colour = colour;
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    paintItemColour();
}

void TFr::takeColours()
{
    if (m_coloured)
        paintItemColour();
}

void TFr::paintItemColour()
{
    QPalette colours = P->palette();
    colours.setColor(QPalette::WindowText, zorkan::itemColour(m_colour, parentWidget()->palette()));
    P->setPalette(colours);
    // Red beside black is a matter of hue alone, which a player without red vision cannot
    // see: red items are also drawn in the lighter weight. Only the weight is set, so the
    // face still follows the board's type.
    QFont weight;
    if (m_colour == zorkan::ItemColour::Red)
        weight.setBold(false);
    P->setFont(weight);
}

QString TFr::spokenName() const
{
    return zorkan::spokenItem({P->text(), m_colour});
}

bool TFr::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != P)
        return QFrame::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        PMouseDown();
        return true;
    case QEvent::MouseButtonRelease: {
        // Qt delivers every release to the widget that took the press; only the left
        // button keeps that rule here.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            PMouseUp();
        } else if (TFr *target = cellUnderPointer(mouse->globalPosition())) {
            target->PMouseUp();
        }
        return true;
    }
    default:
        return QFrame::eventFilter(watched, event);
    }
}

void TFr::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        emit stepped(m_slot, -1, 0);
        return;
    case Qt::Key_Right:
        emit stepped(m_slot, 1, 0);
        return;
    case Qt::Key_Up:
        emit stepped(m_slot, 0, -1);
        return;
    case Qt::Key_Down:
        emit stepped(m_slot, 0, 1);
        return;
    case Qt::Key_Space:
        // As a button does: pressed while the key is held, clicked when it is let go.
        if (!event->isAutoRepeat()) {
            m_spaceDown = true;
            PMouseDown();
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat()) {
            PMouseDown();
            PMouseUp();
        }
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

void TFr::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && m_spaceDown) {
        m_spaceDown = false;
        PMouseUp();
        return;
    }
    QFrame::keyReleaseEvent(event);
}

void TFr::focusInEvent(QFocusEvent *event)
{
    m_focusRing->setGeometry(rect());
    m_focusRing->raise();
    m_focusRing->show();
    QFrame::focusInEvent(event);
}

void TFr::focusOutEvent(QFocusEvent *event)
{
    m_focusRing->hide();
    // Space let go elsewhere clicks nothing here.
    if (m_spaceDown) {
        m_spaceDown = false;
        P->setFrameShadow(QFrame::Raised);
    }
    QFrame::focusOutEvent(event);
}

void TFr::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_focusRing->setGeometry(rect());
}

TFr *TFr::cellUnderPointer(const QPointF &globalPosition) const
{
    QWidget *board = parentWidget();
    if (!board)
        return nullptr;
    QWidget *hit = board->childAt(board->mapFromGlobal(globalPosition.toPoint()));
    while (hit && hit->parentWidget() != board)
        hit = hit->parentWidget();
    return qobject_cast<TFr *>(hit);
}

#include "moc_Unit2.cpp"
