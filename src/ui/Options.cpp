// SPDX-License-Identifier: MIT
#include "Options.h"

#include "Unit1.h"
#include "game/numbertext.h"
#include "ui/common/errorbox.h"
#include "ui/common/fonts.h"
#include "ui/common/formcontrols.h"
#include "ui/common/screenplacement.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <exception>

namespace {

const QString SixByFour = QStringLiteral("6:4");
const QString FiveByFive = QStringLiteral("5:5");
const QString OtherLayout = QStringLiteral("Другое");

// The layout box takes the layouts it lists, and the board's own layout it opened with;
// while typing, the start of one of them. Anything else would be ignored by Применить.
class LayoutValidator final : public QValidator
{
public:
    LayoutValidator(QComboBox &box, const zorkan::Board &board)
        : QValidator(&box), m_box(box), m_opened(zorkan::integerText(board.Columns) +
                                                 QLatin1Char(':') + zorkan::integerText(board.Rows))
    {}
    State validate(QString &input, int &) const override
    {
        QStringList known = {m_opened};
        for (int k = 0; k < m_box.count(); ++k)
            known << m_box.itemText(k);
        if (known.contains(input))
            return Acceptable;
        const bool begun =
            std::any_of(known.cbegin(), known.cend(),
                        [&input](const QString &layout) { return layout.startsWith(input); });
        return begun ? Intermediate : Invalid;
    }

private:
    const QComboBox &m_box;
    const QString m_opened;
};

QLineEdit *addEdit(const QRect &geometry, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    return edit;
}

// A box's value brought into min..max; an empty box stays empty.
void keepWithin(QLineEdit *box, int min, int max)
{
    if (box->text().isEmpty())
        return;
    const int value = zorkan::integerValue(box->text());
    if (value < min)
        box->setText(zorkan::integerText(min));
    else if (value > max)
        box->setText(zorkan::integerText(max));
}

} // namespace

TForm3::TForm3(TForm1 &owner) : ClickOnlyDialog(&owner), m_owner(owner)
{
    buildComponents();
    FormCreate();
}

void TForm3::buildComponents()
{
    setWindowTitle(QStringLiteral("Настройки"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(zorkan::interfaceFont(11));
    setFixedSize(343, 168);
    zorkan::centreOnGame(*this, &m_owner);

    Button1 = zorkan::placeButton(QStringLiteral("Применить"), 45, 136, this);
    GroupBox1 = new QGroupBox(QStringLiteral("Параметры ячейки"), this);
    GroupBox1->setGeometry(8, 8, 161, 121);
    Edit1 = addEdit({71, 24, 73, 21}, GroupBox1);
    Edit2 = addEdit({71, 75, 73, 21}, GroupBox1);
    Label1 = zorkan::placeLabel(QStringLiteral("Ширина:"), 24, 26, GroupBox1);
    Label2 = zorkan::placeLabel(QStringLiteral("Высота:"), 24, 77, GroupBox1);
    Button2 = zorkan::placeButton(QStringLiteral("Отмена"), 218, 136, this);
    GroupBox2 = new QGroupBox(QStringLiteral("Количество"), this);
    GroupBox2->setGeometry(176, 8, 161, 121);
    Edit3 = addEdit({95, 53, 50, 21}, GroupBox2);
    Label3 = zorkan::placeLabel(QStringLiteral("По горизонтали:"), 8, 55, GroupBox2);
    Edit4 = addEdit({95, 86, 50, 21}, GroupBox2);
    Label4 = zorkan::placeLabel(QStringLiteral("По вертикали:"), 18, 89, GroupBox2);
    ComboBox1 = new QComboBox(GroupBox2);
    ComboBox1->setEditable(true);
    // Typing a layout and Enter must not add it to the four presets.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({SixByFour, FiveByFive, OtherLayout, QStringLiteral(" ")});
    ComboBox1->setValidator(new LayoutValidator(*ComboBox1, m_owner.game()));
    ComboBox1->move(40, 21);
    ComboBox1->resize(106, ComboBox1->sizeHint().height());

    // The captions sit left of their boxes; they must not cover them. A screen reader
    // names each box by its caption.
    for (QLabel *label : {Label1, Label2, Label3, Label4})
        label->lower();
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);
    Label4->setBuddy(Edit4);
    // The layout box has no caption: on Linux a screen reader says its text and its group's
    // title, and reads what it holds from its description.
    ComboBox1->setAccessibleName(QStringLiteral("Столбцы и строки"));
    ComboBox1->setAccessibleDescription(QStringLiteral("Столбцы и строки"));

    for (QLineEdit *box : {Edit1, Edit2, Edit3, Edit4})
        box->installEventFilter(this);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Edit3);
    setTabOrder(Edit3, Edit4);
    setTabOrder(Edit4, ComboBox1);
    Edit1->setFocus();

    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TForm3::ComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
}

void TForm3::FormCreate()
{
    const zorkan::Game &game = m_owner.game();
    Edit1->setText(zorkan::integerText(game.CellWidth));
    Edit2->setText(zorkan::integerText(game.CellHeight));
    Edit3->setText(zorkan::integerText(game.Columns));
    Edit4->setText(zorkan::integerText(game.Rows));
    {
        const QSignalBlocker once(ComboBox1);
        ComboBox1->setEditText(Edit3->text() + QLatin1Char(':') + Edit4->text());
    }
    ComboBox1Change();
}

void TForm3::ComboBox1Change()
{
    const QString layout = ComboBox1->currentText();
    if (layout == SixByFour) {
        Edit3->setText(QStringLiteral("6"));
        Edit4->setText(QStringLiteral("4"));
    }
    if (layout == FiveByFive) {
        Edit3->setText(QStringLiteral("5"));
        Edit4->setText(QStringLiteral("5"));
    }
    const bool other = layout == OtherLayout;
    Edit3->setEnabled(other);
    Edit4->setEnabled(other);
}

void TForm3::Edit1Exit()
{
    keepWithin(Edit1, zorkan::MinCellSize, zorkan::MaxCellSize);
    // Leaving the width makes the cells square.
    Edit2->setText(Edit1->text());
}

void TForm3::Edit2Exit()
{
    keepWithin(Edit2, zorkan::MinCellSize, zorkan::MaxCellSize);
}

void TForm3::Edit3Exit()
{
    keepWithin(Edit3, zorkan::MinColumns, zorkan::MaxColumns);
}

void TForm3::Edit4Exit()
{
    keepWithin(Edit4, zorkan::MinRows, zorkan::MaxRows);
}

void TForm3::Button1Click()
{
    zorkan::guarded(this, [this] {
        // Every box is converted before anything changes, so a bad one changes nothing.
        const int width = std::clamp(zorkan::integerValue(Edit1->text()), zorkan::MinCellSize,
                                     zorkan::MaxCellSize);
        const int height = std::clamp(zorkan::integerValue(Edit2->text()), zorkan::MinCellSize,
                                      zorkan::MaxCellSize);
        const int columns =
            std::clamp(zorkan::integerValue(Edit3->text()), zorkan::MinColumns, zorkan::MaxColumns);
        const int rows =
            std::clamp(zorkan::integerValue(Edit4->text()), zorkan::MinRows, zorkan::MaxRows);
        // A box not left since it was filled shows what is applied all the same, also behind
        // an error box about storing it.
        Edit1->setText(zorkan::integerText(width));
        Edit2->setText(zorkan::integerText(height));
        Edit3->setText(zorkan::integerText(columns));
        Edit4->setText(zorkan::integerText(rows));

        const std::exception_ptr saveFailure =
            m_owner.applyBoardSettings({width, height, columns, rows});
        if (saveFailure)
            zorkan::guarded(this, [&saveFailure] { std::rethrow_exception(saveFailure); });
        accept();
    });
}

void TForm3::Button2Click()
{
    reject();
}

void TForm3::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Button2Click();
        return;
    }
    ClickOnlyDialog::keyPressEvent(event);
}

void TForm3::releaseInterruptedClick()
{
    // When a click moved the focus, its press reaches the clicked control only after the
    // error box closes, and the release went to the box: the click is lost, whatever the
    // button. The press must open nothing (the layout list would drop down unasked, a right
    // click would open a context menu), and a button must not stay drawn pressed.
    m_droppingPress = true;
    qApp->installEventFilter(this);
    QTimer::singleShot(0, this, [this] {
        qApp->removeEventFilter(this);
        m_droppingPress = false;
        for (QPushButton *button : {Button1, Button2})
            button->setDown(false);
    });
}

namespace {

bool dropsNonDigit(const QKeyEvent &event)
{
    // Shortcuts (Ctrl+A, Ctrl+Z) and the keys that move or select (Home, Shift+End) work
    // as in any line edit: only a printable character other than a digit is dropped.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier))
        return false;
    const QString typed = event.text();
    if (typed.isEmpty() || !typed.front().isPrint())
        return false;
    return !(typed.size() == 1 && typed.front() >= QLatin1Char('0') &&
             typed.front() <= QLatin1Char('9'));
}

// A text pasted with the keyboard is filtered to its digits.
void pasteDigits(QLineEdit &box)
{
    QString digits;
    for (const QChar c : QGuiApplication::clipboard()->text()) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    box.insert(digits);
}

} // namespace

bool TForm3::Edit1KeyPress(const QKeyEvent &event) const
{
    return dropsNonDigit(event);
}

bool TForm3::Edit2KeyPress(const QKeyEvent &event) const
{
    return dropsNonDigit(event);
}

bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (m_droppingPress &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::ContextMenu)) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this)
            return true;
    }
    if (watched != Edit1 && watched != Edit2 && watched != Edit3 && watched != Edit4)
        return ClickOnlyDialog::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (key.matches(QKeySequence::Paste)) {
            pasteDigits(*static_cast<QLineEdit *>(watched));
            return true;
        }
        return watched == Edit1 || watched == Edit3 ? Edit1KeyPress(key) : Edit2KeyPress(key);
    }

    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control of this dialog counts as leaving a box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            bool left = true;
            if (watched == Edit1)
                left = zorkan::guarded(this, [this] { Edit1Exit(); });
            else if (watched == Edit2)
                left = zorkan::guarded(this, [this] { Edit2Exit(); });
            else if (watched == Edit3)
                left = zorkan::guarded(this, [this] { Edit3Exit(); });
            else if (watched == Edit4)
                left = zorkan::guarded(this, [this] { Edit4Exit(); });
            if (!left)
                releaseInterruptedClick();
        }
    }
    return ClickOnlyDialog::eventFilter(watched, event);
}

#include "moc_Options.cpp"
