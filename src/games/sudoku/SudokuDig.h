#pragma once
#include <cstdint>
#include <optional>

#include "SudokuLogic.h"

namespace lumadi {
class Rng;
class SearchControl;
}  // namespace lumadi

namespace lumadi::sudoku {

// How many cells digging aims to empty at a level: 36..40, 41..45, 46..50,
// 60, and 81 for 很难 (never reached: digging stops when nothing more can go).
int TargetEmptyCells(int level, Rng& rng);

// A dealt puzzle.
struct Puzzle {
  Grid givens = EmptyGrid();
  Grid solution = EmptyGrid();
  Rating rating;      // at most the level asked for, solvable by logic
  bool exact = false; // rated exactly the level asked for
};

// What digging cost, for measuring the bounds.
struct DigStats {
  int grids = 0;   // complete grids dug
  int rounds = 0;  // first cells tried
  long nodes = 0;  // search nodes over all rounds
};

// The bounds of digging. A round (one first cell) may visit kRoundNodes
// search nodes; after kRoundsPerGrid failed rounds a new complete grid is
// dug; past kWorkNodes nodes in all the hardest puzzle met is dealt.
struct DigBounds {
  int roundNodes = 250;
  int roundsPerGrid = 4;
  long workNodes = 3000;
};

// Digs a unique puzzle from a random complete grid that pure logic solves at
// exactly `level` (0..4), or, once the work bound is spent, the hardest one
// met (the highest rating not above the level, then the most empty cells).
// Empty only when the search was stopped (cancelled, or out of time or nodes)
// before any puzzle was rated.
std::optional<Puzzle> DigPuzzle(int level, Rng& rng, SearchControl& control, const DigBounds& bounds = {},
                                DigStats* stats = nullptr);

}  // namespace lumadi::sudoku
