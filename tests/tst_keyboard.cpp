// SPDX-License-Identifier: MIT
// The board by keyboard: the board one stop for Tab, the arrows over the cells with the
// focus ring, and a whole game played with Space and Enter as it is with the mouse.
#include "history/historyfile.h"
#include "record/recordformat.h"
#include "testregistry.h"
#include "ui/Options.h"
#include "ui/Unit4.h"
#include "ui/common/appearance.h"
#include "ui/common/focusring.h"
#include "widgetsupport.h"

#include <QFile>
#include <QLineEdit>

using zorkan::testing::WindowFixture;

namespace {

TFr *focusedCell()
{
    return qobject_cast<TFr *>(QApplication::focusWidget());
}

// Focuses START and tabs on from it to the board, at the cell the arrows last reached.
void tabToTheBoard(TForm1 &form)
{
    form.Button1->setFocus();
    QTest::keyClick(form.Button1, Qt::Key_Tab);
}

// Where the ring's line runs inside a cell.
int ringInset(const TFr *cell)
{
    return zorkan::focusRingWidth(cell->height()) / 2 + 3;
}

// Whether the cell shows the focus ring: a colour other than the background's just inside
// its bevel, left and top, the same in both places.
bool showsFocusRing(TFr *cell)
{
    const QImage image = cell->grab().toImage();
    const int inset = ringInset(cell);
    const QColor left = image.pixelColor(inset, cell->height() / 2);
    return left != cell->palette().color(QPalette::Window) &&
           image.pixelColor(cell->width() / 2, inset) == left;
}

// Moves the focus from its cell to target with the arrow keys, the long way round past
// the edges when backwards is set.
void walkTo(TFr *target, int columns, bool backwards)
{
    const int from = focusedCell()->slot() - 1;
    const int to = target->slot() - 1;
    const int rows = 24 / columns;
    int across = (to % columns - from % columns + columns) % columns;
    int down = (to / columns - from / columns + rows) % rows;
    if (backwards) {
        across = (columns - across) % columns;
        down = (rows - down) % rows;
    }
    for (int k = 0; k < across; ++k)
        QTest::keyClick(focusedCell(), backwards ? Qt::Key_Left : Qt::Key_Right);
    for (int k = 0; k < down; ++k)
        QTest::keyClick(focusedCell(), backwards ? Qt::Key_Up : Qt::Key_Down);
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    // Tab goes from START to the board and on to the time box; the board is one stop,
    // at the cell the arrows last reached.
    void boardIsOneTabStopBetweenStartAndTheTimeBox()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        tabToTheBoard(form);
        QCOMPARE(focusedCell(), form.Cells[1].data());
        QTest::keyClick(focusedCell(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Edit1);
        QTest::keyClick(form.Edit1, Qt::Key_Backtab);
        QCOMPARE(focusedCell(), form.Cells[1].data());
        QTest::keyClick(focusedCell(), Qt::Key_Right);
        QTest::keyClick(focusedCell(), Qt::Key_Down);
        QCOMPARE(focusedCell(), form.Cells[8].data());
        QTest::keyClick(focusedCell(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form.Button1);
        QTest::keyClick(form.Button1, Qt::Key_Tab);
        QCOMPARE(focusedCell(), form.Cells[8].data());
    }

    // From cell 1 of the default 6 x 4 board; past an edge the focus comes back in at the
    // opposite edge of the same row or column.
    void arrowsMoveTheFocusRingAndWrapWithinTheBoard_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("cell");
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << 2;
        QTest::newRow("left past the edge") << QList<int>{Qt::Key_Left} << 6;
        QTest::newRow("up past the edge") << QList<int>{Qt::Key_Up} << 19;
        QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 13;
        QTest::newRow("down round the board")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 1;
        QTest::newRow("right along the row")
            << QList<int>(6, Qt::Key_Right) + QList<int>{Qt::Key_Down} << 7;
    }
    void arrowsMoveTheFocusRingAndWrapWithinTheBoard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, cell);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        tabToTheBoard(form);
        QVERIFY(showsFocusRing(form.Cells[1]));
        for (const int key : keys)
            QTest::keyClick(focusedCell(), Qt::Key(key));
        QCOMPARE(focusedCell(), form.Cells[cell].data());
        QVERIFY(showsFocusRing(form.Cells[cell]));
        if (cell != 1)
            QVERIFY(!showsFocusRing(form.Cells[1]));
        // The keys only move the focus: no cell is pressed, the game not started.
        for (int k = 1; k <= 24; ++k)
            QVERIFY(!form.Cells[k]->isLowered());
        QCOMPARE(form.Label1->text(), QStringLiteral("24"));
    }

    // The ring stands out at least 3:1 from the board under it: the light palette's own
    // highlight, and on a dark one with a deep blue highlight (as Adwaita-Dark's), a
    // lighter blue.
    void focusRingStandsOutOnLightAndDarkPalettes_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<bool>("highlightKept");
        QTest::newRow("light") << QColor(0xef, 0xef, 0xef) << QColor(0x30, 0x8c, 0xc6) << true;
        QTest::newRow("dark") << QColor(0x35, 0x35, 0x35) << QColor(0x21, 0x5d, 0x9c) << false;
        QTest::newRow("dark, light highlight")
            << QColor(0x2a, 0x2e, 0x32) << QColor(0x3d, 0xae, 0xe9) << true;
        QTest::newRow("light, pale highlight")
            << QColor(0xff, 0xff, 0xff) << QColor(0x99, 0xc8, 0xff) << false;
    }
    void focusRingStandsOutOnLightAndDarkPalettes()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, highlight);
        QFETCH(bool, highlightKept);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QPalette palette = form.palette();
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::Highlight, highlight);
        form.setPalette(palette);
        QVERIFY(fixture.show());
        tabToTheBoard(form);
        TFr *cell = focusedCell();
        QVERIFY(showsFocusRing(cell));
        const QImage image = cell->grab().toImage();
        const QColor ring = image.pixelColor(ringInset(cell), cell->height() / 2);
        QVERIFY2(zorkan::contrastRatio(ring, window) >= 3.0,
                 qPrintable(QStringLiteral("%1 on %2").arg(ring.name(), window.name())));
        QCOMPARE(ring == highlight, highlightKept);
    }

    // The ring is at least two pixels wide, wider on large cells: counted as the columns
    // of the cell's middle row, left of its number, that the focus changes.
    void focusRingIsTwoPixelsOrAMoreOnLargeCells_data()
    {
        QTest::addColumn<int>("desktopWidth");
        QTest::addColumn<int>("cellSide");
        QTest::addColumn<int>("ringWidth");
        // 30 / 28 is 1, raised to 2; 85 / 28 is 3.
        QTest::newRow("30-pixel cells") << 360 << 30 << 2;
        QTest::newRow("85-pixel cells") << 1024 << 85 << 3;
    }
    void focusRingIsTwoPixelsOrAMoreOnLargeCells()
    {
        QFETCH(int, desktopWidth);
        QFETCH(int, cellSide);
        QFETCH(int, ringWidth);
        WindowFixture fixture(desktopWidth);
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        TFr *cell = form.Cells[1];
        QCOMPARE(cell->height(), cellSide);
        form.Button1->setFocus();
        const QImage plain = cell->grab().toImage();
        QTest::keyClick(form.Button1, Qt::Key_Tab);
        QCOMPARE(focusedCell(), cell);
        const QImage ringed = cell->grab().toImage();
        int changed = 0;
        for (int x = 0; x < cell->width() / 4; ++x)
            changed += plain.pixel(x, cell->height() / 2) != ringed.pixel(x, cell->height() / 2);
        QCOMPARE(changed, ringWidth);
    }

    // Arrows on the keypad move as the others do; with Ctrl, Alt or Shift they are left to
    // the window's shortcuts. Enter on the keypad presses and lets go at once.
    void keypadKeysWorkAndModifiedArrowsDoNotMove_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("cell");
        QTest::newRow("keypad") << int(Qt::KeypadModifier) << 2;
        QTest::newRow("ctrl") << int(Qt::ControlModifier) << 1;
        QTest::newRow("shift") << int(Qt::ShiftModifier) << 1;
    }
    void keypadKeysWorkAndModifiedArrowsDoNotMove()
    {
        QFETCH(int, modifiers);
        QFETCH(int, cell);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        tabToTheBoard(form);
        QTest::keyClick(focusedCell(), Qt::Key_Right, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(focusedCell(), form.Cells[cell].data());
    }

    // Holding Space sends the key again and again, each time let go and pressed: the cell
    // stays down and nothing is clicked until the key itself is let go.
    void spaceHeldDownRepeatsNothing()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        fixture.clickStart();
        tabToTheBoard(form);
        TFr *cell = focusedCell();
        QVERIFY(cell);
        const int next = form.game().NextNumber;
        QTest::keyPress(cell, Qt::Key_Space);
        for (int repeat = 0; repeat < 3; ++repeat) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier,
                              QStringLiteral(" "), true);
            QApplication::sendEvent(cell, &release);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                            true);
            QApplication::sendEvent(cell, &press);
            QVERIFY(cell->isLowered());
            QCOMPARE(form.game().NextNumber, next);
        }
        QTest::keyRelease(cell, Qt::Key_Space);
        QVERIFY(!cell->isLowered());
    }

    // A new board keeps the keyboard's cell where the board still has it, else starts at 1:
    // from cell 24 of 6 x 4 (left past the edge to 6, up past it to 24).
    void newBoardKeepsTheKeyboardsCell_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("cell");
        QTest::newRow("6 x 4 again") << "6"
                                     << "4" << 24;
        QTest::newRow("5 x 5") << "5"
                               << "5" << 24;
        QTest::newRow("3 x 3") << "3"
                               << "3" << 1;
    }
    void newBoardKeepsTheKeyboardsCell()
    {
        QFETCH(QString, columns);
        QFETCH(QString, rows);
        QFETCH(int, cell);
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        tabToTheBoard(form);
        QTest::keyClick(focusedCell(), Qt::Key_Left);
        QTest::keyClick(focusedCell(), Qt::Key_Up);
        QCOMPARE(focusedCell(), form.Cells[24].data());
        {
            TForm3 dialog(form);
            dialog.Edit3->setText(columns);
            dialog.Edit4->setText(rows);
            dialog.Button1Click();
        }
        QCOMPARE(form.game().CellCount, columns.toInt() * rows.toInt());
        form.activateWindow();
        tabToTheBoard(form);
        QCOMPARE(focusedCell(), form.Cells[cell].data());
    }

    // Space looks pressed while it is held and clicks when it is let go; before START
    // that only changes the look.
    void spaceIsHeldAsAButtonIs()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        QVERIFY(fixture.show());
        tabToTheBoard(form);
        TFr *cell = focusedCell();
        QTest::keyPress(cell, Qt::Key_Space);
        QVERIFY(cell->isLowered());
        QTest::keyRelease(cell, Qt::Key_Space);
        QVERIFY(!cell->isLowered());
        QCOMPARE(form.game().NextNumber, 0);

        // Let go on another control, it clicks nothing and the cell comes up.
        fixture.clickStart();
        QTest::keyClick(form.Button1, Qt::Key_Tab);
        QCOMPARE(focusedCell(), cell);
        const int next = form.game().NextNumber;
        QTest::keyPress(cell, Qt::Key_Space);
        form.Button1->setFocus();
        QVERIFY(!cell->isLowered());
        QTest::keyRelease(form.Button1, Qt::Key_Space);
        QCOMPARE(form.game().NextNumber, next);
    }

    // START by its button, then every number reached with the arrows and released with
    // Space or Enter, one miss on the way: the game keeps the moments, the cells and the
    // miss as it does for clicks, and the time is a new record, named by keyboard.
    void wholeGamePlayedByKeyboardIsKeptAsAClickedOne()
    {
        WindowFixture fixture;
        TForm1 &form = *fixture.window;
        qint64 now = 5'000'000;
        form.setMonotonicClock([&now] { return now; });
        QVERIFY(fixture.show());
        form.Button1->setFocus();
        QTest::keyClick(form.Button1, Qt::Key_Space);
        QVERIFY(form.Timer1->isActive());
        form.Timer1->start(3'600'000);
        const qint64 started = now;
        QTest::keyClick(form.Button1, Qt::Key_Tab);
        QVERIFY(focusedCell());

        zorkan::testing::whenModalOpens<TForm4>([](TForm4 *dialog) {
            dialog->Edit1->setFocus();
            QTest::keyClick(dialog->Edit1, Qt::Key_A, Qt::ControlModifier);
            zorkan::testing::typeText(dialog->Edit1, QStringLiteral("Клава"));
            QTest::keyClick(dialog->Edit1, Qt::Key_Return);
        });
        std::vector<zorkan::FoundNumber> found;
        for (int number = 1; number <= 24; ++number) {
            // The clock's timer ticked by hand each time the test's clock passes a tenth,
            // as a punctual timer would be.
            for (int ms = 0; ms < 300 + number * 7; ++ms) {
                if (++now % 100 == started % 100)
                    form.Timer1Timer();
            }
            if (number == 5) {
                walkTo(fixture.cellShowing(9), 6, false);
                QTest::keyClick(focusedCell(), Qt::Key_Space);
                QCOMPARE(form.Label1->text(), QStringLiteral("5"));
            }
            TFr *cell = fixture.cellShowing(number);
            walkTo(cell, 6, number % 2 == 1);
            QCOMPARE(focusedCell(), cell);
            found.push_back({int(now - started), cell->slot()});
            QTest::keyClick(cell, number % 3 == 0 ? Qt::Key_Return : Qt::Key_Space);
        }
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!form.Timer1->isActive());
        QCOMPARE(form.Label1->text(), QStringLiteral("24"));

        const std::vector<zorkan::HistoryEntry> games =
            zorkan::readHistory(fixture.historyFile).games;
        QCOMPARE(games.size(), size_t(1));
        QCOMPARE(games[0].misses, 1);
        QCOMPARE(games[0].found, found);

        QFile file(fixture.recordFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        zorkan::Board stored;
        zorkan::decodeRecord(file.readAll(), stored);
        QCOMPARE(stored.RecordName, QStringLiteral("Клава"));
        QCOMPARE(stored.RecordTime, form.Edit1->text());
        QCOMPARE(form.Edit1->text(), QStringLiteral("9.3"));
    }
};

ZORKAN_TEST_CLASS(tst_keyboard, KeyboardTest)
#include "tst_keyboard.moc"
