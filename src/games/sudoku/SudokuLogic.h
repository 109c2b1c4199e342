#pragma once
#include <optional>
#include <vector>

#include "SudokuGrid.h"

namespace lumadi {
class Rng;
}

namespace lumadi::sudoku {

// Difficulty levels: 很简单, 简单, 稍难, 难, 很难.
inline constexpr int kLevels = 5;

// The solving techniques, in the order they are tried once the naked-single
// sweep is stuck (the sweep itself comes first).
enum class Technique {
  NakedSingle,   // level 0: a cell with one candidate takes it
  HiddenSingle,  // level 2: a digit with one place left in a unit
  Pointing,      // level 3: a box's candidates for a digit in one line
  Claiming,      // level 3: a line's two or three candidates for a digit in one box
  Subsets,       // level 4: k cells of a unit with k candidates together (k = 3..6)
  XWing,         // level 4: two lines with a digit in the same two crossing lines
  IdenticalSets, // level 3: the same k-digit set in exactly k cells of a unit
};
// The lowest level that allows a technique.
int LevelOf(Technique t);

// The k-cell subsets (k = 3..6) of a unit's nine positions, each as a bit
// mask of positions, in ascending order of their position lists; built once.
const std::vector<std::uint16_t>& UnitSubsets(int k);

// Logical solving on a work copy of a board: candidates per cell, filled
// cells holding no candidates.
class LogicSolver {
 public:
  // Candidates of every empty cell from the filled cells of its units.
  explicit LogicSolver(const Grid& board);
  // A given candidate grid (for checking one technique at a time).
  LogicSolver(const Grid& board, const Candidates& candidates);

  const Grid& grid() const { return grid_; }
  const Candidates& candidates() const { return cand_; }
  bool solved() const { return empty_ == 0; }
  int emptyCells() const { return empty_; }

  // Places every naked single, column by column, top to bottom; true if any.
  bool sweepNakedSingles();
  // Applies one technique (not the sweep) everywhere once; true if it
  // removed a candidate.
  bool apply(Technique t);
  // One step at `level`: the sweep, else the first technique allowed at the
  // level that removes a candidate. Which one made progress, or none.
  std::optional<Technique> step(int level);

 private:
  void place(int cell, int digit);
  bool remove(int cell, std::uint16_t digits);
  bool hiddenSingles();
  bool pointing();
  bool claiming();
  bool identicalSets();
  bool subsets();
  bool xWing();

  Grid grid_;
  Candidates cand_{};
  int empty_ = 0;
};

struct Rating {
  bool solvable = false;
  int level = 0;  // the level reached: the hardest needed when solvable
  bool operator==(const Rating&) const = default;
};

// Rates a puzzle by the techniques it needs, trying no level above
// `maxLevel`. It starts at level 3 when a box holds fewer than two digits,
// else at level 1 when more than 40 cells are empty, else at 0; whenever the
// techniques of a level get stuck it moves one level up.
Rating RatePuzzle(const Grid& board, int maxLevel);

// The board hint of the toolbar.
struct Hint {
  enum Kind { None, WrongEntry, Filled } kind = None;
  int cell = -1;
  std::uint8_t digit = kEmpty;            // the digit filled in
  Technique technique = Technique::NakedSingle;  // what showed the digit
};
// A wrong entry (one picked at random) is pointed out first. Otherwise one
// round of the techniques of `level` runs on the board, and one empty cell
// left with a single candidate (picked at random) gets the solution's digit.
Hint BoardHint(const Grid& board, const Grid& solution, int level, Rng& rng);

// Every cell equals the solution.
bool IsSolved(const Grid& board, const Grid& solution);

}  // namespace lumadi::sudoku
