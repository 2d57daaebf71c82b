// SPDX-License-Identifier: MIT
// CPU the game spends while its clock runs, against the same window sitting idle, and how
// much of a tick is the time box's repaint.
#include "ui/Unit1.h"
#include "ui/common/platformenvironment.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

double cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) {
        return t.tv_sec * 1e3 + t.tv_usec / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Counts paint events, to show what a tick redraws.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Phase
{
    double cpuMs;
    int paints;
};

Phase measure(int seconds, PaintCounter &counter)
{
    counter.paints = 0;
    const double before = cpuMilliseconds();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return {cpuMilliseconds() - before, counter.paints};
}

} // namespace

int main(int argc, char *argv[])
{
    // Set up like the game's own main().
    auto environment = std::make_unique<zorkan::PlatformEnvironment>();
    QApplication app(argc, argv);
    environment.reset();
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir config;
    TForm1 window(1024, config.filePath(QStringLiteral("mem.cfg")));
    window.show();
    PaintCounter counter;
    app.installEventFilter(&counter);

    // Let start-up painting settle before measuring.
    measure(1, counter);
    const Phase idle = measure(seconds, counter);
    window.Button1->click();
    measure(1, counter);
    const Phase running = measure(seconds, counter);
    // The same ticks with the time box's text still changing but never repainted: what
    // is left is the timer's wake-up and the game's own work, which no painting can save.
    window.Edit1->setUpdatesEnabled(false);
    measure(1, counter);
    const Phase unpainted = measure(seconds, counter);

    const int ticks = seconds * 10;
    std::printf("clock CPU over %d s (%s): idle %.1f ms, clock running %.1f ms, "
                "%.3f ms per tick; paint events per tick %.2f (idle total %d); "
                "without repainting the time box %.3f ms per tick\n",
                seconds, qPrintable(QGuiApplication::platformName()), idle.cpuMs, running.cpuMs,
                (running.cpuMs - idle.cpuMs) / ticks, double(running.paints) / ticks, idle.paints,
                (unpainted.cpuMs - idle.cpuMs) / ticks);
    return 0;
}
