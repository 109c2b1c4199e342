#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BoxLevels.h"

namespace lumadi::sokoban {

inline constexpr int kCells = kRows * kColumns;
// Up, down, left, right; the moves of a solution are written "udlr", upper
// case for a push.
inline constexpr char kMoveLetters[] = "udlr";

// The walls and goals of a level, with its cells numbered row · 16 + column.
class Maze {
 public:
  explicit Maze(const Layer& level);
  bool Open(int cell) const { return cell >= 0 && open_[static_cast<size_t>(cell)]; }
  bool Goal(int cell) const { return cell >= 0 && goal_[static_cast<size_t>(cell)]; }
  // Where a box can still be brought onto some goal (a pull from a goal
  // reaches it); a box anywhere else is stuck for good.
  bool Live(int cell) const { return cell >= 0 && live_[static_cast<size_t>(cell)]; }
  // The cell one step in direction d (0 up, 1 down, 2 left, 3 right), or -1.
  static int Step(int cell, int d);
  const std::vector<int>& Goals() const { return goals_; }

 private:
  std::array<bool, kCells> open_{}, goal_{}, live_{};
  std::vector<int> goals_;
};

// Where the boxes (ascending cells) and the player stand.
struct Position {
  std::vector<int> boxes;
  int player = -1;
};
Position StartOf(const Layer& level);
// The level with its boxes and player moved to `p` (walls and goals kept).
Layer WithPosition(const Layer& level, const Position& p);

struct Solution {
  enum class Status { Solved, Unsolvable, TooLarge };
  Status status = Status::Unsolvable;
  int pushes = 0;
  std::string moves;          // the player's steps, "udlr", upper case for a push
  std::size_t positions = 0;  // positions looked at
};

// A solution with the fewest pushes, breadth first over the boxes' positions
// (the player standing for the whole area it can walk). Boxes off the live
// cells and frozen 2 × 2 squares are never tried. TooLarge when more than
// `maxPositions` positions would be needed, or above 15 boxes.
Solution Solve(const Layer& level, std::size_t maxPositions = 200'000);

// Pulls the boxes breadth first away from every solved position of the
// level's walls and goals: the positions of the deepest layer reached within
// `maxPositions` and its depth, which is the fewest pushes that solve them.
struct Deepest {
  int depth = 0;
  std::vector<Position> positions;
};
Deepest DeepestPositions(const Layer& level, std::size_t maxPositions);

}  // namespace lumadi::sokoban
