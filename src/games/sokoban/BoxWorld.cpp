/*
 * Plays one level on two grids: display_ holds the code drawn in each cell, with the player's code
 * following its facing, and ground_ holds what lies under each cell, so a box or the player
 * leaving a cell can put back floor or goal. MoveTo turns a requested cell into a walk or a push,
 * PushBox saves a snapshot into the 89-slot ring before changing anything, and TakeBack restores
 * the newest snapshot. Load must come before any move; until then, or after Clear, MoveTo refuses
 * and Solved is false.
 */
#include "BoxWorld.h"

#include <algorithm>
#include <cstdlib>

namespace lumadi::sokoban {

namespace {
// −1, 0 or 1, so one step of a walk moves at most one row or column toward the target.
int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

void BoxWorld::Clear() {
  for (auto& row : display_) row.fill(kOutside);
  ground_ = display_;
  row_ = col_ = 0;
  facing_ = kFaceDown;
  pushes_ = ringPos_ = ringCount_ = 0;
  // With hasLevel_ false, MoveTo returns Refused and Solved and Animate do nothing.
  hasLevel_ = false;
}

void BoxWorld::Load(const Layer& level) {
  Clear();
  display_ = ground_ = level;
  // The player is the last cell, in row-by-row order, whose code is above kBoxOnGoal; if there is
  // none, row_ and col_ keep the 0 set by Clear.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      if (level[r][c] > kBoxOnGoal) row_ = r, col_ = c;
  hasLevel_ = true;
}

void BoxWorld::Face(int facing) {
  facing_ = facing;
  display_[row_][col_] = facing;
}

// Steps along a row or a column toward (toRow, toCol) while the next cell is
// free and the target is not reached; a walk that moved ends one step short.
std::pair<int, int> BoxWorld::Leg(int row, int col, int toRow, int toCol) const {
  const int dr = Sign(toRow - row), dc = Sign(toCol - col);
  bool stepped = false;
  while ((row != toRow || col != toCol) && Free(row + dr, col + dc)) row += dr, col += dc, stepped = true;
  // Example: from column 2 toward column 5 with 3, 4 and 5 free, the loop stops on 5 and 4 is
  // returned, next to the target; with a blocked neighbour the start comes back unchanged.
  return stepped ? std::pair{row - dr, col - dc} : std::pair{row, col};
}

void BoxWorld::LeaveCell() {
  int& ground = ground_[row_][col_];
  // Load copies the level into ground_, so the player's starting cell keeps its level code there;
  // on leaving, 5 becomes floor, 6 becomes goal, and any other code stays.
  if (ground == 5) ground = kFloor;
  else if (ground == 6) ground = kGoal;
  display_[row_][col_] = ground;
}

BoxWorld::Move BoxWorld::MoveTo(int tr, int tc) {
  if (!hasLevel_ || !In(tr, tc)) return Move::Refused;
  // a and d are the column and row the walk reaches; the player itself does not move until a step
  // or push below.
  int a = col_, d = row_;
  const auto adjacent = [&] {
    const int dr = std::abs(tr - d), dc = std::abs(tc - a);
    // True for the target itself or one of its four side neighbours; a diagonal neighbour does not
    // count.
    return dr <= 1 && dc <= 1 && !(dr == 1 && dc == 1);
  };
  // Two straight legs, along the player's row then a column, or the other
  // order: the column first, then the row reached.
  const auto walk = [&](bool rowFirst) {
    // Each walk starts again from the player; Face only turns the player's picture.
    a = col_;
    d = row_;
    for (bool horizontal : {rowFirst, !rowFirst}) {
      if (horizontal && tc != col_) {
        Face(tc > col_ ? kFaceRight : kFaceLeft);
        a = Leg(d, col_, d, tc).second;
      } else if (!horizontal && tr != row_) {
        Face(tr > row_ ? kFaceDown : kFaceUp);
        d = Leg(row_, a, tr, a).first;
      }
    }
  };
  walk(true);
  // The column-first order is tried only when the row-first walk did not end beside the target.
  if (!adjacent()) walk(false);
  if (!adjacent()) return Move::Refused;
  const int code = display_[tr][tc];
  if (code == kFloor || code == kGoal) {
    LeaveCell();
    // On floor the player shows as facing − 1, on a goal as facing.
    display_[tr][tc] = code == kFloor ? facing_ - 1 : facing_;
    row_ = tr;
    col_ = tc;
    return Move::Walked;
  }
  if (code == kBox || code == kBoxOnGoal) {
    const bool alongRow = d == tr;
    // The box moves away from the reached cell; e.g. reached (3, 4) and box at (3, 5) give
    // alongRow and a beyond cell (3, 6).
    const int br = alongRow ? tr : tr + Sign(tr - d), bc = alongRow ? tc + Sign(tc - a) : tc;
    return PushBox(tr, tc, br, bc, code == kBox ? kFloor : kGoal);
  }
  // A code above kBoxOnGoal is the player's own cell, so asking for it does nothing; any other
  // code is refused.
  return code > kBoxOnGoal ? Move::Nothing : Move::Refused;
}

BoxWorld::Move BoxWorld::PushBox(int boxRow, int boxCol, int beyondRow, int beyondCol, int groundUnderBox) {
  const int beyond = Display(beyondRow, beyondCol);
  if (beyond != kFloor && beyond != kGoal) return Move::Refused;
  // The snapshot is taken before any change, so TakeBack brings back the exact boards, facing and
  // player cell.
  ring_[static_cast<size_t>(ringPos_)] = {display_, ground_, facing_, row_, col_};
  ringPos_ = (ringPos_ + 1) % kRingSlots;
  // The ring keeps the last 89 pushes; an older one is written over.
  ringCount_ = std::min(ringCount_ + 1, kRingSlots);
  // ground_ holds the box as well; groundUnderBox is what the box's old cell turns back into.
  display_[beyondRow][beyondCol] = ground_[beyondRow][beyondCol] = beyond == kFloor ? kBox : kBoxOnGoal;
  display_[boxRow][boxCol] = facing_ - 1;
  ground_[boxRow][boxCol] = groundUnderBox;
  // Called while row_ and col_ still name the old cell, so that cell is the one restored.
  LeaveCell();
  row_ = boxRow;
  col_ = boxCol;
  ++pushes_;
  return Move::Pushed;
}

bool BoxWorld::TakeBack() {
  if (ringCount_ == 0) return false;
  --ringCount_;
  // Moves back one slot with wrap-around: a ringPos_ of 0 becomes 88.
  ringPos_ = (ringPos_ + kRingSlots - 1) % kRingSlots;
  const Slot& s = ring_[static_cast<size_t>(ringPos_)];
  display_ = s.display;
  ground_ = s.ground;
  facing_ = s.facing;
  row_ = s.row;
  col_ = s.col;
  --pushes_;
  return true;
}

bool BoxWorld::Solved() const {
  if (!hasLevel_) return false;
  for (const auto& row : display_)
    if (std::find(row.begin(), row.end(), kBox) != row.end()) return false;
  return true;
}

void BoxWorld::Animate() {
  if (!hasLevel_) return;
  int& code = display_[row_][col_];
  // The player's code goes facing − 1, facing, facing − 1, … one change per call.
  if (++code > facing_) code = facing_ - 1;
}

}  // namespace lumadi::sokoban
