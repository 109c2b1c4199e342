#pragma once
#include <array>
#include <utility>

#include "BoxLevels.h"

namespace lumadi::sokoban {

inline constexpr int kRingSlots = 89;

// One level being played: the display and ground layers, the player, the
// facing, the pushes and the take-back ring.
class BoxWorld {
 public:
  enum class Move { Refused, Walked, Pushed, Nothing };

  BoxWorld() { Clear(); }
  // Empties the board: no level (every move refused).
  void Clear();
  void Load(const Layer& level);
  bool HasLevel() const { return hasLevel_; }

  int Display(int row, int col) const { return In(row, col) ? display_[row][col] : kOutside; }
  int Ground(int row, int col) const { return In(row, col) ? ground_[row][col] : kOutside; }
  int PlayerRow() const { return row_; }
  int PlayerColumn() const { return col_; }
  int Facing() const { return facing_; }
  int Pushes() const { return pushes_; }
  int TakeBacks() const { return ringCount_; }

  // The pupil asks to go to (row, col): an arrow key's neighbour or a click.
  Move MoveTo(int row, int col);
  // Undoes the last push kept in the ring (at most 89).
  bool TakeBack();
  // No box off a goal.
  bool Solved() const;
  // The walking picture: the player's code alternates between facing − 1 and facing.
  void Animate();

 private:
  struct Slot {
    Layer display, ground;
    int facing, row, col;
  };
  static bool In(int row, int col) { return row >= 0 && row < kRows && col >= 0 && col < kColumns; }
  bool Free(int row, int col) const { return Display(row, col) == kFloor || Display(row, col) == kGoal; }
  void Face(int facing);
  std::pair<int, int> Leg(int row, int col, int toRow, int toCol) const;
  void LeaveCell();
  Move PushBox(int boxRow, int boxCol, int beyondRow, int beyondCol, int groundUnderBox);

  Layer display_{}, ground_{};
  int row_ = 0, col_ = 0;
  int facing_ = kFaceDown;
  int pushes_ = 0;
  bool hasLevel_ = false;
  std::array<Slot, kRingSlots> ring_{};
  int ringPos_ = 0, ringCount_ = 0;
};

}  // namespace lumadi::sokoban
