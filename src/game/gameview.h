// SPDX-License-Identifier: MIT
// What the game and the record file reach on screen.
#pragma once

#include "exercise.h"

#include <QString>

namespace zorkan {

struct FinishedGame;

// The screen elements the game reads and writes: the time box, the next-number
// indicator, the clock and a monotonic clock beside it, the cells' captions, the status
// line, the new-record dialog and the news of a finished game. The main window
// implements it; tests fake it.
class GameView
{
public:
    virtual QString timeText() const = 0;
    virtual void setTimeText(const QString &text) = 0;
    virtual void setIndicatorText(const QString &text) = 0;

    virtual void startClock() = 0;
    virtual void stopClock() = 0;
    virtual bool clockRunning() const = 0;

    // A monotonic clock in milliseconds from any fixed origin, for the moments numbers
    // are found. The time box does not follow it: it counts the clock's ticks, 0.1 s
    // each. While the ticks come on time, a moment t after START and the time box's T
    // at that moment agree to a tenth: T <= t < T + 0.1 s, or T - 0.1 s <= t when START
    // came during a game, as the running clock keeps its period and may tick early. A
    // tick that comes more than a period late is skipped and the box falls behind.
    virtual qint64 monotonicMilliseconds() const = 0;

    // Cells are numbered from 1.
    virtual QString cellCaption(int cell) const = 0;
    virtual void setCellCaption(int cell, const QString &text) = 0;

    // The colours of the exercises' items; the classic game never sets them.
    virtual void setCellColour(int cell, ItemColour colour)
    {
        Q_UNUSED(cell)
        Q_UNUSED(colour)
    }
    virtual void setIndicatorColour(ItemColour colour) { Q_UNUSED(colour) }

    virtual void setStatusText(const QString &text) = 0;

    // Brings the board's record up to the one stored now, where that is better: another
    // copy of the program may have set one since it was read. Called as a finished game
    // is compared with the record.
    virtual void refreshRecord() {}

    // Congratulates the player and asks for a name; returns when the dialog closes.
    virtual void openNewRecordDialog() = 0;

    // The last number was found and the clock stopped; called before the record check.
    virtual void gameFinished(const FinishedGame &game) = 0;
    // The finished game's board went blank, after the record check: the last news of it.
    virtual void gameOver() {}

protected:
    ~GameView() = default;
};

} // namespace zorkan
