// SPDX-License-Identifier: MIT
// Resident memory kept by dialogs that were opened and closed: each of the three is
// opened and closed 50 times, and the resident size must grow by at most 1 MiB.
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

constexpr int Openings = 50;
constexpr int WarmUpOpenings = 5;
constexpr double GoalKiB = 1024;

// The resident set size in KiB, from /proc/self/statm.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// Runs open, which shows a modal dialog, and cancels the dialog once it is up.
void openAndCancel(const std::function<void()> &open)
{
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&closer] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            closer.stop();
            dialog->reject();
        }
    });
    closer.start();
    open();
    // Lets deferred deletions run, as the event loop would between two openings.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A whole game played through the cells; any time beats the record, so the new-record
// dialog opens at the end.
void playToTheRecordDialog(TForm1 &window)
{
    window.Button1Click();
    for (int number = 1; number <= window.game().CellCount; ++number) {
        for (int k = 1; k <= window.game().CellCount; ++k) {
            if (window.Cells[k]->P->text() == QString::number(number)) {
                window.Cells[k]->PMouseUp();
                break;
            }
        }
    }
}

bool measure(const char *name, const std::function<void()> &open)
{
    for (int i = 0; i < WarmUpOpenings; ++i)
        openAndCancel(open);
    const long before = residentKiB();
    for (int i = 0; i < Openings; ++i)
        openAndCancel(open);
    const long after = residentKiB();
    const long grown = after - before;
    const bool met = grown <= GoalKiB;
    std::printf("%-12s %d openings: resident %ld -> %ld KiB, grown %ld KiB (goal <= %.0f: %s)\n",
                name, Openings, before, after, grown, GoalKiB, met ? "met" : "NOT met");
    return met;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    TForm1 window(1024, folder.filePath(QStringLiteral("mem.cfg")));
    window.show();
    QCoreApplication::processEvents();

    bool met = measure("settings", [&window] { window.N1Click(); });
    met = measure("about", [&window] { window.N2Click(); }) && met;
    met = measure("new record", [&window] { playToTheRecordDialog(window); }) && met;
    return met ? 0 : 1;
}
