/*
 * Rates and hints sudoku boards by human-style logic. LogicSolver keeps a work grid with a
 * nine-bit candidate mask per empty cell. place fills a cell and strips its digit from its peers,
 * while each technique only removes candidates through remove, whose results feed the progress
 * flags. step runs the naked-single sweep, else the first technique in kTried allowed at the
 * level, so most techniques only narrow candidates until a later sweep places digits. RatePuzzle
 * repeats steps on one solver and raises the level when stuck; BoardHint runs a single round to
 * pick one cell.
 */
#include "SudokuLogic.h"

#include <algorithm>
#include <bit>

#include "Rng.h"

namespace lumadi::sudoku {

namespace {

int Count(std::uint16_t mask) { return std::popcount(mask); }
int Lowest(std::uint16_t mask) { return std::countr_zero(mask); }
std::uint16_t Bit(int digit) { return static_cast<std::uint16_t>(1u << digit); }

// The order techniques are tried in after the sweep.
constexpr Technique kTried[] = {Technique::HiddenSingle, Technique::Pointing, Technique::Claiming,
                                Technique::Subsets,      Technique::XWing,    Technique::IdenticalSets};

constexpr int kRowUnit = 0, kColUnit = 9, kBoxUnit = 18;

}  // namespace

int LevelOf(Technique t) {
  switch (t) {
    case Technique::NakedSingle: return 0;
    case Technique::HiddenSingle: return 2;
    case Technique::Pointing:
    case Technique::Claiming:
    case Technique::IdenticalSets: return 3;
    case Technique::Subsets:
    case Technique::XWing: return 4;
  }
  // Reached only for a value outside the enum. kLevels is above every level that is tried, so such
  // a technique is never allowed.
  return kLevels;
}

const std::vector<std::uint16_t>& UnitSubsets(int k) {
  static const auto lists = [] {
    std::array<std::vector<std::uint16_t>, 7> l;
    // Counting up through the masks and sorting by the position lists gives
    // the ascending order of the written subsets ("012" < "013" < …).
    for (unsigned m = 0; m < (1u << kSize); ++m) {
      const int n = std::popcount(m);
      if (n >= 3 && n <= 6) l[static_cast<std::size_t>(n)].push_back(static_cast<std::uint16_t>(m));
    }
    for (auto& v : l)
      std::sort(v.begin(), v.end(), [](std::uint16_t a, std::uint16_t b) {
        // Compare the position lists: the lowest differing position decides.
        const std::uint16_t diff = a ^ b;
        // diff & -diff isolates the lowest differing bit, and the mask that holds it sorts first.
        // For {0,1,2} (0b111) against {0,1,3} (0b1011), diff is 0b1100, its lowest bit 0b100 is in
        // the first mask, so the first sorts first.
        return (a & (diff & -diff)) != 0;
      });
    return l;
  }();
  static const std::vector<std::uint16_t> none;
  // Sizes outside 3..6 get the shared empty list, so a loop over them does nothing.
  return k >= 3 && k <= 6 ? lists[static_cast<std::size_t>(k)] : none;
}

LogicSolver::LogicSolver(const Grid& board) : grid_(board) {
  for (int cell = 0; cell < kCells; ++cell) {
    if (grid_[cell] != kEmpty) continue;
    ++empty_;
    // Filled cells keep the zero mask from cand_'s value initialisation. An empty cell whose peers
    // use all nine digits ends with no candidates and is never filled.
    std::uint16_t m = kAllDigits;
    for (std::uint8_t p : Peers(cell))
      if (grid_[p] != kEmpty) m &= static_cast<std::uint16_t>(~Bit(grid_[p]));
    cand_[cell] = m;
  }
}

LogicSolver::LogicSolver(const Grid& board, const Candidates& candidates) : grid_(board), cand_(candidates) {
  for (int cell = 0; cell < kCells; ++cell) {
    // Candidates of filled cells are cleared whatever the given grid holds, so techniques never
    // see them.
    if (grid_[cell] == kEmpty) ++empty_;
    else cand_[cell] = 0;
  }
}

void LogicSolver::place(int cell, int digit) {
  grid_[cell] = static_cast<std::uint8_t>(digit);
  cand_[cell] = 0;
  --empty_;
  // Clearing the digit from the peers at once lets later cells of the same sweep become singles.
  for (std::uint8_t p : Peers(cell)) cand_[p] &= static_cast<std::uint16_t>(~Bit(digit));
}

bool LogicSolver::remove(int cell, std::uint16_t digits) {
  // Returns true only when at least one of the digits was still a candidate, which is what makes a
  // technique report progress.
  if ((cand_[cell] & digits) == 0) return false;
  cand_[cell] &= static_cast<std::uint16_t>(~digits);
  return true;
}

bool LogicSolver::sweepNakedSingles() {
  bool placed = false;
  for (int col = 0; col < kSize; ++col)
    for (int row = 0; row < kSize; ++row) {
      const int cell = CellAt(col, row);
      // Cells with no candidates are skipped; for a cell with one, Lowest gives its digit.
      if (grid_[cell] == kEmpty && Count(cand_[cell]) == 1) {
        place(cell, Lowest(cand_[cell]));
        placed = true;
      }
    }
  return placed;
}

bool LogicSolver::hiddenSingles() {
  bool progress = false;
  // Columns, rows, then boxes.
  for (int base : {kColUnit, kRowUnit, kBoxUnit})
    for (int u = base; u < base + kSize; ++u) {
      const Unit& unit = Units()[static_cast<std::size_t>(u)];
      for (int d = 0; d < kSize; ++d) {
        int where = -1, count = 0;
        for (std::uint8_t cell : unit)
          if (cand_[cell] & Bit(d)) where = cell, ++count;
        // The only place keeps just d. Nothing is placed here, since the next sweep does that, and
        // remove returns false when d was already alone.
        if (count == 1) progress |= remove(where, static_cast<std::uint16_t>(kAllDigits & ~Bit(d)));
      }
    }
  return progress;
}

bool LogicSolver::pointing() {
  bool progress = false;
  for (int box = 0; box < kSize; ++box) {
    const Unit& unit = Units()[static_cast<std::size_t>(kBoxUnit + box)];
    for (int d = 0; d < kSize; ++d) {
      int count = 0, row = -1, col = -1;
      bool oneRow = true, oneCol = true;
      for (std::uint8_t cell : unit) {
        if (!(cand_[cell] & Bit(d))) continue;
        if (count++ == 0) row = RowOf(cell), col = ColOf(cell);
        oneRow &= RowOf(cell) == row;
        oneCol &= ColOf(cell) == col;
      }
      // With a single candidate both flags stay true. That case is a hidden single and is skipped
      // here.
      if (count < 2) continue;
      for (int i = 0; i < kSize; ++i) {
        if (oneRow) {
          const int cell = CellAt(i, row);
          if (BoxOf(cell) != box) progress |= remove(cell, Bit(d));
        }
        if (oneCol) {
          const int cell = CellAt(col, i);
          if (BoxOf(cell) != box) progress |= remove(cell, Bit(d));
        }
      }
    }
  }
  return progress;
}

bool LogicSolver::claiming() {
  bool progress = false;
  for (int u = kRowUnit; u < kBoxUnit; ++u) {
    const Unit& line = Units()[static_cast<std::size_t>(u)];
    for (int d = 0; d < kSize; ++d) {
      int count = 0, box = -1;
      bool oneBox = true;
      for (std::uint8_t cell : line) {
        if (!(cand_[cell] & Bit(d))) continue;
        if (count++ == 0) box = BoxOf(cell);
        oneBox &= BoxOf(cell) == box;
      }
      // A line meets a box in three cells, so at most three candidates can share one box.
      if (count < 2 || count > 3 || !oneBox) continue;
      for (std::uint8_t cell : Units()[static_cast<std::size_t>(kBoxUnit + box)]) {
        const bool onLine = u < kColUnit ? RowOf(cell) == u - kRowUnit : ColOf(cell) == u - kColUnit;
        if (!onLine) progress |= remove(cell, Bit(d));
      }
    }
  }
  return progress;
}

bool LogicSolver::identicalSets() {
  bool progress = false;
  for (const Unit& unit : Units())
    for (std::uint8_t first : unit) {
      const std::uint16_t set = cand_[first];
      const int k = Count(set);
      if (k < 2) continue;
      int same = 0, others = 0;
      for (std::uint8_t cell : unit) {
        if (cand_[cell] == set) ++same;
        else if (Count(cand_[cell]) > 1) ++others;
      }
      // This needs exactly k cells holding the k-digit set, plus at least one other
      // multi-candidate cell. Two cells of {3,7} in a row strip 3 and 7 from every other cell,
      // single-candidate ones included.
      if (same != k || others == 0) continue;
      for (std::uint8_t cell : unit)
        if (cand_[cell] != set) progress |= remove(cell, set);
    }
  return progress;
}

bool LogicSolver::subsets() {
  bool progress = false;
  for (const Unit& unit : Units()) {
    std::uint16_t emptyAt = 0;  // positions 0..8 of the unit's empty cells
    for (int i = 0; i < kSize; ++i)
      if (grid_[unit[static_cast<std::size_t>(i)]] == kEmpty) emptyAt |= Bit(i);
    const int filled = kSize - Count(emptyAt);
    for (int k = 6; k >= 3; --k) {
      if (filled > 7 - k) continue;  // k = 6, 5, 4, 3 with at most 1, 2, 3, 4 filled
      for (std::uint16_t subset : UnitSubsets(k)) {
        if ((subset & emptyAt) != subset) continue;
        std::uint16_t digits = 0;
        for (int i = 0; i < kSize; ++i)
          if (subset & Bit(i)) digits |= cand_[unit[static_cast<std::size_t>(i)]];
        // When k empty cells together have exactly k candidate digits, those digits go nowhere
        // else in the unit. They are removed from the other positions; on filled positions remove
        // finds nothing.
        if (Count(digits) != k) continue;
        for (int i = 0; i < kSize; ++i)
          if (!(subset & Bit(i))) progress |= remove(unit[static_cast<std::size_t>(i)], digits);
      }
    }
  }
  return progress;
}

bool LogicSolver::xWing() {
  bool progress = false;
  for (int byRows = 1; byRows >= 0; --byRows) {
    // Lines are rows (crossing lines columns) first, then the other way.
    auto cellOf = [&](int line, int across) { return byRows ? CellAt(across, line) : CellAt(line, across); };
    for (int d = 0; d < kSize; ++d) {
      std::array<std::uint16_t, kSize> where{};  // per line, the crossing positions holding d
      for (int line = 0; line < kSize; ++line)
        for (int across = 0; across < kSize; ++across)
          if (cand_[cellOf(line, across)] & Bit(d)) where[line] |= Bit(across);
      for (int a = 0; a < kSize; ++a) {
        if (Count(where[a]) != 2) continue;
        for (int b = a + 1; b < kSize; ++b) {
          // Two lines hold d in the same two crossing positions. For example, if rows 1 and 6 hold
          // d only in columns 2 and 7, d is removed from columns 2 and 7 of every other row.
          if (where[b] != where[a]) continue;
          for (int line = 0; line < kSize; ++line) {
            if (line == a || line == b) continue;
            for (int across = 0; across < kSize; ++across)
              if (where[a] & Bit(across)) progress |= remove(cellOf(line, across), Bit(d));
          }
        }
      }
    }
  }
  return progress;
}

bool LogicSolver::apply(Technique t) {
  switch (t) {
    case Technique::NakedSingle: return sweepNakedSingles();
    case Technique::HiddenSingle: return hiddenSingles();
    case Technique::Pointing: return pointing();
    case Technique::Claiming: return claiming();
    case Technique::Subsets: return subsets();
    case Technique::XWing: return xWing();
    case Technique::IdenticalSets: return identicalSets();
  }
  return false;
}

std::optional<Technique> LogicSolver::step(int level) {
  // The sweep always comes first and may place many cells. HiddenSingle is only allowed from level
  // 2, so at levels 0 and 1 only the sweep makes progress.
  if (sweepNakedSingles()) return Technique::NakedSingle;
  for (Technique t : kTried)
    if (LevelOf(t) <= level && apply(t)) return t;
  return std::nullopt;
}

Rating RatePuzzle(const Grid& board, int maxLevel) {
  int level = 0;
  std::array<int, kSize> filledInBox{};
  for (int cell = 0; cell < kCells; ++cell)
    if (board[cell] != kEmpty) ++filledInBox[static_cast<std::size_t>(BoxOf(cell))];
  // These starting rules are the only difference between levels 0 and 1.
  if (std::any_of(filledInBox.begin(), filledInBox.end(), [](int n) { return n < 2; })) level = 3;
  else if (EmptyCount(board) > 40) level = 1;

  LogicSolver solver(board);
  // One solver persists across levels, so each level continues from the candidates the lower ones
  // left. An unsolved rating ends past maxLevel: if maxLevel is 2 and solving is stuck at 2, the
  // result is {false, 3}, and a start of 3 above maxLevel tries nothing.
  while (!solver.solved() && level <= maxLevel && level < kLevels) {
    while (!solver.solved() && solver.step(level)) {
    }
    if (!solver.solved()) ++level;
  }
  return {solver.solved(), level};
}

Hint BoardHint(const Grid& board, const Grid& solution, int level, Rng& rng) {
  Hint hint;
  std::vector<int> cells;
  for (int cell = 0; cell < kCells; ++cell)
    if (board[cell] != kEmpty && board[cell] != solution[cell]) cells.push_back(cell);
  if (!cells.empty()) {
    hint.kind = Hint::WrongEntry;
    hint.cell = cells[static_cast<std::size_t>(rng.below(static_cast<int>(cells.size())))];
    return hint;
  }
  // One round: the cells already down to one candidate, else what the first
  // technique of the level that makes progress leaves with one.
  LogicSolver solver(board);
  auto singles = [&] {
    cells.clear();
    for (int cell = 0; cell < kCells; ++cell)
      if (board[cell] == kEmpty && Count(solver.candidates()[cell]) == 1) cells.push_back(cell);
    return !cells.empty();
  };
  if (!singles()) {
    // Just one technique is applied, once, with no sweep. hint.technique stays NakedSingle when
    // singles existed beforehand, and at levels 0 and 1 no technique is allowed.
    const auto used = [&]() -> std::optional<Technique> {
      for (Technique t : kTried)
        if (LevelOf(t) <= level && solver.apply(t)) return t;
      return std::nullopt;
    }();
    // Progress that still leaves no single-candidate cell gives no hint.
    if (!used || !singles()) return hint;
    hint.technique = *used;
  }
  hint.kind = Hint::Filled;
  hint.cell = cells[static_cast<std::size_t>(rng.below(static_cast<int>(cells.size())))];
  hint.digit = solution[hint.cell];
  return hint;
}

// The empty-count check also rejects a solution that itself has empty cells.
bool IsSolved(const Grid& board, const Grid& solution) { return board == solution && EmptyCount(board) == 0; }

}  // namespace lumadi::sudoku
