// SPDX-License-Identifier: MIT
// What the game tells its view about a game whose last number was found.
#pragma once

#include <QString>

namespace zorkan {

// One finished game: the board it was played on, the time box's text when the clock
// stopped (locale's decimal separator) and the releases on wrong numbered cells.
struct FinishedGame
{
    int columns = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    QString timeText;
    int misses = 0;
};

} // namespace zorkan
