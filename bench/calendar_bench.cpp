#include <benchmark/benchmark.h>

#include <ctime>

#include "Astronomy.h"
#include "LunarCalendar.h"
#include "MonthSheet.h"

// Drawing a month computes the whole lunar year around it. The counter
// "per_solar_term" gives its time as a multiple of one solar-term solution
// measured in the same run: a year takes 61 term and about 40 new-moon
// solutions (a new moon costs a little less than a term), so a ratio far
// above ~100 means needless work. The goal is a month under 5 ms (about 1 ms
// here in a release build).

// Processor time, so that other work on the machine does not skew the ratio.
static double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

static double SecondsPerSolarTerm() {
  constexpr int kRuns = 2000;
  const double start = CpuSeconds();
  double t = 8000;
  for (int i = 0; i < kRuns; ++i) {
    benchmark::DoNotOptimize(lumadi::astro::jiaoCal(t, 315, 0));
    t += 365.2422;
  }
  return (CpuSeconds() - start) / kRuns;
}

template <typename Work>
static void RunAgainstSolarTerm(benchmark::State& state, Work work) {
  const double term = SecondsPerSolarTerm();
  int year = 1900;
  const double start = CpuSeconds();
  for (auto _ : state) {
    work(year);
    year = year == 2100 ? 1900 : year + 1;
  }
  const double each = (CpuSeconds() - start) / state.iterations();
  state.counters["per_solar_term"] = each / term;
}

static void BM_SolarTerm(benchmark::State& state) {
  double t = 8000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lumadi::astro::jiaoCal(t, 315, 0));
    t += 365.2422;
  }
}
BENCHMARK(BM_SolarTerm);

static void BM_NewMoon(benchmark::State& state) {
  double t = 8000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lumadi::astro::jiaoCal(t, 0, 1));
    t += 29.53;
  }
}
BENCHMARK(BM_NewMoon);

static void BM_LunarYear(benchmark::State& state) {
  RunAgainstSolarTerm(state, [](int year) { benchmark::DoNotOptimize(lumadi::calendar::ComputeLunarYear(year)); });
}
BENCHMARK(BM_LunarYear)->Unit(benchmark::kMicrosecond);

static void BM_DrawMonth(benchmark::State& state) {
  RunAgainstSolarTerm(state, [](int year) { benchmark::DoNotOptimize(lumadi::calendar::BuildMonthSheet({year, 2, 10})); });
}
BENCHMARK(BM_DrawMonth)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
