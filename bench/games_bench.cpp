// Games: the 24-point solver runs on every draw while dealing, and a first
// click on the largest Minesweeper field lays the mines and floods. Compare
// one solve with one deal (the deal/solve ratio is the draws per hand) and
// a solve with a full expert-field opening.
#include <benchmark/benchmark.h>

#include "MineSweeperGame.h"
#include "Point24Solver.h"
#include "Rng.h"

using namespace lumadi;

static void BM_SolveHand(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(point24::SolveHand({3, 8, 1, 4}));
}
BENCHMARK(BM_SolveHand);

static void BM_DealHand(benchmark::State& state) {
  Rng rng(3);
  int second = 0;
  for (auto _ : state) benchmark::DoNotOptimize(point24::DealHand(rng, second++ % 60));
}
BENCHMARK(BM_DealHand);

static void BM_MineFirstClick(benchmark::State& state) {
  Rng rng(1);
  std::uint32_t seed = 0;
  mines::MineSweeperGame game(rng, [] { return std::int64_t{0}; }, [&] { return seed++; });
  for (auto _ : state) {
    game.newGame(mines::Level::Custom, {25, 25, 40}, 99999);
    game.mouseDown(mines::Button::Left, mines::Cell{13, 13});
    game.mouseUp(mines::Button::Left, mines::Cell{13, 13});
    benchmark::DoNotOptimize(game.uncovered());
  }
}
BENCHMARK(BM_MineFirstClick);

BENCHMARK_MAIN();
