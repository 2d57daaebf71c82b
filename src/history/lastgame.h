// SPDX-License-Identifier: MIT
// The last game of a board size against the player's own earlier games, and where its
// seconds went.
#pragma once

#include "historyformat.h"

#include <optional>
#include <vector>

namespace zorkan {

constexpr int SlowestNumbersShown = 3;

// The last of one board size's games, compared with the games before it: their best
// time, and the average of the AverageWindow games just before it (fewer when fewer
// were played). Both are none for the first game of a size, so a last game that beats
// the best is a new best, and one game never dilutes the average it is compared with.
struct LastGame
{
    bool played = false;
    double seconds = 0;
    std::optional<double> bestBefore;
    std::optional<double> averageBefore;
    // The time each number took, in milliseconds, number n in slot n - 1: number 1 from
    // START, every other from the finding of the one before. They add up to the last
    // found moment. Empty when the game has no split times.
    std::vector<int> findMilliseconds;
    // The numbers (from 1) that took longest, slowest first, at most SlowestNumbersShown;
    // of equal times the lower number comes first. Empty without split times.
    std::vector<int> slowestNumbers;
    // What was found, in the order found, as it stood on the board (the numbers 1 to N
    // in the classic game, letters, red and black numbers), an item per find time.
    std::vector<Item> items;

    // Seconds against the best before and the average before: negative when faster.
    std::optional<double> versusBest() const;
    std::optional<double> versusAverage() const;
};

// games: one board size's games of one exercise in file order (see gamesBySize).
LastGame lastGame(const std::vector<HistoryEntry> &games);

// The time each number took in a game's split times (see LastGame::findMilliseconds).
std::vector<int> findMilliseconds(const HistoryEntry &game);

} // namespace zorkan
