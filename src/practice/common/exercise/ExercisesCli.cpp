// lumadi-exercises: prints generated exercises as JSON lines.
//   lumadi-exercises --grade 1 --tag 3 --count 100 --seed 7
//   lumadi-exercises --list
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "AllGrades.h"
#include "Dice.h"

using lumadi::practice::AllExercises;
using Json = nlohmann::ordered_json;

namespace {

constexpr long long kMaxCount = 10000000;

std::optional<long long> ParseNumber(std::string_view s) {
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

int Usage() {
  std::cerr << "usage: lumadi-exercises --grade G --tag T [--count N] [--seed S]\n"
               "       lumadi-exercises --list\n";
  return 2;
}

void List() {
  for (const auto& g : AllExercises().grades())
    for (const auto& m : g.modules) {
      Json line = {{"grade", m.grade}, {"tag", m.tag}, {"caption", m.caption}, {"kinds", m.kinds}};
      std::cout << line.dump() << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
  long long grade = 0, tag = 0, count = 1;
  std::optional<long long> seed;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--list") {
      list = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    auto value = ParseNumber(argv[++i]);
    if (!value) return Usage();
    if (arg == "--grade") grade = *value;
    else if (arg == "--tag") tag = *value;
    else if (arg == "--count") count = *value;
    else if (arg == "--seed") seed = *value;
    else return Usage();
  }
  if (list) {
    List();
    return 0;
  }
  const auto* g = AllExercises().grade(static_cast<int>(grade));
  const auto* module = g ? g->module(static_cast<int>(tag)) : nullptr;
  if (!module) {
    std::cerr << "lumadi-exercises: no module grade " << grade << " tag " << tag << "\n";
    return 1;
  }
  if (count < 0 || count > kMaxCount) return Usage();
  lumadi::Rng rng;
  if (seed) rng.seed(static_cast<std::uint32_t>(*seed));
  for (long long n = 0; n < count; ++n) {
    for (const std::string& id : module->kinds) {
      const auto& kind = *AllExercises().kind(id);
      lumadi::practice::Dice dice(rng);
      auto inst = kind.generate(dice);
      Json line = {{"grade", grade},
                   {"tag", tag},
                   {"kind", id},
                   {"question", lumadi::practice::QuestionTexts(kind, inst)},
                   {"answers", kind.answers(inst)},
                   {"reveal", lumadi::practice::RevealTexts(kind, inst)}};
      std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }
  }
  return std::cout.good() ? 0 : 1;
}
