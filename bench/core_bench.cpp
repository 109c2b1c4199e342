#include <benchmark/benchmark.h>

#include <string>

#include "IniFile.h"
#include "NumText.h"

// Settings-sized INI parsing against a plain line split of the same bytes:
// the ratio shows what the Windows rules cost over reading the lines.
static std::string sampleIni() {
  std::string s;
  for (int sec = 0; sec < 8; ++sec) {
    s += "[Section" + std::to_string(sec) + "]\n";
    for (int k = 0; k < 40; ++k) s += "Key" + std::to_string(k) + "=" + std::to_string(k * 37) + "\n";
  }
  return s;
}

static void BM_IniParse(benchmark::State& state) {
  const std::string text = sampleIni();
  for (auto _ : state) benchmark::DoNotOptimize(lumadi::IniFile::parse(text));
}
BENCHMARK(BM_IniParse);

static void BM_LineSplitBaseline(benchmark::State& state) {
  const std::string text = sampleIni();
  for (auto _ : state) {
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_LineSplitBaseline);

static void BM_NumText(benchmark::State& state) {
  double x = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lumadi::NumText(x));
    x += 0.37;
  }
}
BENCHMARK(BM_NumText);

BENCHMARK_MAIN();
