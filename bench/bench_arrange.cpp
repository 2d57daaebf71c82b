// SPDX-License-Identifier: MIT
// How long START's deal takes: median, 99.9th percentile and worst over many deals.
#include "game/board.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr int Deals = 100'000;

// Each deal is timed on its own, seeded afresh as a START is, so the rare long repair
// shows up in the tail instead of vanishing into an average.
void arrangeNumbers(benchmark::State &state)
{
    zorkan::Board board;
    board.Columns = static_cast<int>(state.range(0));
    board.Rows = static_cast<int>(state.range(1));
    board.CellCount = board.Columns * board.Rows;

    std::vector<double> nanoseconds;
    nanoseconds.reserve(Deals);
    std::uint32_t seed = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        zorkan::SeededDraws draws(seed++);
        board.ArrangeNumbers(draws);
        benchmark::DoNotOptimize(board.Numbers);
        const auto end = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double, std::nano>(end - start).count();
        state.SetIterationTime(elapsed * 1e-9);
        nanoseconds.push_back(elapsed);
    }

    std::sort(nanoseconds.begin(), nanoseconds.end());
    const auto at = [&](double fraction) {
        return nanoseconds[std::min(nanoseconds.size() - 1,
                                    static_cast<size_t>(fraction * nanoseconds.size()))];
    };
    state.counters["median_ns"] = at(0.5);
    state.counters["p99.9_ns"] = at(0.999);
    state.counters["worst_ns"] = nanoseconds.back();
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

BENCHMARK_MAIN();
