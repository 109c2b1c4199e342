// Games: the 24-point solver runs on every draw while dealing, and a first
// click on the largest Minesweeper field lays the mines and floods. Compare
// one solve with one deal (the deal/solve ratio is the draws per hand) and
// a solve with a full expert-field opening. Tile matching looks for a pair
// after every removal (goal: under 1 ms on the largest board). Box pushing:
// the fewest-push solve of each shipped level, as `lumadi-sokoban check`
// does it (median, worst and their ratio; goal: all 69 well within 30 s).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BoxSearch.h"
#include "IniFile.h"
#include "LinkGame.h"
#include "MineSweeperGame.h"
#include "MoveTimes.h"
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

static void BM_LinkFindPair(benchmark::State& state) {
  const link::BoardSize& size = link::SizeOf(3);
  Rng rng(5);
  std::vector<link::LinkBoard> boards;
  for (int i = 0; i < 64; ++i) {
    boards.emplace_back(size.width, size.height);
    boards.back().DealTiles(size.kinds, rng);
  }
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(boards[i++ % boards.size()].FindPair());
}
BENCHMARK(BM_LinkFindPair);

static void BM_SokobanSolveShipped(benchmark::State& state) {
  using namespace lumadi::sokoban;
  const auto text = ReadFileBytes(std::filesystem::path(LUMADI_SOURCE_DIR) / "assets/ParamConfig/BoxData.ini");
  for (auto _ : state) {
    std::vector<double> ms;
    for (int n : SectionNumbers(text.value_or(""))) {
      const auto level = ParseLevel(ReadSection(*text, n));
      if (!level) continue;
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(Solve(*level, 1'000'000));
      ms.push_back(MsSince(start));
    }
    if (!ms.empty()) Report(state, ms);
  }
}
BENCHMARK(BM_SokobanSolveShipped)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
