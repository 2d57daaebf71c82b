// SPDX-License-Identifier: MIT
// The flash probe's frame loop and its result page.
//
// The frame loop: trials of the centre-and-edge subtest among triangles on a 1920 x 1080
// field on the offscreen platform, driven by simulated 60 Hz frames. For each frame the
// pacing signal (the frame source's callback) runs the trial's clock, sets what the field
// shows and paints it at once (repaint()); timed from the signal to the painted frame.
// Goal: a median under 2 ms. Allocations are counted by a replaced operator new: the
// program's own part of the loop (the clock, the callback, the field's state) must make
// none; what Qt's update and painting allocate per frame (the dirty region, the painter)
// is counted apart.
// The result page: a probes file of 1,000 flash probes read, the latest one's report
// against the person's earlier ones, drawn at 1920 x 1080; and its one-page PDF. Goal:
// each a median under 50 ms.
//
// Usage: bench_flash [RUNS]   (11 by default); with BENCH_FLASH_KEEP set to a folder, the
// last page drawn and its PDF are left there to be looked at.
#include "flash/flashfile.h"
#include "flash/flashformat.h"
#include "flash/flashprobe.h"
#include "flash/flashreport.h"
#include "flash/frametiming.h"
#include "history/median.h"
#include "ui/flash/flashfield.h"
#include "ui/flash/flashreportview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<long> allocations{0};
std::atomic<bool> counting{false};

} // namespace

void *operator new(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete[](void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

constexpr double FrameGoalMs = 2;
constexpr int PageGoalMs = 50;
constexpr int FlashProbes = 1000;

const char *verdict(double value, double goal)
{
    return value < goal ? "PASS" : "FAIL";
}

// A whole probe whose staircases turn between 2 and 3 frames.
zorkan::FlashProbe sampleProbe(int index)
{
    zorkan::FlashRun run(1000 / 60.0, true, unsigned(index + 1));
    while (!run.done()) {
        const zorkan::FlashTrialPlan &plan = run.plan();
        const bool sees = plan.frames >= 3 + index % 2;
        run.answer(sees ? plan.centreItem : 1 - plan.centreItem,
                   sees ? plan.direction : (plan.direction + 1) % 8, plan.frames * 16.667, false);
    }
    zorkan::FlashProbe probe;
    probe.finishedUtc = 1'700'000'000 + qint64(index) * 3600;
    probe.utcOffsetSeconds = 3 * 3600;
    probe.name = index % 3 ? QStringLiteral("Анна") : QStringLiteral("Борис");
    run.fill(probe);
    return probe;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    QApplication app(argc, argv);

    // The frame loop.
    FlashField field;
    field.resize(1920, 1080);
    field.show();
    // Painting needs the window on its screen.
    for (QElapsedTimer wait; !wait.isValid() || wait.elapsed() < 2000;) {
        if (!wait.isValid())
            wait.start();
        QCoreApplication::processEvents();
        if (field.windowHandle() && field.windowHandle()->isExposed())
            break;
    }
    field.setGeometryModel(zorkan::flashGeometry(1920, 1080, 53.1, 50));
    zorkan::SimulatedFrameSource source(zorkan::SimulatedFrames(1000 / 60.0, 0.3));
    std::optional<zorkan::FlashTrialClock> clock;
    std::vector<double> frameMs;
    frameMs.reserve(size_t(runs) * 200);
    QElapsedTimer timer;
    long ownAllocations = 0;
    long paintAllocations = 0;
    long frames = 0;
    bool painted = false;
    source.setPresented([&](double ms) {
        const zorkan::FlashFrame frame = clock->presented(ms);
        field.showFrame(frame);
        if (frame != zorkan::FlashFrame::Question)
            source.requestFrame();
    });
    for (int run = 0; run < runs; ++run) {
        zorkan::FlashTrialPlan plan;
        plan.subtest = zorkan::FlashSubtest::Distractors;
        plan.frames = 3 + run % 4;
        plan.fixationMs = 500 + 37 * run % 500;
        plan.direction = run % 8;
        plan.centreItem = run % 2;
        plan.maskSeed = unsigned(run);
        field.prepareTrial(plan);
        clock.emplace(plan, 1000 / 60.0, true);
        source.requestFrame();
        while (source.pending()) {
            timer.start();
            allocations = 0;
            counting = true;
            source.deliver();
            counting = false;
            ownAllocations += allocations;
            allocations = 0;
            counting = true;
            field.update();
            field.repaint();
            counting = false;
            paintAllocations += allocations;
            frameMs.push_back(double(timer.nsecsElapsed()) / 1e6);
            ++frames;
            painted = true;
        }
    }
    if (frameMs.empty()) {
        std::fprintf(stderr, "no frame was painted\n");
        return 1;
    }
    const double frame = zorkan::medianOf(frameMs);
    std::printf("frame loop at 1920 x 1080 over %ld frames of %d trials: pacing signal to "
                "painted, median %.2f ms, slowest %.2f ms (goal < %.0f ms: %s)\n",
                frames, runs, frame, *std::max_element(frameMs.begin(), frameMs.end()), FrameGoalMs,
                verdict(frame, FrameGoalMs));
    std::printf("  allocations in the program's part of the loop: %ld (goal 0: %s); in Qt's "
                "update and painting: %.1f a frame\n",
                ownAllocations, ownAllocations == 0 ? "PASS" : "FAIL",
                double(paintAllocations) / double(std::max(frames, 1L)));

    // The result page and its PDF.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("probes.csv"));
    {
        QByteArray bytes = "finished,name,kind,seconds,misses,colour_misses,found_ms\n";
        for (int i = 0; i < FlashProbes; ++i)
            bytes += zorkan::encodeFlashLine(sampleProbe(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    std::vector<double> pageTimes;
    std::vector<double> pdfTimes;
    std::vector<double> readTimes;
    FlashReportView view;
    view.resize(1920, 1080);
    size_t read = 0;
    for (int run = 0; run < runs; ++run) {
        timer.start();
        const std::vector<zorkan::FlashProbe> probes = zorkan::readFlashProbes(path).probes;
        read = probes.size();
        readTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        view.setReport(zorkan::flashReport(probes, probes.size() - 1));
        const QPixmap picture = view.grab();
        pageTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (picture.isNull())
            return 1;
        timer.start();
        zorkan::saveFlashProtocolPdf(folder.filePath(QStringLiteral("protocol.pdf")),
                                     view.report());
        pdfTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    if (const QString keep = qEnvironmentVariable("BENCH_FLASH_KEEP"); !keep.isEmpty()) {
        view.grab().save(keep + QStringLiteral("/flash-page.png"));
        zorkan::saveFlashProtocolPdf(keep + QStringLiteral("/flash-protocol.pdf"), view.report());
    }
    const double page = zorkan::medianOf(pageTimes);
    const double pdf = zorkan::medianOf(pdfTimes);
    std::printf("result page over %zu flash probes, read + report + draw at 1920 x 1080: median "
                "%.1f ms over %d runs (goal < %d ms: %s)\n",
                read, page, runs, PageGoalMs, verdict(page, PageGoalMs));
    std::printf("  of which reading the file: median %.1f ms\n", zorkan::medianOf(readTimes));
    std::printf("its protocol as a one-page PDF: median %.1f ms (goal < %d ms: %s)\n", pdf,
                PageGoalMs, verdict(pdf, PageGoalMs));
    return painted && frame < FrameGoalMs && ownAllocations == 0 && page < PageGoalMs &&
                   pdf < PageGoalMs
               ? 0
               : 1;
}
