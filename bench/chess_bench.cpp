// The two chess engines. Perft measures the move generators (goal: ten
// million nodes a second or more; xiangqi perft(5) from the start is
// 133,312,995). Replies: the computer's move in positions a dozen moves into
// random games, median and worst (xiangqi: within the 5 s bound; chess:
// under 200 ms at the game's depth). The chess perft counts are the known
// ones: start 5 = 4,865,609, Kiwipete 4 = 4,085,603, the fifth position 4 =
// 2,103,487.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "ChessPosition.h"
#include "ChessSearch.h"
#include "MoveTimes.h"
#include "Rng.h"
#include "XiangQiPosition.h"
#include "XiangQiSearch.h"

using namespace lumadi;

// One Perft(5) from the start, timed with its own clock. Mnodes_per_s is nodes ÷ milliseconds ÷
// 1000; for example, 133,312,995 nodes in 10,000 ms give about 13.3 million nodes a second.
static void BM_XiangQiPerft5(benchmark::State& state) {
  xiangqi::PositionStruct p;
  p.Startup();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t nodes = xiangqi::Perft(p, 5);
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["Mnodes_per_s"] = static_cast<double>(nodes) / MsSince(start) / 1000.0;
  }
}
// A single run: the counters are set inside the loop, so they hold that one run's figures.
BENCHMARK(BM_XiangQiPerft5)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_XiangQiReply(benchmark::State& state) {
  using namespace lumadi::xiangqi;
  for (auto _ : state) {
    std::vector<double> ms;
    // Eight random games, each with its own seed, so the positions are the same from run to run.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
      Rng rng(seed);
      PositionStruct p;
      p.Startup();
      // 24 plies are a dozen moves a side; a game that runs out of legal moves stops early and is
      // searched where it stands.
      for (int ply = 0; ply < 24; ++ply) {
        const auto legal = LegalMoves(p);
        if (legal.empty()) break;
        // PlayMove reports the captured piece here; the benchmark does not use it.
        int captured;
        p.PlayMove(legal[rng.below(static_cast<int>(legal.size()))], captured);
      }
      // A fresh control for each position, so the reply limits and the node count apply to this
      // one move.
      SearchControl control(ReplyLimits());
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(ThinkMove(p, control));
      ms.push_back(MsSince(start));
    }
    Report(state, ms);
  }
}
BENCHMARK(BM_XiangQiReply)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_ChessPerft(benchmark::State& state) {
  const char* fens[] = {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8"};
  chess::Position p;
  // state.range(0) picks the start position, Kiwipete or the fifth position. The start is searched
  // to depth 5 and the other two to depth 4, which are the depths of the known counts.
  p.SetFen(fens[state.range(0)]);
  const int depth = state.range(0) == 0 ? 5 : 4;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t nodes = chess::Perft(p, depth);
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["Mnodes_per_s"] = static_cast<double>(nodes) / MsSince(start) / 1000.0;
  }
}
// DenseRange(0, 2) registers three runs, one for each FEN.
BENCHMARK(BM_ChessPerft)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_ChessReply(benchmark::State& state) {
  using namespace lumadi::chess;
  for (auto _ : state) {
    std::vector<double> ms;
    std::uint64_t mostNodes = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      Rng rng(seed);
      Position p;
      // The board starts from the position's default setup. Twenty seeds mean twenty positions, so
      // Report takes the median from ms[10], the upper of the two middle times.
      for (int ply = 0; ply < 24; ++ply) {
        const auto legal = p.LegalMoves();
        if (legal.empty()) break;
        p.MakeMove(legal[rng.below(static_cast<int>(legal.size()))]);
      }
      SearchControl control(ReplyLimits());
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(Think(p, control, kSearchDepth));
      ms.push_back(MsSince(start));
      // The node count of the largest search over all twenty positions.
      mostNodes = std::max(mostNodes, control.nodes());
    }
    Report(state, ms);
    state.counters["most_nodes"] = static_cast<double>(mostNodes);
  }
}
BENCHMARK(BM_ChessReply)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
