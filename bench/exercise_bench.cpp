// Generating one exercise of every registered kind: the median time per kind.
// Run: build/release/bench/bench_exercises
#include <benchmark/benchmark.h>

#include "AllGrades.h"
#include "Dice.h"

using namespace lumadi::practice;

int main(int argc, char** argv) {
  // One generator is shared by every kind's benchmark. It is static, so the lambdas reach it
  // without capturing it, and its draws carry on from kind to kind.
  static lumadi::Rng rng(1);
  for (const auto& kind : AllExercises().kinds()) {
    const ExerciseKind* k = kind.get();
    // One benchmark is registered for each kind, before RunSpecifiedBenchmarks runs them.
    benchmark::RegisterBenchmark(("generate/" + k->id()).c_str(), [k](benchmark::State& state) {
      for (auto _ : state) {
        Dice dice(rng);
        benchmark::DoNotOptimize(k->generate(dice));
      }
    })->Repetitions(5)->ReportAggregatesOnly(true)->DisplayAggregatesOnly(true);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
