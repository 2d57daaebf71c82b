// SPDX-License-Identifier: MIT
#include "lastgame.h"

#include "historystats.h"

#include <algorithm>
#include <numeric>

namespace zorkan {

std::optional<double> LastGame::versusBest() const
{
    if (!bestBefore)
        return std::nullopt;
    return seconds - *bestBefore;
}

std::optional<double> LastGame::versusAverage() const
{
    if (!averageBefore)
        return std::nullopt;
    return seconds - *averageBefore;
}

std::vector<int> findMilliseconds(const HistoryEntry &game)
{
    std::vector<int> durations;
    durations.reserve(game.found.size());
    int previous = 0;
    for (const FoundNumber &number : game.found) {
        durations.push_back(number.milliseconds - previous);
        previous = number.milliseconds;
    }
    return durations;
}

LastGame lastGame(const std::vector<HistoryEntry> &games)
{
    LastGame figures;
    if (games.empty())
        return figures;
    const HistoryEntry &last = games.back();
    figures.played = true;
    figures.seconds = last.seconds();

    const auto before = games.end() - 1;
    if (before != games.begin()) {
        const auto best = std::min_element(games.begin(), before, [](const auto &a, const auto &b) {
            return a.tenths < b.tenths;
        });
        figures.bestBefore = best->seconds();
        const auto first = before - std::min<qsizetype>(before - games.begin(), AverageWindow);
        const qint64 tenths =
            std::accumulate(first, before, qint64(0),
                            [](qint64 sum, const HistoryEntry &game) { return sum + game.tenths; });
        figures.averageBefore = tenths / 10.0 / double(before - first);
    }

    figures.findMilliseconds = findMilliseconds(last);
    std::vector<int> numbers(figures.findMilliseconds.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    const auto slowerFirst = [&](int a, int b) {
        const int durationA = figures.findMilliseconds[size_t(a - 1)];
        const int durationB = figures.findMilliseconds[size_t(b - 1)];
        return durationA != durationB ? durationA > durationB : a < b;
    };
    const auto shown = std::min<qsizetype>(SlowestNumbersShown, qsizetype(numbers.size()));
    std::partial_sort(numbers.begin(), numbers.begin() + shown, numbers.end(), slowerFirst);
    numbers.resize(size_t(shown));
    figures.slowestNumbers = std::move(numbers);
    if (!figures.findMilliseconds.empty()) {
        figures.items = findingOrder(last.variant.kind, last.columns * last.rows);
        // A game of letters on a board larger than the alphabet was played as the classic one.
        if (figures.items.size() != figures.findMilliseconds.size())
            figures.items =
                findingOrder(ExerciseKind::Classic, int(figures.findMilliseconds.size()));
    }
    return figures;
}

} // namespace zorkan
