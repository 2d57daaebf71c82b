// SPDX-License-Identifier: MIT
// What the game tells its view about a game whose last number was found.
#pragma once

#include "exercise.h"

#include <QString>

#include <vector>

namespace zorkan {

// One number found: when, in milliseconds since START on a monotonic clock, and the cell
// it stood in (cells are numbered from 1).
struct FoundNumber
{
    int milliseconds = 0;
    int cell = 0;

    bool operator==(const FoundNumber &) const = default;
};

// One finished game: the board it was played on, the time box's text when the clock
// stopped (locale's decimal separator), the releases on wrong numbered cells, and the
// numbers found, number n in slot n - 1 (in an exercise, the n-th item found), and the
// exercise played. The found moments never fall; the last one
// is the game's time on the monotonic clock, which agrees with the time box within its
// tenth while the clock's ticks come on time (see GameView::monotonicMilliseconds).
struct FinishedGame
{
    int columns = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    QString timeText;
    int misses = 0;
    std::vector<FoundNumber> found{};
    Exercise exercise{};
};

} // namespace zorkan
