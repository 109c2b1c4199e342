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

// One section of n keys: parsing, and the settings round trip the program
// makes at start and exit (parse, write a key, serialize). Keys are found by
// hash, so the time per key stays flat from 2,000 to 40,000 keys; 20,000
// keys parse well under the 50 ms goal.
static std::string bigSection(int keys) {
  std::string s = "[Language]\nLangID=2052\n[Big]\n";
  for (int k = 0; k < keys; ++k) s += "Key" + std::to_string(k) + "=" + std::to_string(k * 37) + "\n";
  return s;
}

static void BM_IniParseBigSection(benchmark::State& state) {
  const std::string text = bigSection(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(lumadi::IniFile::parse(text));
  state.counters["per_key"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_IniParseBigSection)->Arg(2000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

static void BM_IniStartAndExitBigSection(benchmark::State& state) {
  const std::string text = bigSection(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto ini = lumadi::IniFile::parse(text);
    benchmark::DoNotOptimize(ini.readInteger("Big", "Key12345", 0));
    ini.writeInteger("SystemSet", "PiFuStyle", 3);
    benchmark::DoNotOptimize(ini.serialize());
  }
}
BENCHMARK(BM_IniStartAndExitBigSection)->Arg(2000)->Arg(40000)->Unit(benchmark::kMillisecond);

static void BM_NumText(benchmark::State& state) {
  double x = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lumadi::NumText(x));
    x += 0.37;
  }
}
BENCHMARK(BM_NumText);

BENCHMARK_MAIN();
