// SPDX-License-Identifier: MIT
// The settings dialog, the new-record dialog and the About box, driven like a player.
#include "record/recordformat.h"
#include "recordsupport.h"
#include "testregistry.h"
#include "testsupport.h"
#include "ui/Options.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "widgetsupport.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using zorkan::testing::ErrorBoxCatcher;
using zorkan::testing::FileSizeLimit;
using zorkan::testing::numberBoxes;
using zorkan::testing::showActive;
using zorkan::testing::showWithOtherLayout;
using zorkan::testing::storedRecord;
using zorkan::testing::typeText;
using zorkan::testing::whenModalOpens;
using zorkan::testing::WindowFixture;

namespace {

QList<QPointer<TFr>> cellsOf(TForm1 &form)
{
    QList<QPointer<TFr>> cells;
    for (int k = 1; k <= form.game().CellCount; ++k)
        cells.append(form.Cells[k]);
    return cells;
}

// Receives the links the About box opens instead of the desktop's mail program.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    // Settings

    void settingsOpenWithTheBoardsValues()
    {
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        QVERIFY(showActive(dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Настройки"));
        QCOMPARE(dialog.size(), QSize(343, 168));
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("85"));
        QCOMPARE(dialog.Edit2->text(), QStringLiteral("85"));
        QCOMPARE(dialog.ComboBox1->currentText(), QStringLiteral("6:4"));
        QCOMPARE(dialog.Edit3->text(), QStringLiteral("6"));
        QCOMPARE(dialog.Edit4->text(), QStringLiteral("4"));
        QVERIFY(!dialog.Edit3->isEnabled());
        QVERIFY(!dialog.Edit4->isEnabled());
        QCOMPARE(QApplication::focusWidget(), dialog.Edit1);
        QVERIFY(!dialog.Button1->isDefault() && !dialog.Button1->autoDefault());
    }

    void numberBoxesTakeDigitsAndBackspaceOnly_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("width") << 1;
        QTest::newRow("height") << 2;
        QTest::newRow("columns") << 3;
        QTest::newRow("rows") << 4;
    }
    void numberBoxesTakeDigitsAndBackspaceOnly()
    {
        QFETCH(int, box);
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        QVERIFY(showWithOtherLayout(dialog));
        QLineEdit *edit = numberBoxes(dialog)[box - 1];
        edit->setFocus();
        edit->clear();
        typeText(edit, QStringLiteral("a1-b2 .ж3"));
        QCOMPARE(edit->text(), QStringLiteral("123"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("12"));
        // Every digit is taken, the first and last of them too; the signs beside them in
        // the character table are not.
        edit->clear();
        typeText(edit, QStringLiteral("/0123456789:"));
        QCOMPARE(edit->text(), QStringLiteral("0123456789"));
    }

    void leavingTheWidthKeepsItWithinBoundsAndSquaresTheCells_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("width");
        QTest::newRow("12") << "12"
                            << "30";
        QTest::newRow("30") << "30"
                            << "30";
        QTest::newRow("64") << "64"
                            << "64";
        QTest::newRow("1000") << "1000"
                              << "1000";
        QTest::newRow("1500") << "1500"
                              << "1000";
        QTest::newRow("empty stays empty") << ""
                                           << "";
    }
    void leavingTheWidthKeepsItWithinBoundsAndSquaresTheCells()
    {
        QFETCH(QString, typed);
        QFETCH(QString, width);
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        QVERIFY(showActive(dialog));
        dialog.Edit2->setText(QStringLiteral("99"));
        dialog.Edit1->setFocus();
        dialog.Edit1->setText(typed);
        QTest::keyClick(dialog.Edit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.Edit2);
        QCOMPARE(dialog.Edit1->text(), width);
        QCOMPARE(dialog.Edit2->text(), width);
    }

    // Leaving the height by Tab or by clicking Применить shows the height the cells get.
    void leavingTheHeightKeepsItWithinBounds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byApply");
        QTest::addColumn<QString>("height");
        QTest::newRow("10, Tab") << "10" << false << "30";
        QTest::newRow("10, Применить") << "10" << true << "30";
        QTest::newRow("1500, Tab") << "1500" << false << "1000";
        QTest::newRow("1500, Применить") << "1500" << true << "1000";
        QTest::newRow("64, Tab") << "64" << false << "64";
        QTest::newRow("empty stays empty") << "" << false << "";
    }
    void leavingTheHeightKeepsItWithinBounds()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byApply);
        QFETCH(QString, height);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        TForm3 dialog(form);
        QVERIFY(showActive(dialog));
        dialog.Edit2->setFocus();
        dialog.Edit2->clear();
        typeText(dialog.Edit2, typed);
        if (!byApply) {
            QTest::keyClick(dialog.Edit2, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog.Button1);
            QCOMPARE(dialog.Edit2->text(), height);
            QCOMPARE(dialog.Edit1->text(), QStringLiteral("85"));
            return;
        }
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.Edit2->text(), height);
        QCOMPARE(form.game().CellHeight, height.toInt());
        QCOMPARE(form.Cells[1]->P->height(), height.toInt());
        QCOMPARE(storedRecord(fixture.recordFile).CellHeight, height.toInt());
    }

    // Boxes filled without being left (a disabled count box, a pasted text) are shown as
    // Применить takes them, and the board and the file get exactly what they show.
    void applyTakesWhatTheBoxesShow_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("within bounds")
            << QStringList{"40", "50", "7", "5"} << QStringList{"40", "50", "7", "5"};
        QTest::newRow("below") << QStringList{"12", "0", "1", "-2"}
                               << QStringList{"30", "30", "3", "3"};
        QTest::newRow("above") << QStringList{"1500", "99999", "50", "11"}
                               << QStringList{"1000", "1000", "10", "10"};
        QTest::newRow("pasted forms")
            << QStringList{" 45", "$28", "+4", "0x3"} << QStringList{"45", "40", "4", "3"};
    }
    void applyTakesWhatTheBoxesShow()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        TForm3 dialog(form);
        QVERIFY(showActive(dialog));
        const QList<QLineEdit *> boxes = numberBoxes(dialog);
        for (int k = 0; k < boxes.size(); ++k)
            boxes[k]->setText(typed[k]);
        dialog.Button1Click();
        QVERIFY(!dialog.isVisible());

        QStringList showing;
        for (const QLineEdit *box : boxes)
            showing << box->text();
        QCOMPARE(showing, shown);
        const zorkan::Game &game = form.game();
        QCOMPARE(
            QList<int>({game.CellWidth, game.CellHeight, game.Columns, game.Rows}),
            QList<int>({shown[0].toInt(), shown[1].toInt(), shown[2].toInt(), shown[3].toInt()}));
        QCOMPARE(form.Cells[1]->P->size(), QSize(shown[0].toInt(), shown[1].toInt()));
        QCOMPARE(game.CellCount, shown[2].toInt() * shown[3].toInt());
        const zorkan::Board stored = storedRecord(fixture.recordFile);
        QCOMPARE(
            QList<int>({stored.CellWidth, stored.CellHeight, stored.Columns, stored.Rows}),
            QList<int>({shown[0].toInt(), shown[1].toInt(), shown[2].toInt(), shown[3].toInt()}));
    }

    void leavingAColumnOrRowBoxKeepsThreeToTen_data()
    {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("columns 1") << false << "1"
                                   << "3";
        QTest::newRow("columns 50") << false << "50"
                                    << "10";
        QTest::newRow("columns 7") << false << "7"
                                   << "7";
        QTest::newRow("rows 1") << true << "1"
                                << "3";
        QTest::newRow("rows 50") << true << "50"
                                 << "10";
        QTest::newRow("rows empty") << true << ""
                                    << "";
    }
    void leavingAColumnOrRowBoxKeepsThreeToTen()
    {
        QFETCH(bool, rows);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        QVERIFY(showWithOtherLayout(dialog));
        QLineEdit *box = rows ? dialog.Edit4 : dialog.Edit3;
        box->setFocus();
        box->setText(typed);
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        QCOMPARE(box->text(), kept);
    }

    void pastedNonNumberIsReportedOnLeaving_data()
    {
        QTest::addColumn<bool>("height");
        QTest::newRow("width") << false;
        QTest::newRow("height") << true;
    }
    void pastedNonNumberIsReportedOnLeaving()
    {
        QFETCH(bool, height);
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        QVERIFY(showActive(dialog));
        QLineEdit *box = height ? dialog.Edit2 : dialog.Edit1;
        box->setFocus();
        box->setText(QStringLiteral("4x"));
        ErrorBoxCatcher errors;
        errors.expectOne();
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(errors.seen, 1);
        QCOMPARE(errors.text, QStringLiteral("'4x' is not a valid integer value."));
        QCOMPARE(box->text(), QStringLiteral("4x"));
        // Leaving the width, the copy into the height is skipped.
        QCOMPARE(dialog.Edit2->text(), height ? QStringLiteral("4x") : QStringLiteral("85"));
    }

    void presetsFillAndLockTheCounts()
    {
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        dialog.ComboBox1->setCurrentIndex(1);
        QCOMPARE(dialog.Edit3->text(), QStringLiteral("5"));
        QCOMPARE(dialog.Edit4->text(), QStringLiteral("5"));
        QVERIFY(!dialog.Edit3->isEnabled() && !dialog.Edit4->isEnabled());
        dialog.ComboBox1->setCurrentIndex(2);
        QCOMPARE(dialog.Edit3->text(), QStringLiteral("5"));
        QVERIFY(dialog.Edit3->isEnabled() && dialog.Edit4->isEnabled());
        dialog.ComboBox1->setCurrentIndex(0);
        QCOMPARE(dialog.Edit3->text(), QStringLiteral("6"));
        QCOMPARE(dialog.Edit4->text(), QStringLiteral("4"));
        QVERIFY(!dialog.Edit3->isEnabled());
        dialog.ComboBox1->setCurrentIndex(3);
        QCOMPARE(dialog.Edit3->text(), QStringLiteral("6"));
        QVERIFY(!dialog.Edit3->isEnabled());
    }

    void applyingFiveByFiveBuildsABlankFiveWideBoard()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        const QList<QPointer<TFr>> oldCells = cellsOf(form);

        TForm3 dialog(form);
        QVERIFY(showActive(dialog));
        dialog.ComboBox1->setCurrentText(QStringLiteral("5:5"));
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        for (const QPointer<TFr> &old : oldCells)
            QVERIFY(old.isNull());
        QCOMPARE(form.game().CellCount, 25);
        QCOMPARE(form.MP->findChildren<TFr *>(Qt::FindDirectChildrenOnly).size(), 25);
        QVERIFY(!form.Cells[26]);
        for (int k = 1; k <= 25; ++k) {
            QVERIFY(form.Cells[k]->P->text().isEmpty());
            QCOMPARE(form.Cells[k]->pos(), QPoint((k - 1) % 5 * 85 + 1, (k - 1) / 5 * 85 + 1));
        }
        QCOMPARE(form.MP->size(), QSize(5 * 85 + 2, 5 * 85 + 2));
        QCOMPARE(form.Edit1->x(), 5 * 85 + 2 - 85 - 2);
        // The game in progress ends with its board: its clock stops.
        QVERIFY(!form.Timer1->isActive());

        const zorkan::Board stored = storedRecord(fixture.recordFile);
        QCOMPARE(stored.Columns, 5);
        QCOMPARE(stored.Rows, 5);
        QCOMPARE(stored.CellWidth, 85);
        QCOMPARE(stored.RecordName, QStringLiteral("Аноним"));
        QCOMPARE(form.statusText(), QStringLiteral("Рекорд: Аноним  99 сек."));
    }

    void applyingASmallerBoardLeavesNoOldCell()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        const QList<QPointer<TFr>> oldCells = cellsOf(form);
        TForm3 dialog(form);
        QVERIFY(showActive(dialog));
        dialog.ComboBox1->setCurrentText(QStringLiteral("Другое"));
        dialog.Edit3->setText(QStringLiteral("3"));
        dialog.Edit4->setText(QStringLiteral("3"));
        dialog.Edit1->setText(QStringLiteral("40"));
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);

        for (const QPointer<TFr> &old : oldCells)
            QVERIFY(old.isNull());
        QCOMPARE(form.MP->findChildren<TFr *>(Qt::FindDirectChildrenOnly).size(), 9);
        QCOMPARE(form.MP->size(), QSize(3 * 40 + 2, 3 * 40 + 2));
        // The window shrinks to the new board on its next layout pass, or to its menu bar
        // where that is wider.
        const int width = std::max(3 * 40 + 2, form.MainMenu1->sizeHint().width());
        QTRY_COMPARE(form.centralWidget()->width(), width);
        QTRY_COMPARE(form.width(), width);
        QCOMPARE(form.Cells[1]->P->size(), QSize(40, 40));
    }

    // Применить during a game builds a blank board: the game ends, its clock stops, and
    // clicks on the new board write nothing to the history.
    void applyDuringAGameEndsIt_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("same board") << "6:4";
        QTest::newRow("new board") << "5:5";
    }
    void applyDuringAGameEndsIt()
    {
        QFETCH(QString, layout);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        fixture.click(fixture.cellShowing(1));
        QVERIFY(form.Timer1->isActive());
        TForm3 settings(form);
        settings.ComboBox1->setCurrentText(layout);
        settings.Button1->click();
        QVERIFY(!form.Timer1->isActive());
        const QString time = form.Edit1->text();
        for (int k = 1; k <= form.game().CellCount; ++k)
            fixture.click(form.Cells[k]);
        QVERIFY(!form.Timer1->isActive());
        QCOMPARE(form.Edit1->text(), time);
        QVERIFY(!QFile::exists(fixture.historyFile));
    }

    void failedApplyChangesNothing_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty width") << 1 << "";
        QTest::newRow("pasted width") << 1 << "4x";
        QTest::newRow("empty height") << 2 << "";
        QTest::newRow("pasted height") << 2 << "4x";
        QTest::newRow("empty columns") << 3 << "";
        QTest::newRow("pasted rows") << 4 << "5 5";
        QTest::newRow("rows beyond 32 bits") << 4 << "4294967300";
    }
    // Every other box holds a new value, so a half-applied change would show; the boxes
    // keep what was typed in them.
    void failedApplyChangesNothing()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        const QList<QPointer<TFr>> oldCells = cellsOf(form);
        TForm3 dialog(form);
        QVERIFY(showWithOtherLayout(dialog));
        const QList<QLineEdit *> boxes = numberBoxes(dialog);
        QStringList typed{"1500", "50", "7", "11"};
        typed[box - 1] = text;
        for (int k = 0; k < boxes.size(); ++k)
            boxes[k]->setText(typed[k]);
        ErrorBoxCatcher errors;
        errors.expectOne();
        dialog.Button1Click();
        QCOMPARE(errors.text, QStringLiteral("'%1' is not a valid integer value.").arg(text));
        QVERIFY(dialog.isVisible());
        QStringList showing;
        for (const QLineEdit *box : boxes)
            showing << box->text();
        QCOMPARE(showing, typed);
        QCOMPARE(form.game().CellWidth, 85);
        QCOMPARE(form.game().CellHeight, 85);
        QCOMPARE(form.game().Columns, 6);
        QCOMPARE(form.game().Rows, 4);
        QCOMPARE(cellsOf(form), oldCells);
        QCOMPARE(form.Cells[1]->P->width(), 85);
        QVERIFY(!QFile::exists(fixture.recordFile));
    }

    // The new board holds for the session, and the failure is shown once.
    void settingsThatCannotBeStoredStillApply_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder at the record file's path") << "folder";
        QTest::newRow("file where its folder should be") << "file";
        QTest::newRow("full disk") << "full";
    }
    void settingsThatCannotBeStoredStillApply()
    {
        QFETCH(QString, fault);
        // Wayland's window buffers are shared-memory files: the file size limit that stands
        // in for a full disk would stop the drawing, not only the record file.
        if (fault == QLatin1String("full") &&
            QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("A file size limit also stops Wayland's window buffers");
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        const QString folder = QFileInfo(fixture.recordFile).absolutePath();
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(fixture.recordFile));
        } else if (fault == QLatin1String("file")) {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QTemporaryDir historyFolder;
        form.setHistoryFile(historyFolder.filePath(QStringLiteral("history.csv")));
        // No new-record dialog at the end of the game.
        form.game().RecordTime = QStringLiteral("-1");
        QVERIFY(fixture.show());

        TForm3 dialog(form);
        QVERIFY(showActive(dialog));
        dialog.ComboBox1->setCurrentText(QStringLiteral("5:5"));
        ErrorBoxCatcher errors;
        errors.expectOne();
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (fault == QLatin1String("full")) {
                limit = std::make_unique<FileSizeLimit>(0);
                QVERIFY(limit->active());
            }
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        }
        QTest::qWait(50);
        QCOMPARE(errors.seen, 1);
        QVERIFY(!errors.text.isEmpty());
        QVERIFY(!dialog.isVisible());

        // Board, window and fields agree.
        const zorkan::Game &game = form.game();
        QCOMPARE(game.Columns, 5);
        QCOMPARE(game.Rows, 5);
        QCOMPARE(game.CellCount, 25);
        QCOMPARE(form.MP->findChildren<TFr *>(Qt::FindDirectChildrenOnly).size(), 25);
        for (int k = 1; k <= 25; ++k)
            QCOMPARE(form.Cells[k]->pos(), QPoint((k - 1) % 5 * 85 + 1, (k - 1) / 5 * 85 + 1));
        QCOMPARE(form.MP->size(), QSize(5 * 85 + 2, 5 * 85 + 2));
        QTRY_COMPARE(form.centralWidget()->width(), form.MP->width());
        QCOMPARE(form.Edit1->geometry().right(), form.MP->width() - 3);

        fixture.clickStart();
        fixture.playToTheEnd();
        QCOMPARE(form.Label1->text(), QStringLiteral("25"));
        QFile history(form.historyFile());
        QVERIFY(history.open(QIODevice::ReadOnly));
        const QList<QByteArray> fields = history.readAll().split('\n').value(1).split(',');
        QCOMPARE(fields.mid(1, 2), (QList<QByteArray>{"5", "5"}));
    }

    void cellHeightNeverDropsBelowThirty()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        TForm3 dialog(form);
        QVERIFY(showActive(dialog));
        dialog.Edit2->setFocus();
        dialog.Edit2->setText(QStringLiteral("0"));
        dialog.Button1Click();
        QCOMPARE(form.game().CellHeight, 30);
        QCOMPARE(form.Cells[1]->P->height(), 30);
    }

    void applyPressedAtOnceSquaresTheCells()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        form.game().CellWidth = 60;
        form.game().CellHeight = 40;
        TForm3 dialog(form);
        QVERIFY(showActive(dialog));
        QVERIFY(dialog.Edit1->hasFocus());
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QCOMPARE(form.game().CellWidth, 60);
        QCOMPARE(form.game().CellHeight, 60);
        QCOMPARE(storedRecord(fixture.recordFile).CellHeight, 60);
    }

    // Enter presses no button; Отмена, or Escape wherever the focus is, closes the dialog
    // and changes nothing.
    void cancelChangesNothingAndEnterDoesNotCloseTheDialog_data()
    {
        QTest::addColumn<QString>("closedBy");
        QTest::newRow("Отмена") << "Button2";
        QTest::newRow("Escape in the width box") << "Edit1";
        QTest::newRow("Escape in the layout box") << "ComboBox1";
        QTest::newRow("Escape on Применить") << "Button1";
    }
    void cancelChangesNothingAndEnterDoesNotCloseTheDialog()
    {
        QFETCH(QString, closedBy);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        TForm3 dialog(form);
        QVERIFY(showActive(dialog));
        dialog.ComboBox1->setCurrentText(QStringLiteral("5:5"));
        // Enter on a focused button would press it in a plain dialog.
        for (QPushButton *button : {dialog.Button1, dialog.Button2}) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
            QTest::keyClick(button, Qt::Key_Enter);
        }
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QWidget *closer = dialog.Button1;
        if (closedBy == QLatin1String("Edit1"))
            closer = dialog.Edit1;
        else if (closedBy == QLatin1String("ComboBox1"))
            closer = dialog.ComboBox1;
        if (closedBy == QLatin1String("Button2")) {
            QTest::mouseClick(dialog.Button2, Qt::LeftButton);
        } else {
            closer->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(form.game().Columns, 6);
        QCOMPARE(form.game().CellCount, 24);
        QVERIFY(!QFile::exists(fixture.recordFile));
    }

    void f2OpensTheSettingsAndRecentresTheIndicator()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(showActive(form));
        fixture.clickStart();
        // "1" is narrower than the "24" the indicator was centred for at start-up.
        const int centredLeft = form.MP->width() / 2 - form.Label1->width() / 2;
        QVERIFY(form.Label1->x() != centredLeft);
        QString opened;
        whenModalOpens<TForm3>([&](TForm3 *dialog) {
            opened = dialog->Edit1->text();
            dialog->Button2->click();
        });
        QTest::keyClick(&form, Qt::Key_F2);
        QCOMPARE(opened, QStringLiteral("85"));
        QCOMPARE(form.Label1->x(), centredLeft);
    }

    // New record

    void newRecordConfirmedStoresTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withEnter");
        QTest::newRow("preset holder, button") << "" << false;
        QTest::newRow("typed, button") << "Вася" << false;
        QTest::newRow("typed, Enter") << "Вася" << true;
    }
    void newRecordConfirmedStoresTheName()
    {
        QFETCH(QString, name);
        QFETCH(bool, withEnter);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        form.game().RecordTime = QStringLiteral("12.3");
        TForm4 dialog(form);
        QVERIFY(showActive(dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("ПОЗДРАВЛЯЮ!"));
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("Аноним"));
        QVERIFY(dialog.Edit1->hasFocus());
        if (!name.isEmpty()) {
            dialog.Edit1->clear();
            typeText(dialog.Edit1, name);
        }
        const QString holder = name.isEmpty() ? QStringLiteral("Аноним") : name;
        if (withEnter)
            QTest::keyClick(dialog.Edit1, Qt::Key_Return);
        else
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(form.statusText(), QStringLiteral("Рекорд: %1  12.3 сек.").arg(holder));
        const zorkan::Board stored = storedRecord(fixture.recordFile);
        QCOMPARE(stored.RecordName, holder);
        QCOMPARE(stored.RecordTime, QStringLiteral("12.3"));
        QCOMPARE(stored.Columns, 6);
    }

    void newRecordWithAnEmptyNameDoesNothing()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        TForm4 dialog(form);
        QVERIFY(showActive(dialog));
        dialog.Edit1->clear();
        QTest::keyClick(dialog.Edit1, Qt::Key_Return);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(!QFile::exists(fixture.recordFile));
    }

    void newRecordCancelledWritesNothing_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("Отмена") << false;
        QTest::newRow("title bar") << true;
    }
    void newRecordCancelledWritesNothing()
    {
        QFETCH(bool, titleBar);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        form.game().RecordTime = QStringLiteral("12.3");
        TForm4 dialog(form);
        QVERIFY(showActive(dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        if (titleBar)
            dialog.close();
        else
            QTest::mouseClick(dialog.Button2, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(fixture.recordFile));
        QCOMPARE(form.game().RecordTime, QStringLiteral("12.3"));
        QCOMPARE(form.statusText(), QStringLiteral("Рекорд не установлен"));
    }

    // Cancelled, the new record is not stored, but the game holds it: the status line
    // says so, credited to no one, as nobody typed a name for it. A later Применить
    // stores every field, this record among them.
    void cancelledRecordIsShownAsHeld_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("no record stored, Отмена") << "" << false;
        QTest::newRow("Маша's record, title bar") << "Маша" << true;
    }
    void cancelledRecordIsShownAsHeld()
    {
        QFETCH(QString, holder);
        QFETCH(bool, titleBar);
        WindowFixture fixture;
        if (!holder.isEmpty()) {
            fixture.window->game().RecordName = holder;
            fixture.window->game().RecordTime = QStringLiteral("150");
            fixture.window->SaveRecord();
            fixture.open(1024);
        }
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        const QByteArray stored = [&] {
            QFile file(fixture.recordFile);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        whenModalOpens<TForm4>([titleBar](TForm4 *dialog) {
            if (titleBar)
                dialog->close();
            else
                dialog->Button2->click();
        });
        fixture.clickStart();
        fixture.tickByHand(12);
        // Running, but with no tick before the end.
        form.Timer1->start(60000);
        fixture.playToTheEnd();
        QCOMPARE(form.game().RecordTime, QStringLiteral("1.2"));
        QCOMPARE(form.statusText(), QStringLiteral("Рекорд: Аноним  1.2 сек."));
        QFile file(fixture.recordFile);
        QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), stored);
        file.close();
        TForm3 settings(form);
        settings.Button1->click();
        QVERIFY(file.open(QIODevice::ReadOnly));
        zorkan::Board held;
        zorkan::decodeRecord(file.readAll(), held);
        QCOMPARE(held.RecordName, QStringLiteral("Аноним"));
        QCOMPARE(held.RecordTime, QStringLiteral("1.2"));
    }

    // What the file cannot hold is left out of what is typed or pasted, the rest kept,
    // and the note under the buttons says what and why.
    void nameBoxRefusesWhatTheFileCannotHold()
    {
        WindowFixture fixture;
        TForm4 dialog(*fixture.window);
        QVERIFY(showActive(dialog));
        dialog.Edit1->clear();
        typeText(dialog.Edit1, QStringLiteral("Ян"));
        QVERIFY(dialog.leftOutNote->isHidden());
        typeText(dialog.Edit1, QStringLiteral("中Ω"));
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("Ян"));
        QVERIFY(dialog.leftOutNote->isVisible());
        // Typed one at a time: the note names the last.
        QVERIFY(dialog.leftOutNote->text().contains(QStringLiteral("«Ω»")));
        QVERIFY(dialog.leftOutNote->text().contains(QStringLiteral("Windows-1251")));
        QVERIFY(dialog.leftOutNote->geometry().bottom() < dialog.height());
        dialog.Edit1->insert(QStringLiteral("a\nb"));
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("Янab"));
        QVERIFY(dialog.leftOutNote->text().contains(QStringLiteral("перенос строки")));
        dialog.Edit1->insert(QStringLiteral("ё №1"));
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("Янabё №1"));
    }

    // Control characters come only from a file edited by hand: typed or pasted they are
    // left out, and a stored name's are preset as spaces, which confirming stores.
    void nameBoxRefusesControlCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("tab") << QStringLiteral("a\tb") << "Янab";
        QTest::newRow("escape") << QStringLiteral("a\x1b")
                                << "Ян"
                                   "a";
        QTest::newRow("NUL") << QStringLiteral("a\0b") << "Янab";
        QTest::newRow("DEL") << QStringLiteral("a\x7f")
                             << "Ян"
                                "a";
        QTest::newRow("C1 control") << QStringLiteral("a\u0085")
                                    << "Ян"
                                       "a";
    }
    void nameBoxRefusesControlCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        WindowFixture fixture;
        TForm4 dialog(*fixture.window);
        QVERIFY(showActive(dialog));
        dialog.Edit1->clear();
        typeText(dialog.Edit1, QStringLiteral("Ян"));
        dialog.Edit1->insert(text);
        QCOMPARE(dialog.Edit1->text(), kept);
        QVERIFY(dialog.leftOutNote->isVisible());
    }

    // A paste that the file cannot hold at all, over the preset holder's selected name,
    // leaves the box empty, so Enter credits nobody, and says why.
    void refusedPasteNeverLeavesThePresetHolder_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("named");
        QTest::newRow("right to left") << QStringLiteral("שלום") << "«שלום»";
        QTest::newRow("emoji") << QStringLiteral("😀") << "«😀»";
        QTest::newRow("line break") << QStringLiteral("\n") << "перенос строки";
        QTest::newRow("direction mark") << QStringLiteral("\u200f") << "невидимые знаки";
    }
    void refusedPasteNeverLeavesThePresetHolder()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, named);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        form.game().RecordName = QStringLiteral("Петя");
        form.game().RecordTime = QStringLiteral("12.3");
        TForm4 dialog(form);
        QVERIFY(showActive(dialog));
        dialog.Edit1->selectAll();
        dialog.Edit1->insert(pasted);
        QCOMPARE(dialog.Edit1->text(), QString());
        QVERIFY(dialog.leftOutNote->text().contains(named));
        QTest::keyClick(dialog.Edit1, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QVERIFY(!QFile::exists(fixture.recordFile));
    }

    // A letter and a combining mark that Windows-1251 holds as one letter is kept.
    void combinedLetterIsKept()
    {
        WindowFixture fixture;
        TForm4 dialog(*fixture.window);
        QVERIFY(showActive(dialog));
        dialog.Edit1->clear();
        dialog.Edit1->insert(QStringLiteral("Ии\u0306"));
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("Ий"));
        QVERIFY(dialog.leftOutNote->isHidden());
    }

    void nameWithControlCharactersIsPresetWithSpaces()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        form.game().RecordName = QStringLiteral("Ва\nся\tП");
        form.game().RecordTime = QStringLiteral("12.3");
        TForm4 dialog(form);
        QVERIFY(showActive(dialog));
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("Ва ся П"));
        QVERIFY(dialog.Edit1->hasAcceptableInput());
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(storedRecord(fixture.recordFile).RecordName, QStringLiteral("Ва ся П"));
        QCOMPARE(form.statusText(), QStringLiteral("Рекорд: Ва ся П  12.3 сек."));
    }

    // About

    void aboutBoxOpensFromTheMenuAndClosesWithEnter()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(showActive(form));
        QStringList texts;
        bool iconShown = false;
        whenModalOpens<TAboutBox>([&](TAboutBox *box) {
            texts = {box->windowTitle(), box->ProductName->text(), box->Version->text(),
                     box->Comments->text(), box->OKButton->text()};
            iconShown = !box->ProgramIcon->pixmap().isNull() && !box->windowIcon().isNull();
            QTest::keyClick(box, Qt::Key_Return);
        });
        form.N2->trigger();
        QCOMPARE(texts, (QStringList{QStringLiteral("О программе"),
                                     QStringLiteral("Игра для тренировки \nпериферического зрения"),
                                     QStringLiteral("Зоркан 1.0"), QStringLiteral("E-mail: "),
                                     QStringLiteral("OK")}));
        QVERIFY(iconShown);
    }

    // Nothing reads a closed dialog, so each gives its memory back; the main window owns
    // it while it is open.
    void closedDialogsAreFreed_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("settings") << "settings";
        QTest::newRow("about") << "about";
        QTest::newRow("new record") << "record";
    }
    void closedDialogsAreFreed()
    {
        QFETCH(QString, which);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(showActive(form));
        QPointer<QDialog> opened;
        bool ownedByTheWindow = false;
        whenModalOpens<QDialog>([&](QDialog *dialog) {
            opened = dialog;
            ownedByTheWindow = dialog->parent() == &form;
            dialog->reject();
        });
        if (which == QLatin1String("settings")) {
            form.N1->trigger();
        } else if (which == QLatin1String("about")) {
            form.N2->trigger();
        } else {
            fixture.clickStart();
            for (int number = 1; number <= 24; ++number)
                fixture.click(fixture.cellShowing(number));
        }
        QVERIFY(ownedByTheWindow);
        QVERIFY(opened.isNull());
        QVERIFY(form.findChildren<QDialog *>().isEmpty());
    }

    void typedLayoutIsNotAddedToThePresets()
    {
        WindowFixture fixture;
        TForm3 dialog(*fixture.window);
        QVERIFY(showActive(dialog));
        dialog.ComboBox1->setFocus();
        dialog.ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(dialog.ComboBox1->lineEdit(), QStringLiteral("5:5"));
        QTest::keyClick(dialog.ComboBox1->lineEdit(), Qt::Key_Return);
        QCOMPARE(dialog.ComboBox1->count(), 4);
        QCOMPARE(dialog.ComboBox1->currentText(), QStringLiteral("5:5"));
        QVERIFY(dialog.isVisible());
    }

    // Clicking "Применить" while the width box holds a pasted non-number: the error box
    // takes the button's release, and the button must not stay drawn pressed.
    void clickBrokenOffByAnErrorLeavesTheButtonUp()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        TForm3 dialog(form);
        QVERIFY(showActive(dialog));
        dialog.Edit1->setFocus();
        dialog.Edit1->setText(QStringLiteral("4x"));
        ErrorBoxCatcher errors;
        errors.expectOne();
        QTest::mousePress(dialog.Button1, Qt::LeftButton);
        QCOMPARE(errors.text, QStringLiteral("'4x' is not a valid integer value."));
        QTRY_VERIFY(!dialog.Button1->isDown());
        QTest::qWait(20);
        QVERIFY(!dialog.Button1->isDown());
        QVERIFY(dialog.isVisible());
        QCOMPARE(form.game().CellWidth, 85);
        // The next click is an ordinary one.
        dialog.Edit1->setText(QStringLiteral("50"));
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        QCOMPARE(form.game().CellWidth, 50);
    }

    // The panel's frame is an etched groove two pixels wide, in the colours of the box's
    // palette: dark then light from the outside in on the top and left edges, light then
    // dark on the bottom and right; inside it the box's background.
    void aboutPanelIsFramedByAGroove_data()
    {
        QTest::addColumn<bool>("darkPalette");
        QTest::newRow("application palette") << false;
        QTest::newRow("dark palette") << true;
    }
    void aboutPanelIsFramedByAGroove()
    {
        QFETCH(bool, darkPalette);
        TAboutBox box(nullptr);
        if (darkPalette) {
            QPalette colours = box.palette();
            colours.setColor(QPalette::Window, QColor(45, 45, 45));
            colours.setColor(QPalette::Light, QColor(90, 90, 90));
            colours.setColor(QPalette::Dark, QColor(20, 20, 20));
            box.setPalette(colours);
        }
        QVERIFY(showActive(box));
        // As the grabbed image holds them: 8 bits a channel.
        const auto colourOf = [&box](QPalette::ColorRole role) {
            return QColor(box.palette().color(role).rgb());
        };
        const QColor dark = colourOf(QPalette::Dark);
        const QColor light = colourOf(QPalette::Light);
        const QColor background = colourOf(QPalette::Window);
        QVERIFY(dark != light && dark != background && light != background);
        QCOMPARE(box.Panel1->geometry(), QRect(8, 8, 281, 137));

        const QImage image = box.grab().toImage();
        const QRect panel = box.Panel1->geometry();
        const auto colourAt = [&image](int x, int y) {
            return QColor(image.pixel(x, y));
        };
        // Along each edge, clear of the corners and of the panel's labels.
        for (int x = panel.left() + 2; x <= panel.right() - 2; ++x) {
            QCOMPARE(colourAt(x, panel.top()), dark);
            QCOMPARE(colourAt(x, panel.top() + 1), light);
            QCOMPARE(colourAt(x, panel.top() + 2), background);
            QCOMPARE(colourAt(x, panel.bottom()), light);
            QCOMPARE(colourAt(x, panel.bottom() - 1), dark);
            QCOMPARE(colourAt(x, panel.bottom() - 2), background);
        }
        for (int y = panel.top() + 2; y <= panel.bottom() - 2; ++y) {
            QCOMPARE(colourAt(panel.left(), y), dark);
            QCOMPARE(colourAt(panel.left() + 1, y), light);
            QCOMPARE(colourAt(panel.left() + 2, y), background);
            QCOMPARE(colourAt(panel.right(), y), light);
            QCOMPARE(colourAt(panel.right() - 1, y), dark);
            QCOMPARE(colourAt(panel.right() - 2, y), background);
        }
        // Outside the panel, the box's own background.
        QCOMPARE(colourAt(panel.left() - 1, panel.center().y()), background);
        QCOMPARE(colourAt(panel.right() + 1, panel.center().y()), background);
    }

    void contactLinkOpensMailAndTurnsPurple()
    {
        LinkCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        TAboutBox box(nullptr);
        QVERIFY(showActive(box));
        const QColor unvisited = box.RzURLLabel1->palette().color(QPalette::WindowText);
        QCOMPARE(unvisited, QColor(0, 0, 255));
        QTest::mouseClick(box.RzURLLabel1, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.front().scheme(), QStringLiteral("mailto"));
        QCOMPARE(catcher.opened.front().path(), box.RzURLLabel1->text());
        QCOMPARE(box.RzURLLabel1->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    }
};

ZORKAN_TEST_CLASS(tst_dialogs, DialogsTest)
#include "tst_dialogs.moc"
