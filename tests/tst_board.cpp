// SPDX-License-Identifier: MIT
// The board model: defaults, the neighbour rule and the deal.
#include "game/board.h"
#include "testregistry.h"
#include "testsupport.h"

#include <QTest>

#include <algorithm>

using zorkan::Board;
using zorkan::SeededDraws;
using zorkan::testing::ScriptedDraws;

namespace {

Board boardOf(int columns, int rows)
{
    Board board;
    board.Columns = columns;
    board.Rows = rows;
    board.CellCount = columns * rows;
    return board;
}

// Checked from row and column arithmetic, independently of HasConsecutiveNeighbour.
QString firstViolation(const Board &board)
{
    QList<int> seen;
    for (int k = 1; k <= board.CellCount; ++k)
        seen.append(board.Numbers[k]);
    std::sort(seen.begin(), seen.end());
    for (int i = 0; i < seen.size(); ++i) {
        if (seen[i] != i + 1)
            return QStringLiteral("not a permutation of 1..%1").arg(board.CellCount);
    }
    if (board.Numbers[0] != 0)
        return QStringLiteral("slot 0 holds %1").arg(board.Numbers[0]);
    for (int row = 0; row < board.Rows; ++row) {
        for (int column = 0; column < board.Columns; ++column) {
            const int here = board.Numbers[row * board.Columns + column + 1];
            if (column + 1 < board.Columns &&
                std::abs(here - board.Numbers[row * board.Columns + column + 2]) == 1)
                return QStringLiteral("row %1 holds %2 beside a consecutive number")
                    .arg(row)
                    .arg(here);
            if (row + 1 < board.Rows &&
                std::abs(here - board.Numbers[(row + 1) * board.Columns + column + 1]) == 1)
                return QStringLiteral("column %1 holds %2 above a consecutive number")
                    .arg(column)
                    .arg(here);
        }
    }
    return {};
}

} // namespace

class BoardTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultsFollowTheDesktopWidth_data()
    {
        QTest::addColumn<int>("desktopWidth");
        QTest::addColumn<int>("cellSize");
        QTest::newRow("1024") << 1024 << 85;
        QTest::newRow("1280") << 1280 << 106;
        QTest::newRow("two 1920 screens") << 3840 << 320;
        // Bounded like a stored size, so the default is one the record file accepts.
        QTest::newRow("narrow virtual desktop") << 300 << 30;
        QTest::newRow("wall of screens") << 12 * 1001 << 1000;
    }
    void defaultsFollowTheDesktopWidth()
    {
        QFETCH(int, desktopWidth);
        QFETCH(int, cellSize);
        Board board;
        board.setDefaults(desktopWidth, QStringLiteral("/tmp/mem.cfg"));
        QCOMPARE(board.CellWidth, cellSize);
        QCOMPARE(board.CellHeight, cellSize);
        QCOMPARE(board.Columns, 6);
        QCOMPARE(board.Rows, 4);
        QCOMPARE(board.CellCount, 24);
        QCOMPARE(board.RecordTime, QStringLiteral("99"));
        QCOMPARE(board.RecordName, QStringLiteral("Аноним"));
        QCOMPARE(board.RecordFile, QStringLiteral("/tmp/mem.cfg"));
        QCOMPARE(board.NextNumber, 0);
    }

    // Cell b gets the number after cell a's; does a then have a consecutive neighbour?
    void neighbourRule_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("touching");
        QTest::newRow("right") << 6 << 4 << 7 << 8 << true;
        QTest::newRow("left") << 6 << 4 << 8 << 7 << true;
        QTest::newRow("above first cell of second row") << 6 << 4 << 7 << 1 << true;
        QTest::newRow("below") << 6 << 4 << 1 << 7 << true;
        QTest::newRow("end of row is not beside next row's start") << 6 << 4 << 6 << 7 << false;
        QTest::newRow("start of row is not beside previous row's end") << 6 << 4 << 7 << 6 << false;
        QTest::newRow("diagonal") << 6 << 4 << 1 << 8 << false;
        QTest::newRow("last row has nothing below") << 6 << 4 << 20 << 2 << false;
        QTest::newRow("5x5 above is k-5") << 5 << 5 << 7 << 2 << true;
        QTest::newRow("5x5 below is k+5") << 5 << 5 << 7 << 12 << true;
        QTest::newRow("5x5 k+6 is not below") << 5 << 5 << 7 << 13 << false;
        QTest::newRow("5x5 row wrap") << 5 << 5 << 5 << 6 << false;
        QTest::newRow("5x5 last cell above") << 5 << 5 << 25 << 20 << true;
    }
    void neighbourRule()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, touching);
        Board board = boardOf(columns, rows);
        for (int k = 1; k <= board.CellCount; ++k)
            board.Numbers[k] = 10 * k;
        board.Numbers[b] = board.Numbers[a] + 1;
        QCOMPARE(board.AreConsecutive(a, b), true);
        QCOMPARE(board.AreConsecutive(b, a), true);
        QCOMPARE(board.HasConsecutiveNeighbour(a), touching);
        QCOMPARE(board.HasConsecutiveNeighbour(b), touching);
    }

    void everyBoardSizeDealsValidBoards_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        for (int columns = zorkan::MinColumns; columns <= zorkan::MaxColumns; ++columns) {
            for (int rows = zorkan::MinRows; rows <= zorkan::MaxRows; ++rows)
                QTest::addRow("%dx%d", columns, rows) << columns << rows;
        }
    }
    void everyBoardSizeDealsValidBoards()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        // The smallest boards are where a deal can get stuck; give them more tries.
        const int deals = columns * rows <= 12 ? 5000 : 300;
        Board board = boardOf(columns, rows);
        for (int seed = 0; seed < deals; ++seed) {
            SeededDraws draws(seed);
            board.ArrangeNumbers(draws);
            const QString violation = firstViolation(board);
            if (!violation.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(violation)));
        }
    }

    void sameSeedDealsTheSameBoard()
    {
        Board first = boardOf(6, 4);
        Board second = boardOf(6, 4);
        SeededDraws firstDraws(1765000000);
        SeededDraws secondDraws(1765000000);
        first.ArrangeNumbers(firstDraws);
        second.ArrangeNumbers(secondDraws);
        QCOMPARE(first.Numbers, second.Numbers);

        SeededDraws nextSecond(1765000001);
        second.ArrangeNumbers(nextSecond);
        QVERIFY(first.Numbers != second.Numbers);
    }

    void dealsWithinOneSecondAreAlike()
    {
        Board first = boardOf(6, 4);
        Board second = boardOf(6, 4);
        // Retry if the clock's second turned between the two deals.
        for (int attempt = 0; attempt < 3; ++attempt) {
            first.ArrangeNumbers();
            second.ArrangeNumbers();
            if (first.Numbers == second.Numbers)
                return;
        }
        QFAIL("two deals in the same second differ");
    }

    void shuffleSwapsEachCellWithTheDrawnOne()
    {
        // Each draw d picks cell 1 + d mod 9; these make 5 7 1 / 2 4 8 / 6 9 3, which
        // needs no repair, so exactly nine draws are taken.
        ScriptedDraws draws({4 + 9 * 100, 6, 4, 6, 6, 7, 7 + 9 * 3000, 8, 8});
        Board board = boardOf(3, 3);
        board.ArrangeNumbers(draws);
        const std::array<int, 10> expected{0, 5, 7, 1, 2, 4, 8, 6, 9, 3};
        QVERIFY(std::equal(expected.begin(), expected.end(), board.Numbers.begin()));
        QCOMPARE(draws.count, 9);
    }

    void repairDrawsUntilTheBoardIsValid()
    {
        // Draws of r - 1 for cell r leave the shuffle as 1..9 in order, where every cell
        // touches a consecutive number; the seeded draws after them feed the repair.
        class InOrderThenSeeded final : public zorkan::DrawSource
        {
        public:
            int draw() override { return count < 9 ? count++ : (++count, seeded.draw()); }
            int count = 0;
            SeededDraws seeded{99};
        } draws;
        Board board = boardOf(3, 3);
        board.ArrangeNumbers(draws);
        QCOMPARE(firstViolation(board), QString());
        QVERIFY(draws.count > 9);
    }

    void largestBoardFitsTheTables()
    {
        Board board = boardOf(10, 10);
        SeededDraws draws(7);
        board.ArrangeNumbers(draws);
        QCOMPARE(firstViolation(board), QString());
        QCOMPARE(board.Numbers[100] > 0, true);
    }

    // A step from a cell to its neighbour; past an edge it comes back in at the opposite
    // edge of the same row or column. Cells are numbered from 1 in row-major order.
    void neighbourCellWrapsWithinTheBoard_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("cellCount");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("dColumns");
        QTest::addColumn<int>("dRows");
        QTest::addColumn<int>("expected");
        QTest::newRow("right") << 6 << 24 << 1 << 1 << 0 << 2;
        QTest::newRow("right past the edge") << 6 << 24 << 12 << 1 << 0 << 7;
        QTest::newRow("left past the edge") << 6 << 24 << 1 << -1 << 0 << 6;
        QTest::newRow("down") << 6 << 24 << 3 << 0 << 1 << 9;
        QTest::newRow("down past the edge") << 6 << 24 << 21 << 0 << 1 << 3;
        QTest::newRow("up past the edge") << 6 << 24 << 2 << 0 << -1 << 20;
        QTest::newRow("10 x 10, last cell right") << 10 << 100 << 100 << 1 << 0 << 91;
        QTest::newRow("3 x 3, up from the middle") << 3 << 9 << 5 << 0 << -1 << 2;
        // A last row left short: its columns wrap within it, and a column it lacks wraps
        // above it.
        QTest::newRow("short row, right past its end") << 4 << 10 << 10 << 1 << 0 << 9;
        QTest::newRow("short row's missing column, down") << 4 << 10 << 7 << 0 << 1 << 3;
        QTest::newRow("short row, up past the top") << 4 << 10 << 2 << 0 << -1 << 10;
    }
    void neighbourCellWrapsWithinTheBoard()
    {
        QFETCH(int, columns);
        QFETCH(int, cellCount);
        QFETCH(int, cell);
        QFETCH(int, dColumns);
        QFETCH(int, dRows);
        QFETCH(int, expected);
        QCOMPARE(zorkan::neighbourCell(cell, columns, cellCount, dColumns, dRows), expected);
    }
};

ZORKAN_TEST_CLASS(tst_board, BoardTest)
#include "tst_board.moc"
