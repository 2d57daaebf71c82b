// SPDX-License-Identifier: MIT
// Draws the statistics window over a made-up history, for the README's pictures: one per
// tab, the "Прогресс" tab in OUTPUT.png and the others beside it with the tab's name
// added (OUTPUT-last-game.png, OUTPUT-field.png, OUTPUT-days.png).
// Usage: statistics_screenshot [OUTPUT.png [GAMES]]
// OUTPUT.png is docs/statistics.png by default; GAMES spreads that many 6 x 4 games over
// the same two months instead of the usual few a day, to see the chart crowded.
#include "history/dailygoal.h"
#include "history/fieldmap.h"
#include "history/historyfile.h"
#include "ui/statistics/fieldmapview.h"
#include "ui/statistics/lastgamepanel.h"
#include "ui/statistics/statisticsdialog.h"
#include "ui/statistics/trainingcalendar.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>

namespace {

const QDateTime FirstDay(QDate(2026, 10, 12), QTime(19, 0), Qt::OffsetFromUTC, 3 * 3600);
constexpr int Days = 64;
// Games after this many keep split times, as the program began to keep them then.
constexpr int SplitTimesFrom = 150;

// Split times for a game: the numbers dealt over the cells at random, each taking longer
// in a cell far from the centre (the border about half again as long), adding up to the
// game's time.
std::vector<zorkan::FoundNumber> splitTimes(const zorkan::HistoryEntry &game, std::mt19937 &random)
{
    const int cells = game.columns * game.rows;
    std::vector<int> order(size_t(cells), 0);
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), random);
    std::lognormal_distribution<double> noise(0.0, 0.45);
    std::vector<double> weights;
    for (const int cell : order) {
        const double ring = zorkan::cellRing(cell, game.columns, game.rows);
        weights.push_back((ring == 0 ? 1.5 : 1.0 - 0.1 * ring) * noise(random));
    }
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<zorkan::FoundNumber> found;
    double moment = 0;
    for (int i = 0; i < cells; ++i) {
        moment += weights[size_t(i)] / total * game.tenths * 100;
        found.push_back({int(std::lround(moment)), order[size_t(i)]});
    }
    found.back().milliseconds = game.tenths * 100;
    return found;
}

// Two months of practice on 6 x 4, a few games most evenings (or `total` games spread
// evenly), getting faster, one game left running; and some games on 5 x 5. Seeded, so the picture
// only changes when the window does.
void writeSampleHistory(const QString &path, int total)
{
    std::mt19937 random(2026);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::uniform_int_distribution<int> gamesOnADay(0, 7);
    // The usual sample plays about 220 games.
    const double learning = total > 0 ? total * 0.4 : 90.0;
    const int AwayGame = total > 0 ? total * 3 / 5 : 130;
    int played = 0;
    // Apart, so that the times stay those of the pictures before split times were kept.
    std::mt19937 splitRandom(18);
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
            const QDateTime finished = FirstDay.addDays(day).addSecs(g * 95 % 80000);
            entry.finishedUtc = finished.toSecsSinceEpoch();
            entry.utcOffsetSeconds = finished.offsetFromUtc();
            entry.columns = 6;
            entry.rows = 4;
            entry.cellWidth = entry.cellHeight = 85;
            entry.tenths = int(std::lround(seconds * 10));
            entry.misses = misses;
            if (played >= SplitTimesFrom && played != AwayGame)
                entry.found = splitTimes(entry, splitRandom);
            zorkan::appendFinishedGame(path, entry);
            if (g == 0 && day % 5 == 0) {
                entry.columns = entry.rows = 5;
                entry.tenths += 40;
                entry.finishedUtc -= 600;
                entry.found.clear();
                if (played >= SplitTimesFrom)
                    entry.found = splitTimes(entry, splitRandom);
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
    // A goal of 5 games a day, on the evening of the last day played.
    const QString settings = folder.filePath(QStringLiteral("zorkan.conf"));
    try {
        zorkan::saveDailyGoal(settings, 5);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "cannot write the sample settings: %s\n", error.what());
        return 1;
    }
    StatisticsDialog dialog(history, {6, 4}, nullptr, settings);
    dialog.setClock([] { return FirstDay.addDays(Days - 1).addSecs(3 * 3600).toLocalTime(); });
    dialog.show();
    const QFileInfo where(output);
    const QString stem = where.path() + QLatin1Char('/') + where.completeBaseName();
    const std::pair<QWidget *, QString> pictures[] = {
        {dialog.progressPage, output},
        {dialog.lastGame, stem + QStringLiteral("-last-game.png")},
        {dialog.fieldMap, stem + QStringLiteral("-field.png")},
        {dialog.calendar, stem + QStringLiteral("-days.png")}};
    for (const auto &[tab, file] : pictures) {
        dialog.tabs->setCurrentWidget(tab);
        QApplication::processEvents();
        if (!dialog.grab().save(file)) {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
