// SPDX-License-Identifier: MIT
#include "historystats.h"

#include <algorithm>
#include <numeric>

namespace zorkan {

namespace {

double averageSeconds(std::vector<HistoryEntry>::const_iterator first,
                      std::vector<HistoryEntry>::const_iterator last)
{
    const qint64 tenths = std::accumulate(
        first, last, qint64(0), [](qint64 sum, const auto &game) { return sum + game.tenths; });
    return tenths / 10.0 / double(last - first);
}

} // namespace

namespace {

// The games of each size, taken from the list by take(list, game): a copy or a move.
template <typename Games, typename Take>
std::map<BoardSize, std::vector<HistoryEntry>> groupedBySize(Games &games, Take take)
{
    // Counted first, so each list is allocated once; games in a row mostly share a size,
    // so the last list found is tried before the map is searched.
    std::map<BoardSize, size_t> counts;
    auto counted = counts.end();
    for (const HistoryEntry &game : games) {
        const BoardSize size{game.columns, game.rows};
        if (counted == counts.end() || counted->first != size)
            counted = counts.try_emplace(size, 0).first;
        ++counted->second;
    }
    std::map<BoardSize, std::vector<HistoryEntry>> sizes;
    for (const auto &[size, count] : counts)
        sizes[size].reserve(count);
    auto filled = sizes.end();
    for (auto &game : games) {
        const BoardSize size{game.columns, game.rows};
        if (filled == sizes.end() || filled->first != size)
            filled = sizes.find(size);
        take(filled->second, game);
    }
    return sizes;
}

} // namespace

std::map<BoardSize, std::vector<HistoryEntry>> gamesBySize(const std::vector<HistoryEntry> &games)
{
    return groupedBySize(games, [](auto &list, const HistoryEntry &game) { list.push_back(game); });
}

std::map<BoardSize, std::vector<HistoryEntry>> gamesBySize(std::vector<HistoryEntry> &&games)
{
    auto sizes = groupedBySize(
        games, [](auto &list, HistoryEntry &game) { list.push_back(std::move(game)); });
    games.clear();
    return sizes;
}

SizeFigures sizeFigures(const std::vector<HistoryEntry> &games)
{
    SizeFigures figures;
    if (games.empty())
        return figures;
    const auto count = qsizetype(games.size());
    figures.games = int(count);
    figures.bestSeconds =
        std::min_element(games.begin(), games.end(), [](const auto &a, const auto &b) {
            return a.tenths < b.tenths;
        })->seconds();
    figures.averageOfLast =
        averageSeconds(games.end() - std::min<qsizetype>(count, AverageWindow), games.end());
    if (count >= 2 * AverageWindow) {
        const auto lastStart = games.end() - AverageWindow;
        const double before = averageSeconds(lastStart - AverageWindow, lastStart);
        if (before > 0)
            figures.changePercent = (figures.averageOfLast - before) / before * 100;
    }
    const qint64 misses =
        std::accumulate(games.begin(), games.end(), qint64(0),
                        [](qint64 sum, const auto &game) { return sum + game.misses; });
    figures.missesPerGame = double(misses) / double(count);
    return figures;
}

std::vector<double> movingAverage(const std::vector<HistoryEntry> &games, int window)
{
    std::vector<double> average;
    average.reserve(games.size());
    qint64 sum = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        sum += games[i].tenths;
        if (i >= size_t(window))
            sum -= games[i - size_t(window)].tenths;
        average.push_back(sum / 10.0 / double(std::min(i + 1, size_t(window))));
    }
    return average;
}

std::vector<double> bestSoFar(const std::vector<HistoryEntry> &games)
{
    std::vector<double> best;
    best.reserve(games.size());
    int tenths = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        tenths = i == 0 ? games[i].tenths : std::min(tenths, games[i].tenths);
        best.push_back(tenths / 10.0);
    }
    return best;
}

std::vector<ChartColumn> chartColumns(const std::vector<HistoryEntry> &games,
                                      const std::vector<double> &average, int columns)
{
    std::vector<ChartColumn> result;
    if (games.empty() || columns <= 0 || average.size() != games.size())
        return result;
    const auto count = qint64(games.size());
    const qint64 shown = std::min<qint64>(columns, count);
    result.reserve(size_t(shown));
    double averageSum = 0;
    for (qint64 i = 0; i < count; ++i) {
        const auto place = qsizetype(i * shown / count);
        const double seconds = games[size_t(i)].seconds();
        if (place == qsizetype(result.size())) {
            result.push_back({int(i), int(i), seconds, seconds, 0});
            averageSum = 0;
        }
        ChartColumn &column = result.back();
        column.lastGame = int(i);
        column.fastest = std::min(column.fastest, seconds);
        column.slowest = std::max(column.slowest, seconds);
        averageSum += average[size_t(i)];
        column.average = averageSum / (column.lastGame - column.firstGame + 1);
    }
    return result;
}

} // namespace zorkan
