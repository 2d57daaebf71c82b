// SPDX-License-Identifier: MIT
// Where on the board the player is slow: the field of view.
#pragma once

#include "historyformat.h"
#include "historystats.h"

#include <optional>
#include <vector>

namespace zorkan {

constexpr int FieldMapGames = 50;

// Each cell's ring: 0 for the cells along the board's border, 1 for the ring inside
// them, and so on. Cells are numbered from 1 in row-major order.
int cellRing(int cell, int columns, int rows);

// The edge of a board is its outer ring (ring 0); its centre is its innermost ring, the
// cells farthest from the border: the middle cell of 3 x 3, the middle 4 x 2 of 6 x 4,
// the middle 2 x 2 of 10 x 10, the middle row but its ends of 10 x 3. Every board from
// 3 x 3 up has both, and they never share a cell.
bool isEdgeCell(int cell, int columns, int rows);
bool isCentreCell(int cell, int columns, int rows);

// For one board size, the time to find a number by the cell it stood in: for each cell,
// the median over the last FieldMapGames games with split times of the time the number
// in that cell took to find (see LastGame::findMilliseconds).
struct FieldMap
{
    BoardSize size;
    // How many games the medians are over; 0 leaves every figure empty.
    int games = 0;
    // Cell k's median in slot k - 1, in milliseconds; empty when games is 0. Every game
    // has a number in every cell, so each median is over all the games.
    std::vector<double> medianMilliseconds;
    // The mean of the edge cells' medians and of the centre cells'.
    std::optional<double> edgeMilliseconds;
    std::optional<double> centreMilliseconds;

    // How much longer the edge takes than the centre, in percent of the centre:
    // (edge / centre - 1) * 100, negative when the edge is quicker. None without games
    // or when the centre takes no time at all.
    std::optional<double> edgeOverCentrePercent() const;
};

// games: the games in file order; games of other sizes than size are passed over, so
// one size's list from gamesBySize or the whole history will do.
FieldMap fieldMap(const std::vector<HistoryEntry> &games, BoardSize size,
                  int lastGames = FieldMapGames);

} // namespace zorkan
