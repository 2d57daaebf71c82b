// SPDX-License-Identifier: MIT
#include "historystats.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <deque>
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

// The q-quantile of values, interpolated between the two nearest ranks. Reorders them.
double quantile(std::vector<int> &values, double q)
{
    const double rank = q * double(values.size() - 1);
    const auto below = values.begin() + qsizetype(rank);
    std::nth_element(values.begin(), below, values.end());
    const double low = *below;
    if (below + 1 == values.end())
        return low;
    const double high = *std::min_element(below + 1, values.end());
    return low + (high - low) * (rank - std::floor(rank));
}

qint64 localDay(const HistoryEntry &game)
{
    constexpr qint64 Day = 24 * 3600;
    const qint64 local = game.finishedUtc + game.utcOffsetSeconds;
    return local / Day - (local % Day < 0 ? 1 : 0);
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

std::vector<double> movingAverage(const std::vector<HistoryEntry> &games, int window,
                                  double ceilingSeconds)
{
    const auto ceiling = int(std::lround(ceilingSeconds * 10));
    const auto first = std::find_if(games.begin(), games.end(),
                                    [ceiling](const auto &game) { return game.tenths <= ceiling; });
    if (first == games.end())
        return movingAverage(games, window);
    std::vector<double> average;
    average.reserve(games.size());
    std::deque<int> kept;
    qint64 sum = 0;
    for (const HistoryEntry &game : games) {
        if (game.tenths <= ceiling) {
            kept.push_back(game.tenths);
            sum += game.tenths;
            if (kept.size() > size_t(window)) {
                sum -= kept.front();
                kept.pop_front();
            }
        }
        average.push_back(kept.empty() ? first->seconds() : sum / 10.0 / double(kept.size()));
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

double bulkSlowestSeconds(const std::vector<HistoryEntry> &games)
{
    if (games.empty())
        return 0;
    std::vector<int> tenths;
    tenths.reserve(games.size());
    for (const HistoryEntry &game : games)
        tenths.push_back(game.tenths);
    const double lowerQuartile = quantile(tenths, 0.25);
    const double upperQuartile = quantile(tenths, 0.75);
    const double fence =
        std::max(upperQuartile + 3 * (upperQuartile - lowerQuartile), upperQuartile * 1.5);
    int slowest = 0;
    for (const int time : tenths) {
        if (time <= fence)
            slowest = std::max(slowest, time);
    }
    return slowest / 10.0;
}

std::vector<OutlierMark> outlierMarks(const std::vector<ChartColumn> &columns, double top,
                                      double width, double labelWidth, int maxLabels)
{
    std::vector<OutlierMark> marks;
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].slowest > top)
            marks.push_back({int(c), false, 0});
    }
    if (marks.empty())
        return marks;
    const double games = columns.back().lastGame + 1;
    const auto centre = [&](const OutlierMark &mark) {
        const ChartColumn &column = columns[size_t(mark.column)];
        return ((column.firstGame + column.lastGame) / 2.0 + 0.5) / games * width;
    };
    std::vector<OutlierMark *> slowestFirst;
    for (OutlierMark &mark : marks)
        slowestFirst.push_back(&mark);
    std::stable_sort(slowestFirst.begin(), slowestFirst.end(), [&](auto *a, auto *b) {
        return columns[size_t(a->column)].slowest > columns[size_t(b->column)].slowest;
    });
    std::vector<double> labelled;
    for (OutlierMark *mark : slowestFirst) {
        if (int(labelled.size()) >= maxLabels)
            break;
        const double left =
            std::clamp(centre(*mark) - labelWidth / 2, 0.0, std::max(0.0, width - labelWidth));
        if (std::none_of(labelled.begin(), labelled.end(),
                         [&](double other) { return std::abs(other - left) < labelWidth; })) {
            mark->labelled = true;
            mark->labelLeft = left;
            labelled.push_back(left);
        }
    }
    return marks;
}

std::vector<DayLabel> dayLabels(const std::vector<HistoryEntry> &games, double width, double gap,
                                const std::function<double(const QString &)> &textWidth)
{
    std::vector<DayLabel> labels;
    const double count = double(games.size());
    // Labels are never left of where the last one ended: a day starting before that
    // has no room, whatever its text.
    double firstFree = 0;
    int lastYear = 0;
    qint64 previousDay = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        const qint64 day = localDay(games[i]);
        const bool newDay = i == 0 || day != previousDay;
        previousDay = day;
        const double x = (double(i) + 0.5) / count * width;
        if (!newDay || x < firstFree)
            continue;
        const QDate date = QDate(1970, 1, 1).addDays(day);
        const QString text = date.toString(date.year() == lastYear ? QStringLiteral("dd.MM")
                                                                   : QStringLiteral("dd.MM.yyyy"));
        const double labelWidth = textWidth(text);
        const double left = std::clamp(x - labelWidth / 2, 0.0, std::max(0.0, width - labelWidth));
        if (left < firstFree)
            continue;
        labels.push_back({int(i), left, text});
        lastYear = date.year();
        firstFree = left + labelWidth + gap;
    }
    return labels;
}

} // namespace zorkan
