// SPDX-License-Identifier: MIT
// The figures of the history: per board size, averages, change, misses, chart thinning,
// the chart's time axis and its date labels.
#include "history/historystats.h"
#include "testregistry.h"

#include <QTest>

#include <cmath>

using zorkan::HistoryEntry;

Q_DECLARE_METATYPE(std::vector<HistoryEntry>)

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

// Games of the given times in seconds, one a minute.
std::vector<HistoryEntry> gamesOf(const QList<double> &seconds)
{
    std::vector<HistoryEntry> games;
    for (const double time : seconds)
        games.push_back(game(6, 4, int(std::lround(time * 10))));
    for (size_t i = 0; i < games.size(); ++i)
        games[i].finishedUtc += qint64(i) * 60;
    return games;
}

// count games of about typical seconds, spread by up to spread either way.
QList<double> aroundSeconds(int count, double typical, double spread)
{
    QList<double> seconds;
    for (int i = 0; i < count; ++i)
        seconds.append(typical + spread * ((i * 7919) % 201 - 100) / 100.0);
    return seconds;
}

// The labels as "game:text", the same for any positions.
QStringList labelTexts(const std::vector<zorkan::DayLabel> &labels)
{
    QStringList texts;
    for (const zorkan::DayLabel &label : labels)
        texts.append(QStringLiteral("%1:%2").arg(label.game).arg(label.text));
    return texts;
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

    // The chart's average leaves out the games above its time axis: an outlier keeps the
    // average of the games before it, and games before the first on the axis take that one's.
    void movingAverageLeavesOutliersOut()
    {
        const std::vector<HistoryEntry> games{game(6, 4, 10), game(6, 4, 20),  game(6, 4, 500),
                                              game(6, 4, 30), game(6, 4, 600), game(6, 4, 40)};
        QCOMPARE(zorkan::movingAverage(games, 2, 4.0),
                 (std::vector<double>{1.0, 1.5, 1.5, 2.5, 2.5, 3.5}));
        const std::vector<HistoryEntry> late{game(6, 4, 500), game(6, 4, 10), game(6, 4, 30)};
        QCOMPARE(zorkan::movingAverage(late, 2, 4.0), (std::vector<double>{1.0, 1.0, 2.0}));
        // With no game on the axis, the plain average.
        QCOMPARE(zorkan::movingAverage(late, 2, 0.5), zorkan::movingAverage(late, 2));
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

    void axisTopLeavesOutGamesFarAboveTheRest_data()
    {
        QTest::addColumn<QList<double>>("seconds");
        QTest::addColumn<double>("top");
        const QList<double> typical = aroundSeconds(120, 120, 15);
        QTest::newRow("no games") << QList<double>() << 0.0;
        QTest::newRow("one game") << QList<double>{42} << 42.0;
        QTest::newRow("two games, one twice the other") << QList<double>{30, 60} << 60.0;
        QTest::newRow("all alike, one a second slower")
            << QList<double>(30, 30.0) + QList<double>{31} << 31.0;
        QTest::newRow("learning: 60 s down to 20 s") << [] {
            QList<double> learning;
            for (int i = 0; i < 100; ++i)
                learning.append(20 + 40 * std::exp(-i / 25.0));
            return learning;
        }() << 60.0;
        QTest::newRow("a game left running among 120 s games")
            << typical.mid(0, 60) + QList<double>{1000} + typical.mid(60) << 135.0;
        QTest::newRow("several left running")
            << typical + QList<double>{600, 1000, 5000, 800, 99999.9} << 135.0;
        QTest::newRow("few games far apart stay") << QList<double>{120, 120, 1000} << 1000.0;
        // Quartiles of 20 s and 22 s: half again the upper one is the farthest that stays.
        QTest::newRow("one at half again the upper quartile stays")
            << QList<double>(20, 20.0) + QList<double>(20, 22.0) + QList<double>{33} << 33.0;
    }
    void axisTopLeavesOutGamesFarAboveTheRest()
    {
        QFETCH(QList<double>, seconds);
        QFETCH(double, top);
        QCOMPARE(zorkan::bulkSlowestSeconds(gamesOf(seconds)), top);
    }

    void outliersAreMarkedAndTheSlowestLabelled_data()
    {
        QTest::addColumn<QList<double>>("seconds");
        // Columns over a 100 s top, and which of them are labelled: labels 80 px wide,
        // games 40 px apart, so labels of games two apart just touch.
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<QList<int>>("labelled");
        const QList<double> ten(10, 50.0);
        QTest::newRow("none") << ten << QList<int>() << QList<int>();
        QTest::newRow("at the top, not above") << [&] {
            QList<double> seconds = ten;
            seconds[4] = 100;
            return seconds;
        }() << QList<int>() << QList<int>();
        QTest::newRow("one") << [&] {
            QList<double> seconds = ten;
            seconds[4] = 1000;
            return seconds;
        }() << QList<int>{4} << QList<int>{4};
        QTest::newRow("neighbours: the slower labelled") << [&] {
            QList<double> seconds = ten;
            seconds[4] = 1000;
            seconds[5] = 2000;
            return seconds;
        }() << QList<int>{4, 5} << QList<int>{5};
        QTest::newRow("apart: both") << [&] {
            QList<double> seconds = ten;
            seconds[2] = 1000;
            seconds[4] = 2000;
            return seconds;
        }() << QList<int>{2, 4} << QList<int>{2, 4};
        // Centred on the first game, a label would start left of the chart.
        QTest::newRow("at the edges, kept inside") << [&] {
            QList<double> seconds = ten;
            seconds[0] = 1000;
            seconds[1] = 2000;
            seconds[9] = 3000;
            return seconds;
        }() << QList<int>{0, 1, 9} << QList<int>{1, 9};
        QTest::newRow("many: only the three slowest") <<
            [] {
                QList<double> seconds;
                for (int i = 0; i < 10; ++i)
                    seconds.append(i % 2 ? 50.0 : 1000.0 + i);
                seconds += QList<double>(30, 500.0);
                return seconds;
            }() <<
            [] {
                QList<int> marked{0, 2, 4, 6, 8};
                for (int i = 10; i < 40; ++i)
                    marked.append(i);
                return marked;
            }() << QList<int>{4, 6, 8};
    }
    void outliersAreMarkedAndTheSlowestLabelled()
    {
        QFETCH(QList<double>, seconds);
        QFETCH(QList<int>, marked);
        QFETCH(QList<int>, labelled);
        const std::vector<HistoryEntry> games = gamesOf(seconds);
        const double width = 40.0 * double(games.size());
        const auto columns =
            zorkan::chartColumns(games, zorkan::movingAverage(games, 10), int(games.size()));
        QList<int> markedColumns;
        QList<int> labelledColumns;
        QList<double> lefts;
        for (const zorkan::OutlierMark &mark : zorkan::outlierMarks(columns, 100, width, 80, 3)) {
            markedColumns.append(mark.column);
            if (mark.labelled) {
                labelledColumns.append(mark.column);
                lefts.append(mark.labelLeft);
            }
        }
        QCOMPARE(markedColumns, marked);
        QCOMPARE(labelledColumns, labelled);
        for (const double left : lefts)
            QVERIFY(left >= 0 && left + 80 <= width);
    }

    void dateLabelsNameEachDayOnce_data()
    {
        QTest::addColumn<std::vector<HistoryEntry>>("games");
        QTest::addColumn<double>("width");
        QTest::addColumn<QStringList>("labels");
        // 2026-11-01 19:00 at +03:00.
        const qint64 evening = 1793548800;
        const auto evenings = [&](int days, int perDay) {
            std::vector<HistoryEntry> games;
            for (int day = 0; day < days; ++day) {
                for (int g = 0; g < perDay; ++g) {
                    HistoryEntry entry = game(6, 4, 300);
                    entry.finishedUtc = evening + day * 86400 + g * 120;
                    entry.utcOffsetSeconds = 3 * 3600;
                    games.push_back(entry);
                }
            }
            return games;
        };
        QTest::newRow("one evening") << evenings(1, 30) << 400.0 << QStringList{"0:01.11.2026"};
        QTest::newRow("thirty games an evening, three evenings")
            << evenings(3, 30) << 400.0 << QStringList{"0:01.11.2026", "30:02.11", "60:03.11"};
        // 10 px a game, labels 35 or 70 px wide and 10 px apart.
        QTest::newRow("a game a day, thinned")
            << evenings(20, 1) << 200.0 << QStringList{"0:01.11.2026", "10:11.11", "15:16.11"};
        QTest::newRow("a new year shows its year") << [&] {
            std::vector<HistoryEntry> games = evenings(2, 1);
            games[1].finishedUtc += 60 * 86400;
            return games;
        }() << 400.0 << QStringList{"0:01.11.2026", "1:01.01.2027"};
        // 23:30 in UTC is already the next day at +03:00.
        QTest::newRow("the player's own day") << [&] {
            std::vector<HistoryEntry> games = evenings(1, 2);
            games[1].finishedUtc = evening + 7 * 3600 + 1800;
            return games;
        }() << 400.0 << QStringList{"0:01.11.2026", "1:02.11"};
    }
    void dateLabelsNameEachDayOnce()
    {
        QFETCH(std::vector<HistoryEntry>, games);
        QFETCH(double, width);
        QFETCH(QStringList, labels);
        const auto textWidth = [](const QString &text) {
            return 7.0 * double(text.size());
        };
        const std::vector<zorkan::DayLabel> found = zorkan::dayLabels(games, width, 10, textWidth);
        QCOMPARE(labelTexts(found), labels);
        // Centred on their games as far as the chart allows, in order, apart.
        for (size_t i = 0; i < found.size(); ++i) {
            const double labelWidth = textWidth(found[i].text);
            const double centre = (found[i].game + 0.5) / double(games.size()) * width;
            QCOMPARE(found[i].left, std::clamp(centre - labelWidth / 2, 0.0, width - labelWidth));
            QVERIFY(found[i].left >= 0);
            QVERIFY(found[i].left + textWidth(found[i].text) <= width);
            if (i > 0)
                QVERIFY(found[i].left >= found[i - 1].left + textWidth(found[i - 1].text) + 10);
        }
    }
};

ZORKAN_TEST_CLASS(tst_historystats, HistoryStatsTest)
#include "tst_historystats.moc"
