// SPDX-License-Identifier: MIT
// The statistics window over a long history, and the cost of appending a game.
//
// Opening: a history of 100,000 games (mostly 6 x 4) in a temporary folder; each run
// builds the window, which reads the file and computes the figures, and draws it with
// grab() on the offscreen platform. The goal is a median under 150 ms.
// Appending: appendFinishedGame on a file of 10 games and on one of 100,000; the two
// medians should be alike, as appending never reads the file.
//
// Usage: bench_statistics [RUNS]   (11 by default)
#include "history/historyfile.h"
#include "ui/statisticsdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int LongHistory = 100'000;
constexpr int ShortHistory = 10;
constexpr int Appends = 200;

zorkan::HistoryEntry sampleGame(int index, std::mt19937 &random)
{
    std::uniform_int_distribution<int> tenths(150, 600);
    std::uniform_int_distribution<int> misses(0, 4);
    const bool fiveByFive = index % 10 == 0;
    return zorkan::HistoryEntry{1'700'000'000 + qint64(index) * 300,
                                3 * 3600,
                                fiveByFive ? 5 : 6,
                                fiveByFive ? 5 : 4,
                                85,
                                85,
                                tenths(random),
                                misses(random)};
}

// Written in one go: the same lines appendFinishedGame writes, without its open per line.
bool writeHistory(const QString &path, int games)
{
    std::mt19937 random(1);
    QByteArray bytes = QByteArray(zorkan::HistoryHeader) + '\n';
    for (int i = 0; i < games; ++i)
        bytes += zorkan::encodeHistoryLine(sampleGame(i, random));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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
    return median(times);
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
    if (!writeHistory(longPath, LongHistory) || !writeHistory(shortPath, ShortHistory)) {
        std::fprintf(stderr, "cannot write the sample histories in %s\n",
                     qPrintable(folder.path()));
        return 1;
    }

    std::vector<double> openTimes;
    double firstRun = 0;
    int shownGames = 0;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        StatisticsDialog dialog(longPath, {6, 4});
        const QPixmap picture = dialog.grab();
        const double ms = clock.nsecsElapsed() / 1e6;
        shownGames = dialog.gamesPlayed->text().toInt();
        // The first run warms the font and style caches.
        if (run > 0)
            openTimes.push_back(ms);
        else
            firstRun = ms;
        if (picture.isNull()) {
            std::fprintf(stderr, "the window drew nothing\n");
            return 1;
        }
    }
    const double openMedian = median(openTimes);
    std::printf("open %d-game history, read + figures + draw (6 x 4: %d games): median %.1f ms "
                "over %d runs (goal < 150 ms: %s)\n",
                LongHistory, shownGames, openMedian, runs, openMedian < 150 ? "met" : "NOT met");
    std::printf("first opening in the process (cold caches, not in the median): %.1f ms\n",
                firstRun);

    try {
        const double shortAppend = appendMedianMicroseconds(shortPath);
        const double longAppend = appendMedianMicroseconds(longPath);
        std::printf("append one game: median %.1f us at %d lines, %.1f us at %d lines "
                    "(%d appends each)\n",
                    shortAppend, ShortHistory, longAppend, LongHistory, Appends);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "append failed: %s\n", error.what());
        return 1;
    }
    return openMedian < 150 ? 0 : 1;
}
