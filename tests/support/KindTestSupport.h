#pragma once
// Finding a grade's exercise kinds and scripted draws in model tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "Dice.h"
#include "Exercise.h"
#include "Registry.h"
#include "Rng.h"

namespace lumadi::practice::testing {

using AddGrade = void (*)(Registry&);

// The registry that `add` fills, built once per grade.
inline const Registry& RegistryOf(AddGrade add) {
  static std::map<AddGrade, Registry> registries;
  auto it = registries.find(add);
  if (it == registries.end()) {
    it = registries.emplace(add, Registry{}).first;
    add(it->second);
  }
  return it->second;
}

// The kind `id` of that registry.
inline const ExerciseKind& KindOf(AddGrade add, const std::string& id) {
  const ExerciseKind* k = RegistryOf(add).kind(id);
  if (!k) throw std::runtime_error("no kind " + id);
  return *k;
}

// The first instance over seeds 1, 2, … that satisfies `want` (bounded).
template <class Pred>
Instance FirstWhere(const ExerciseKind& kind, Pred want) {
  for (std::uint32_t seed = 1; seed < 400000; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance i = kind.generate(dice);
    if (want(i)) return i;
  }
  throw std::runtime_error("no such draw for " + kind.id());
}

// Whether the kind judges its own right answers, with some slots changed,
// right.
inline bool JudgedRight(const ExerciseKind& kind, const Instance& inst,
                        const std::map<std::string, std::string>& changes = {}) {
  Entry e;
  e.text = kind.answers(inst);
  for (const auto& [slot, text] : changes) e.text[slot] = text;
  return kind.check(inst, e, {}).right;
}

// Runs `check` on the exercise drawn from each seed 1..seeds, the seed traced.
template <class Check>
void OverSeeds(const ExerciseKind& kind, int seeds, Check check) {
  for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(seeds); ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    SCOPED_TRACE(seed);
    check(kind.generate(dice));
  }
}

}  // namespace lumadi::practice::testing
