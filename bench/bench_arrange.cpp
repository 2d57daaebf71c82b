// SPDX-License-Identifier: MIT
// How long START's deal takes: median, 99.9th percentile and worst over many deals, in
// the classic game and in each exercise, and how long a reshuffle after a find takes.
#include "game/board.h"
#include "game/game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr int Deals = 100'000;

// The median, 99.9th percentile and worst of the times measured.
void report(benchmark::State &state, std::vector<double> &nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const auto at = [&](double fraction) {
        return nanoseconds[std::min(nanoseconds.size() - 1,
                                    static_cast<size_t>(fraction * nanoseconds.size()))];
    };
    state.counters["median_ns"] = at(0.5);
    state.counters["p99.9_ns"] = at(0.999);
    state.counters["worst_ns"] = nanoseconds.back();
}

// Times each deal on its own, seeded afresh as a START is, and reports the figures.
template <typename Deal> void timeEachDeal(benchmark::State &state, Deal deal)
{
    std::vector<double> nanoseconds;
    nanoseconds.reserve(Deals);
    std::uint32_t seed = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        zorkan::SeededDraws draws(seed++);
        deal(draws);
        const auto end = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double, std::nano>(end - start).count();
        state.SetIterationTime(elapsed * 1e-9);
        nanoseconds.push_back(elapsed);
    }
    report(state, nanoseconds);
}

// Each deal is timed on its own, seeded afresh as a START is, so the rare long repair
// shows up in the tail instead of vanishing into an average.
void arrangeNumbers(benchmark::State &state)
{
    zorkan::Board board;
    board.Columns = static_cast<int>(state.range(0));
    board.Rows = static_cast<int>(state.range(1));
    board.CellCount = board.Columns * board.Rows;

    timeEachDeal(state, [&board](zorkan::SeededDraws &draws) {
        board.ArrangeNumbers(draws);
        benchmark::DoNotOptimize(board.Numbers);
    });
}

// A screen that shows nothing: START's cost is the deal, the items and the calls.
class NoScreen final : public zorkan::GameView
{
public:
    QString timeText() const override { return QStringLiteral("0"); }
    void setTimeText(const QString &) override {}
    void setIndicatorText(const QString &) override {}
    void startClock() override { running = true; }
    void stopClock() override { running = false; }
    bool clockRunning() const override { return running; }
    qint64 monotonicMilliseconds() const override { return 0; }
    QString cellCaption(int) const override { return QStringLiteral("1"); }
    void setCellCaption(int, const QString &) override {}
    void setStatusText(const QString &) override {}
    void openNewRecordDialog() override {}
    void gameFinished(const zorkan::FinishedGame &) override {}

    bool running = false;
};

zorkan::Exercise exerciseOf(benchmark::State &state)
{
    return zorkan::Exercise{static_cast<zorkan::ExerciseKind>(state.range(2))};
}

// START in an exercise: the deal of the finding order, its items and their captions.
// Kind 0, the classic game, deals through the classic path, for comparison.
void startExercise(benchmark::State &state)
{
    NoScreen screen;
    zorkan::Game game(screen);
    game.Columns = static_cast<int>(state.range(0));
    game.Rows = static_cast<int>(state.range(1));
    game.CellCount = game.Columns * game.Rows;
    game.setExercise(exerciseOf(state));

    timeEachDeal(state, [&game](zorkan::SeededDraws &draws) {
        game.start(draws);
        benchmark::DoNotOptimize(game.Numbers);
    });
}

// One reshuffle after a find, at every stage of a game: each iteration deals a board
// and times the reshuffles after finding 1, 2, ... in turn.
void reshuffleAfterFind(benchmark::State &state)
{
    zorkan::Board board;
    board.Columns = static_cast<int>(state.range(0));
    board.Rows = static_cast<int>(state.range(1));
    board.CellCount = board.Columns * board.Rows;

    std::vector<double> nanoseconds;
    nanoseconds.reserve(size_t(Deals / 100 * board.CellCount));
    std::uint32_t seed = 1;
    for (auto _ : state) {
        zorkan::SeededDraws draws(seed++);
        board.ArrangeNumbers(draws);
        double game = 0;
        for (int next = 2; next <= board.CellCount; ++next) {
            const auto start = std::chrono::steady_clock::now();
            board.reshuffleFrom(next, draws);
            benchmark::DoNotOptimize(board.Numbers);
            const auto end = std::chrono::steady_clock::now();
            const double elapsed = std::chrono::duration<double, std::nano>(end - start).count();
            nanoseconds.push_back(elapsed);
            game += elapsed;
        }
        state.SetIterationTime(game * 1e-9);
    }
    report(state, nanoseconds);
}

} // namespace

BENCHMARK(arrangeNumbers)
    ->ArgNames({"columns", "rows"})
    ->Args({3, 3})
    ->Args({3, 4})
    ->Args({6, 4})
    ->Args({10, 10})
    ->Iterations(Deals)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Kinds: 0 classic, 1 red-black, 2 reverse, 3 letters (up to 33 cells).
BENCHMARK(startExercise)
    ->ArgNames({"columns", "rows", "kind"})
    ->ArgsProduct({{6}, {4}, {0, 1, 2, 3}})
    ->ArgsProduct({{10}, {10}, {0, 1, 2}})
    ->Args({3, 3, 3})
    // Red-black keeps each colour's run apart too: hardest on the smallest board.
    ->Args({3, 3, 1})
    ->Iterations(Deals)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The counters are per reshuffle; the time is per whole game of them.
BENCHMARK(reshuffleAfterFind)
    ->ArgNames({"columns", "rows"})
    ->Args({3, 3})
    ->Args({6, 4})
    ->Args({10, 10})
    ->Iterations(Deals / 100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
