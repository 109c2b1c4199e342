// lumadi-exercises: prints generated exercises as JSON lines.
//   lumadi-exercises --grade 1 --tag 3 --count 100 --seed 7
//   lumadi-exercises --list
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "AllGrades.h"
#include "Dice.h"
#include "WholeNumber.h"

using lumadi::practice::AllExercises;
using Json = nlohmann::ordered_json;

namespace {

// Upper bound on --count; larger values are refused rather than clamped.
constexpr long long kMaxCount = 10000000;

// Exit code 2 marks a bad option value, the same code Usage returns.
int Refuse(std::string_view option, std::string_view value) {
  std::cerr << "lumadi-exercises: " << option << " " << value << " is not a number it can use\n";
  return 2;
}

int Usage() {
  std::cerr << "usage: lumadi-exercises --grade G --tag T [--count N] [--seed S]\n"
               "       lumadi-exercises --list\n";
  return 2;
}

// Prints one JSON object per module, one per line, in the order grades() and modules give them.
void List() {
  for (const auto& g : AllExercises().grades())
    for (const auto& m : g.modules) {
      Json line = {{"grade", m.grade}, {"tag", m.tag}, {"caption", m.caption}, {"kinds", m.kinds}};
      std::cout << line.dump() << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
  int grade = 0, tag = 0;
  long long count = 1;
  std::optional<std::uint64_t> seed;
  bool list = false;
  // --list may appear anywhere and wins over the other options; every other option takes the next
  // argument as its value.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--list") {
      list = true;
      continue;
    }
    // An option with no value after it prints the usage text.
    if (i + 1 >= argc) return Usage();
    std::string_view text = argv[++i];
    // Each option is read in its own type: a value that does not fit is refused, never cut.
    if (arg == "--grade" || arg == "--tag") {
      auto v = lumadi::ParseWhole<int>(text);
      if (!v) return Refuse(arg, text);
      (arg == "--grade" ? grade : tag) = *v;
    } else if (arg == "--count") {
      auto v = lumadi::ParseWhole<long long>(text);
      // Zero is accepted and prints nothing.
      if (!v || *v < 0 || *v > kMaxCount) return Refuse(arg, text);
      count = *v;
    } else if (arg == "--seed") {
      seed = lumadi::ParseWhole<std::uint64_t>(text);  // all 64 bits count
      if (!seed) return Refuse(arg, text);
    } else {
      return Usage();
    }
  }
  if (list) {
    List();
    return 0;
  }
  const auto* g = AllExercises().grade(grade);
  const auto* module = g ? g->module(tag) : nullptr;
  // An unknown grade or tag, or a grade lacking that tag, exits with 1.
  if (!module) {
    std::cerr << "lumadi-exercises: no module grade " << grade << " tag " << tag << "\n";
    return 1;
  }
  lumadi::Rng rng;
  // Only --seed seeds the generator; one generator feeds every kind and round, so each draw
  // continues the sequence of the previous ones.
  if (seed) rng.seedWide(*seed);
  for (long long n = 0; n < count; ++n) {
    for (const std::string& id : module->kinds) {
      const auto& kind = *AllExercises().kind(id);
      // A fresh Dice per exercise, so the draw counter and its hard limit apply to one generation,
      // not the whole run.
      lumadi::practice::Dice dice(rng);
      auto inst = kind.generate(dice);
      Json line = {{"grade", grade},
                   {"tag", tag},
                   {"kind", id},
                   {"question", lumadi::practice::QuestionTexts(kind, inst)},
                   {"answers", kind.answers(inst)},
                   {"reveal", lumadi::practice::RevealTexts(kind, inst)}};
      // An exercise of several layouts names the one drawn (from 1).
      if (kind.variants() > 1) line["layout"] = inst.variant + 1;
      // What a picture shows (an angle to measure, its turn, colours).
      if (!inst.fig.empty()) line["figure"] = inst.fig;
      // Indent -1 keeps each object on one line; the replace handler writes invalid UTF-8 as
      // replacement characters instead of throwing.
      std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }
  }
  // A failed write, such as one to a closed pipe, turns into exit code 1.
  return std::cout.good() ? 0 : 1;
}
