// SPDX-License-Identifier: MIT
// Draws the statistics window over a made-up history and probes, for the README's
// pictures: one per tab, the "Прогресс" tab in OUTPUT.png and the others beside it with
// the tab's name added (OUTPUT-last-game.png, OUTPUT-field.png, OUTPUT-days.png,
// OUTPUT-probes.png), and a probe's result page in probe-result.png in the same folder.
// Usage: statistics_screenshot [OUTPUT.png [GAMES]]
// OUTPUT.png is docs/statistics.png by default; GAMES spreads that many 6 x 4 games over
// the same two months instead of the usual few a day, to see the chart crowded.
#include "history/fieldmap.h"
#include "history/historyfile.h"
#include "probe/probefile.h"
#include "probe/probereport.h"
#include "settings/dailygoal.h"
#include "ui/probe/probereportview.h"
#include "ui/probe/probestab.h"
#include "ui/statistics/fieldmapview.h"
#include "ui/statistics/lastgamepanel.h"
#include "ui/statistics/statisticsdialog.h"
#include "ui/statistics/trainingcalendar.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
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

// One table's found moments: count finds of about perFind milliseconds each.
zorkan::ProbeTable sampleTable(int count, double perFind, int misses, std::mt19937 &random)
{
    std::lognormal_distribution<double> noise(0.0, 0.35);
    zorkan::ProbeTable table;
    table.misses = misses;
    double moment = 0;
    for (int i = 0; i < count; ++i) {
        moment += perFind * noise(random);
        table.foundMs.push_back(int(std::lround(moment)));
    }
    return table;
}

// One person's probes over the two months: six Schulte probes, steadier and faster with
// practice, the fourth table the slowest (tiring), and four Gorbov probes.
void writeSampleProbes(const QString &path)
{
    std::mt19937 random(7);
    for (int p = 0; p < 6; ++p) {
        zorkan::Probe probe;
        const QDateTime finished = FirstDay.addDays(p * 11).addSecs(1800);
        probe.finishedUtc = finished.toSecsSinceEpoch();
        probe.utcOffsetSeconds = finished.offsetFromUtc();
        probe.name = QStringLiteral("Анна");
        probe.kind = zorkan::ProbeKind::Schulte;
        const double base = 1700.0 - 90.0 * p;
        const double shape[zorkan::SchulteTables] = {1.12, 0.98, 0.95, 1.08, 0.97};
        for (int t = 0; t < zorkan::SchulteTables; ++t)
            probe.tables.push_back(sampleTable(25, base * shape[t], (p + t) % 3, random));
        zorkan::appendProbe(path, probe);
    }
    for (int p = 0; p < 4; ++p) {
        zorkan::Probe probe;
        const QDateTime finished = FirstDay.addDays(5 + p * 15).addSecs(2400);
        probe.finishedUtc = finished.toSecsSinceEpoch();
        probe.utcOffsetSeconds = finished.offsetFromUtc();
        probe.name = QStringLiteral("Анна");
        probe.kind = zorkan::ProbeKind::Gorbov;
        const double base = 2300.0 - 120.0 * p;
        for (int t = 0; t < zorkan::GorbovSeries; ++t) {
            zorkan::ProbeTable table = sampleTable(zorkan::probeFindCount(probe.kind, t),
                                                   base * (t == 2 ? 1.6 : 1.0), p % 2, random);
            table.colourMisses = t == 2 ? 2 - p / 2 : 0;
            probe.tables.push_back(table);
        }
        zorkan::appendProbe(path, probe);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A Russian player's decimal commas, whatever the machine that draws the pictures.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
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
    try {
        writeSampleProbes(zorkan::probesFileBeside(history));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "cannot write the sample probes: %s\n", error.what());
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
        {dialog.progressPage(), output},
        {dialog.lastGame(), stem + QStringLiteral("-last-game.png")},
        {dialog.fieldMap(), stem + QStringLiteral("-field.png")},
        {dialog.calendar(), stem + QStringLiteral("-days.png")},
        {dialog.findChild<ProbesTab *>(), stem + QStringLiteral("-probes.png")}};
    for (const auto &[tab, file] : pictures) {
        dialog.tabs()->setCurrentWidget(tab);
        QApplication::processEvents();
        if (!dialog.grab().save(file)) {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }

    // The result page of the newest Schulte probe, as the probe's window shows it at its
    // end and the protocol prints it.
    const std::vector<zorkan::Probe> probes =
        zorkan::readProbes(zorkan::probesFileBeside(history)).probes;
    size_t newest = 0;
    for (size_t i = 0; i < probes.size(); ++i) {
        if (probes[i].kind == zorkan::ProbeKind::Schulte)
            newest = i;
    }
    if (probes.empty()) {
        std::fprintf(stderr, "the sample probes could not be read back\n");
        return 1;
    }
    ProbeReportView page;
    page.setReport(zorkan::probeReport(probes, newest));
    page.resize(zorkan::ReportLayoutWidth,
                zorkan::reportLayoutHeight(page.report(), zorkan::ReportLayoutWidth));
    page.show();
    QApplication::processEvents();
    const QString result = where.path() + QStringLiteral("/probe-result.png");
    if (!page.grab().save(result)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(result));
        return 1;
    }
    std::printf("%s\n", qPrintable(result));
    return 0;
}
