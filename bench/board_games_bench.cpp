// Five-in-a-row and Go computer players. The five-in-a-row set is every
// position of games the computer plays against itself from random openings
// (a recorded set, fixed seeds); each ChooseMove is timed and the median,
// the worst and the worst-to-median ratio are reported with the most search
// nodes of one move (goal: under 1 s on every position). Go: one reply of
// the computer on positions of a random game (goal: under 20 ms). Othello:
// perft(8) from the start (the move generator), and the computer's choice on
// every position of games against a random player (goal: well under 1 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "GameBoard.h"
#include "GoGame.h"
#include "MoveTimes.h"
#include "ReversiGame.h"
#include "Rng.h"
#include "SearchControl.h"

using namespace lumadi;

static void BM_GomokuChooseMove(benchmark::State& state) {
  using namespace lumadi::gomoku;
  for (auto _ : state) {
    std::vector<double> ms;
    std::uint64_t mostNodes = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      Rng rng(seed);
      TGameBoard b;
      std::uint8_t side = kBlack;
      for (int i = 0; i < 4; ++i, side = Other(side)) b.PlaceStone({rng.between(5, 11), rng.between(5, 11)}, side);
      while (!b.GameOver()) {
        SearchControl control;
        const auto start = std::chrono::steady_clock::now();
        const auto move = b.ChooseMove(side, control);
        ms.push_back(MsSince(start));
        mostNodes = std::max(mostNodes, control.nodes());
        if (!move || !b.PlaceStone(*move, side)) break;
        side = Other(side);
      }
    }
    Report(state, ms);
    state.counters["most_nodes"] = static_cast<double>(mostNodes);
  }
}
BENCHMARK(BM_GomokuChooseMove)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_GoChooseMove(benchmark::State& state) {
  using namespace lumadi::go;
  for (auto _ : state) {
    std::vector<double> ms;
    Rng rng(3);
    GoGame g;
    for (int move = 0; move < 200; ++move) {
      const auto start = std::chrono::steady_clock::now();
      const auto reply = g.ChooseGoMove(g.SideToMove());
      ms.push_back(MsSince(start));
      if (!reply) break;
      // Half the moves random, so the board fills unevenly.
      Point p = *reply;
      if (move % 2) {
        for (int tries = 0; tries < 50; ++tries) {
          const Point q{rng.between(1, kSize), rng.between(1, kSize)};
          if (g.IsLegalMove(q, g.SideToMove())) {
            p = q;
            break;
          }
        }
      }
      g.Play(p);
    }
    Report(state, ms);
  }
}
BENCHMARK(BM_GoChooseMove)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_OthelloPerft8(benchmark::State& state) {
  using namespace lumadi::othello;
  std::uint64_t leaves = 0;
  for (auto _ : state) leaves = Perft(StartBoard(), kPlayer, 8);
  state.counters["leaves"] = static_cast<double>(leaves);
  state.counters["leaves_per_s"] = benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OthelloPerft8)->Unit(benchmark::kMillisecond);

static void BM_OthelloChooseMove(benchmark::State& state) {
  using namespace lumadi::othello;
  for (auto _ : state) {
    std::vector<double> ms;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      Rng rng(seed);
      Board b = StartBoard();
      for (int ply = 0; ply < 64; ++ply) {
        const auto player = LegalMoves(b, kPlayer);
        if (!player.empty()) PlayDisc(b, kPlayer, player[static_cast<std::size_t>(rng.below(static_cast<int>(player.size())))]);
        const auto start = std::chrono::steady_clock::now();
        const auto reply = ChooseReversiMove(b);
        ms.push_back(MsSince(start));
        if (reply) PlayDisc(b, kComputer, *reply);
        else if (player.empty()) break;
      }
    }
    Report(state, ms);
  }
}
BENCHMARK(BM_OthelloChooseMove)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
