// The engine worker, run by hand: bench_engine_worker
// Cancelling a search that is deep in thought must return within 50 ms. The
// search here is a busy engine whose nodes cost about a microsecond; the
// figure is the cancel time as a ratio of that goal (below 1 is good), next to
// the cancel time of a worker with nothing running.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>
#include <chrono>

#include "EngineWorker.h"

using namespace lumadi;

namespace {
constexpr double kGoalMs = 50;

int busySearch(int, SearchControl& c) {
  while (!c.node()) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(1);
    while (std::chrono::steady_clock::now() < until) {
    }
  }
  return 0;
}
}  // namespace

static void BM_CancelWhileThinking(benchmark::State& state) {
  EngineWorker worker;
  double worstMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    worker.start(0, busySearch, [](int) {}, {1'000'000'000, std::chrono::seconds(30)});
    QThread::msleep(5);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    worker.cancel();
    worstMs = std::max(worstMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["worst_of_goal"] = worstMs / kGoalMs;
}
BENCHMARK(BM_CancelWhileThinking)->Iterations(40);

static void BM_CancelIdle(benchmark::State& state) {
  EngineWorker worker;
  for (auto _ : state) worker.cancel();
}
BENCHMARK(BM_CancelIdle);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
