// SPDX-License-Identifier: MIT
#include "Unit4.h"

#include "Unit1.h"
#include "game/errors.h"
#include "ui/common/appearance.h"
#include "ui/common/errorbox.h"
#include "ui/common/fonts.h"
#include "ui/common/formcontrols.h"
#include "ui/common/namevalidator.h"
#include "ui/common/screenplacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 332;
constexpr int DialogHeight = 129;
constexpr int NoteMargin = 8;

} // namespace

TForm4::TForm4(TForm1 &owner) : ClickOnlyDialog(&owner), m_owner(owner)
{
    setWindowTitle(QStringLiteral("ПОЗДРАВЛЯЮ!"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(zorkan::interfaceFont(11));
    setFixedSize(DialogWidth, DialogHeight);
    // Where it always opened, as long as that is wholly on the game's screen.
    zorkan::placeOnScreenOf(*this, QPoint(449, 343), &owner);

    Label1 = new QLabel(QStringLiteral("Вы установили новый рекорд! "), this);
    Label1->setGeometry(32, 8, 276, 24);
    Label1->setFont(zorkan::interfaceFont(19));
    QPalette red = Label1->palette();
    // The heading's pure red reads at about 3,5:1 on a light window, enough for type this
    // large, so a light palette keeps it; a dark one gets a red as readable as any text.
    const QColor surface = red.color(QPalette::Window);
    const double needs = surface.lightnessF() > 0.5 ? zorkan::LargeTextContrast
                                                    : zorkan::textContrast(Label1->font());
    red.setColor(QPalette::WindowText, zorkan::readableOn(QColor(255, 0, 0), surface, needs));
    Label1->setPalette(red);

    Label2 = new QLabel(QStringLiteral("Пожалуйста, введите ваше имя:"), this);
    Label2->move(80, 48);
    Label2->adjustSize();

    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(104, 64, 121, 21);
    // What the record file cannot hold is left out of a typed or pasted name, and the
    // note under the buttons says what and why.
    Edit1->setValidator(new NameFilterValidator(
        zorkan::recordNamePart, [this](const QString &note) { showNote(note); }, Edit1));
    // A name edited into the file by hand may hold control characters: shown as spaces,
    // and stored so once the player confirms it.
    Edit1->setText(zorkan::printableText(owner.game().RecordName));
    Edit1->installEventFilter(this);
    Edit1->setFocus();

    Button1 = zorkan::placeButton(QStringLiteral("Готово"), 72, 96, this);
    Button2 = zorkan::placeButton(QStringLiteral("Отмена"), 176, 96, this);
    leftOutNote = new QLabel(this);
    leftOutNote->setWordWrap(true);
    leftOutNote->setTextFormat(Qt::PlainText);
    leftOutNote->hide();
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
}

void TForm4::Button1Click()
{
    if (Edit1->text().isEmpty())
        return;
    zorkan::guarded(this, [this] {
        m_owner.game().RecordName = Edit1->text();
        m_owner.SaveRecord();
        accept();
    });
}

void TForm4::showNote(const QString &note)
{
    leftOutNote->setText(note);
    const int width = DialogWidth - 2 * NoteMargin;
    const int height = leftOutNote->heightForWidth(width);
    leftOutNote->setGeometry(NoteMargin, DialogHeight, width, height);
    leftOutNote->show();
    // The dialog keeps its place and grows downwards by the note, as far as its screen
    // has room.
    setFixedSize(DialogWidth, DialogHeight + height + NoteMargin);
    zorkan::placeOnScreenOf(*this, pos(), &m_owner);
}

void TForm4::Button2Click()
{
    reject();
}

bool TForm4::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button1Click();
            return true;
        }
    }
    return ClickOnlyDialog::eventFilter(watched, event);
}

#include "moc_Unit4.cpp"
