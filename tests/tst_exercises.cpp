// SPDX-License-Identifier: MIT
// The exercises in the main window: whole games clicked through, the menu, the colours,
// the dot, the stored choice and the statistics window's choice of them.
#include "filesupport.h"
#include "history/historyfile.h"
#include "settings/exercisechoice.h"
#include "testregistry.h"
#include "ui/Unit4.h"
#include "ui/mainwindow/exercisemenu.h"
#include "ui/mainwindow/fixationdot.h"
#include "ui/statistics/statisticsdialog.h"
#include "waitlimits.h"
#include "widgetsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include <sys/stat.h>

using zorkan::Exercise;
using zorkan::ExerciseKind;
using zorkan::testing::NewRecordDialogCounter;
using zorkan::testing::WindowFixture;

namespace {

// Clicks whole exercises through the real main window and checks what the player sees and what
// reaches the disk. Each test builds an ExerciseWindow, which adds a settings file to the shared
// window fixture. It picks an exercise through the menu's actions, starts a game, finds the cells
// by their place in the deal, and then reads the labels, the status line and the history file.
// reopen() plays a restart of the program on the same files. Time is mostly added by hand in
// ticks, so the expected times do not depend on the machine.
struct ExerciseWindow : WindowFixture
{
    // Lies in the fixture's folder, which exists by now because the base class is built first. Its
    // subfolder is not made here, so a test that puts something at this path has to create it.
    QString settingsFile = folder.filePath(QStringLiteral("zorkan/zorkan.conf"));

    ExerciseWindow() { window->setSettingsFile(settingsFile); }

    // The new window knows nothing of the path given to the old one, so it is set again. This is
    // also the moment when the stored choice is taken up.
    void reopen()
    {
        open(1024);
        window->setSettingsFile(settingsFile);
    }

    // Chooses the exercise as the player would: by the menu's items.
    void choose(const Exercise &exercise) const
    {
        ExerciseMenu *menu = window->N4;
        QAction *kind = exercise.kind == ExerciseKind::RedBlack  ? menu->redBlack
                        : exercise.kind == ExerciseKind::Reverse ? menu->reverse
                        : exercise.kind == ExerciseKind::Letters ? menu->letters
                                                                 : menu->classic;
        // The kind goes first and the switches follow one by one, so the window passes through the
        // choices between. Each action that changes something restarts a running game and stores
        // the choice anew.
        kind->trigger();
        for (QAction *toggle : {menu->dot, menu->hide, menu->shuffle}) {
            const bool wanted = toggle == menu->dot    ? exercise.dot
                                : toggle == menu->hide ? exercise.hide
                                                       : exercise.shuffle;
            // trigger() flips a checkable action, so one that already stands right must be left
            // alone.
            if (toggle->isChecked() != wanted)
                toggle->trigger();
        }
    }

    // A board of another size, as the settings dialog's Apply makes it.
    void resizeBoard(int columns, int rows) const
    {
        // applyBoard() returns the error text, empty when the board was taken. A failed QCOMPARE
        // here leaves just this helper; the calling test is marked as failed but runs on.
        QCOMPARE(zorkan::testing::applyBoard(*window, columns, rows), QString());
    }

    // Finds a cell by its place in the order instead of its caption, so it also works for letters,
    // for red and black items with the same number, and for cells gone blank. The result is null
    // when the place is not on the board.
    TFr *cellOfPlace(int place) const
    {
        for (int k = 1; k <= window->game().CellCount; ++k) {
            if (window->game().Numbers[k] == place)
                return window->Cells[k];
        }
        return nullptr;
    }

    QColor colourOf(const QLabel *label) const
    {
        return label->palette().color(QPalette::WindowText);
    }

    // Reads the file afresh on each call, so the tests see what was really stored and not what the
    // window holds in memory.
    std::vector<zorkan::HistoryEntry> history() const
    {
        return zorkan::readHistory(historyFile).games;
    }
};

} // namespace

class ExercisesTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected times are written with a decimal point, so the default locale must not come
    // from the machine.
    void init() { QLocale::setDefault(QLocale::c()); }

    void menuFollowsTheStatistics()
    {
        ExerciseWindow fixture;
        ExerciseMenu *menu = fixture.window->N4;
        QCOMPARE(menu->title(), QStringLiteral("&Упражнение"));
        const QList<QAction *> bar = fixture.window->MainMenu1->actions();
        // value() gives a null action when the position is past the end, so a missing menu fails
        // the comparison instead of reading outside the list.
        QCOMPARE(bar.value(bar.indexOf(fixture.window->N3) + 1), menu->menuAction());
        QVERIFY(menu->classic->isChecked());
        // QMenu does not show its actions' tool tips unless told to, and the rules checked below
        // would then stay unseen.
        QVERIFY(menu->toolTipsVisible());
        // Every exercise and switch says its rule.
        for (const QAction *item : {menu->classic, menu->redBlack, menu->reverse, menu->letters,
                                    menu->dot, menu->hide, menu->shuffle})
            QVERIFY2(item->toolTip().size() > 20, qPrintable(item->objectName()));
        QCOMPARE(menu->redBlack->toolTip(), zorkan::exerciseRule(ExerciseKind::RedBlack));
        QCOMPARE(fixture.window->game().exercise(), Exercise{});
        // A player who never opens the menu sees the record and keeps no settings file.
        QCOMPARE(fixture.window->statusText(), QStringLiteral("Рекорд не установлен"));
        QVERIFY(!QFile::exists(fixture.settingsFile));
    }

    void wholeGames_data()
    {
        QTest::addColumn<QByteArray>("variant");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        for (const char *variant :
             {"red-black", "reverse", "letters", "classic+dot", "classic+hide",
              "red-black+dot+hide+shuffle", "letters+shuffle", "reverse+dot+hide"}) {
            QTest::addRow("%s 6 x 4", variant) << QByteArray(variant) << 6 << 4;
            QTest::addRow("%s 3 x 3", variant) << QByteArray(variant) << 3 << 3;
        }
        QTest::addRow("reverse+shuffle 10 x 10") << QByteArray("reverse+shuffle") << 10 << 10;
    }
    void wholeGames()
    {
        QFETCH(QByteArray, variant);
        QFETCH(int, columns);
        QFETCH(int, rows);
        ExerciseWindow fixture;
        fixture.resizeBoard(columns, rows);
        // Applying the board stored it; the game itself must store nothing.
        QVERIFY(QFile::remove(fixture.recordFile));
        // Counts the record dialogs opened while it lives, so it has to exist before the game is
        // played to its end.
        NewRecordDialogCounter dialogs;
        const Exercise exercise = Exercise::fromVariantName(variant).value();
        fixture.choose(exercise);
        QCOMPARE(fixture.window->game().exercise(), exercise);
        // The window is never shown in this test, so isVisible() would be false in either case.
        // isVisibleTo() tells whether the dot would appear together with the window.
        QCOMPARE(fixture.window->fixationDot->isVisibleTo(fixture.window.get()), exercise.dot);
        fixture.clickStart();
        const auto order = zorkan::findingOrder(exercise.kind, columns * rows);
        const int cells = columns * rows;
        for (int place = 1; place <= cells; ++place) {
            const zorkan::Item &item = order[size_t(place - 1)];
            QCOMPARE(fixture.window->Label1->text(), item.label);
            TFr *cell = fixture.cellOfPlace(place);
            QCOMPARE(cell->P->text(), item.label);
            // Red and black have fixed colours, asked of both the cell and the indicator. Items of
            // the other exercises are plain, and their colour is not checked here.
            if (item.colour == zorkan::ItemColour::Red) {
                QCOMPARE(fixture.colourOf(cell->P), QColor(200, 0, 0));
                QCOMPARE(fixture.colourOf(fixture.window->Label1), QColor(200, 0, 0));
            } else if (item.colour == zorkan::ItemColour::Black) {
                QCOMPARE(fixture.colourOf(cell->P), QColor(Qt::black));
                QCOMPARE(fixture.colourOf(fixture.window->Label1), QColor(Qt::black));
            }
            // Releases the cell found just before, once per game, which accounts for the single
            // miss in the history. With the hide switch that cell is blank by then and must still
            // count.
            if (place == 2)
                fixture.click(fixture.cellOfPlace(1));
            fixture.click(cell);
            if (place < cells)
                QVERIFY(fixture.window->Timer1->isActive());
        }
        QVERIFY(!fixture.window->Timer1->isActive());
        QCOMPARE(dialogs.opened, 0);
        const auto games = fixture.history();
        QCOMPARE(games.size(), size_t(1));
        QCOMPARE(games.front().variant, exercise);
        QCOMPARE(games.front().misses, 1);
        QVERIFY(games.front().hasSplitTimes());
        // The pattern stops after "0." because the real clock may tick during the clicks and
        // change the tenths.
        QVERIFY2(
            fixture.window->statusText().startsWith(QStringLiteral("Лучшее («%1», %2 × %3): 0.")
                                                        .arg(exercise.title())
                                                        .arg(columns)
                                                        .arg(rows)),
            qPrintable(fixture.window->statusText()));
        // The record stays the classic game's alone.
        QCOMPARE(fixture.window->game().RecordTime, QStringLiteral("99"));
        QVERIFY(!QFile::exists(fixture.recordFile));
    }

    void plainClassicStillBeatsTheRecord()
    {
        ExerciseWindow fixture;
        NewRecordDialogCounter dialogs;
        fixture.choose({ExerciseKind::RedBlack});
        fixture.clickStart();
        // Switches back to the classic game in the middle of a red-black one. The abandoned game
        // must leave neither colours on the board nor an entry in the history, which holds one
        // game at the end.
        fixture.choose({});
        fixture.clickStart();
        // The cells show no leftover colour of another exercise.
        const QColor plain = fixture.window->MP->palette().color(QPalette::WindowText);
        for (int k = 1; k <= fixture.window->game().CellCount; ++k)
            QCOMPARE(fixture.colourOf(fixture.window->Cells[k]->P), plain);
        // The classic indicator has its own green, unlike the cells, which take the board's text
        // colour.
        QCOMPARE(fixture.colourOf(fixture.window->Label1), QColor(0, 128, 0));
        fixture.playToTheEnd();
        // The unset record is 99, which a game clicked through at once beats, so the dialog has to
        // open exactly once.
        QCOMPARE(dialogs.opened, 1);
        QCOMPARE(fixture.history().size(), size_t(1));
        QCOMPARE(fixture.history().front().variant, Exercise{});
    }

    void changingTheExerciseRestartsTheGame()
    {
        ExerciseWindow fixture;
        fixture.clickStart();
        fixture.click(fixture.cellShowing(1));
        // Five ticks put 0.5 on the clock, so the "0" expected below shows that the time was
        // reset. The timer is started again by hand because the restart depends on whether it is
        // running.
        fixture.tickByHand(5);
        fixture.window->Timer1->start();
        fixture.choose({ExerciseKind::Reverse});
        QVERIFY(fixture.window->Timer1->isActive());
        QCOMPARE(fixture.window->Edit1->text(), QStringLiteral("0"));
        // Reverse on 24 cells begins with 24, while NextNumber is a place in the order and
        // therefore goes back to 1.
        QCOMPARE(fixture.window->Label1->text(), QStringLiteral("24"));
        QCOMPARE(fixture.window->game().NextNumber, 1);
        QVERIFY(fixture.history().empty());
        QCOMPARE(fixture.window->statusText(),
                 QStringLiteral("Лучшее («Обратный счёт», 6 × 4): ещё нет"));
        // With the clock stopped, a change only shows the new choice.
        fixture.window->Timer1->stop();
        fixture.choose({ExerciseKind::Reverse, true});
        QVERIFY(!fixture.window->Timer1->isActive());
        QCOMPARE(fixture.window->statusText(),
                 QStringLiteral("Лучшее («Обратный счёт + точка», 6 × 4): ещё нет"));
    }

    // The item already checked, clicked or taken with Return in the open menu, leaves the
    // game running as it was.
    void choosingTheChosenExerciseAgainKeepsTheGame_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("classic, clicked") << int(ExerciseKind::Classic) << false;
        QTest::newRow("classic, Return") << int(ExerciseKind::Classic) << true;
        QTest::newRow("red-black, clicked") << int(ExerciseKind::RedBlack) << false;
        QTest::newRow("red-black, Return") << int(ExerciseKind::RedBlack) << true;
    }
    void choosingTheChosenExerciseAgainKeepsTheGame()
    {
        QFETCH(int, kind);
        QFETCH(bool, byKeyboard);
        ExerciseWindow fixture;
        QVERIFY(fixture.show());
        // For the classic rows this changes nothing, since a new window already has that exercise.
        // For red-black it makes the item checked before the game begins.
        fixture.choose({ExerciseKind(kind)});
        fixture.clickStart();
        fixture.click(fixture.cellOfPlace(1));
        fixture.tickByHand(5);
        fixture.window->Timer1->start();
        const QString label = fixture.window->Label1->text();
        // The deal, the label, the time and the next place are all compared later. A restart that
        // happened to show the same label would still be caught by the others.
        const auto deal = fixture.window->game().Numbers;

        ExerciseMenu *menu = fixture.window->N4;
        QAction *item = kind == int(ExerciseKind::Classic) ? menu->classic : menu->redBlack;
        QVERIFY(item->isChecked());
        // popup() returns at once, unlike exec(), so the test can send its own key or click. The
        // menu needs a window on the screen to take them, which is why the fixture was shown.
        menu->popup(fixture.window->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        if (byKeyboard) {
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        }
        // Waiting for the menu to close makes sure the choice was really taken, so an unchanged
        // game does not just mean that the click missed.
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(item->isChecked());
        QVERIFY(fixture.window->Timer1->isActive());
        QCOMPARE(fixture.window->Edit1->text(), QStringLiteral("0.5"));
        QCOMPARE(fixture.window->Label1->text(), label);
        QCOMPARE(fixture.window->game().NextNumber, 2);
        QVERIFY(fixture.window->game().Numbers == deal);
        QCOMPARE(fixture.window->game().exercise(), Exercise{ExerciseKind(kind)});
    }

    // The status line's best is that of the exercise on this very board: not the
    // transposed one, nor one sharing only the columns or the rows.
    void statusLineBestIsThisBoardsOwn_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("best");
        QTest::newRow("6 x 4") << 6 << 4 << QStringLiteral("31.2 сек.");
        QTest::newRow("4 x 6") << 4 << 6 << QStringLiteral("ещё нет");
        QTest::newRow("6 x 5") << 6 << 5 << QStringLiteral("ещё нет");
        QTest::newRow("5 x 4") << 5 << 4 << QStringLiteral("ещё нет");
    }
    void statusLineBestIsThisBoardsOwn()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QString, best);
        ExerciseWindow fixture;
        const Exercise redBlack{ExerciseKind::RedBlack};
        // A red-black game of 312 tenths on 6 x 4 is the one to be found. The same entry is then
        // stored as a classic game of 100 tenths, which would win if the exercise were not
        // compared.
        zorkan::HistoryEntry played{1'800'000'000, 0, 6, 4, 60, 60, 312, 0, redBlack};
        zorkan::appendFinishedGame(fixture.historyFile, played);
        played.variant = {};
        played.tenths = 100;
        zorkan::appendFinishedGame(fixture.historyFile, played);
        // The path is the one already in use, but the games were added behind the window's back;
        // setting it again makes the window take them in.
        fixture.window->setHistoryFile(fixture.historyFile);
        fixture.choose(redBlack);
        fixture.resizeBoard(columns, rows);
        QVERIFY2(fixture.window->statusText().endsWith(QStringLiteral("): ") + best),
                 qPrintable(fixture.window->statusText()));
    }

    void choiceThatCannotBeStoredStillHolds()
    {
        ExerciseWindow fixture;
        // A folder's place taken by a file: no settings file can be made there.
        const QString blocker = fixture.folder.filePath(QStringLiteral("blocker"));
        QVERIFY(zorkan::testing::writeFile(blocker, "x"));
        fixture.window->setSettingsFile(blocker + QStringLiteral("/zorkan.conf"));
        QVERIFY(fixture.show());
        fixture.clickStart();
        zorkan::testing::ErrorBoxCatcher errors;
        errors.expectOne();
        // Letters with no switches is one triggered action, hence one attempt to store and one
        // box. An exercise with switches would trigger more of them, and expectOne() would no
        // longer fit.
        fixture.choose({ExerciseKind::Letters});
        QTRY_COMPARE(errors.seen, 1);
        QVERIFY(errors.text.contains(blocker));
        QCOMPARE(fixture.window->game().exercise(), Exercise{ExerciseKind::Letters});
        // Both the indicator and the board already show letters: the running game was dealt again
        // although the choice could not be written.
        QCOMPARE(fixture.window->Label1->text(), QStringLiteral("А"));
        QCOMPARE(fixture.cellOfPlace(1)->P->text(), QStringLiteral("А"));
    }

    void choiceSurvivesARestart()
    {
        ExerciseWindow fixture;
        // Takes three actions to set: the kind, hide and shuffle. The file must end up with the
        // last state and not with one of those in between.
        const Exercise chosen{ExerciseKind::RedBlack, false, true, true};
        fixture.choose(chosen);
        fixture.reopen();
        QCOMPARE(fixture.window->game().exercise(), chosen);
        QVERIFY(fixture.window->N4->redBlack->isChecked());
        QVERIFY(!fixture.window->N4->dot->isChecked());
        QVERIFY(fixture.window->N4->hide->isChecked());
        QVERIFY(fixture.window->N4->shuffle->isChecked());
        QCOMPARE(zorkan::loadExercise(fixture.settingsFile), chosen);
    }

    // A FIFO at the settings file would keep the window from ever opening: the game
    // starts with the defaults and names the file once, after the record file's failure.
    void settingsFifoStartsWithDefaults()
    {
        ExerciseWindow fixture;
        QVERIFY(QDir().mkpath(QFileInfo(fixture.settingsFile).absolutePath()));
        // Opening a FIFO for reading waits until someone opens it for writing, and nobody does
        // here. The folder has to be made first, as mkfifo() creates none.
        QCOMPARE(::mkfifo(QFile::encodeName(fixture.settingsFile).constData(), 0600), 0);
        // A record file without a line end cannot be read and gives the "Range check error." line,
        // so both failures meet in one start and their order can be checked.
        QVERIFY(zorkan::testing::writeFile(fixture.recordFile, "no line ends here"));
        {
            // Ends the wait if the window hangs on the FIFO. The block around it keeps the limit
            // to the opening alone, not to the checks that follow.
            const zorkan::testing::BlockingLimit limit("the game to open with a FIFO as settings");
            fixture.reopen();
        }
        QCOMPARE(fixture.window->game().exercise(), Exercise{});
        QCOMPARE(fixture.window->startupError(),
                 QStringLiteral("Range check error.\nНе удалось прочитать настройки из %1")
                     .arg(fixture.settingsFile));
    }

    void lettersNeedASmallBoard()
    {
        ExerciseWindow fixture;
        fixture.choose({ExerciseKind::Letters, true});
        // The 36 cells are more than the 33 letters, so the exercise has to change with the board.
        // The 4 x 8 board further down has 32 and lets the menu item be chosen again.
        fixture.resizeBoard(6, 6);
        ExerciseMenu *menu = fixture.window->N4;
        QVERIFY(!menu->letters->isEnabled());
        QVERIFY(menu->letters->toolTip().endsWith(QStringLiteral("На этом поле им нет места.")));
        // Letters give way to the classic game with the same switches, for this session.
        QVERIFY(menu->classic->isChecked());
        QCOMPARE(fixture.window->game().exercise(), (Exercise{ExerciseKind::Classic, true}));
        fixture.resizeBoard(4, 8);
        QVERIFY(menu->letters->isEnabled());
        QCOMPARE(menu->letters->toolTip(), zorkan::exerciseRule(ExerciseKind::Letters));
        // A stored choice of letters meets a large board at start-up the same way, and
        // stays stored.
        fixture.window->game().Columns = 10;
        fixture.window->game().Rows = 10;
        // Writes the 10 x 10 size to the record file, where the reopened window finds it. The
        // fields are set directly, so the open window's menu and exercise do not react to the
        // large board.
        fixture.window->SaveRecord();
        fixture.reopen();
        QVERIFY(!fixture.window->N4->letters->isEnabled());
        QCOMPARE(fixture.window->game().exercise(), (Exercise{ExerciseKind::Classic, true}));
        QCOMPARE(zorkan::loadExercise(fixture.settingsFile),
                 (Exercise{ExerciseKind::Letters, true}));
    }

    void dotLetsClicksThrough()
    {
        ExerciseWindow fixture;
        fixture.choose({ExerciseKind::Classic, true});
        QFrame *board = fixture.window->MP;
        QWidget *dot = fixture.window->fixationDot;
        QVERIFY(dot->isVisibleTo(fixture.window.get()));
        // Centres of rectangles are whole pixels and round differently for odd and even sizes, so
        // a distance of up to 2 is allowed.
        QVERIFY((dot->geometry().center() - board->rect().center()).manhattanLength() <= 2);
        // childAt() returns the topmost child under the point but passes over widgets that are
        // transparent for mouse events. Getting a cell here, or the label inside it, therefore
        // means that clicks go through the dot.
        QWidget *hit = board->childAt(board->rect().center());
        QVERIFY(hit);
        QVERIFY(hit != dot);
        QVERIFY(qobject_cast<TFr *>(hit) || qobject_cast<TFr *>(hit->parentWidget()));
        // The dot stays over a new board's cells.
        fixture.resizeBoard(5, 5);
        QVERIFY((dot->geometry().center() - board->rect().center()).manhattanLength() <= 2);
        // Qt keeps sibling widgets in stacking order with the top one last. Cells made for a new
        // board are added at the end, so the dot has to be raised again after them.
        QCOMPARE(board->children().last(), dot);
        fixture.choose({});
        QVERIFY(!dot->isVisibleTo(fixture.window.get()));
    }

    // Where the board's centre is a cell's, the dot is a ring around its item: whatever
    // item stands there, no pixel of it changes when the ring is drawn.
    void dotCoversNoItem_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("side");
        QTest::addColumn<ExerciseKind>("kind");
        QTest::newRow("3 x 3 of 30 pixels") << 30 << 3 << ExerciseKind::RedBlack;
        QTest::newRow("3 x 3 of 85 pixels") << 85 << 3 << ExerciseKind::Classic;
        QTest::newRow("5 x 5 of 85 pixels") << 85 << 5 << ExerciseKind::Classic;
        QTest::newRow("5 x 5 of letters") << 50 << 5 << ExerciseKind::Letters;
        QTest::newRow("7 x 7 of 50 pixels") << 50 << 7 << ExerciseKind::Reverse;
    }
    void dotCoversNoItem()
    {
        QFETCH(int, cell);
        QFETCH(int, side);
        QFETCH(ExerciseKind, kind);
        ExerciseWindow fixture;
        // Set before the board is applied, because resizeBoard() builds the cells and places the
        // dot with the size found in the game.
        fixture.window->game().CellWidth = fixture.window->game().CellHeight = cell;
        fixture.resizeBoard(side, side);
        fixture.choose({kind, true});
        QVERIFY(fixture.show());
        QFrame *board = fixture.window->MP;
        FixationDot *dot = fixture.window->fixationDot;
        QVERIFY(dot->isRing());
        QVERIFY((dot->geometry().center() - board->rect().center()).manhattanLength() <= 2);
        // The middle cell of an odd square, counted from 1: (9 + 1) / 2 = 5 for 3 x 3, 13 for 5 x
        // 5 and 25 for 7 x 7.
        QLabel *centre = fixture.window->Cells[(side * side + 1) / 2]->P;
        const QRect area = centre->parentWidget()->geometry();
        centre->setText(QString());
        dot->hide();
        // The centre cell with neither text nor ring. Pixels that differ from this picture belong
        // to an item, its smoothed edges included.
        const QImage blank = board->grab(area).toImage();
        // Each label of the exercise is put into the centre cell in turn, since wide ones such as
        // "25" reach closer to the ring than "1" does. No game is started, so nothing else changes
        // the text.
        for (const zorkan::Item &item : zorkan::findingOrder(kind, side * side)) {
            centre->setText(item.label);
            dot->hide();
            const QImage plain = board->grab(area).toImage();
            dot->show();
            const QImage ringed = board->grab(area).toImage();
            int ink = 0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    if (plain.pixel(x, y) == blank.pixel(x, y))
                        continue;
                    ++ink;
                    QVERIFY2(
                        ringed.pixel(x, y) == plain.pixel(x, y),
                        qPrintable(QStringLiteral("%1 at %2, %3").arg(item.label).arg(x).arg(y)));
                }
            }
            // Without this the test would pass for an item that was not drawn at all, as there
            // would be no pixel to compare.
            QVERIFY(ink > 0);
        }
        // On an even side the centre is a corner of cells: the small dot stays.
        fixture.resizeBoard(side + 1, side);
        // With a side of 3 the board is now 4 x 3, and its centre lies on the line between columns
        // 2 and 3. No item stands there, so a ring is not needed.
        QVERIFY(!dot->isRing());
    }

    // Red items differ from black ones in weight as well as hue, on the board and in the
    // indicator.
    void redItemsAreLighterInWeight()
    {
        ExerciseWindow fixture;
        fixture.choose({ExerciseKind::RedBlack});
        fixture.clickStart();
        const auto order = zorkan::findingOrder(ExerciseKind::RedBlack, 24);
        for (int place = 1; place <= 24; ++place) {
            const bool red = order[size_t(place - 1)].colour == zorkan::ItemColour::Red;
            // Weight carries the difference for players who cannot tell the two colours apart. The
            // point size must stay the board's, so that an item does not stand out by being
            // smaller.
            QCOMPARE(fixture.cellOfPlace(place)->P->font().bold(), !red);
            QCOMPARE(fixture.cellOfPlace(place)->P->font().pointSize(),
                     fixture.window->MP->font().pointSize());
        }
        // The order begins with black 1, so the indicator is bold; after the first find it asks
        // for red 12 and must change its weight at once.
        QVERIFY(fixture.window->Label1->font().bold());
        fixture.click(fixture.cellOfPlace(1));
        QVERIFY(!fixture.window->Label1->font().bold());
        // The classic board has one weight again.
        fixture.choose({});
        for (int k = 1; k <= 24; ++k)
            QVERIFY(fixture.window->Cells[k]->P->font().bold());
        QVERIFY(fixture.window->Label1->font().bold());
    }

    // The statistics window's clearing of the history takes the exercise's best with it.
    void clearedHistoryTakesTheBest()
    {
        ExerciseWindow fixture;
        QVERIFY(fixture.show());
        fixture.choose({ExerciseKind::Reverse});
        fixture.clickStart();
        for (int place = 1; place <= 24; ++place)
            fixture.click(fixture.cellOfPlace(place));
        QCOMPARE(fixture.window->statusText(),
                 QStringLiteral("Лучшее («Обратный счёт», 6 × 4): 0.0 сек."));
        // Both handlers are set up before the click that needs them, because a modal dialog holds
        // the caller until it closes. N3Click() returns after accept(), and the inner handler
        // answers the question that the clear button asks.
        zorkan::testing::whenModalOpens<StatisticsDialog>([](StatisticsDialog *dialog) {
            zorkan::testing::whenModalOpens<QMessageBox>(
                [](QMessageBox *question) { question->button(QMessageBox::Yes)->click(); });
            dialog->clearButton()->click();
            dialog->accept();
        });
        fixture.window->N3Click();
        QCOMPARE(fixture.window->statusText(),
                 QStringLiteral("Лучшее («Обратный счёт», 6 × 4): ещё нет"));
    }

    void statisticsChooseSizeAndExercise()
    {
        ExerciseWindow fixture;
        NewRecordDialogCounter dialogs;
        fixture.clickStart();
        fixture.playToTheEnd();
        const Exercise redBlack{ExerciseKind::RedBlack, true};
        fixture.choose(redBlack);
        for (int game = 0; game < 2; ++game) {
            fixture.clickStart();
            // Gives the two games times of 0.5 and 0.3. The slower comes first, so a status line
            // that kept the first time, or stored none after it, would be noticed.
            fixture.tickByHand(game == 0 ? 5 : 3);
            fixture.window->Timer1->start();
            for (int place = 1; place <= 24; ++place)
                fixture.click(fixture.cellOfPlace(place));
        }
        // The faster second game is the status line's best.
        QVERIFY2(fixture.window->statusText().endsWith(QStringLiteral(": 0.3 сек.")),
                 qPrintable(fixture.window->statusText()));
        // Opened directly on the fixture's files, without the main window, and asked to begin with
        // the exercise just played.
        StatisticsDialog dialog(fixture.historyFile, {6, 4}, nullptr, fixture.settingsFile,
                                redBlack);
        // One choice for the classic game and one for red-black with the dot: games on the same
        // board size are listed apart when their exercises differ, and a choice without games is
        // not offered.
        QCOMPARE(dialog.sizeChoice()->count(), 2);
        QCOMPARE(dialog.sizeChoice()->itemText(0), QStringLiteral("6 × 4"));
        QCOMPARE(dialog.sizeChoice()->itemText(1), QStringLiteral("6 × 4, Красно-чёрная + точка"));
        QCOMPARE(dialog.shownExercise(), redBlack);
        QCOMPARE(dialog.gamesPlayed()->text(), QStringLiteral("2"));
        dialog.sizeChoice()->setCurrentIndex(0);
        QCOMPARE(dialog.shownExercise(), Exercise{});
        QCOMPARE(dialog.gamesPlayed()->text(), QStringLiteral("1"));
        // An exercise not played opens the last game's choice.
        StatisticsDialog other(fixture.historyFile, {6, 4}, nullptr, fixture.settingsFile,
                               {ExerciseKind::Letters});
        QCOMPARE(other.sizeChoice()->currentText(), QStringLiteral("6 × 4, Красно-чёрная + точка"));
    }
};

ZORKAN_TEST_CLASS(tst_exercises, ExercisesTest)
#include "tst_exercises.moc"
