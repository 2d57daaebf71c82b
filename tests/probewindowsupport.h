// SPDX-License-Identifier: MIT
// The probe window opened from the game's menu, with a hand-set clock, for its tests.
#pragma once

#include "testsupport.h"
#include "ui/probe/probeboard.h"
#include "ui/probe/probewindow.h"
#include "widgetsupport.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace zorkan::testing {

// The game's window with a settings file beside its history, and a hand-set clock for
// the probe windows it opens.
struct ProbeFixture : ProbeFilesFixture
{
    qint64 time = 0;
    // Called as each table is shown, before its first click.
    std::function<void(ProbeWindow *)> onTableShown;

    // Opens the probe from the menu and runs drive inside it; returns when it closes.
    void run(ProbeKind kind, std::function<void(ProbeWindow *)> drive)
    {
        whenModalOpens<ProbeWindow>([this, drive](ProbeWindow *probe) {
            probe->setClock([this] { return time; });
            // Keys go to the active window's focus.
            probe->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(probe));
            drive(probe);
        });
        window->findChild<QAction *>(kind == ProbeKind::Schulte ? "schulteProbe" : "gorbovProbe")
            ->trigger();
    }

    static void clickCell(ProbeWindow *probe, int cell)
    {
        QTest::mouseClick(probe->board(), Qt::LeftButton, {},
                          probe->board()->cellRect(cell).center());
    }

    // Keys go to the active window's focus. The offscreen platform activates every window
    // it shows, a list of names popping up under the name box among them, and a busy
    // machine may deliver that late: the probe's window is made active again first.
    static void keepActive(ProbeWindow *probe)
    {
        if (QApplication::activeWindow() == probe)
            return;
        probe->activateWindow();
        // The caller's own check says what failed, should it not come back.
        (void)QTest::qWaitFor([probe] { return QApplication::activeWindow() == probe; }, 2000);
    }

    // Takes a cell by keyboard: the arrows right and down to it, then Space or Enter.
    static void pressCell(ProbeWindow *probe, int cell, Qt::Key key)
    {
        ProbeBoard *board = probe->board();
        keepActive(probe);
        QVERIFY(board->hasFocus());
        const int side = probe->run()->sheet().side;
        const int from = board->keyboardCell() - 1;
        for (int k = (side + (cell - 1) % side - from % side) % side; k > 0; --k)
            QTest::keyClick(board, Qt::Key_Right);
        for (int k = (side + (cell - 1) / side - from / side) % side; k > 0; --k)
            QTest::keyClick(board, Qt::Key_Down);
        QCOMPARE(board->keyboardCell(), cell);
        QTest::keyClick(board, key);
    }

    // Plays the table shown: Space, then each find stepMs after the one before; a miss
    // on the second item's cell first when miss is set. With questionMs, Escape after the
    // first find asks whether to stop, and the question stays open that long before No.
    // By keyboard, each find is Space or Enter, in turn, and the miss Enter.
    void playTable(ProbeWindow *probe, int stepMs, bool miss, int questionMs = 0,
                   bool byKeyboard = false)
    {
        QVERIFY(probe->tableStart()->isVisible());
        QTest::keyClick(probe, Qt::Key_Space);
        QVERIFY(probe->board()->isVisible());
        const zorkan::ProbeSheet sheet = probe->run()->sheet();
        if (onTableShown)
            onTableShown(probe);
        const auto take = [probe, byKeyboard](int cell, Qt::Key key) {
            if (byKeyboard)
                pressCell(probe, cell, key);
            else
                clickCell(probe, cell);
        };
        if (miss)
            take(sheet.orderCells[1], Qt::Key_Enter);
        for (const int cell : sheet.orderCells) {
            time += stepMs;
            take(cell, cell % 2 ? Qt::Key_Space : Qt::Key_Return);
            if (questionMs > 0 && cell == sheet.orderCells.front()) {
                whenModalOpens<QMessageBox>([this, questionMs](QMessageBox *box) {
                    time += questionMs;
                    box->button(QMessageBox::No)->click();
                });
                QTest::keyClick(probe, Qt::Key_Escape);
                // The offscreen platform gives the activation back to no window.
                probe->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(probe));
            }
        }
    }

    // Plays every table of the probe shown, from its first, stepMs a find.
    void playProbe(ProbeWindow *probe, int stepMs)
    {
        for (int t = 0; t < zorkan::probeTableCount(probe->kind()); ++t)
            playTable(probe, stepMs, false);
    }
};

} // namespace zorkan::testing
