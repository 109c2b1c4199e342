/*
 * Deals sudoku puzzles by emptying cells of a random complete grid. DigPuzzle clamps the level,
 * draws an empty-cell target and runs a Digger. The Digger picks a random first cell per round,
 * then searches depth first, rating each further removal with RatePuzzle, until a removal is rated
 * exactly the level. Every solvable removal it meets is offered to keepIfHardest, so whatever ends
 * the search leaves the best puzzle seen.
 */
#include "SudokuDig.h"

#include <algorithm>
#include <vector>

#include "Rng.h"
#include "SearchControl.h"

namespace lumadi::sudoku {

int TargetEmptyCells(int level, Rng& rng) {
  switch (level) {
    case 0: return 40 - rng.below(5);
    case 1: return 45 - rng.below(5);
    case 2: return 50 - rng.below(5);
    case 3: return 60;
    default: return kCells;
  }
}

namespace {

// Empties cells of one complete grid while the puzzle stays solvable by the
// level's techniques, searching for a puzzle rated exactly the level.
class Digger {
 public:
  Digger(int level, int target, Rng& rng, SearchControl& control, const DigBounds& bounds, DigStats& stats)
      : level_(level), target_(target), rng_(rng), control_(control), bounds_(bounds), stats_(stats) {}

  // Deals one puzzle; nullopt if stopped before any rating.
  std::optional<Puzzle> run() {
    while (!stopped_) {
      newGrid();
      for (int round = 0; round < bounds_.roundsPerGrid; ++round) {
        // The node bound is checked here between rounds and inside search. best_ holds the hardest
        // puzzle met so far, or nothing.
        if (stopped_ || stats_.nodes >= bounds_.workNodes) return best_;
        ++stats_.rounds;
        const auto at = static_cast<std::size_t>(rng_.below(static_cast<int>(list_.size())));
        const int first = list_[at];
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(at));
        board_[first] = kEmpty;
        roundNodes_ = 0;
        // On success board_ keeps the exactly rated removal. A failed round restores the first
        // cell and returns it to list_.
        if (search(EmptyCount(board_))) return Puzzle{board_, solution_, {true, level_}, true};
        board_[first] = solution_[first];
        list_.push_back(first);
      }
    }
    return best_;
  }

 private:
  struct Removable {
    int cell;
    int rating;
  };

  void newGrid() {
    ++stats_.grids;
    solution_ = CompleteGrid(rng_);
    board_ = solution_;
    // One cell in each row; the ninth column is never chosen here.
    for (int row = 0; row < kSize; ++row) board_[CellAt(rng_.below(kSize - 1), row)] = kEmpty;
    list_.clear();
    for (int cell = 0; cell < kCells; ++cell)
      if (board_[cell] != kEmpty) list_.push_back(cell);
  }

  // Whether digging on from `empty` empty cells reached the level.
  bool search(int empty) {
    ++roundNodes_;
    ++stats_.nodes;
    // No removal is tried once the target is reached, and the node counts as a failure. Only a
    // removal rated exactly level_ can succeed.
    if (empty == target_) return false;

    std::vector<Removable> removable;
    for (int cell : list_) {
      if (control_.node()) {
        stopped_ = true;
        return false;
      }
      board_[cell] = kEmpty;
      const Rating r = RatePuzzle(board_, level_);
      if (r.solvable) {
        removable.push_back({cell, r.level});
        keepIfHardest(r.level, empty + 1);
      }
      board_[cell] = solution_[cell];
    }
    // Cells rated exactly the level go first. If any exist, the first pick has rating level_ and
    // ends the loop at once; otherwise every solvable cell may be tried for going deeper.
    const auto exactEnd = std::stable_partition(removable.begin(), removable.end(),
                                                [&](const Removable& r) { return r.rating == level_; });
    const int exact = static_cast<int>(exactEnd - removable.begin());
    int choice = exact > 0 ? exact : static_cast<int>(removable.size());
    // A node with n removable cells tries at most ceil(n / 12) of them.
    bool success = false;
    // Each pass draws from the first choice entries and swaps the pick to the end of that range,
    // so decrementing choice excludes it. With 30 removable cells n runs 30, 18, 6, giving three
    // tries.
    for (int n = static_cast<int>(removable.size());
         roundNodes_ < bounds_.roundNodes && stats_.nodes < bounds_.workNodes && !success && !stopped_ && n > 0 && choice > 0; n -= 12, --choice) {
      const auto at = static_cast<std::size_t>(rng_.below(choice));
      std::swap(removable[at], removable[static_cast<std::size_t>(choice - 1)]);
      const Removable pick = removable[static_cast<std::size_t>(choice - 1)];
      board_[pick.cell] = kEmpty;
      std::erase(list_, pick.cell);
      const bool deeper = !list_.empty() && search(empty + 1);
      success = pick.rating == level_ || deeper;
      if (!success) {
        board_[pick.cell] = solution_[pick.cell];
        list_.push_back(pick.cell);
      }
    }
    return success;
  }

  // The board with one more cell emptied was rated `rating`.
  void keepIfHardest(int rating, int empty) {
    // The stored puzzle is replaced unless it is rated higher, or rated the same with at least as
    // many empty cells. A stored rating 2 with 45 empty cells is replaced by a rating-2 board with
    // 46, but not by one with 45.
    if (best_ && (best_->rating.level > rating ||
                  (best_->rating.level == rating && EmptyCount(best_->givens) >= empty)))
      return;
    best_ = Puzzle{board_, solution_, {true, rating}, rating == level_};
  }

  const int level_, target_;
  Rng& rng_;
  SearchControl& control_;
  const DigBounds& bounds_;
  DigStats& stats_;
  Grid board_ = EmptyGrid(), solution_ = EmptyGrid();
  // The filled cells that may still be emptied. Their order changes as cells are removed and
  // pushed back.
  std::vector<int> list_;
  int roundNodes_ = 0;
  bool stopped_ = false;
  std::optional<Puzzle> best_;
};

}  // namespace

std::optional<Puzzle> DigPuzzle(int level, Rng& rng, SearchControl& control, const DigBounds& bounds,
                                DigStats* stats) {
  level = std::clamp(level, 0, kLevels - 1);
  DigStats local;
  const int target = TargetEmptyCells(level, rng);
  // Without a stats pointer the counts go to a local, which lives until run() returns.
  return Digger(level, target, rng, control, bounds, stats ? *stats : local).run();
}

}  // namespace lumadi::sudoku
