// Sudoku: dealing a puzzle digs cells out of a complete grid, rating the
// puzzle for every candidate cell at every search node. Each level deals 100
// puzzles from fixed seeds and reports the median and the worst deal time
// (goal for levels 0–3: median under 200 ms, worst under 1 s) with the
// share of puzzles rated exactly the level; rating one puzzle and building
// one complete grid are measured for scale.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Rng.h"
#include "SearchControl.h"
#include "SudokuDig.h"

using namespace lumadi;
using namespace lumadi::sudoku;

static void BM_DealLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  constexpr int kDeals = 100;
  for (auto _ : state) {
    std::vector<double> ms;
    int exact = 0;
    long nodes = 0;
    for (int seed = 0; seed < kDeals; ++seed) {
      Rng rng(static_cast<std::uint32_t>(10'000 + seed));
      SearchControl control;
      DigStats stats;
      const auto start = std::chrono::steady_clock::now();
      const auto p = DigPuzzle(level, rng, control, {}, &stats);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      exact += p && p->exact;
      nodes = std::max(nodes, stats.nodes);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[kDeals / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["worst_per_median"] = ms.back() / ms[kDeals / 2];
    state.counters["exact_share"] = static_cast<double>(exact) / kDeals;
    state.counters["most_nodes"] = static_cast<double>(nodes);
  }
}
BENCHMARK(BM_DealLevel)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_RatePuzzle(benchmark::State& state) {
  Rng rng(1);
  SearchControl control;
  const Grid puzzle = DigPuzzle(static_cast<int>(state.range(0)), rng, control)->givens;
  for (auto _ : state) benchmark::DoNotOptimize(RatePuzzle(puzzle, 4));
}
BENCHMARK(BM_RatePuzzle)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

static void BM_CompleteGrid(benchmark::State& state) {
  Rng rng(1);
  for (auto _ : state) benchmark::DoNotOptimize(CompleteGrid(rng));
}
BENCHMARK(BM_CompleteGrid)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
