#pragma once
// Finding a grade's exercise kinds and scripted draws in model tests.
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

}  // namespace lumadi::practice::testing
