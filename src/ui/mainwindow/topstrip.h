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
// places along a strip of a given width, and their sizes, which grow with the board's
// cells. The main window sets the strip's width and height; the parts stay reachable as
// its fields.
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
    // Grows START, the indicator and the time box with cells of cellSize, the indicator's
    // type never smaller than leastPoints. The indicator is centred on the strip by the
    // width it has before, the strip being as wide as its parts or as othersWidth (what the
    // rest of the window needs) where that is more. Returns the height the strip needs.
    int growParts(QSize cellSize, int leastPoints, int othersWidth, int cellCount, bool letters);
    // Makes the strip width wide, puts the time box at its right end and the indicator
    // inside it, clear of START and the time box where there is room between them.
    void placeParts(int width, int cellCount, bool letters);

private:
    QLabel *m_indicator = nullptr;
    QPushButton *m_start = nullptr;
    TimeBox *m_clock = nullptr;
    zorkan::ItemColour m_colour = zorkan::ItemColour::Plain;
};
