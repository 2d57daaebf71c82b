// SPDX-License-Identifier: MIT
#include "fieldmap.h"

#include "median.h"

#include <algorithm>

namespace zorkan {

namespace {

// The mean of the medians of the cells that pass the test, or none when none does.
template <typename Test> std::optional<double> meanOfCells(const FieldMap &map, Test test)
{
    double sum = 0;
    int cells = 0;
    for (int k = 1; k <= int(map.medianMilliseconds.size()); ++k) {
        if (!test(k, map.size.columns, map.size.rows))
            continue;
        sum += map.medianMilliseconds[size_t(k - 1)];
        ++cells;
    }
    if (cells == 0)
        return std::nullopt;
    return sum / cells;
}

} // namespace

int cellRing(int cell, int columns, int rows)
{
    const int column = (cell - 1) % columns;
    const int row = (cell - 1) / columns;
    return std::min({column, row, columns - 1 - column, rows - 1 - row});
}

bool isEdgeCell(int cell, int columns, int rows)
{
    return cellRing(cell, columns, rows) == 0;
}

bool isCentreCell(int cell, int columns, int rows)
{
    // The innermost ring of a board is as deep as the middle of its shorter side.
    return cellRing(cell, columns, rows) == (std::min(columns, rows) - 1) / 2;
}

std::optional<double> FieldMap::edgeOverCentrePercent() const
{
    if (!edgeMilliseconds || !centreMilliseconds || *centreMilliseconds <= 0)
        return std::nullopt;
    return (*edgeMilliseconds / *centreMilliseconds - 1) * 100;
}

FieldMap fieldMap(const std::vector<HistoryEntry> &games, BoardSize size, int lastGames)
{
    FieldMap map;
    map.size = size;
    const int cellCount = size.columns * size.rows;
    if (cellCount <= 0 || lastGames <= 0)
        return map;

    // Each cell's times, gathered from the last game back.
    std::vector<std::vector<int>> times(static_cast<size_t>(cellCount));
    for (auto game = games.rbegin(); game != games.rend() && map.games < lastGames; ++game) {
        if (game->columns != size.columns || game->rows != size.rows || !game->hasSplitTimes())
            continue;
        int previous = 0;
        for (const FoundNumber &number : game->found) {
            times[size_t(number.cell - 1)].push_back(number.milliseconds - previous);
            previous = number.milliseconds;
        }
        ++map.games;
    }
    if (map.games == 0)
        return map;

    map.medianMilliseconds.reserve(size_t(cellCount));
    for (std::vector<int> &cellTimes : times)
        map.medianMilliseconds.push_back(medianOf(cellTimes));
    map.edgeMilliseconds = meanOfCells(map, isEdgeCell);
    map.centreMilliseconds = meanOfCells(map, isCentreCell);
    return map;
}

} // namespace zorkan
