// SPDX-License-Identifier: MIT
// The figures of the history: per board size, averages, change, misses, chart thinning.
#include "history/historystats.h"
#include "testregistry.h"

#include <QTest>

using zorkan::HistoryEntry;

namespace {

HistoryEntry game(int columns, int rows, int tenths, int misses = 0)
{
    return HistoryEntry{1797316867, 0, columns, rows, 60, 60, tenths, misses};
}

// 25 games of 6 x 4: a lucky first one in 35.0 s, the best, far from the last ten;
// then 59.0 s down to 36.0 s. A tenth of the games with misses.
std::vector<HistoryEntry> improvingGames()
{
    std::vector<HistoryEntry> games;
    for (int i = 0; i < 25; ++i)
        games.push_back(game(6, 4, i == 0 ? 350 : 600 - i * 10, i % 10 == 0 ? 5 : 0));
    return games;
}

} // namespace

class HistoryStatsTest : public QObject
{
    Q_OBJECT

private slots:
    void gamesAreGroupedBySizeInOrder()
    {
        const std::vector<HistoryEntry> games{game(6, 4, 300), game(5, 5, 200), game(6, 4, 250),
                                              game(4, 6, 100)};
        const auto sizes = zorkan::gamesBySize(games);
        QCOMPARE(sizes.size(), size_t(3));
        const std::vector<HistoryEntry> sixByFour{games[0], games[2]};
        QCOMPARE(sizes.at(zorkan::BoardSize{6, 4}), sixByFour);
        // Columns x rows: 4 x 6 is not 6 x 4.
        QCOMPARE(sizes.at(zorkan::BoardSize{4, 6}).size(), size_t(1));
    }

    void figuresOfASmallHistory()
    {
        const zorkan::SizeFigures figures = zorkan::sizeFigures(improvingGames());
        QCOMPARE(figures.games, 25);
        QCOMPARE(figures.bestSeconds, 35.0);
        // Games 16..25: 45.0 .. 36.0 s.
        QCOMPARE(figures.averageOfLast, 40.5);
        // Games 6..15: 55.0 .. 46.0 s, average 50.5.
        QVERIFY(figures.changePercent);
        QCOMPARE(*figures.changePercent, (40.5 - 50.5) / 50.5 * 100);
        QCOMPARE(figures.missesPerGame, 15.0 / 25);
    }

    void changeNeedsTwentyGames()
    {
        std::vector<HistoryEntry> games = improvingGames();
        games.resize(19);
        QVERIFY(!zorkan::sizeFigures(games).changePercent);
        games.resize(3);
        const zorkan::SizeFigures three = zorkan::sizeFigures(games);
        QCOMPARE(three.averageOfLast, (35.0 + 59.0 + 58.0) / 3);
        QCOMPARE(zorkan::sizeFigures({}).games, 0);
    }

    void slowerIsAPositiveChange()
    {
        std::vector<HistoryEntry> games(10, game(6, 4, 200));
        games.insert(games.end(), 10, game(6, 4, 250));
        QCOMPARE(*zorkan::sizeFigures(games).changePercent, 25.0);
    }

    void movingAverageOfUpToTheWindow()
    {
        const std::vector<HistoryEntry> games{game(6, 4, 10), game(6, 4, 30), game(6, 4, 50),
                                              game(6, 4, 70)};
        QCOMPARE(zorkan::movingAverage(games, 2), (std::vector<double>{1.0, 2.0, 4.0, 6.0}));
        QCOMPARE(zorkan::movingAverage(games, 10), (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
    }

    void chartKeepsEveryGameWhenThereIsRoom()
    {
        const std::vector<HistoryEntry> games = improvingGames();
        const auto average = zorkan::movingAverage(games, 10);
        const auto columns = zorkan::chartColumns(games, average, 400);
        QCOMPARE(columns.size(), games.size());
        QCOMPARE(columns[3].firstGame, 3);
        QCOMPARE(columns[3].lastGame, 3);
        QCOMPARE(columns[3].fastest, 57.0);
        QCOMPARE(columns[3].slowest, 57.0);
        QCOMPARE(columns[3].average, average[3]);
    }

    void chartThinsToOneColumnPerPixel()
    {
        // Each game a tenth of a second slower than the one before: a column's fastest
        // and slowest are its first and last game, and no column looks like another.
        std::vector<HistoryEntry> games;
        for (int i = 0; i < 100'000; ++i)
            games.push_back(game(6, 4, 200 + i));
        const auto average = zorkan::movingAverage(games, 10);
        const auto columns = zorkan::chartColumns(games, average, 480);
        QCOMPARE(columns.size(), size_t(480));
        // Every game lands in exactly one column, in order.
        int next = 0;
        for (const zorkan::ChartColumn &column : columns) {
            QCOMPARE(column.firstGame, next);
            next = column.lastGame + 1;
            QCOMPARE(column.fastest, 20.0 + column.firstGame / 10.0);
            QCOMPARE(column.slowest, 20.0 + column.lastGame / 10.0);
            // From game 9 on, a game's moving average is the time of the game 4.5 games
            // before it, and so a column's mean that of the game 4.5 before its middle.
            // Games 0 to 8 average fewer games, game i (4.5 - i / 2) tenths more: 2.25 s
            // in all, spread over the first column.
            const int count = column.lastGame - column.firstGame + 1;
            const double early = column.firstGame == 0 ? 2.25 / count : 0;
            QCOMPARE(column.average,
                     20.0 + ((column.firstGame + column.lastGame) / 2.0 - 4.5) / 10.0 + early);
        }
        QCOMPARE(next, 100'000);
    }
};

ZORKAN_TEST_CLASS(tst_historystats, HistoryStatsTest)
#include "tst_historystats.moc"
