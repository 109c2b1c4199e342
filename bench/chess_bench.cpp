// The two chess engines. Perft measures the move generators (goal: ten
// million nodes a second or more; xiangqi perft(5) from the start is
// 133,312,995). Replies: the computer's move in positions a dozen moves into
// random games, median and worst (xiangqi: within the 5 s bound).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "MoveTimes.h"
#include "Rng.h"
#include "XiangQiPosition.h"
#include "XiangQiSearch.h"

using namespace lumadi;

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
BENCHMARK(BM_XiangQiPerft5)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_XiangQiReply(benchmark::State& state) {
  using namespace lumadi::xiangqi;
  for (auto _ : state) {
    std::vector<double> ms;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
      Rng rng(seed);
      PositionStruct p;
      p.Startup();
      for (int ply = 0; ply < 24; ++ply) {
        const auto legal = LegalMoves(p);
        if (legal.empty()) break;
        int captured;
        p.PlayMove(legal[rng.below(static_cast<int>(legal.size()))], captured);
      }
      SearchControl control(ReplyLimits());
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(ThinkMove(p, control));
      ms.push_back(MsSince(start));
    }
    Report(state, ms);
  }
}
BENCHMARK(BM_XiangQiReply)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
