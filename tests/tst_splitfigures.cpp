// SPDX-License-Identifier: MIT
// The figures of the split times: the last game against the ones before, where on the
// board the seconds go, and the best time so far.
#include "history/fieldmap.h"
#include "history/historystats.h"
#include "history/lastgame.h"
#include "history/statisticstext.h"
#include "testregistry.h"

#include <QTest>

#include <numeric>

using zorkan::BoardSize;
using zorkan::HistoryEntry;

namespace {

HistoryEntry timedGame(int columns, int rows, int tenths)
{
    return HistoryEntry{1797316867, 0, columns, rows, 60, 60, tenths, 0};
}

// A game whose number n stood in cells[n - 1] and took durations[n - 1] ms to find; its
// time is the last found moment to the tenth.
HistoryEntry splitGame(int columns, int rows, const std::vector<int> &cells,
                       const std::vector<int> &durations)
{
    HistoryEntry game = timedGame(columns, rows, 0);
    int moment = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        moment += durations[i];
        game.found.push_back({moment, cells[i]});
    }
    game.tenths = (moment + 50) / 100;
    return game;
}

// A 3 x 3 game whose number in cell k took timeOfCell(k) ms, the numbers dealt in the
// given cell order.
template <typename TimeOfCell>
HistoryEntry gameByCell(const std::vector<int> &cells, TimeOfCell timeOfCell)
{
    std::vector<int> durations;
    for (const int cell : cells)
        durations.push_back(timeOfCell(cell));
    return splitGame(3, 3, cells, durations);
}

const std::vector<int> InOrder{1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> Reversed{9, 8, 7, 6, 5, 4, 3, 2, 1};
const std::vector<int> Shuffled{5, 1, 9, 3, 7, 2, 6, 4, 8};

// The field map's fixture: the centre cell takes 1000 ms, the edge cells 1340 on
// average, each its own time.
int baseTime(int cell)
{
    return cell == 5 ? 1000 : 1340 + 10 * (cell - 5);
}

} // namespace

class SplitFiguresTest : public QObject
{
    Q_OBJECT

private slots:
    void lastGameAgainstTheGamesBefore()
    {
        std::vector<HistoryEntry> games;
        for (const int tenths : {100, 80, 90, 70, 95, 85, 100, 110, 90, 80, 75})
            games.push_back(timedGame(3, 3, tenths));
        games.push_back(
            splitGame(3, 3, Shuffled, {500, 1000, 300, 1200, 400, 1200, 400, 1100, 1100}));
        const zorkan::LastGame last = zorkan::lastGame(games);
        QVERIFY(last.played);
        QCOMPARE(last.seconds, 7.2);
        // The first of the eleven games before is out of the ten.
        QCOMPARE(last.bestBefore, std::optional(7.0));
        QCOMPARE(last.averageBefore, std::optional(8.75));
        QCOMPARE(*last.versusBest(), 7.2 - 7.0);
        QCOMPARE(*last.versusAverage(), 7.2 - 8.75);
        QCOMPARE(last.findMilliseconds,
                 (std::vector<int>{500, 1000, 300, 1200, 400, 1200, 400, 1100, 1100}));
        QCOMPARE(std::accumulate(last.findMilliseconds.begin(), last.findMilliseconds.end(), 0),
                 games.back().found.back().milliseconds);
        // Of equal times the lower number first.
        QCOMPARE(last.slowestNumbers, (std::vector<int>{4, 6, 8}));
    }

    // The bars name what was found, in the order found, as it stood on the board; where
    // no colour shows, red is said in words.
    void lastGameNamesItsItems_data()
    {
        QTest::addColumn<QByteArray>("variant");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("slowest");
        QTest::newRow("classic") << QByteArray("classic")
                                 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}
                                 << QStringList{"4", "6", "8"};
        QTest::newRow("reverse") << QByteArray("reverse+dot")
                                 << QStringList{"9", "8", "7", "6", "5", "4", "3", "2", "1"}
                                 << QStringList{"6", "4", "2"};
        QTest::newRow("letters") << QByteArray("letters+hide")
                                 << QStringList{"А", "Б", "В", "Г", "Д", "Е", "Ё", "Ж", "З"}
                                 << QStringList{"Г", "Е", "Ж"};
        // Black 1 to 5 climb, red 4 to 1 descend, in turn.
        QTest::newRow("red-black")
            << QByteArray("red-black")
            << QStringList{"1", "кр. 4", "2", "кр. 3", "3", "кр. 2", "4", "кр. 1", "5"}
            << QStringList{"кр. 3", "кр. 2", "кр. 1"};
    }
    void lastGameNamesItsItems()
    {
        QFETCH(QByteArray, variant);
        QFETCH(QStringList, items);
        QFETCH(QStringList, slowest);
        HistoryEntry game =
            splitGame(3, 3, Shuffled, {500, 1000, 300, 1200, 400, 1200, 400, 1100, 1100});
        game.variant = zorkan::Exercise::fromVariantName(variant).value();
        const zorkan::LastGame last = zorkan::lastGame({game});
        QStringList named;
        for (const zorkan::Item &item : last.items)
            named << zorkan::itemText(item);
        QCOMPARE(named, items);
        QStringList slowestNamed;
        for (const int place : last.slowestNumbers)
            slowestNamed << zorkan::itemText(last.items[size_t(place - 1)]);
        QCOMPARE(slowestNamed, slowest);
        const bool classic = variant == "classic";
        QCOMPARE(zorkan::splitBarsCaption(game.variant.kind),
                 classic
                     ? QStringLiteral("Сколько искалось каждое число; три самых долгих выделены")
                     : QStringLiteral("Сколько искался каждый элемент; три самых долгих выделены"));
        QCOMPARE(zorkan::splitBarsAxisTitle(game.variant.kind),
                 classic ? QStringLiteral("числа по порядку")
                         : QStringLiteral("элементы по порядку поиска"));
    }

    void lastGameWithFewOrNoGamesBefore()
    {
        QVERIFY(!zorkan::lastGame({}).played);

        const zorkan::LastGame first = zorkan::lastGame({timedGame(6, 4, 300)});
        QVERIFY(first.played);
        QCOMPARE(first.seconds, 30.0);
        QVERIFY(!first.bestBefore && !first.averageBefore);
        QVERIFY(!first.versusBest() && !first.versusAverage());
        // No split times: nothing to say where the time went.
        QVERIFY(first.findMilliseconds.empty());
        QVERIFY(first.slowestNumbers.empty());

        const zorkan::LastGame third =
            zorkan::lastGame({timedGame(6, 4, 300), timedGame(6, 4, 200), timedGame(6, 4, 250)});
        QCOMPARE(third.bestBefore, std::optional(20.0));
        QCOMPARE(third.averageBefore, std::optional(25.0));
    }

    void fieldMapTakesEachCellsMedian_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("shift");
        // Each cell: base - 100, base, and a slow outlier; the middle one is base.
        QTest::newRow("odd count") << 3 << 0;
        // With base - 50 too, the median is the mean of base - 50 and base.
        QTest::newRow("even count") << 4 << -25;
    }
    void fieldMapTakesEachCellsMedian()
    {
        QFETCH(int, games);
        QFETCH(int, shift);
        std::vector<HistoryEntry> history{
            // Older than the last games the map takes: never counted.
            gameByCell(InOrder, [](int) { return 90'000; }),
            gameByCell(InOrder, [](int cell) { return baseTime(cell) - 100; }),
            // Other sizes and games without split times are passed over.
            timedGame(3, 3, 50),
            splitGame(4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, std::vector<int>(12, 20'000)),
            splitGame(3, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, std::vector<int>(12, 15'000)),
            gameByCell(Reversed, [](int) { return 5000; }),
            gameByCell(Shuffled, [](int cell) { return baseTime(cell); }),
        };
        if (games == 4)
            history.push_back(gameByCell(Shuffled, [](int cell) { return baseTime(cell) - 50; }));

        const zorkan::FieldMap map = zorkan::fieldMap(history, BoardSize{3, 3}, games);
        QCOMPARE(map.size, (BoardSize{3, 3}));
        QCOMPARE(map.games, games);
        QCOMPARE(int(map.medianMilliseconds.size()), 9);
        for (int cell = 1; cell <= 9; ++cell)
            QCOMPARE(map.medianMilliseconds[size_t(cell - 1)], double(baseTime(cell) + shift));
        QCOMPARE(map.centreMilliseconds, std::optional(1000.0 + shift));
        QCOMPARE(map.edgeMilliseconds, std::optional(1340.0 + shift));
        QVERIFY(map.edgeOverCentrePercent());
        QCOMPARE(*map.edgeOverCentrePercent(), (1340.0 + shift) / (1000.0 + shift) * 100 - 100);
        // A size sharing the columns, or the cell count, with others has its own map.
        const zorkan::FieldMap taller = zorkan::fieldMap(history, BoardSize{3, 4}, games);
        QCOMPARE(taller.games, 1);
        QCOMPARE(taller.medianMilliseconds, std::vector<double>(12, 15'000));
    }

    void fieldMapWithoutSplitTimesIsEmpty()
    {
        const zorkan::FieldMap map =
            zorkan::fieldMap({timedGame(3, 3, 50), timedGame(3, 3, 60)}, BoardSize{3, 3});
        QCOMPARE(map.games, 0);
        QVERIFY(map.medianMilliseconds.empty());
        QVERIFY(!map.edgeOverCentrePercent());
        QCOMPARE(zorkan::fieldMap({}, BoardSize{6, 4}).size, (BoardSize{6, 4}));
    }

    // The centre is the innermost ring, the edge the outer one.
    void centreAndEdgeOfABoard_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("centre");
        QTest::newRow("3 x 3") << 3 << 3 << QList<int>{5};
        QTest::newRow("4 x 4") << 4 << 4 << QList<int>{6, 7, 10, 11};
        QTest::newRow("5 x 5") << 5 << 5 << QList<int>{13};
        QTest::newRow("6 x 4") << 6 << 4 << QList<int>{8, 9, 10, 11, 14, 15, 16, 17};
        QTest::newRow("10 x 3") << 10 << 3 << QList<int>{12, 13, 14, 15, 16, 17, 18, 19};
        QTest::newRow("3 x 10") << 3 << 10 << QList<int>{5, 8, 11, 14, 17, 20, 23, 26};
        QTest::newRow("10 x 10") << 10 << 10 << QList<int>{45, 46, 55, 56};
    }
    void centreAndEdgeOfABoard()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QList<int>, centre);
        QList<int> foundCentre;
        for (int cell = 1; cell <= columns * rows; ++cell) {
            if (zorkan::isCentreCell(cell, columns, rows))
                foundCentre.append(cell);
        }
        QCOMPARE(foundCentre, centre);
    }

    void everyBoardHasACentreApartFromItsEdge()
    {
        for (int columns = 3; columns <= 10; ++columns) {
            for (int rows = 3; rows <= 10; ++rows) {
                int edge = 0;
                int centre = 0;
                for (int cell = 1; cell <= columns * rows; ++cell) {
                    const bool isEdge = zorkan::isEdgeCell(cell, columns, rows);
                    const bool isCentre = zorkan::isCentreCell(cell, columns, rows);
                    QVERIFY(!(isEdge && isCentre));
                    // The edge is the cells along the border.
                    const int column = (cell - 1) % columns;
                    const int row = (cell - 1) / columns;
                    QCOMPARE(isEdge,
                             column == 0 || row == 0 || column == columns - 1 || row == rows - 1);
                    edge += isEdge;
                    centre += isCentre;
                }
                QCOMPARE(edge, 2 * (columns + rows) - 4);
                QVERIFY2(centre > 0, qPrintable(QStringLiteral("%1 x %2").arg(columns).arg(rows)));
            }
        }
    }

    void gamesMovedIntoSizesKeepTheirSplitTimes()
    {
        std::vector<HistoryEntry> games{gameByCell(Shuffled, baseTime), timedGame(6, 4, 300),
                                        gameByCell(InOrder, baseTime)};
        const auto copied = zorkan::gamesBySize(games);
        QCOMPARE(copied.at(BoardSize{3, 3}).size(), size_t(2));
        const auto moved = zorkan::gamesBySize(std::move(games));
        QCOMPARE(moved, copied);
        QVERIFY(moved.at(BoardSize{3, 3}).back().hasSplitTimes());
    }

    void bestSoFarFollowsEachNewBest()
    {
        std::vector<HistoryEntry> games;
        for (const int tenths : {50, 60, 40, 45, 40, 30})
            games.push_back(timedGame(6, 4, tenths));
        QCOMPARE(zorkan::bestSoFar(games), (std::vector<double>{5, 5, 4, 4, 4, 3}));
        QVERIFY(zorkan::bestSoFar({}).empty());
    }
};

ZORKAN_TEST_CLASS(tst_splitfigures, SplitFiguresTest)
#include "tst_splitfigures.moc"
