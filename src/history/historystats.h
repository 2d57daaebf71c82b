// SPDX-License-Identifier: MIT
// Figures of the history per board size: what the statistics window shows.
#pragma once

#include "historyformat.h"

#include <QString>

#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zorkan {

// A board's shape, columns first: 4 x 6 is another size than 6 x 4. Ordered, so sizes
// list the same way every time.
struct BoardSize
{
    int columns = 0;
    int rows = 0;

    auto operator<=>(const BoardSize &) const = default;
};

// The games of each board size played, each list in file order.
std::map<BoardSize, std::vector<HistoryEntry>> gamesBySize(const std::vector<HistoryEntry> &games);
// The same, moving the games instead of copying them and their split times; the list is
// left empty.
std::map<BoardSize, std::vector<HistoryEntry>> gamesBySize(std::vector<HistoryEntry> &&games);

constexpr int AverageWindow = 10;

// The figures of one board size's games.
struct SizeFigures
{
    int games = 0;
    double bestSeconds = 0;
    // Over the last AverageWindow games, or all of them when there are fewer.
    double averageOfLast = 0;
    // The last AverageWindow games' average against the AverageWindow before, in percent
    // of the earlier one: negative when the player got faster. Needs 2 * AverageWindow
    // games.
    std::optional<double> changePercent;
    double missesPerGame = 0;
};
SizeFigures sizeFigures(const std::vector<HistoryEntry> &games);

// For each game, the average time of it and the window - 1 games before it (fewer at the
// start).
std::vector<double> movingAverage(const std::vector<HistoryEntry> &games, int window);
// The same over the games no slower than ceilingSeconds only, so that a game far above
// the rest (see bulkSlowestSeconds) does not lift the line: each game takes the average
// of the last window such games up to it, and the games before the first such game take
// that game's. The plain average when no game is that fast.
std::vector<double> movingAverage(const std::vector<HistoryEntry> &games, int window,
                                  double ceilingSeconds);

// For each game, the best time of it and all games before it, in seconds: the chart's
// line of the best so far. A chart column (see chartColumns) takes its last game's.
std::vector<double> bestSoFar(const std::vector<HistoryEntry> &games);

// The games thinned to what a chart with the given number of pixel columns can show:
// game i falls in column i * columns / games. Each column keeps its games' fastest and
// slowest time and the mean of the moving average over its games, so the line stays as
// smooth as the average itself. Without more games than columns, each game keeps a
// column of its own.
struct ChartColumn
{
    int firstGame = 0;
    int lastGame = 0;
    double fastest = 0;
    double slowest = 0;
    double average = 0;
};
std::vector<ChartColumn> chartColumns(const std::vector<HistoryEntry> &games,
                                      const std::vector<double> &average, int columns);

// The slowest time the chart's axis shows: that of the slowest game not far above the
// bulk of the games, so that a game left running while the player was away does not
// flatten the others into a line. Far above is above both the upper quartile plus three
// interquartile ranges and half again the upper quartile; with few games or a steady
// spread no game is. 0 without games.
double bulkSlowestSeconds(const std::vector<HistoryEntry> &games);

// A chart column whose slowest game is above the axis: marked at the top edge, and
// labelled with that game's time when it is one of the slowest and its label has room.
struct OutlierMark
{
    int column = 0;
    bool labelled = false;
    // The label's left edge, 0 to width.
    double labelLeft = 0;
};
// The marks for the columns slower than top, in column order. Column c's centre is at
// (its middle game + 0.5) / games * width, like the games'; labels are labelWidth wide,
// centred on their columns but kept inside 0 to width. The slowest columns are labelled
// first, up to maxLabels, each only where it overlaps no label given already.
std::vector<OutlierMark> outlierMarks(const std::vector<ChartColumn> &columns, double top,
                                      double width, double labelWidth, int maxLabels);

// A date under the chart's bottom axis, which counts games: the day that begins at game.
struct DayLabel
{
    int game = 0;
    // The label's left edge, 0 to width.
    double left = 0;
    QString text;
};
// The days the games were played on, each labelled under its first game, earliest
// first, as many as fit in width without two labels closer than gap. Game i is at
// (i + 0.5) / games * width; a label is centred on its game but kept inside 0 to width.
// A label reads "dd.MM", the first one and one in a new year "dd.MM.yyyy"; textWidth
// measures a label. A day is the player's local day of that game.
std::vector<DayLabel> dayLabels(const std::vector<HistoryEntry> &games, double width, double gap,
                                const std::function<double(const QString &)> &textWidth);

} // namespace zorkan
