// SPDX-License-Identifier: MIT
// The keyboard and the mouse in the dialogs and the menu bar: editing keys in the number
// boxes, clicks lost to an error box, the layout box, keyboard access to the menus.
#include "testregistry.h"
#include "ui/Options.h"
#include "ui/Unit3.h"
#include "ui/mainwindow/exercisemenu.h"
#include "widgetsupport.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>

using zorkan::testing::ErrorBoxCatcher;
using zorkan::testing::numberBoxes;
using zorkan::testing::showActive;
using zorkan::testing::showWithOtherLayout;
using zorkan::testing::WindowFixture;

namespace {

// Presses each key of a list such as "Ctrl+A 5 0", in order; a single character is typed.
void pressKeys(QWidget *widget, const QString &keys)
{
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (key.size() == 1) {
            zorkan::testing::typeText(widget, key);
            continue;
        }
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
    }
}

} // namespace

class DialogKeysTest : public QObject
{
    Q_OBJECT

private slots:
    // Every box starts at its value ("85" for the width); only printable non-digits are
    // dropped, and a pasted text is filtered to its digits.
    void numberBoxesEditAsAnyLineEdit_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::newRow("select all, then type") << "Ctrl+A 5 0"
                                               << ""
                                               << "50";
        QTest::newRow("home") << "Home 1"
                              << ""
                              << "185";
        QTest::newRow("shift-selection") << "End Shift+Left 3"
                                         << ""
                                         << "83";
        QTest::newRow("undo") << "9 Ctrl+Z"
                              << ""
                              << "85";
        QTest::newRow("letters dropped") << "x - . ж 7"
                                         << ""
                                         << "857";
        QTest::newRow("paste keeps the digits") << "Ctrl+A Ctrl+V"
                                                << "a1 b-2ж"
                                                << "12";
        QTest::newRow("paste keeps every digit") << "Ctrl+A Ctrl+V"
                                                 << "/0123456789:"
                                                 << "0123456789";
        QTest::newRow("copy and paste") << "Ctrl+A Ctrl+C End Ctrl+V"
                                        << ""
                                        << "8585";
        QTest::newRow("cut") << "Ctrl+A Ctrl+X 4 0"
                             << ""
                             << "40";
    }
    void numberBoxesEditAsAnyLineEdit()
    {
        QFETCH(QString, keys);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        QVERIFY(showActive(dialog));
        QGuiApplication::clipboard()->setText(clipboard);
        dialog.Edit1->setFocus();
        dialog.Edit1->end(false);
        pressKeys(dialog.Edit1, keys);
        QCOMPARE(dialog.Edit1->text(), text);
    }

    // A context menu over a box is no leaving it: the width typed so far stays as typed,
    // and the height keeps its value, until the player moves on to another control.
    void contextMenuIsNoLeavingABox()
    {
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        QVERIFY(showActive(dialog));
        dialog.Edit1->setFocus();
        dialog.Edit1->setText(QStringLiteral("12"));
        const QPoint at = dialog.Edit1->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, dialog.Edit1->mapToGlobal(at));
        QApplication::sendEvent(dialog.Edit1, &event);
        QWidget *menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("12"));
        menu->close();
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("12"));
        QCOMPARE(dialog.Edit2->text(), QStringLiteral("85"));
    }

    // Anything but a listed layout, the board's own or the start of one would be ignored
    // by Применить: it cannot be typed. The board here is 7 × 3.
    void layoutBoxTakesOnlyWhatItLists_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letters") << "abc"
                                 << "";
        QTest::newRow("unlisted layout") << "3:3"
                                         << "";
        QTest::newRow("listed layout") << "5:5"
                                       << "5:5";
        QTest::newRow("the board's own") << "7:3"
                                         << "7:3";
        QTest::newRow("other") << "Другое"
                               << "Другое";
        QTest::newRow("a start, then a wrong end") << "6:9"
                                                   << "6:";
    }
    void layoutBoxTakesOnlyWhatItLists()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        WindowFixture fixture;
        fixture.window->game().Columns = 7;
        fixture.window->game().Rows = 3;
        TForm3 dialog(*fixture.window);
        QVERIFY(showActive(dialog));
        QCOMPARE(dialog.ComboBox1->currentText(), QStringLiteral("7:3"));
        QLineEdit *box = dialog.ComboBox1->lineEdit();
        dialog.ComboBox1->setFocus();
        // The completer would finish a typed start; this checks what typing alone gives.
        dialog.ComboBox1->setCompleter(nullptr);
        box->clear();
        zorkan::testing::typeText(box, typed);
        QCOMPARE(box->text(), shown);
    }

    // A click whose press came after an error box (a width of eleven digits, left by a
    // click on the layout box) is lost for every button: no context menu, no paste.
    void clickLostToAnErrorBoxOpensNothing_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void clickLostToAnErrorBoxOpensNothing()
    {
        QFETCH(Qt::MouseButton, button);
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        QVERIFY(showActive(dialog));
        dialog.Edit1->setFocus();
        dialog.Edit1->setText(QStringLiteral("99999999999"));
        ErrorBoxCatcher errors;
        errors.expectOne();
        QTest::mousePress(dialog.ComboBox1->lineEdit(), button);
        QTest::mouseRelease(dialog.ComboBox1->lineEdit(), button);
        QCOMPARE(errors.seen, 1);
        QTest::qWait(50);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QVERIFY(!dialog.ComboBox1->view()->isVisible());
        QCOMPARE(dialog.ComboBox1->currentText(), QStringLiteral("6:4"));
    }

    // A click on the layout box moved the focus out of a box the error box then reported:
    // the click is lost and opens no list.
    void layoutListStaysShutAfterAnError_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("width") << 1 << "4x";
        QTest::newRow("columns") << 3 << "5 5";
        QTest::newRow("rows") << 4 << "x";
    }
    void layoutListStaysShutAfterAnError()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        QVERIFY(showWithOtherLayout(dialog));
        QLineEdit *edit = numberBoxes(dialog)[box - 1];
        edit->setFocus();
        edit->setText(text);
        const QPoint arrow(dialog.ComboBox1->width() - 6, dialog.ComboBox1->height() / 2);
        ErrorBoxCatcher errors;
        errors.expectOne();
        QTest::mouseClick(dialog.ComboBox1, Qt::LeftButton, {}, arrow);
        QCOMPARE(errors.text, QStringLiteral("'%1' is not a valid integer value.").arg(text));
        QTest::qWait(50);
        QVERIFY(!dialog.ComboBox1->view()->isVisible());
        // The next click is an ordinary one.
        edit->setText(QStringLiteral("5"));
        QTest::mouseClick(dialog.ComboBox1, Qt::LeftButton, {}, arrow);
        QTRY_VERIFY(dialog.ComboBox1->view()->isVisible());
        dialog.ComboBox1->hidePopup();
    }

    // The menu bar without a mouse: F10 or a lone Alt lights its first item, the arrows
    // move, Enter or Down opens; Alt and an item's underlined letter open that item. The
    // About box and the settings close with Escape.
    void menuBarIsReachedByKeyboard_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("opened");
        QTest::newRow("F10, right, Enter") << "F10 Right Return"
                                           << "about";
        QTest::newRow("Alt, right, Enter") << "Alt Right Return"
                                           << "about";
        QTest::newRow("Alt+О") << "Alt+О"
                               << "about";
        QTest::newRow("F10, left past the last, Down") << "F10 Left Left Down"
                                                       << "exercise";
        QTest::newRow("Alt+У") << "Alt+У"
                               << "exercise";
        QTest::newRow("Alt+Н") << "Alt+Н"
                               << "settings";
    }
    void menuBarIsReachedByKeyboard()
    {
        QFETCH(QString, keys);
        QFETCH(QString, opened);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        QString seen;
        // A menu is no modal window: nothing to wait for then.
        if (opened != QLatin1String("exercise"))
            zorkan::testing::whenModalOpens<QDialog>([&seen](QDialog *dialog) {
                seen = dialog->windowTitle();
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
        for (const QString &key : keys.split(QLatin1Char(' '))) {
            if (key == QLatin1String("Alt")) {
                QTest::keyPress(&form, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(&form, Qt::Key_Alt);
            } else if (key.startsWith(QLatin1String("Alt+"))) {
                QTest::sendKeyEvent(
                    QTest::Click, QApplication::focusWidget() ? QApplication::focusWidget() : &form,
                    Qt::Key(key.back().toUpper().unicode()), key.back().toLower(), Qt::AltModifier);
            } else {
                const QKeyCombination combination = QKeySequence::fromString(key)[0];
                QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
                QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
            }
        }
        if (opened == QLatin1String("exercise")) {
            QTRY_COMPARE(QApplication::activePopupWidget(), form.N4);
            form.N4->close();
            return;
        }
        QTRY_COMPARE(seen, opened == QLatin1String("about") ? QStringLiteral("О программе")
                                                            : QStringLiteral("Настройки"));
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

ZORKAN_TEST_CLASS(tst_dialogkeys, DialogKeysTest)
#include "tst_dialogkeys.moc"
