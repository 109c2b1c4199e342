#include "SudokuGrid.h"

#include <algorithm>
#include <vector>

#include "Rng.h"

namespace lumadi::sudoku {

namespace {

// The nine cells one digit fills, as a set of 81 bits.
struct CellSet {
  std::uint64_t lo = 0, hi = 0;  // cells 0..63, 64..80
  void add(int cell) { (cell < 64 ? lo : hi) |= std::uint64_t{1} << (cell % 64); }
  bool meets(const CellSet& o) const { return (lo & o.lo) != 0 || (hi & o.hi) != 0; }
};

constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
constexpr int kPlacements = 6 * 6 * 6 * 6 * 6 * 6;

// Placement p: for each band b, the order in which its three boxes use the
// band's rows, and for each stack s, the order in which its boxes use the
// stack's columns; six orders of six, so 46 656 placements.
struct Placement {
  CellSet set;
  std::array<std::uint8_t, kSize> cells{};
};

Placement MakePlacement(const int order[6]) {
  Placement p;
  int n = 0;
  for (int band = 0; band < 3; ++band)
    for (int stack = 0; stack < 3; ++stack) {
      const int row = band * 3 + kOrders[order[band]][stack];
      const int col = stack * 3 + kOrders[order[3 + stack]][band];
      p.set.add(CellAt(col, row));
      p.cells[n++] = static_cast<std::uint8_t>(CellAt(col, row));
    }
  return p;
}

const std::vector<Placement>& AllPlacements() {
  static const std::vector<Placement> all = [] {
    std::vector<Placement> v;
    v.reserve(kPlacements);
    for (int code = 0; code < kPlacements; ++code) {
      int order[6];
      for (int i = 0, c = code; i < 6; ++i, c /= 6) order[i] = c % 6;
      v.push_back(MakePlacement(order));
    }
    return v;
  }();
  return all;
}

// One attempt; false at a dead end (the list ran empty).
bool TryCompleteGrid(Rng& rng, Grid& g) {
  g = EmptyGrid();
  int order[6];
  for (int& o : order) o = rng.below(6);
  const Placement first = MakePlacement(order);
  std::vector<const Placement*> list;
  for (const Placement& p : AllPlacements())
    if (!p.set.meets(first.set)) list.push_back(&p);
  for (std::uint8_t cell : first.cells) g[cell] = 0;
  for (std::uint8_t digit = 1; digit < kSize; ++digit) {
    if (list.empty()) return false;
    const Placement chosen = *list[static_cast<std::size_t>(rng.below(static_cast<int>(list.size())))];
    std::erase_if(list, [&](const Placement* p) { return p->set.meets(chosen.set); });
    for (std::uint8_t cell : chosen.cells) g[cell] = digit;
  }
  return true;
}

}  // namespace

Grid EmptyGrid() {
  Grid g;
  g.fill(kEmpty);
  return g;
}

int EmptyCount(const Grid& g) { return static_cast<int>(std::count(g.begin(), g.end(), kEmpty)); }

bool IsConsistent(const Grid& g) {
  for (const Unit& unit : Units()) {
    unsigned seen = 0;
    for (std::uint8_t cell : unit) {
      const std::uint8_t d = g[cell];
      if (d == kEmpty) continue;
      if (d >= kSize || (seen & (1u << d)) != 0) return false;
      seen |= 1u << d;
    }
  }
  return true;
}

bool IsCompleteGrid(const Grid& g) { return EmptyCount(g) == 0 && IsConsistent(g); }

bool ParseGrid(std::string_view text, Grid& out) {
  out = EmptyGrid();
  if (text.size() != kCells) return false;
  Grid g = EmptyGrid();
  for (int i = 0; i < kCells; ++i) {
    const char c = text[static_cast<std::size_t>(i)];
    if (c >= '1' && c <= '9') g[i] = static_cast<std::uint8_t>(c - '1');
    else if (c != '.' && c != '0') return false;
  }
  out = g;
  return true;
}

const std::array<Unit, 27>& Units() {
  static const std::array<Unit, 27> units = [] {
    std::array<Unit, 27> u{};
    for (int i = 0; i < kSize; ++i)
      for (int j = 0; j < kSize; ++j) {
        u[i][j] = static_cast<std::uint8_t>(CellAt(j, i));
        u[9 + i][j] = static_cast<std::uint8_t>(CellAt(i, j));
        u[18 + i][j] = static_cast<std::uint8_t>(CellAt(i % 3 * 3 + j % 3, i / 3 * 3 + j / 3));
      }
    return u;
  }();
  return units;
}

const std::array<std::uint8_t, 20>& Peers(int cell) {
  static const auto peers = [] {
    std::array<std::array<std::uint8_t, 20>, kCells> p{};
    for (int c = 0; c < kCells; ++c) {
      int n = 0;
      for (int o = 0; o < kCells; ++o)
        if (o != c && (RowOf(o) == RowOf(c) || ColOf(o) == ColOf(c) || BoxOf(o) == BoxOf(c)))
          p[c][n++] = static_cast<std::uint8_t>(o);
    }
    return p;
  }();
  return peers[static_cast<std::size_t>(cell)];
}

Grid CompleteGrid(Rng& rng) {
  // A dead end is rare (well under one attempt in ten); the bound only keeps
  // the loop finite, and past it a shifted pattern grid is still a valid one.
  constexpr int kAttempts = 1000;
  Grid g;
  for (int attempt = 0; attempt < kAttempts; ++attempt)
    if (TryCompleteGrid(rng, g)) return g;
  for (int cell = 0; cell < kCells; ++cell)
    g[cell] = static_cast<std::uint8_t>((RowOf(cell) * 3 + RowOf(cell) / 3 + ColOf(cell)) % kSize);
  return g;
}

}  // namespace lumadi::sudoku
