#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "BookModel.h"
#include "BookSource.h"
#include "IniFile.h"

// Opening a book and showing a topic, each as a share of its goal (opening
// under 50 ms, a topic under 20 ms): "of_goal" below 1 meets the goal. The book
// is the shipped story pack when it sits in the working folder, else the
// test book built here.

namespace {

std::filesystem::path packFile() {
  if (std::filesystem::exists("ResCHM_QuWei.exe")) return "ResCHM_QuWei.exe";
  const auto file = std::filesystem::temp_directory_path() / "lumadi-bench-book.exe";
  auto book = lumadi::books::LoadBookSource(std::filesystem::path(LUMADI_SOURCE_DIR) / "tests/fixtures/books/tiny", "");
  lumadi::WriteFileAtomically(file, *lumadi::books::WritePack(*book));
  return file;
}

template <typename Work>
void againstGoal(benchmark::State& state, double goalSeconds, Work work) {
  setenv("XDG_CACHE_HOME", (std::filesystem::temp_directory_path() / "lumadi-bench-cache").c_str(), 1);
  const auto pack = packFile();
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    work(pack);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["of_goal"] = total / static_cast<double>(state.iterations()) / goalSeconds;
}

void OpenBook(benchmark::State& state) {
  againstGoal(state, 0.050, [](const std::filesystem::path& pack) {
    lumadi::books::BookModel m;
    m.open(pack, false, "KOBMath_BENCH_TEMP", "");
    benchmark::DoNotOptimize(m.ShowTopic(0));
  });
}

void ShowTopic(benchmark::State& state) {
  lumadi::books::BookModel m;
  int node = 0;
  againstGoal(state, 0.020, [&](const std::filesystem::path& pack) {
    if (m.nodes().empty()) m.open(pack, false, "KOBMath_BENCH_TEMP", "");
    node = (node + 1) % static_cast<int>(std::max<size_t>(1, m.nodes().size()));
    benchmark::DoNotOptimize(m.ShowTopic(node));
  });
}

}  // namespace

BENCHMARK(OpenBook)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowTopic)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
