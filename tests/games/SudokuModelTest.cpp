/*
 * Tests the sudoku model: complete grids, text parsing, subset lists, each logic technique on
 * hand-made candidate grids, ratings of known puzzles, dug puzzles at every level, determinism,
 * work and cancel bounds, and board hints. The helpers here are separate from the model's own
 * solver: a backtracking solution counter and a singles-only solver cross-check uniqueness and
 * difficulty. Stored digits are 0..8 in a Grid, but in candidate masks bit d-1 stands for digit d.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "Rng.h"
#include "SearchControl.h"
#include "SudokuDig.h"

using namespace lumadi;
using namespace lumadi::sudoku;

namespace {

// An independent backtracking counter: stops at two solutions.
int CountSolutions(Grid& g, Grid* first, int limit = 2) {
  // Branches on the empty cell with the fewest free digits, so the search stays narrow; bit d of a
  // mask is stored digit d.
  int best = -1;
  unsigned bestMask = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    if (g[cell] != kEmpty) continue;
    unsigned used = 0;
    // A peer shares the row (o/9), the column (o%9) or the box (same band o/27 and same box column
    // o%9/3); for example, cell 40 and cell 30 both give band 1 and box column 1.
    for (int o = 0; o < kCells; ++o)
      if (g[o] != kEmpty && (o / 9 == cell / 9 || o % 9 == cell % 9 ||
                             (o / 27 == cell / 27 && o % 9 / 3 == cell % 9 / 3)))
        used |= 1u << g[o];
    const unsigned free = ~used & 0x1FFu;
    // A cell with no free digit has a popcount of 0 and is always chosen, so a dead end returns 0
    // at once from the loop below.
    if (best < 0 || __builtin_popcount(free) < __builtin_popcount(bestMask)) best = cell, bestMask = free;
  }
  // No empty cell is left, so the grid is a solution and is copied out when asked for.
  if (best < 0) {
    if (first) *first = g;
    return 1;
  }
  int found = 0;
  // Each branch gets the remaining quota, so with limit 2 the result is 0, 1 or 2.
  for (int d = 0; d < 9 && found < limit; ++d) {
    if (!(bestMask & (1u << d))) continue;
    g[best] = static_cast<std::uint8_t>(d);
    // `first` goes only to branches searched before any solution is found, so the first solution
    // is never overwritten.
    found += CountSolutions(g, found == 0 ? first : nullptr, limit - found);
    // Restores the cell, leaving the caller's grid as it was on return.
    g[best] = kEmpty;
  }
  return found;
}

// Small independent solvers: naked singles only, or with hidden singles.
bool SolvesBySingles(Grid g, bool hidden) {
  auto allowed = [&](int cell) {
    unsigned m = 0x1FF;
    for (std::uint8_t p : Peers(cell))
      if (g[p] != kEmpty) m &= ~(1u << g[p]);
    return m;
  };
  // Repeats passes until one places nothing; a stall leaves empty cells and the function returns
  // false.
  for (bool progress = true; progress;) {
    progress = false;
    for (int cell = 0; cell < kCells; ++cell)
      if (g[cell] == kEmpty && __builtin_popcount(allowed(cell)) == 1) {
        g[cell] = static_cast<std::uint8_t>(__builtin_ctz(allowed(cell)));
        progress = true;
      }
    // Hidden singles are tried only after a naked-single pass places nothing, and the !progress
    // guard stops at the first one so that naked singles run again.
    if (progress || !hidden) continue;
    for (const Unit& unit : Units())
      for (int d = 0; d < 9 && !progress; ++d) {
        int where = -1, count = 0;
        for (std::uint8_t cell : unit)
          if (g[cell] == kEmpty && (allowed(cell) & (1u << d))) where = cell, ++count;
        // Exactly one empty cell in the unit can take d, so it must hold d; a count of 0 means d
        // is already placed there.
        if (count == 1) g[where] = static_cast<std::uint8_t>(d), progress = true;
      }
  }
  return EmptyCount(g) == 0;
}

int FewestGivensInABox(const Grid& g) {
  int fewest = 9;
  for (int box = 0; box < 9; ++box) {
    int n = 0;
    // The nine boxes are units 18..26.
    for (std::uint8_t cell : Units()[static_cast<std::size_t>(18 + box)]) n += g[cell] != kEmpty;
    fewest = std::min(fewest, n);
  }
  return fewest;
}

// A failed dig records a test failure and returns a default Puzzle instead of dereferencing an
// empty result.
Puzzle Dig(int level, std::uint32_t seed) {
  Rng rng(seed);
  SearchControl control;
  auto p = DigPuzzle(level, rng, control);
  EXPECT_TRUE(p);
  return p ? *p : Puzzle{};
}

}  // namespace

TEST(SudokuGrid, CompleteGridsAreValidAndVary) {
  Grid previous = EmptyGrid();
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Rng rng(seed);
    const Grid g = CompleteGrid(rng);
    ASSERT_TRUE(IsCompleteGrid(g)) << seed;
    // Consecutive seeds must give different grids.
    EXPECT_NE(g, previous);
    previous = g;
  }
}

TEST(SudokuGrid, ParsesOnlyWellFormedText) {
  Grid g;
  EXPECT_TRUE(ParseGrid(std::string(81, '.'), g));
  EXPECT_EQ(EmptyCount(g), 81);
  EXPECT_FALSE(ParseGrid("123", g));
  EXPECT_FALSE(ParseGrid(std::string(80, '.') + "x", g));
  // After the failed parses, g equals the empty grid.
  EXPECT_EQ(g, EmptyGrid());
}

TEST(SudokuLogic, SubsetListsAreEverySubsetInAscendingOrder) {
  // The counts of 9 choose k: 84, 126, 126 and 84 for k from 3 to 6.
  const std::size_t sizes[] = {84, 126, 126, 84};
  for (int k = 3; k <= 6; ++k) {
    const auto& list = UnitSubsets(k);
    ASSERT_EQ(list.size(), sizes[k - 3]);
    std::vector<std::string> texts;
    for (std::uint16_t m : list) {
      std::string t;
      // Writes each mask as its bit indices, e.g. 0b1011 as "013"; sorted texts with no neighbours
      // alike show ascending order without repeats.
      for (int i = 0; i < 9; ++i)
        if (m & (1u << i)) t += static_cast<char>('0' + i);
      EXPECT_EQ(t.size(), static_cast<std::size_t>(k));
      texts.push_back(t);
    }
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
    EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end());
  }
  EXPECT_EQ(UnitSubsets(3).front(), 0b111);
  EXPECT_TRUE(UnitSubsets(2).empty());
}

// A candidate grid with every digit open everywhere, then narrowed cell by cell.
struct Narrow {
  int col, row;
  const char* digits;  // what the cell keeps, e.g. "28"; "-5" drops 5
};
struct TechniqueCase {
  const char* name;
  Technique technique;
  std::vector<Narrow> setup;
  int col, row, digit;  // the candidate that must go
};

TEST(SudokuLogic, EachTechniqueRemovesItsStatedCandidate) {
  auto except = [](int digit) { return std::string("-") + static_cast<char>('0' + digit); };
  std::vector<Narrow> hidden, pointing, claiming, xwing;
  std::vector<std::string> keep;  // owns the texts built below
  // The reserve keeps push_back from moving the strings, so the c_str pointers already stored stay
  // valid; the 35 entries fit well within 64.
  keep.reserve(64);
  auto drop = [&](std::vector<Narrow>& v, int col, int row, int digit) {
    keep.push_back(except(digit));
    v.push_back({col, row, keep.back().c_str()});
  };
  // 5 can go only at (3,0) in row 0.
  for (int c = 0; c < 9; ++c)
    if (c != 3) drop(hidden, c, 0, 5);
  // In box 0, 1 only in row 0.
  for (int c = 0; c < 3; ++c)
    for (int r = 1; r < 3; ++r) drop(pointing, c, r, 1);
  // In row 4, 7 only at (3,4) and (4,4), both in box 4.
  for (int c = 0; c < 9; ++c)
    if (c != 3 && c != 4) drop(claiming, c, 4, 7);
  // 4 in rows 1 and 6 only in columns 2 and 7.
  for (int c = 0; c < 9; ++c)
    if (c != 2 && c != 7) drop(xwing, c, 1, 4), drop(xwing, c, 6, 4);

  // Each case narrows the grid so that its technique applies: (4,4) fixed to 9 clears 9 from (4,0)
  // in its column; 1 confined to row 0 of box 0 leaves (5,0); 7 in row 4 confined to box 4 leaves
  // (5,3); the pair {2,8} clears 2 from (1,0); the triple {1,2},{2,3},{1,3} clears 1 from (3,0);
  // the x-wing clears 4 from column 2.
  const TechniqueCase cases[] = {
      {"naked single", Technique::NakedSingle, {{4, 4, "9"}}, 4, 0, 9},
      {"hidden single", Technique::HiddenSingle, hidden, 3, 0, 1},
      {"pointing", Technique::Pointing, pointing, 5, 0, 1},
      {"claiming", Technique::Claiming, claiming, 5, 3, 7},
      {"identical pair", Technique::IdenticalSets, {{0, 0, "28"}, {5, 0, "28"}}, 1, 0, 2},
      {"naked triple", Technique::Subsets, {{0, 0, "12"}, {4, 0, "23"}, {8, 0, "13"}}, 3, 0, 1},
      {"x-wing", Technique::XWing, xwing, 2, 0, 4},
  };
  for (const auto& tc : cases) {
    Candidates cand;
    cand.fill(kAllDigits);
    for (const Narrow& n : tc.setup) {
      std::uint16_t& m = cand[static_cast<std::size_t>(CellAt(n.col, n.row))];
      // "-d" clears bit d-1; any other text replaces the mask with just the listed digits.
      if (n.digits[0] == '-') m &= static_cast<std::uint16_t>(~(1u << (n.digits[1] - '1')));
      else {
        m = 0;
        for (const char* d = n.digits; *d; ++d) m |= static_cast<std::uint16_t>(1u << (*d - '1'));
      }
    }
    const std::uint16_t bit = static_cast<std::uint16_t>(1u << (tc.digit - 1));
    const int cell = CellAt(tc.col, tc.row);
    // The candidate must be open beforehand, so its absence afterwards shows a real removal.
    ASSERT_TRUE(cand[cell] & bit) << tc.name;
    LogicSolver solver(EmptyGrid(), cand);
    EXPECT_TRUE(solver.apply(tc.technique)) << tc.name;
    EXPECT_FALSE(solver.candidates()[cell] & bit) << tc.name;
  }
}

TEST(SudokuLogic, TechniquesKeepWhatTheyMustNotTouch) {
  // Identical sets need another unsolved cell; a naked triple's own cells
  // keep their candidates; a pair of different sets is no identical set.
  Candidates cand;
  cand.fill(kAllDigits);
  // Digits {2,3} and {1,3} differ, so the two cells form no identical set.
  cand[CellAt(0, 0)] = 0b110;
  cand[CellAt(5, 0)] = 0b101;
  LogicSolver pair(EmptyGrid(), cand);
  EXPECT_FALSE(pair.apply(Technique::IdenticalSets));
  // Digits {1,2} complete the triple {1,2,3} across three cells of row 0.
  cand[CellAt(8, 0)] = 0b011;
  LogicSolver triple(EmptyGrid(), cand);
  EXPECT_TRUE(triple.apply(Technique::Subsets));
  EXPECT_EQ(triple.candidates()[CellAt(0, 0)], 0b110);
  EXPECT_EQ(triple.candidates()[CellAt(8, 0)], 0b011);
  // Every other cell of the row loses digits 1..3.
  EXPECT_EQ(triple.candidates()[CellAt(1, 0)], kAllDigits & ~0b111);
}

TEST(SudokuLogic, KnownPuzzlesAndStartLevels) {
  Rng rng(7);
  const Grid full = CompleteGrid(rng);
  Grid oneBoxBare = full;  // box 0 keeps one digit: starts at level 3
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (r + c > 0) oneBoxBare[CellAt(c, r)] = kEmpty;
  Grid g;
  struct Case {
    const char* name;
    Grid puzzle;
    int maxLevel;
    Rating expected;
  };
  std::vector<Case> cases = {
      {"complete grid", full, 0, {true, 0}},
      {"bare box, singles suffice", oneBoxBare, 4, {true, 3}},
      {"bare box, level 2 allowed", oneBoxBare, 2, {false, 3}},
  };
  // A classic easy newspaper puzzle: its top-right box holds one digit.
  ASSERT_TRUE(ParseGrid("53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", g));
  cases.push_back({"easy classic", g, 4, {true, 3}});
  cases.push_back({"easy classic, level 2 allowed", g, 2, {false, 3}});
  // A puzzle built to defeat human techniques.
  ASSERT_TRUE(ParseGrid("8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..", g));
  cases.push_back({"very hard", g, 4, {false, 5}});
  // Over 40 empty with every box holding two or more: starts at 1.
  const Puzzle simple = Dig(1, 11);
  // Checks that the dug puzzle really has more than 40 empty cells and gives way to naked singles
  // alone.
  ASSERT_GT(EmptyCount(simple.givens), 40);
  cases.push_back({"over 40 empty", simple.givens, 4, {true, 1}});
  ASSERT_TRUE(SolvesBySingles(simple.givens, false));
  for (const auto& c : cases) EXPECT_EQ(RatePuzzle(c.puzzle, c.maxLevel), c.expected) << c.name;
  // cases[3] is the easy classic, and the backtracking counter finds exactly one solution.
  Grid copy = cases[3].puzzle;
  EXPECT_EQ(CountSolutions(copy, nullptr), 1);
}

TEST(SudokuDig, PuzzlesOfEveryLevelAreUniqueAndRatedAtTheirLevel) {
  struct LevelCase {
    int level, seeds, minEmpty, maxEmpty;
  };
  // Each entry gives a level, the number of seeds tried, and the allowed range of empty cells.
  const LevelCase levels[] = {{0, 12, 36, 40}, {1, 12, 41, 45}, {2, 12, 46, 50}, {3, 8, 41, 60}, {4, 3, 41, 81}};
  for (const auto& lc : levels)
    for (int s = 0; s < lc.seeds; ++s) {
      // Each level gets its own block of seeds, e.g. level 2 and s = 5 give seed 205.
      const auto seed = static_cast<std::uint32_t>(100 * lc.level + s);
      const Puzzle p = Dig(lc.level, seed);
      SCOPED_TRACE(testing::Message() << "level " << lc.level << " seed " << seed);
      ASSERT_TRUE(IsCompleteGrid(p.solution));
      for (int cell = 0; cell < kCells; ++cell)
        if (p.givens[cell] != kEmpty) {
          ASSERT_EQ(p.givens[cell], p.solution[cell]);
        }
      Grid work = p.givens, only = EmptyGrid();
      EXPECT_EQ(CountSolutions(work, &only), 1);
      EXPECT_EQ(only, p.solution);
      EXPECT_TRUE(p.exact);
      // With every level allowed, the puzzle must start at exactly its own level.
      EXPECT_EQ(RatePuzzle(p.givens, 4), (Rating{true, lc.level}));
      const int empty = EmptyCount(p.givens);
      EXPECT_GE(empty, lc.minEmpty);
      EXPECT_LE(empty, lc.maxEmpty);
      // Levels 0..2 keep at least two givens in every box.
      if (lc.level < 3) {
        EXPECT_GE(FewestGivensInABox(p.givens), 2);
      }
      if (lc.level == 0) {
        EXPECT_TRUE(SolvesBySingles(p.givens, false));
      }
      // Level 2 needs hidden singles: naked singles alone stall.
      if (lc.level == 2) {
        EXPECT_FALSE(SolvesBySingles(p.givens, false));
        EXPECT_TRUE(SolvesBySingles(p.givens, true));
      }
    }
}

TEST(SudokuDig, SameSeedSamePuzzle) { EXPECT_EQ(Dig(2, 42).givens, Dig(2, 42).givens); }

TEST(SudokuDig, SpentWorkDealsTheHardestPuzzleMet) {
  Rng rng(3);
  SearchControl control;
  DigBounds tight;
  tight.workNodes = 1;  // one search node: only the first ratings
  DigStats stats;
  const auto p = DigPuzzle(4, rng, control, tight, &stats);
  ASSERT_TRUE(p);
  EXPECT_EQ(stats.nodes, 1);
  // The work bound cut the search short, so the result is marked inexact but still unique and
  // solvable.
  EXPECT_FALSE(p->exact);
  EXPECT_TRUE(p->rating.solvable);
  EXPECT_EQ(RatePuzzle(p->givens, 4), p->rating);
  Grid work = p->givens;
  EXPECT_EQ(CountSolutions(work, nullptr), 1);
  EXPECT_EQ(EmptyCount(p->givens), 11);  // nine in the rows, the first cell, one more
}

TEST(SudokuDig, CancelledBeforeAnyRatingDealsNothing) {
  std::atomic<bool> cancel{true};
  SearchControl control({}, &cancel);
  Rng rng(5);
  EXPECT_FALSE(DigPuzzle(4, rng, control).has_value());
  SearchLimits few;
  // A node bound of one likewise ends the search before any puzzle is dealt.
  few.maxNodes = 1;
  SearchControl bounded(few);
  EXPECT_FALSE(DigPuzzle(3, rng, bounded).has_value());
}

TEST(SudokuHint, PointsOutAWrongEntryFirst) {
  const Puzzle p = Dig(0, 9);
  Grid board = p.givens;
  std::vector<int> wrong;
  for (int cell = 0; cell < kCells && wrong.size() < 2; ++cell)
    if (board[cell] == kEmpty) {
      // (s + 1) % 9 is the next stored digit, wrapping 8 to 0, so it is always wrong; the first
      // two empty cells get such entries.
      board[cell] = static_cast<std::uint8_t>((p.solution[cell] + 1) % 9);
      wrong.push_back(cell);
    }
  Rng rng(1);
  // Whatever the random stream picks, each of ten hints points at one of the two wrong cells.
  for (int i = 0; i < 10; ++i) {
    const Hint h = BoardHint(board, p.solution, 0, rng);
    EXPECT_EQ(h.kind, Hint::WrongEntry);
    EXPECT_TRUE(std::find(wrong.begin(), wrong.end(), h.cell) != wrong.end());
  }
}

TEST(SudokuHint, HintsFillSolutionDigitsUntilSolved) {
  // At a puzzle's own level one round always shows a digit for levels 0..2.
  for (int level = 0; level <= 2; ++level) {
    const Puzzle p = Dig(level, 300 + static_cast<std::uint32_t>(level));
    Grid board = p.givens;
    Rng rng(2);
    bool sawLevelTechnique = false;
    // At most one step per cell, and the loop stops as soon as the board matches the solution.
    for (int step = 0; step < kCells && !IsSolved(board, p.solution); ++step) {
      const Hint h = BoardHint(board, p.solution, level, rng);
      ASSERT_EQ(h.kind, Hint::Filled) << level;
      ASSERT_EQ(board[h.cell], kEmpty);
      ASSERT_EQ(h.digit, p.solution[h.cell]);
      sawLevelTechnique |= h.technique == Technique::HiddenSingle;
      board[h.cell] = h.digit;
    }
    EXPECT_TRUE(IsSolved(board, p.solution)) << level;
    // Only the level-2 round meets a hidden single.
    EXPECT_EQ(sawLevelTechnique, level == 2) << level;
  }
  // Where singles get stuck on a 稍难 puzzle, a 很简单 hint shows nothing and
  // a 稍难 hint finds a hidden single.
  const Puzzle p = Dig(2, 302);
  Grid board = p.givens;
  Rng rng(4);
  for (Hint h; (h = BoardHint(board, p.solution, 0, rng)).kind == Hint::Filled;) board[h.cell] = h.digit;
  ASSERT_FALSE(IsSolved(board, p.solution));
  const Hint h = BoardHint(board, p.solution, 2, rng);
  EXPECT_EQ(h.kind, Hint::Filled);
  EXPECT_EQ(h.technique, Technique::HiddenSingle);
}
