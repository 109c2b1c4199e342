#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "BoxLevels.h"

namespace lumadi {
class Rng;
}

namespace lumadi::sokoban {

struct MadeLevel {
  Layer level;
  int pushes = 0;  // the fewest pushes that solve it
};

// A level with `boxes` boxes: for each of `rooms` random rooms with random
// goals, the position the most pushes away from solved (pulled back from the
// goals), kept only when the solver proves it in exactly that many pushes;
// the hardest of them. None when no room gave one.
std::optional<MadeLevel> MakeLevel(int boxes, int rooms, Rng& rng);

// `count` levels rising in difficulty: one box first, up to five, each group
// the hardest of half as many again, ordered by its pushes. The same seed
// gives the same levels.
std::vector<MadeLevel> MakeLevelSet(int count, std::uint32_t seed);

}  // namespace lumadi::sokoban
