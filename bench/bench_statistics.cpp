// SPDX-License-Identifier: MIT
// The statistics window over a long history, its figures, and the cost of appending a game.
//
// Opening: a history of 100,000 games (mostly 6 x 4), every other one with split times,
// in a temporary folder; each run builds the window, which reads the file and computes
// the figures of every tab, and draws it with grab() on the offscreen platform, on the
// tab it opens on. The goal is a median under 100 ms. Then the other tabs are drawn in
// turn, as when the player looks at each: that time is reported on its own.
// Figures: each run reads the same file and computes every figure the window shows or
// will show for 6 x 4: the totals, the moving average and chart thinning, the best so
// far, the last game, the field of view and the days trained; once reading every game's
// split times, once only the last FieldMapGames of each size, which the figures need.
// The goal for the latter is a median under 100 ms; the window's drawing must fit in what
// is left.
// Appending: appendFinishedGame on a file of 10 games and on one of 100,000; the two
// medians should be alike, as appending never reads the file. Once in a file's life,
// the first append to a file with the older header copies it under the new one: that
// one-time upgrade of a 100,000-game file is timed too.
//
// Usage: bench_statistics [RUNS]   (11 by default)
#include "history/fieldmap.h"
#include "history/historyfile.h"
#include "history/historystats.h"
#include "history/lastgame.h"
#include "history/median.h"
#include "history/trainingdays.h"
#include "ui/statistics/statisticsdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int LongHistory = 100'000;
constexpr int ShortHistory = 10;
constexpr int Appends = 200;
constexpr int FiguresGoalMs = 100;
constexpr int OpenGoalMs = 100;
constexpr int StatisticsTabs = 4;

zorkan::HistoryEntry sampleGame(int index, std::mt19937 &random)
{
    std::uniform_int_distribution<int> tenths(150, 600);
    std::uniform_int_distribution<int> misses(0, 4);
    const bool fiveByFive = index % 10 == 0;
    zorkan::HistoryEntry game{1'700'000'000 + qint64(index) * 300,
                              3 * 3600,
                              fiveByFive ? 5 : 6,
                              fiveByFive ? 5 : 4,
                              85,
                              85,
                              tenths(random),
                              misses(random)};
    if (index % 2 == 1) {
        // Split times: the cells in a random order, the moments spread over the time.
        const int cells = game.columns * game.rows;
        std::vector<int> order(static_cast<size_t>(cells));
        std::iota(order.begin(), order.end(), 1);
        std::shuffle(order.begin(), order.end(), random);
        std::uniform_int_distribution<int> share(1, 100);
        std::vector<int> shares(static_cast<size_t>(cells));
        for (int &s : shares)
            s = share(random);
        const int total = std::accumulate(shares.begin(), shares.end(), 0);
        qint64 moment = 0;
        for (int i = 0; i < cells; ++i) {
            moment += qint64(shares[size_t(i)]) * game.tenths * 100 / total;
            game.found.push_back({int(moment), order[size_t(i)]});
        }
        game.found.back().milliseconds = game.tenths * 100 + 37;
    }
    return game;
}

// Written in one go: the same lines appendFinishedGame writes, without its open per line.
bool writeHistory(const QString &path, int games, const char *header = zorkan::HistoryHeader)
{
    std::mt19937 random(1);
    QByteArray bytes = QByteArray(header) + '\n';
    for (int i = 0; i < games; ++i)
        bytes += zorkan::encodeHistoryLine(sampleGame(i, random));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

double appendMedianMicroseconds(const QString &path)
{
    std::mt19937 random(2);
    std::vector<double> times;
    for (int i = 0; i < Appends; ++i) {
        const zorkan::HistoryEntry game = sampleGame(i, random);
        QElapsedTimer clock;
        clock.start();
        zorkan::appendFinishedGame(path, game);
        times.push_back(clock.nsecsElapsed() / 1e3);
    }
    return zorkan::medianOf(times);
}

// Everything the window computes for one board size, from the file on; returns a figure
// so that nothing is optimised away. splitTimes: how many games of each size keep theirs
// when the file is read (see decodeHistory).
double computeFigures(const QString &path, zorkan::BoardSize size, int splitTimes)
{
    zorkan::HistoryReading reading = zorkan::readHistory(path, splitTimes);
    const QDate today = reading.games.back().finished().date();
    const zorkan::TrainingDays days = zorkan::trainingDays(reading.games, today);
    const auto sizes = zorkan::gamesBySize(std::move(reading.games));
    const std::vector<zorkan::HistoryEntry> &games = sizes.at(size);
    const zorkan::SizeFigures figures = zorkan::sizeFigures(games);
    const std::vector<double> average = zorkan::movingAverage(games, zorkan::AverageWindow);
    const auto columns = zorkan::chartColumns(games, average, 600);
    const std::vector<double> best = zorkan::bestSoFar(games);
    const zorkan::LastGame last = zorkan::lastGame(games);
    const zorkan::FieldMap map = zorkan::fieldMap(games, size);
    return figures.averageOfLast + columns.back().average + best.back() + last.seconds +
           map.edgeOverCentrePercent().value_or(0) + days.longestStreak;
}

double figuresMedianMs(const QString &path, int splitTimes, int runs)
{
    std::vector<double> times;
    double checksum = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        checksum += computeFigures(path, {6, 4}, splitTimes);
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return checksum > 0 ? zorkan::medianOf(times) : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;

    QTemporaryDir folder;
    const QString longPath = folder.filePath(QStringLiteral("long.csv"));
    const QString shortPath = folder.filePath(QStringLiteral("short.csv"));
    const QString olderPath = folder.filePath(QStringLiteral("older.csv"));
    if (!writeHistory(longPath, LongHistory) || !writeHistory(shortPath, ShortHistory)) {
        std::fprintf(stderr, "cannot write the sample histories in %s\n",
                     qPrintable(folder.path()));
        return 1;
    }

    std::vector<double> openTimes;
    std::vector<double> tabTimes;
    double firstRun = 0;
    int shownGames = 0;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        StatisticsDialog dialog(longPath, {6, 4}, nullptr, QString());
        const QPixmap picture = dialog.grab();
        const double ms = clock.nsecsElapsed() / 1e6;
        clock.restart();
        bool drawn = !picture.isNull();
        for (int tab = 1; tab < dialog.tabs()->count(); ++tab) {
            dialog.tabs()->setCurrentIndex(tab);
            drawn = drawn && !dialog.grab().isNull();
        }
        if (run > 0)
            tabTimes.push_back(clock.nsecsElapsed() / 1e6);
        shownGames = dialog.gamesPlayed()->text().toInt();
        // The first run warms the font and style caches.
        if (run > 0)
            openTimes.push_back(ms);
        else
            firstRun = ms;
        if (!drawn) {
            std::fprintf(stderr, "the window drew nothing\n");
            return 1;
        }
    }
    const double openMedian = zorkan::medianOf(openTimes);
    std::printf("open %d-game history, read + figures + draw (6 x 4: %d games): median %.1f ms "
                "over %d runs (goal < %d ms: %s)\n",
                LongHistory, shownGames, openMedian, runs, OpenGoalMs,
                openMedian < OpenGoalMs ? "met" : "NOT met");
    std::printf("then the other %d tabs drawn in turn: median %.1f ms\n", int(StatisticsTabs) - 1,
                zorkan::medianOf(tabTimes));
    std::printf("first opening in the process (cold caches, not in the median): %.1f ms\n",
                firstRun);

    const std::vector<zorkan::HistoryEntry> everyGame = zorkan::readHistory(longPath).games;
    const auto splitGames = std::count_if(everyGame.begin(), everyGame.end(),
                                          [](const auto &game) { return game.hasSplitTimes(); });
    // The latest split times are all the field map needs: it must come out the same.
    const auto sixByFour = zorkan::gamesBySize(everyGame).at({6, 4});
    const auto latest =
        zorkan::gamesBySize(zorkan::readHistory(longPath, zorkan::FieldMapGames).games).at({6, 4});
    if (zorkan::fieldMap(sixByFour, {6, 4}).medianMilliseconds !=
        zorkan::fieldMap(latest, {6, 4}).medianMilliseconds) {
        std::fprintf(stderr, "the latest split times give another field map\n");
        return 1;
    }
    const double allMedian = figuresMedianMs(longPath, zorkan::AllSplitTimes, runs);
    const double latestMedian = figuresMedianMs(longPath, zorkan::FieldMapGames, runs);
    std::printf("read %d games (%d with split times) + every figure of 6 x 4 and the days "
                "trained: median %.1f ms reading every split time; %.1f ms reading the last %d "
                "of each size, as the window should (goal < %d ms: %s)\n",
                LongHistory, int(splitGames), allMedian, latestMedian, zorkan::FieldMapGames,
                FiguresGoalMs, latestMedian < FiguresGoalMs ? "met" : "NOT met");

    try {
        const double shortAppend = appendMedianMicroseconds(shortPath);
        const double longAppend = appendMedianMicroseconds(longPath);
        std::printf("append one game: median %.1f us at %d lines, %.1f us at %d lines "
                    "(%d appends each)\n",
                    shortAppend, ShortHistory, longAppend, LongHistory, Appends);
        std::vector<double> upgradeTimes;
        std::mt19937 random(3);
        for (int run = 0; run < std::min(runs, 5); ++run) {
            if (!writeHistory(olderPath, LongHistory, zorkan::OldHistoryHeader))
                throw std::runtime_error("cannot write the older history");
            QElapsedTimer clock;
            clock.start();
            zorkan::appendFinishedGame(olderPath, sampleGame(run, random));
            upgradeTimes.push_back(clock.nsecsElapsed() / 1e6);
        }
        std::printf("first append to a %d-game file with the older header (the one-time "
                    "upgrade): median %.1f ms\n",
                    LongHistory, zorkan::medianOf(upgradeTimes));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "append failed: %s\n", error.what());
        return 1;
    }
    return openMedian < OpenGoalMs && latestMedian < FiguresGoalMs ? 0 : 1;
}
