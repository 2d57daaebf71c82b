// SPDX-License-Identifier: MIT
// A game driven through its operations: START, ticks, releases and the record check.
#include "game/errors.h"
#include "game/game.h"
#include "testregistry.h"
#include "testsupport.h"

#include <QTest>

using zorkan::Game;
using zorkan::SeededDraws;
using zorkan::testing::FakeView;

// Drives a game through setDefaults, start, tick and release against a fake view that holds the
// captions, the time text, the clock's state and the calls made on it. Most tests begin from a
// table already dealt and running, find cells by their number and compare the game's fields with
// what the view shows. The view is shared in both directions: the game reads the time, the
// captions and the clock's state back from it, so tests write there to set up a case. The default
// locale is shared as well and is set again before each test.
Q_DECLARE_METATYPE(zorkan::Exercise)

namespace {

// A dealt game with its clock running. The view is declared before the game because members are
// built in that order and the game takes the view in its constructor; destruction runs the other
// way, so the game goes while its view still exists.
struct Table
{
    FakeView view;
    Game game{view};

    Table()
    {
        // The defaults come before start, which deals on the board they set. The path under
        // /nonexistent keeps the tests from meeting a real file.
        game.setDefaults(1024, QStringLiteral("/nonexistent/mem.cfg"));
        SeededDraws draws(2026);
        game.start(draws);
    }

    // Searches the game's deal and not the captions, so a cell is still found after a test has
    // blanked its caption. Cells are numbered from 1, which leaves 0 free to mean that no cell
    // holds the number.
    int cellShowing(int number) const
    {
        for (int k = 1; k <= game.CellCount; ++k) {
            if (game.Numbers[k] == number)
                return k;
        }
        return 0;
    }

    // A tick adds a tenth of a second to the shown time: 305 of them on a fresh table show 30.5.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            game.tick();
    }

    // Clicks 1 .. last-1 in order.
    void playAllButTheLast()
    {
        // Needs a table where nothing has been found yet. With 24 cells it releases 1 to 23 and
        // leaves 24 as the next number, with the clock still running.
        for (int number = 1; number < game.CellCount; ++number)
            game.release(cellShowing(number));
    }
};

} // namespace

class GameTest : public QObject
{
    Q_OBJECT

private slots:
    // Some tests set another default locale and do not put it back. Qt Test calls init before
    // every test function and every data row, so each starts with the C locale's decimal point.
    void init() { QLocale::setDefault(QLocale::c()); }

    void startShowsTheDealAndStartsTheClock()
    {
        Table table;
        QCOMPARE(table.view.captions.size(), 24);
        for (int k = 1; k <= 24; ++k)
            QCOMPARE(table.view.captions[k], QString::number(table.game.Numbers[k]));
        QCOMPARE(table.game.NextNumber, 1);
        QCOMPARE(table.view.indicator, QStringLiteral("1"));
        QCOMPARE(table.view.time, QStringLiteral("0"));
        QVERIFY(table.view.running);
    }

    void releasesBeforeStartChangeNothing()
    {
        FakeView view;
        Game game(view);
        game.setDefaults(1024, QString());
        // The caption matters: with a number on the cell, the release cannot be turned away merely
        // for being blank. NextNumber 0 and the indicator's 24 are what stands before any start.
        view.captions[3] = QStringLiteral("1");
        game.release(3);
        QCOMPARE(game.NextNumber, 0);
        QCOMPARE(view.indicator, QStringLiteral("24"));
    }

    void wrongCellChangesNothing()
    {
        Table table;
        table.game.release(table.cellShowing(2));
        QCOMPARE(table.game.NextNumber, 1);
        QCOMPARE(table.view.indicator, QStringLiteral("1"));
        table.game.release(table.cellShowing(1));
        QCOMPARE(table.game.NextNumber, 2);
        QCOMPARE(table.view.indicator, QStringLiteral("2"));
        // The cell of 1 still carries its number after it was found, but the next one is 2, so a
        // second release there leaves the game where it was.
        table.game.release(table.cellShowing(1));
        QCOMPARE(table.game.NextNumber, 2);
    }

    void blankCellWhileTheClockRunsIsIgnored()
    {
        Table table;
        const int cell = table.cellShowing(1);
        // Only the caption goes; the deal still has 1 in this cell and 1 is the next number. The
        // release is ignored all the same, so the game must look at what the view shows and not at
        // its deal alone.
        table.view.captions[cell] = QString();
        table.game.release(cell);
        QCOMPARE(table.game.NextNumber, 1);
        QVERIFY(table.view.running);
    }

    void startDuringAGameDealsAfreshWithoutRestartingTheClock()
    {
        Table table;
        table.tick(37);
        table.game.release(table.cellShowing(1));
        // A copy, taken before the second start deals over Numbers. The other seed is there to
        // give a different deal, which the comparison below relies on.
        const auto firstDeal = table.game.Numbers;
        SeededDraws otherDraws(7);
        table.game.start(otherDraws);
        QVERIFY(table.game.Numbers != firstDeal);
        QCOMPARE(table.view.time, QStringLiteral("0"));
        QCOMPARE(table.view.indicator, QStringLiteral("1"));
        QCOMPARE(table.game.NextNumber, 1);
        QVERIFY(table.view.running);
        // The one start counted here was made while the table was built. The second START puts the
        // time back from 3.7 to 0 but leaves the running clock alone.
        QCOMPARE(table.view.clockStarts, 1);
    }

    void ticksAddATenthToTheShownTime()
    {
        Table table;
        table.tick(11);
        QCOMPARE(table.view.time, QStringLiteral("1.1"));
        // The shown text is the time: whatever it holds, the next tick counts on from it.
        table.view.time = QStringLiteral("41.9");
        table.game.tick();
        // 41.9 and a tenth are shown as 42, without a decimal part; the first eleven ticks
        // likewise had to come out as 1.1 with no rounding residue.
        QCOMPARE(table.view.time, QStringLiteral("42"));
    }

    // Under locales with digits of their own the clock once froze after its first tick.
    void wholeGameInALocaleWithItsOwnDigits_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"ar_EG", "fa_IR", "mr_IN", "bn_BD"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void wholeGameInALocaleWithItsOwnDigits()
    {
        QFETCH(QString, locale);
        // Set before the table is built, so that START already writes its first time text under
        // this locale.
        QLocale::setDefault(QLocale(locale));
        Table table;
        table.tick(123);
        // 123 ticks are 12.3 s. The digits are expected as plain 0 to 9 in each locale, and only
        // the decimal separator is the locale's own. Every tick reads back the text of the one
        // before, so a text the game could write but not read would stop the count.
        QCOMPARE(table.view.time,
                 QStringLiteral("12") + QLocale(locale).decimalPoint() + QStringLiteral("3"));
        table.playAllButTheLast();
        table.game.release(table.cellShowing(24));
        QVERIFY(!table.view.running);
        QCOMPARE(table.view.newRecordDialogs, 1);
        QCOMPARE(table.game.RecordTime, table.view.time);
    }

    void tickOnATextThatIsNoTimeFails()
    {
        Table table;
        // Under the C locale set by init the comma is no decimal separator, so this text cannot be
        // read as a number.
        table.view.time = QStringLiteral("12,5");
        try {
            table.game.tick();
            // Reached only if tick returns normally; without it a tick that swallowed the bad text
            // would let the test pass.
            QFAIL("no error");
        } catch (const zorkan::Error &error) {
            QCOMPARE(error.message(), QStringLiteral("'12,5' is not a valid floating point value"));
        }
    }

    void lastNumberStopsTheClockAndBlanksTheBoard()
    {
        Table table;
        table.tick(305);
        table.playAllButTheLast();
        QVERIFY(table.view.running);
        QCOMPARE(table.view.indicator, QStringLiteral("24"));
        // The player still sees the numbers while the new-record dialog is open.
        bool numbersShownDuringDialog = false;
        // Runs inside the release of the last number, at the moment the dialog opens, so it has to
        // be in place before that call. Checking the captions after the release would be too late,
        // since the board is blank by then.
        table.view.onNewRecordDialog = [&] {
            numbersShownDuringDialog = !table.view.captions[1].isEmpty();
        };
        table.game.release(table.cellShowing(24));
        QVERIFY(!table.view.running);
        // The count stays at 24 and does not go on to 25, though the last number has been found.
        QCOMPARE(table.game.NextNumber, 24);
        QCOMPARE(table.view.indicator, QStringLiteral("24"));
        QCOMPARE(table.view.time, QStringLiteral("30.5"));
        QCOMPARE(table.view.newRecordDialogs, 1);
        QVERIFY(numbersShownDuringDialog);
        for (int k = 1; k <= 24; ++k)
            QVERIFY(table.view.captions[k].isEmpty());
        // A finished game takes no more clicks.
        table.view.captions[5] = QStringLiteral("24");
        // The caption put back matches the next number, so neither a blank cell nor a wrong number
        // can explain the refusal: it is the stopped clock that turns the release away.
        table.game.release(5);
        QCOMPARE(table.game.NextNumber, 24);
    }

    void finishedGameIsReportedBeforeTheRecordCheck()
    {
        Table table;
        // Width and height differ so that a report with the two swapped would fail the comparisons
        // below.
        table.game.CellWidth = 50;
        table.game.CellHeight = 40;
        table.tick(123);
        table.playAllButTheLast();
        QVERIFY(table.view.finishedGames.empty());
        table.game.release(table.cellShowing(24));
        QCOMPARE(table.view.finishedGames.size(), size_t(1));
        QVERIFY(table.view.finishedBeforeRecordCheck);
        QCOMPARE(table.view.newRecordDialogs, 1);
        const zorkan::FinishedGame &game = table.view.finishedGames.front();
        QCOMPARE(game.columns, 6);
        QCOMPARE(game.rows, 4);
        QCOMPARE(game.cellWidth, 50);
        QCOMPARE(game.cellHeight, 40);
        QCOMPARE(game.timeText, QStringLiteral("12.3"));
        QCOMPARE(game.misses, 0);
    }

    void missesCountWrongNumberedCellsWhileTheClockRuns()
    {
        Table table;
        table.game.release(table.cellShowing(3));
        table.game.release(table.cellShowing(1));
        // The number just found is no longer the next one.
        table.game.release(table.cellShowing(1));
        // Two misses so far: 3 was released while 1 was due, then 1 again while 2 was due. The
        // correct release between them adds nothing.
        QCOMPARE(table.game.misses(), 2);

        // A blank cell is no miss.
        const int blank = table.cellShowing(5);
        table.view.captions[blank].clear();
        table.game.release(blank);
        QCOMPARE(table.game.misses(), 2);

        // Nor is a release while the clock stands.
        table.view.running = false;
        table.game.release(table.cellShowing(7));
        QCOMPARE(table.game.misses(), 2);
        table.view.running = true;

        // The caption has to return before the game is played on. Left blank, the cell of 5 would
        // be ignored, the game would never end, and back() below would be called on an empty list.
        table.view.captions[blank] = QString::number(table.game.Numbers[blank]);
        for (int number = 2; number <= 24; ++number)
            table.game.release(table.cellShowing(number));
        QCOMPARE(table.view.finishedGames.back().misses, 2);

        // START begins the count afresh.
        SeededDraws draws(7);
        table.game.start(draws);
        QCOMPARE(table.game.misses(), 0);
    }

    // The rule behind the rows is that a time no longer than the record is a new record, so 30.5
    // against 30.5 counts and 30.6 does not. The record's text may hold a point or a comma
    // whatever the locale.
    void recordCheck_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("newRecord");
        QTest::newRow("default record, 99.0 s") << "C"
                                                << "99"
                                                << "99" << true;
        QTest::newRow("default record, 99.1 s") << "C"
                                                << "99"
                                                << "99.1" << false;
        QTest::newRow("exactly the record") << "C"
                                            << "30.5"
                                            << "30.5" << true;
        QTest::newRow("a tenth slower") << "C"
                                        << "30.5"
                                        << "30.6" << false;
        QTest::newRow("a tenth faster") << "C"
                                        << "30.5"
                                        << "30.4" << true;
        QTest::newRow("record with a comma, point locale") << "C"
                                                           << "30,5"
                                                           << "30.4" << true;
        QTest::newRow("record with a point, comma locale") << "ru_RU"
                                                           << "30.5"
                                                           << "30,6" << false;
        QTest::newRow("comma locale, equal") << "ru_RU"
                                             << "30.5"
                                             << "30,5" << true;
    }
    void recordCheck()
    {
        QFETCH(QString, locale);
        QFETCH(QString, record);
        QFETCH(QString, time);
        QFETCH(bool, newRecord);
        QLocale::setDefault(QLocale(locale));
        FakeView view;
        Game game(view);
        game.setDefaults(1024, QString());
        game.RecordTime = record;
        // The check reads its time from the view's text, so a row needs no start and no ticks.
        view.time = time;
        game.RecordCheck();
        QCOMPARE(view.newRecordDialogs, newRecord ? 1 : 0);
        // The new time is taken, as shown, before the dialog opens.
        QCOMPARE(game.RecordTime, newRecord ? time : record);
    }

    // Each number found keeps the monotonic clock's milliseconds since START and its cell.
    void foundNumbersKeepTheirMomentAndCell()
    {
        Table table;
        // The table's own START read an earlier clock, so the clock is moved first and START given
        // again: moments are counted from 5,000,000. The first number then adds 107 ms and the
        // second 114, which gives 107 and 221, and the unequal steps would show a moment stored
        // under the wrong number.
        table.view.monotonic = 5'000'000;
        SeededDraws draws(2026);
        table.game.start(draws);
        std::vector<zorkan::FoundNumber> expected;
        for (int number = 1; number <= 24; ++number) {
            table.view.monotonic += 100 + number * 7;
            // A miss keeps no moment.
            table.game.release(table.cellShowing(number % 24 + 1));
            const int cell = table.cellShowing(number);
            table.game.release(cell);
            expected.push_back({int(table.view.monotonic - 5'000'000), cell});
        }
        QCOMPARE(table.game.misses(), 24);
        QCOMPARE(table.view.finishedGames.size(), size_t(1));
        QCOMPARE(table.view.finishedGames.back().found, expected);
        // The finds stay readable in the game after it has ended; the next START empties them.
        QCOMPARE(table.game.found(), expected);
    }

    void startBeginsTheFoundMomentsAfresh()
    {
        Table table;
        table.view.monotonic = 1000;
        table.game.release(table.cellShowing(1));
        QCOMPARE(table.game.found().size(), size_t(1));
        // START during a game: the running clock keeps its period, the moments start over.
        table.view.monotonic = 3000;
        SeededDraws draws(7);
        table.game.start(draws);
        QVERIFY(table.game.found().empty());
        table.view.monotonic = 3040;
        const int cell = table.cellShowing(1);
        table.game.release(cell);
        // 3040 less the second START's 3000 is 40. Measured from the table's first START the find
        // would have come out much later.
        QCOMPARE(table.game.found(), (std::vector<zorkan::FoundNumber>{{40, cell}}));
    }

    // START and the last find make their calls on the screen in a fixed order; the plain
    // classic game also checks the record and shows its last number again, an exercise
    // colours its items instead.
    void stepsOfStartAndTheLastFind_data()
    {
        QTest::addColumn<zorkan::Exercise>("exercise");
        QTest::addColumn<QStringList>("startSteps");
        QTest::addColumn<QStringList>("lastFindSteps");
        const QStringList classicStart = {"caption", "indicator", "time", "startClock"};
        QStringList exerciseStart;
        // A run of equal steps stands as a single entry, so the 24 captions of a classic start are
        // one "caption". In an exercise each caption is followed by its cell's colour, which
        // breaks the runs: 24 pairs and the four steps after them make 52 entries.
        for (int k = 1; k <= 24; ++k)
            exerciseStart << "caption"
                          << "cellColour";
        exerciseStart << "indicator"
                      << "indicatorColour"
                      << "time"
                      << "startClock";
        QTest::newRow("plain classic")
            << zorkan::Exercise{} << classicStart
            << QStringList{"stopClock", "gameFinished", "refreshRecord", "newRecordDialog",
                           "caption",   "indicator",    "gameOver"};
        QTest::newRow("reverse") << zorkan::Exercise{zorkan::ExerciseKind::Reverse} << exerciseStart
                                 << QStringList{"stopClock", "gameFinished", "caption", "gameOver"};
        // The classic order with a switch on is an exercise: never compared with the record.
        QTest::newRow("classic with its dot")
            << zorkan::Exercise{zorkan::ExerciseKind::Classic, true} << exerciseStart
            << QStringList{"stopClock", "gameFinished", "caption", "gameOver"};
    }

    // Builds its own view and game because the exercise has to be set before START, and a Table
    // has already started by the time a test gets hold of it.
    void stepsOfStartAndTheLastFind()
    {
        QFETCH(zorkan::Exercise, exercise);
        QFETCH(QStringList, startSteps);
        QFETCH(QStringList, lastFindSteps);
        FakeView view;
        Game game(view);
        game.setDefaults(1024, QStringLiteral("/nonexistent/mem.cfg"));
        game.setExercise(exercise);
        SeededDraws draws(2026);
        game.start(draws);
        QCOMPARE(view.steps, startSteps);
        // Numbers holds the place of each cell in the order of finding, so releasing places 1 to
        // 24 finishes a game of any row, the reverse one included.
        auto cellOf = [&](int place) {
            for (int k = 1; k <= game.CellCount; ++k) {
                if (game.Numbers[k] == place)
                    return k;
            }
            return 0;
        };
        for (int place = 1; place < game.CellCount; ++place)
            game.release(cellOf(place));
        // Drops the steps of START and of the first 23 finds, so that the list compared next holds
        // the last find's calls alone.
        view.steps.clear();
        game.release(cellOf(game.CellCount));
        QCOMPARE(view.steps, lastFindSteps);
    }
};

ZORKAN_TEST_CLASS(tst_game, GameTest)
#include "tst_game.moc"
