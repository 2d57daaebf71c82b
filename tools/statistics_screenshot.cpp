// SPDX-License-Identifier: MIT
// Draws the statistics window over a made-up history, for the README's picture.
// Usage: statistics_screenshot [OUTPUT.png [GAMES]]
// OUTPUT.png is docs/statistics.png by default; GAMES spreads that many 6 x 4 games over
// the same two months instead of the usual few a day, to see the chart crowded.
#include "history/historyfile.h"
#include "ui/statistics/statisticsdialog.h"

#include <QApplication>
#include <QDateTime>
#include <QPixmap>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Two months of practice on 6 x 4, a few games most evenings (or `total` games spread
// evenly), getting faster, one game left running; and some games on 5 x 5. Seeded, so the picture
// only changes when the window does.
void writeSampleHistory(const QString &path, int total)
{
    std::mt19937 random(2026);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::uniform_int_distribution<int> gamesOnADay(0, 7);
    const QDateTime firstDay(QDate(2026, 10, 12), QTime(19, 0), Qt::OffsetFromUTC, 3 * 3600);
    constexpr int Days = 64;
    // The usual sample plays about 220 games.
    const double learning = total > 0 ? total * 0.4 : 90.0;
    const int AwayGame = total > 0 ? total * 3 / 5 : 130;
    int played = 0;
    for (int day = 0; day < Days; ++day) {
        const int games =
            total > 0 ? (total * (day + 1) / Days - total * day / Days) : gamesOnADay(random);
        for (int g = 0; g < games; ++g, ++played) {
            const double typical = 23.0 + 21.0 * std::exp(-played / learning);
            double seconds = std::max(14.0, typical + noise(random) * typical * 0.12);
            // Once, the player walked away from a running game.
            if (played == AwayGame)
                seconds = 912.4;
            const int misses = std::max(
                0,
                int(std::lround(noise(random) * 1.2 + 2.5 * std::exp(-played / learning / 1.3))));
            zorkan::HistoryEntry entry;
            const QDateTime finished = firstDay.addDays(day).addSecs(g * 95 % 80000);
            entry.finishedUtc = finished.toSecsSinceEpoch();
            entry.utcOffsetSeconds = finished.offsetFromUtc();
            entry.columns = 6;
            entry.rows = 4;
            entry.cellWidth = entry.cellHeight = 85;
            entry.tenths = int(std::lround(seconds * 10));
            entry.misses = misses;
            zorkan::appendFinishedGame(path, entry);
            if (g == 0 && day % 5 == 0) {
                entry.columns = entry.rows = 5;
                entry.tenths += 40;
                entry.finishedUtc -= 600;
                zorkan::appendFinishedGame(path, entry);
            }
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString output =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/statistics.png");
    const int games = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;
    QTemporaryDir folder;
    const QString history = folder.filePath(QStringLiteral("history.csv"));
    try {
        writeSampleHistory(history, games);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "cannot write the sample history: %s\n", error.what());
        return 1;
    }
    StatisticsDialog dialog(history, {6, 4});
    dialog.show();
    QApplication::processEvents();
    if (!dialog.grab().save(output)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s\n", qPrintable(output));
    return 0;
}
