// SPDX-License-Identifier: MIT
// The main window's top strip: START, the next-number indicator and the time box.
#pragma once

#include "game/exercise.h"

#include <QFrame>

class QLabel;
class QPushButton;
class TimeBox;

// Owns the strip's parts and where they stand: the indicator's colour and its size rule
// (its widest text on a board), the least width the parts need side by side, and their
// places along a strip of a given width. The main window grows the parts with its cells
// and sets the strip's width; the parts stay reachable as its fields.
class TopStrip final : public QFrame
{
public:
    explicit TopStrip(QWidget *parent);

    QLabel *indicator() const { return m_indicator; }
    QPushButton *start() const { return m_start; }
    TimeBox *clock() const { return m_clock; }

    // The indicator's colour, its text bold unless red; readable on the strip's palette.
    void setIndicatorColour(zorkan::ItemColour colour);
    zorkan::ItemColour indicatorColour() const { return m_colour; }

    // The indicator's width with its widest text on a board of cellCount cells (letters
    // when letters is set).
    int widestIndicator(int cellCount, bool letters) const;
    // What START, the widest indicator and the time box need side by side.
    int leastWidth(int cellCount, bool letters) const;
    // Makes the strip width wide, puts the time box at its right end and the indicator
    // inside it, clear of START and the time box where there is room between them.
    void placeParts(int width, int cellCount, bool letters);

private:
    QLabel *m_indicator = nullptr;
    QPushButton *m_start = nullptr;
    TimeBox *m_clock = nullptr;
    zorkan::ItemColour m_colour = zorkan::ItemColour::Plain;
};
