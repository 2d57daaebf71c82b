// SPDX-License-Identifier: MIT
// The probes over a very long probes file: a finished probe's result page and the
// statistics window's "Пробы" tab.
//
// A probes file of PROBES valid probes (1,000,000 by default, about 700 MB; 300 people,
// both kinds in turn, as a school's years of use would give and more) is written to a
// temporary folder, and is in the system's cache when measured (a first reading from a
// cold disk is slower and not measured here). Then, each RUNS times and the median shown:
// - the result page after a finished probe: the person's latest probes of the kind read
//   back from the file's end, the report against them and the page drawn with grab() at
//   the probe window's size, for the latest probe's person and for a person with no
//   probe yet, whose reading goes through the whole file (the worst case). Goal: 100 ms.
// - the "Пробы" tab built, read (the people and the latest probe, then that person's
//   probes of the kind) and drawn with grab() at the statistics window's size, then
//   destroyed. Goal: 1 s.
// Memory: the peak resident set (VmHWM) over the whole run, with the file written in
// pieces, and the resident set (VmRSS) before the first tab and after the last one is
// destroyed. Goals: peak within 300 MB, and back within 20 MB.
//
// Usage: bench_probesfile [PROBES [RUNS]]   (1000000 and 5 by default)
#include "history/median.h"
#include "probe/probefigures.h"
#include "probe/probefile.h"
#include "probe/probeformat.h"
#include "probe/probereport.h"
#include "probesamples.h"
#include "ui/probe/probereportview.h"
#include "ui/probe/probestab.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int People = 300;
constexpr double PageGoalMs = 100;
constexpr double TabGoalMs = 1000;
constexpr double PeakGoalMb = 300;
constexpr double KeptGoalMb = 20;

QString personName(int person)
{
    return QStringLiteral("Ученик %1").arg(person, 3, 10, QLatin1Char('0'));
}

zorkan::Probe sampleProbe(int index, std::mt19937 &random)
{
    zorkan::Probe probe;
    probe.finishedUtc = 1'500'000'000 + qint64(index) * 120;
    probe.utcOffsetSeconds = 3 * 3600;
    probe.name = personName(index % People);
    probe.kind = (index / People) % 2 ? zorkan::ProbeKind::Gorbov : zorkan::ProbeKind::Schulte;
    addRandomTables(probe, random);
    return probe;
}

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').front().toDouble() / 1024;
    }
    return -1;
}

const char *verdict(bool met)
{
    return met ? "met" : "NOT met";
}

// The result page of a probe just finished by name, as the probe window builds it.
double resultPageMs(const QString &path, const QString &name, zorkan::ProbeKind kind,
                    ProbeReportView &view, std::mt19937 &random)
{
    zorkan::Probe finished = sampleProbe(0, random);
    finished.name = name;
    finished.kind = kind;
    QElapsedTimer clock;
    clock.start();
    std::vector<zorkan::Probe> probes =
        zorkan::readLatestProbes(path, name, kind, zorkan::UsualProbes).probes;
    probes.push_back(finished);
    view.setReport(zorkan::probeReport(probes, probes.size() - 1));
    const QPixmap drawn = view.grab();
    const double ms = clock.nsecsElapsed() / 1e6;
    return drawn.isNull() ? -1 : ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1'000'000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("probes.csv"));
    std::mt19937 random(1);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        QByteArray piece = QByteArray(zorkan::ProbesHeader) + '\n';
        for (int i = 0; i < count; ++i) {
            piece += zorkan::encodeProbeLine(sampleProbe(i, random));
            if (piece.size() > (8 << 20) || i + 1 == count) {
                if (file.write(piece) != piece.size()) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                    return 1;
                }
                piece.clear();
            }
        }
    }
    const zorkan::Probe last = sampleProbe(count - 1, random);

    std::vector<double> regular;
    std::vector<double> newcomer;
    ProbeReportView view;
    view.resize(744, 540);
    for (int run = 0; run <= runs; ++run) {
        const double known = resultPageMs(path, last.name, last.kind, view, random);
        const double fresh =
            resultPageMs(path, QStringLiteral("Новенький"), last.kind, view, random);
        if (known < 0 || fresh < 0)
            return 1;
        // The first run warms the font and style caches.
        if (run > 0) {
            regular.push_back(known);
            newcomer.push_back(fresh);
        }
    }

    const double before = statusMb("VmRSS:");
    std::vector<double> tabTimes;
    int listed = 0;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        {
            ProbesTab tab(path);
            tab.resize(748, 470);
            tab.load();
            const QPixmap drawn = tab.grab();
            if (drawn.isNull() || tab.resultView()->report().figures.empty()) {
                std::fprintf(stderr, "the tab drew nothing\n");
                return 1;
            }
            listed = tab.probeList()->count();
        }
        if (run > 0)
            tabTimes.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double after = statusMb("VmRSS:");
    const double peak = statusMb("VmHWM:");

    const double page = zorkan::medianOf(regular);
    const double worst = zorkan::medianOf(newcomer);
    const double tab = zorkan::medianOf(tabTimes);
    std::printf("probes file: %d probes, %.0f MB\n", count, QFile(path).size() / 1048576.0);
    std::printf("result page, the latest person's (%d earlier of the kind used): median %.1f ms; "
                "a person's first probe (whole file read): median %.1f ms (goal < %.0f ms: %s)\n",
                zorkan::UsualProbes, page, worst, PageGoalMs,
                verdict(page < PageGoalMs && worst < PageGoalMs));
    std::printf("Пробы tab opened and drawn (%d listed): median %.1f ms over %d runs "
                "(goal < %.0f ms: %s)\n",
                listed, tab, runs, TabGoalMs, verdict(tab < TabGoalMs));
    std::printf("memory: peak %.1f MB (goal < %.0f MB: %s); %.1f MB before the first tab, "
                "%.1f MB after the last one closed (goal within %.0f MB: %s)\n",
                peak, PeakGoalMb, verdict(peak < PeakGoalMb), before, after, KeptGoalMb,
                verdict(after - before < KeptGoalMb));
    return 0;
}
