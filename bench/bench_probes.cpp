// SPDX-License-Identifier: MIT
// The probes' pages over a long probes file.
//
// The "Пробы" tab: a probes file of 10,000 probes (three people, both kinds) in a
// temporary folder; each run builds the tab, which reads the file, lists the latest
// probe's person's probes of its kind and computes the chosen one's result page, and
// draws it with grab() on the offscreen platform at the statistics window's size. Goal:
// a median under 100 ms.
// A result page: the latest probe's report against the person's earlier probes, drawn
// with grab() at the probe window's size; and its protocol written as a PDF. Goal: each a
// median under 50 ms.
//
// Usage: bench_probes [RUNS]   (11 by default)
#include "history/median.h"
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

constexpr int Probes = 10'000;
constexpr int TabGoalMs = 100;
constexpr int PageGoalMs = 50;

zorkan::Probe sampleProbe(int index, std::mt19937 &random)
{
    static const char *const people[] = {"Анна", "Борис", "Вера Петровна"};
    zorkan::Probe probe;
    probe.finishedUtc = 1'700'000'000 + qint64(index) * 3600;
    probe.utcOffsetSeconds = 3 * 3600;
    probe.name = QString::fromUtf8(people[index % 7 == 1 ? 1 : index % 11 == 1 ? 2 : 0]);
    probe.kind = index % 2 ? zorkan::ProbeKind::Gorbov : zorkan::ProbeKind::Schulte;
    addRandomTables(probe, random);
    return probe;
}

const char *verdict(double ms, int goal)
{
    return ms < goal ? "met" : "NOT met";
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("probes.csv"));
    std::mt19937 random(1);
    QByteArray bytes = QByteArray(zorkan::ProbesHeader) + '\n';
    for (int i = 0; i < Probes; ++i)
        bytes += zorkan::encodeProbeLine(sampleProbe(i, random));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    file.close();

    // One more run than counted: the first warms the font and style caches.
    std::vector<double> tabTimes;
    std::vector<double> loadTimes;
    int listed = 0;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        ProbesTab tab(path);
        tab.resize(748, 470);
        tab.load();
        loadTimes.push_back(clock.nsecsElapsed() / 1e6);
        const QPixmap drawn = tab.grab();
        const double ms = clock.nsecsElapsed() / 1e6;
        if (drawn.isNull() || tab.resultView()->report().figures.empty()) {
            std::fprintf(stderr, "the tab drew nothing\n");
            return 1;
        }
        listed = tab.probeList()->count();
        if (run > 0)
            tabTimes.push_back(ms);
    }

    std::vector<double> readTimes;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        const auto read = zorkan::readProbes(path).probes;
        readTimes.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("reading the file alone: median %.1f ms\n", zorkan::medianOf(readTimes));
    const std::vector<zorkan::Probe> probes = zorkan::readProbes(path).probes;
    std::vector<double> pageTimes;
    std::vector<double> pdfTimes;
    ProbeReportView view;
    view.resize(744, 540);
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        view.setReport(zorkan::probeReport(probes, probes.size() - 1));
        const QPixmap drawn = view.grab();
        const double pageMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        zorkan::saveProtocolPdf(folder.filePath(QStringLiteral("protocol.pdf")), view.report());
        const double pdfMs = clock.nsecsElapsed() / 1e6;
        if (drawn.isNull())
            return 1;
        if (run > 0) {
            pageTimes.push_back(pageMs);
            pdfTimes.push_back(pdfMs);
        }
    }

    const double tab = zorkan::medianOf(tabTimes);
    const double page = zorkan::medianOf(pageTimes);
    const double pdf = zorkan::medianOf(pdfTimes);
    std::printf("Пробы tab over %d probes (%d listed), read + list + result page + draw: "
                "median %.1f ms over %d runs (goal < %d ms: %s)\n",
                Probes, listed, tab, runs, TabGoalMs, verdict(tab, TabGoalMs));
    std::printf("  of which reading, listing and the result page: median %.1f ms\n",
                zorkan::medianOf(loadTimes));
    std::printf("result page against the person's earlier probes, report + draw: median %.1f ms "
                "(goal < %d ms: %s)\n",
                page, PageGoalMs, verdict(page, PageGoalMs));
    std::printf("its protocol as a one-page PDF: median %.1f ms (goal < %d ms: %s)\n", pdf,
                PageGoalMs, verdict(pdf, PageGoalMs));
    return tab < TabGoalMs && page < PageGoalMs && pdf < PageGoalMs ? 0 : 1;
}
