// SPDX-License-Identifier: MIT
// What the game and the record file reach on screen.
#pragma once

#include <QString>

namespace zorkan {

struct FinishedGame;

// The screen elements the game reads and writes: the time box, the next-number
// indicator, the clock, the cells' captions, the status line, the new-record
// dialog and the news of a finished game. The main window implements it; tests fake it.
class GameView
{
public:
    virtual QString timeText() const = 0;
    virtual void setTimeText(const QString &text) = 0;
    virtual void setIndicatorText(const QString &text) = 0;

    virtual void startClock() = 0;
    virtual void stopClock() = 0;
    virtual bool clockRunning() const = 0;

    // Cells are numbered from 1.
    virtual QString cellCaption(int cell) const = 0;
    virtual void setCellCaption(int cell, const QString &text) = 0;

    virtual void setStatusText(const QString &text) = 0;

    // Congratulates the player and asks for a name; returns when the dialog closes.
    virtual void openNewRecordDialog() = 0;

    // The last number was found and the clock stopped; called before the record check.
    virtual void gameFinished(const FinishedGame &game) = 0;

protected:
    ~GameView() = default;
};

} // namespace zorkan
