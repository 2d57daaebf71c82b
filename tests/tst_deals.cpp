// SPDX-License-Identifier: MIT
// The deals' rules beyond the classic one: the red-black table keeps each colour's run
// apart, and a reshuffle changes the board whenever the cells left allow it.
#include "game/board.h"
#include "game/game.h"
#include "testregistry.h"

#include <QMap>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using zorkan::Board;
using zorkan::Exercise;
using zorkan::ExerciseKind;
using zorkan::SeededDraws;

namespace {

// Two touching cells whose numbers differ by 1 to apart, as "cell 4 (7) touches cell 5
// (9)", or an empty text when there are none.
QString touchingWithin(const Board &board, int apart)
{
    for (int k = 1; k <= board.CellCount; ++k) {
        const int column = (k - 1) % board.Columns;
        for (const int other : {column + 1 < board.Columns ? k + 1 : 0,
                                k + board.Columns <= board.CellCount ? k + board.Columns : 0}) {
            if (other == 0)
                continue;
            const int difference = std::abs(board.Numbers[k] - board.Numbers[other]);
            if (difference >= 1 && difference <= apart)
                return QStringLiteral("cell %1 (%2) touches cell %3 (%4)")
                    .arg(k)
                    .arg(board.Numbers[k])
                    .arg(other)
                    .arg(board.Numbers[other]);
        }
    }
    return QString();
}

// Draws that never vary: chance alone would find no other deal.
class ConstantDraws final : public zorkan::DrawSource
{
public:
    int draw() override { return 0; }
};

// A screen that only keeps the captions: the deals are what is looked at here.
class QuietScreen final : public zorkan::GameView
{
public:
    QString time = QStringLiteral("0");
    bool running = false;
    QMap<int, QString> captions;

    QString timeText() const override { return time; }
    void setTimeText(const QString &text) override { time = text; }
    void setIndicatorText(const QString &) override {}
    void startClock() override { running = true; }
    void stopClock() override { running = false; }
    bool clockRunning() const override { return running; }
    qint64 monotonicMilliseconds() const override { return 0; }
    QString cellCaption(int cell) const override { return captions.value(cell); }
    void setCellCaption(int cell, const QString &text) override { captions[cell] = text; }
    void setStatusText(const QString &) override {}
    void openNewRecordDialog() override {}
    void gameFinished(const zorkan::FinishedGame &) override {}
};

Board boardOf(int columns, int rows)
{
    Board board;
    board.Columns = columns;
    board.Rows = rows;
    board.CellCount = columns * rows;
    return board;
}

// Whether the cells holding firstRemaining and up allow another layout of their numbers
// in which no consecutive numbers touch, every layout tried.
bool anotherLayoutExists(const Board &board, int firstRemaining)
{
    std::vector<int> cells;
    std::vector<int> values;
    for (int k = 1; k <= board.CellCount; ++k) {
        if (board.Numbers[k] >= firstRemaining) {
            cells.push_back(k);
            values.push_back(board.Numbers[k]);
        }
    }
    std::sort(values.begin(), values.end());
    Board trial = board;
    do {
        for (size_t i = 0; i < cells.size(); ++i)
            trial.Numbers[size_t(cells[i])] = values[i];
        if (trial.Numbers != board.Numbers && touchingWithin(trial, 1).isEmpty())
            return true;
    } while (std::next_permutation(values.begin(), values.end()));
    return false;
}

} // namespace

class DealsTest : public QObject
{
    Q_OBJECT

private slots:
    // In the red-black table places two apart are one colour's consecutive numbers (black
    // 9 and 10 are places 17 and 19): they never touch, and neither do places one apart.
    void redBlackKeepsEachColourApart_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        for (const auto &[columns, rows] :
             {std::pair{3, 3}, {6, 4}, {5, 5}, {7, 7}, {10, 10}, {3, 10}, {10, 3}})
            QTest::addRow("%d x %d", columns, rows) << columns << rows;
    }
    void redBlackKeepsEachColourApart()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QuietScreen screen;
        zorkan::Game game(screen);
        game.Columns = columns;
        game.Rows = rows;
        game.CellCount = columns * rows;
        game.setExercise({ExerciseKind::RedBlack});
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            SeededDraws draws(seed);
            game.start(draws);
            QVERIFY2(
                touchingWithin(game, 2).isEmpty(),
                qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(touchingWithin(game, 2))));
        }
    }

    // The other exercises keep the classic deal's rule only: their places two apart are
    // no run of one colour.
    void otherExercisesDealAsTheClassicGame()
    {
        Board classic = boardOf(6, 4);
        SeededDraws classicDraws(5);
        classic.ArrangeNumbers(classicDraws);
        QuietScreen screen;
        zorkan::Game game(screen);
        game.Columns = 6;
        game.Rows = 4;
        game.CellCount = 24;
        game.setExercise({ExerciseKind::Letters, true});
        SeededDraws draws(5);
        game.start(draws);
        QCOMPARE(game.Numbers, classic.Numbers);
    }

    // A reshuffle keeps the classic rule, and moves at least one cell left whenever
    // another layout of them keeps it too.
    void reshuffleChangesWhatItCan_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("fewestLeft");
        QTest::addColumn<int>("mostLeft");
        QTest::addColumn<int>("seeds");
        QTest::addColumn<bool>("constant");
        QTest::newRow("3 x 3, 2 to 6 cells left") << 3 << 3 << 2 << 6 << 150 << false;
        QTest::newRow("3 x 3, 7 and 8 cells left") << 3 << 3 << 7 << 8 << 10 << false;
        QTest::newRow("6 x 4, 2 to 5 cells left") << 6 << 4 << 2 << 5 << 100 << false;
        // Every layout is looked at once chance gave up.
        QTest::newRow("3 x 3, draws that never vary") << 3 << 3 << 2 << 6 << 60 << true;
        QTest::newRow("6 x 4, draws that never vary") << 6 << 4 << 2 << 5 << 40 << true;
    }
    void reshuffleChangesWhatItCan()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, fewestLeft);
        QFETCH(int, mostLeft);
        QFETCH(int, seeds);
        QFETCH(bool, constant);
        const int cellCount = columns * rows;
        int unchangeable = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            for (int left = fewestLeft; left <= mostLeft; ++left) {
                Board board = boardOf(columns, rows);
                SeededDraws deal{std::uint32_t(seed)};
                board.ArrangeNumbers(deal);
                const int firstRemaining = cellCount + 1 - left;
                const bool changeable = anotherLayoutExists(board, firstRemaining);
                unchangeable += !changeable;
                const auto before = board.Numbers;
                SeededDraws seeded{std::uint32_t(seed * 7 + left)};
                ConstantDraws never;
                zorkan::DrawSource &draws =
                    constant ? static_cast<zorkan::DrawSource &>(never) : seeded;
                QCOMPARE(board.reshuffleFrom(firstRemaining, draws), changeable);
                QCOMPARE(board.Numbers != before, changeable);
                QCOMPARE(touchingWithin(board, 1), QString());
                for (int k = 1; k <= cellCount; ++k) {
                    if (before[size_t(k)] < firstRemaining)
                        QCOMPARE(board.Numbers[size_t(k)], before[size_t(k)]);
                }
            }
        }
        // Both kinds of board were met: the test sees the stuck ones too.
        if (fewestLeft == 2)
            QVERIFY(unchangeable > 0);
    }

    // In a red-black game with reshuffles, each colour's run stays apart while many cells
    // are left, and the classic rule holds to the end.
    void redBlackReshufflesKeepEachColourApart()
    {
        QuietScreen screen;
        zorkan::Game game(screen);
        game.Columns = 6;
        game.Rows = 4;
        game.CellCount = 24;
        game.setExercise({ExerciseKind::RedBlack, false, false, true});
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            SeededDraws draws(seed);
            game.start(draws);
            for (int place = 1; place < game.CellCount; ++place) {
                for (int k = 1; k <= game.CellCount; ++k) {
                    if (game.Numbers[size_t(k)] == place) {
                        game.release(k);
                        break;
                    }
                }
                QCOMPARE(touchingWithin(game, 1), QString());
                if (game.CellCount - place >= game.CellCount / 2)
                    QVERIFY2(touchingWithin(game, 2).isEmpty(),
                             qPrintable(touchingWithin(game, 2)));
            }
        }
    }
};

ZORKAN_TEST_CLASS(tst_deals, DealsTest)
#include "tst_deals.moc"
