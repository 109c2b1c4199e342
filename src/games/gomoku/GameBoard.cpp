/*
 * Values every cell of a five-in-a-row board, for each side and each of four directions, by the
 * patterns in that side's five-cell windows, and uses those values to pick the computer's move.
 * Each placed stone rebuilds the values of the four lines through it. A cell's level is its
 * highest value over the directions, and a level of kFive means a stone there makes five.
 * ThreatSearcher copies the cells and values and keeps a ranked candidate list for each side. It
 * looks for wins by forcing moves, for itself and then for the opponent, before falling back to
 * the best-scored cell.
 */
#include "GameBoard.h"

#include <algorithm>

#include "SearchControl.h"

namespace lumadi::gomoku {

namespace {

// Horizontal, down-right diagonal, vertical and down-left diagonal; stepping back along one
// reaches the line's first cell.
constexpr int kDx[kDirections] = {1, 1, 0, -1};
constexpr int kDy[kDirections] = {0, 1, 1, 1};

// Playing cells run from 1 to kSize in both coordinates.
bool OnBoard(int x, int y) { return x >= 1 && x <= kSize && y >= 1 && y <= kSize; }

// The open windows, as the stones stand in them, and the values the five
// positions get.
struct OpenWindow {
  const char* stones;
  std::array<std::uint8_t, 5> values;
};
// One arrangement of own stones in a five-cell window with no opponent stone, X for a stone and _
// for empty; the values apply to the five positions in order.
constexpr OpenWindow kOpenWindows[] = {
    {"X____", {4, 4, 3, 2, 2}},      {"_X___", {4, 4, 4, 3, 2}},      {"__X__", {3, 4, 4, 4, 3}},
    {"___X_", {2, 3, 4, 4, 4}},      {"____X", {2, 2, 3, 4, 4}},      {"_XX__", {8, 8, 8, 8, 7}},
    {"_X_X_", {7, 8, 8, 8, 7}},      {"XX___", {8, 8, 8, 7, 6}},      {"X_X__", {8, 8, 8, 7, 6}},
    {"X__X_", {7, 7, 7, 7, 6}},      {"X___X", {6, 6, 6, 6, 6}},      {"__XX_", {7, 8, 8, 8, 8}},
    {"___XX", {6, 7, 8, 8, 8}},      {"__X_X", {6, 7, 8, 8, 8}},      {"_X__X", {6, 7, 7, 7, 7}},
    {"_XXX_", {10, 10, 10, 10, 10}}, {"X_XX_", {10, 10, 10, 10, 9}}, {"X_X_X", {9, 9, 9, 9, 9}},
    {"XX_X_", {10, 10, 10, 10, 9}},  {"XX__X", {9, 9, 9, 9, 9}},      {"XXX__", {10, 10, 10, 10, 9}},
    {"_XX_X", {9, 10, 10, 10, 10}},  {"_X_XX", {9, 10, 10, 10, 10}},  {"X__XX", {9, 9, 9, 9, 9}},
    {"__XXX", {9, 10, 10, 10, 10}},
};

// Each arrangement becomes a 5-bit mask, with bit k set for a stone at position k, and its values
// are stored there; "_XX__" goes to mask 6. Masks not listed, 0 and 31 among them, stay all zero.
constexpr std::array<std::array<std::uint8_t, 5>, 32> MakeOpenTable() {
  std::array<std::array<std::uint8_t, 5>, 32> table{};
  for (const OpenWindow& w : kOpenWindows) {
    unsigned mask = 0;
    for (int k = 0; k < 5; ++k)
      if (w.stones[k] == 'X') mask |= 1u << k;
    table[mask] = w.values;
  }
  return table;
}
constexpr auto kOpenTable = MakeOpenTable();

// The values one window of a line gives its five positions for `own`; false
// when the window gives none.
bool WindowValues(const std::uint8_t* line, int n, int start, std::uint8_t own, std::array<std::uint8_t, 5>& out) {
  const std::uint8_t opp = Other(own);
  unsigned mask = 0;
  int count = 0;
  for (int k = 0; k < 5; ++k) {
    const std::uint8_t s = line[start + k];
    // One opponent stone voids the whole window.
    if (s == opp) return false;
    if (s == own) mask |= 1u << k, ++count;
  }
  // An empty window gives nothing, and a full one is already five.
  if (count == 0 || count == 5) return false;
  // Positions past the line read as kOutside, like the board's edge.
  auto at = [&](int i) { return i < 0 || i >= n ? kOutside : line[i]; };
  const std::uint8_t before = at(start - 1), after = at(start + 5), after2 = at(start + 6);
  // Four stones: the empty position completes five, and all five positions get kFive.
  if (count == 4) {
    out.fill(kFive);
  } else if (count == 3) {
    // Open when the cells just before and just after are both empty, or when the window's first
    // cell and the cell just after it are empty while the cell before and the second cell after
    // are not.
    const bool open = (before == kEmpty && after == kEmpty) ||
                      (before != kEmpty && after2 != kEmpty && line[start] == kEmpty && after == kEmpty);
    // An open "_XXX_" gives 10 at every position; a three that is not open gives 9 everywhere.
    if (open) out = kOpenTable[mask];
    else out.fill(9);
  } else {
    // One or two stones with the edge or an opponent right next to either end are flattened to 1
    // for one stone or 5 for two.
    const bool blocked = before == kOutside || before == opp || after == kOutside || after == opp;
    if (blocked) out.fill(count == 1 ? 1 : 5);
    else out = kOpenTable[mask];
  }
  return true;
}

}  // namespace

// The mask is cut to five bits, so it always falls inside the table.
const std::array<std::uint8_t, 5>& OpenWindowValues(unsigned stoneMask) { return kOpenTable[stoneMask & 31u]; }

// Level takes the highest of the four directions; Sum adds them and orders equal levels in the
// candidate lists.
int PatternValues::Level(std::uint8_t side, int x, int y) const {
  int level = 0;
  for (int d = 0; d < kDirections; ++d) level = std::max(level, At(side, x, y, d));
  return level;
}

int PatternValues::Sum(std::uint8_t side, int x, int y) const {
  int sum = 0;
  for (int d = 0; d < kDirections; ++d) sum += At(side, x, y, d);
  return sum;
}

// For each direction it walks back to the line's first cell, copies the line, and gives every
// position the maximum value any window covering it gives, for both sides. A line shorter than
// five, as on a diagonal near a corner, gets all zeros. Empty cells whose value changed go into
// changed, once each, when it is given.
void UpdateLines(const Cells& cells, PatternValues& values, Cell cell, ChangedCells* changed) {
  for (int d = 0; d < kDirections; ++d) {
    int x = cell.x, y = cell.y;
    while (OnBoard(x - kDx[d], y - kDy[d])) x -= kDx[d], y -= kDy[d];
    Cell at[kSize];
    std::uint8_t line[kSize];
    int n = 0;
    for (; OnBoard(x, y); x += kDx[d], y += kDy[d], ++n) {
      at[n] = {x, y};
      line[n] = cells[x][y];
    }
    // Zeroed, so a position that no valid window covers ends at 0.
    std::uint8_t fresh[2][kSize] = {};
    for (std::uint8_t side : {kBlack, kWhite}) {
      std::uint8_t* v = fresh[side - kBlack];
      std::array<std::uint8_t, 5> w{};
      for (int start = 0; start + 5 <= n; ++start)
        if (WindowValues(line, n, start, side, w))
          for (int k = 0; k < 5; ++k) v[start + k] = std::max(v[start + k], w[k]);
    }
    for (int i = 0; i < n; ++i) {
      bool differs = false;
      for (std::uint8_t side : {kBlack, kWhite}) {
        const int v = fresh[side - kBlack][i];
        if (values.At(side, at[i].x, at[i].y, d) != v) {
          values.Set(side, at[i].x, at[i].y, d, v);
          differs = true;
        }
      }
      // Only empty cells are reported, since only they can be candidates.
      if (!differs || !changed || line[i] != kEmpty) continue;
      auto* end = changed->cells.begin() + changed->count;
      // The search keeps each cell once across the four directions.
      if (std::find(changed->cells.begin(), end, at[i]) == end) changed->cells[changed->count++] = at[i];
    }
  }
}

const char* OutcomeText(Outcome outcome) {
  switch (outcome) {
    case Outcome::BlackWins: return "黑方胜";
    case Outcome::WhiteWins: return "白方胜";
    case Outcome::Draw: return "和棋";
    case Outcome::None: break;
  }
  return "";
}

TGameBoard::TGameBoard() { Clear(); }

// Cells outside 1..kSize hold kOutside, which At also returns past the array.
void TGameBoard::Clear() {
  for (int x = 0; x < kSpan; ++x)
    for (int y = 0; y < kSpan; ++y) cells_[x][y] = OnBoard(x, y) ? kEmpty : kOutside;
  values_ = {};
  outcome_ = Outcome::None;
  stones_ = 0;
}

std::uint8_t TGameBoard::At(int x, int y) const {
  return x >= 0 && x < kSpan && y >= 0 && y < kSpan ? cells_[x][y] : kOutside;
}

bool TGameBoard::HasValue(int x, int y) const {
  return values_.Level(kBlack, x, y) > 0 || values_.Level(kWhite, x, y) > 0;
}

// kEmpty takes a stone back. A stone is refused on an occupied cell or for a side other than black
// or white.
bool TGameBoard::PlaceStone(Cell cell, std::uint8_t side) {
  if (!OnBoard(cell.x, cell.y)) return false;
  std::uint8_t& here = cells_[cell.x][cell.y];
  if (side == kEmpty) {
    // Taking back: the position before the move had no five.
    if (here != kEmpty) --stones_;
    here = kEmpty;
    outcome_ = Outcome::None;
  } else {
    if (here != kEmpty || (side != kBlack && side != kWhite)) return false;
    // The win is read from the values before the stone lands: a kFive level at the cell means this
    // stone completes five. A full board with no win is a draw.
    if (values_.Level(side, cell.x, cell.y) == kFive)
      outcome_ = side == kBlack ? Outcome::BlackWins : Outcome::WhiteWins;
    here = side;
    ++stones_;
    if (outcome_ == Outcome::None && stones_ == kSize * kSize) outcome_ = Outcome::Draw;
  }
  // Rebuilding the four lines through the cell keeps the values ready for the next move's win
  // check.
  UpdateLines(cells_, values_, cell);
  return true;
}

// ---------------------------------------------------------------------------
// The computer player.

namespace {

// A cell with its level and sum for one side; level 0 marks an unused slot.
struct Candidate {
  Cell cell;
  int level = 0;
  int sum = 0;
};
using CandidateList = std::array<Candidate, kListSize>;

// What one search node owns: the pattern values and both sides' lists.
struct Node {
  PatternValues values;
  CandidateList lists[2];
  // Lists are indexed by side minus kBlack.
  CandidateList& list(std::uint8_t side) { return lists[side - kBlack]; }
  int best(std::uint8_t side) const { return lists[side - kBlack][0].level; }
};

// The entry at `at` and those after it move down one place, and the last entry falls off, so a
// list holds at most kListSize entries.
void InsertAt(CandidateList& list, int at, const Candidate& c) {
  for (int i = kListSize - 1; i > at; --i) list[i] = list[i - 1];
  list[at] = c;
}

// The scan's order: before the first entry whose level is not higher, so
// among equal levels the later-scanned cell comes first.
void EnterScanned(CandidateList& list, const Candidate& c) {
  // A level not above the last entry's cannot enter, so level-0 cells never do.
  if (c.level <= list[kListSize - 1].level) return;
  int at = 0;
  while (list[at].level > c.level) ++at;
  InsertAt(list, at, c);
}

// Slots of level 0 are skipped, so a cell missing from the list changes nothing; a found entry is
// removed and the rest move up.
void Remove(CandidateList& list, Cell cell) {
  for (int i = 0; i < kListSize; ++i) {
    if (list[i].level == 0 || !(list[i].cell == cell)) continue;
    for (int j = i; j + 1 < kListSize; ++j) list[j] = list[j + 1];
    list[kListSize - 1] = {};
    return;
  }
}

// A cell whose values changed takes its new place; equal levels are ordered
// by sum, higher first.
void Rerank(CandidateList& list, const Candidate& c) {
  // Removing first keeps a cell from appearing twice, and a cell that falls to level 0 just leaves
  // the list.
  Remove(list, c.cell);
  if (c.level <= list[kListSize - 1].level) return;
  // The last entry's level is below c's here, so the walk stops inside the list.
  int at = 0;
  while (list[at].level > c.level || (list[at].level == c.level && list[at].sum > c.sum)) ++at;
  InsertAt(list, at, c);
}

}  // namespace

// The forcing-move search on one board: each node works on its own copy of
// the values and the lists; stones it places are taken off before it returns.
class ThreatSearcher {
 public:
  // The cells are copied, so trial stones never touch the TGameBoard.
  ThreatSearcher(const TGameBoard& board, SearchControl& control) : cells_(board.cells_), control_(control) {}

  std::optional<Cell> ChooseMove(std::uint8_t me, const PatternValues& values);

 private:
  // Both sides' weights at the cell are added, so a cell worth playing for attack and for defence
  // scores high.
  int Score(const Node& n, Cell c, std::uint8_t me) const {
    int score = 0;
    for (int d = 0; d < kDirections; ++d)
      score += kWeights[n.values.At(me, c.x, c.y, d)] + kWeights[n.values.At(Other(me), c.x, c.y, d)];
    return score;
  }
  Candidate Entry(const Node& n, Cell c, std::uint8_t side) const {
    return {c, n.values.Level(side, c.x, c.y), n.values.Sum(side, c.x, c.y)};
  }
  // Plays `side` at `cell` on the board and in the node's values and lists.
  void Play(Node& n, Cell cell, std::uint8_t side, bool forgetMoverThreats);
  bool Tick();
  // Whether attacker `a` wins by forcing moves with `toMove` to move, after
  // the other side of `toMove` has played `first` (when given). At the top,
  // `win` receives the attacker's first winning move.
  bool ThreatSearch(std::uint8_t a, std::uint8_t toMove, const Cell* first, int threshold, int depth,
                    const Node& parent, Cell* win = nullptr);
  bool AttackerMoves(std::uint8_t a, const Node& n, int threshold, int depth, Cell* win);
  bool DefenderMoves(std::uint8_t a, const Node& n, int threshold, int depth);
  bool QuietMoveWins(Cell p, std::uint8_t me, const Node& root);
  // One search asked from the top gets a fresh share of the nodes.
  bool RootSearch(std::uint8_t a, std::uint8_t toMove, const Cell* first, const Node& n, Cell* win = nullptr) {
    // Each top-level search gets kNodesPerSearch nodes and threshold 7, while moveLeft_ caps every
    // search of one ChooseMove together.
    rootLeft_ = TGameBoard::kNodesPerSearch;
    return ThreatSearch(a, toMove, first, 7, kSearchDepth, n, win);
  }

  Cells cells_;
  SearchControl& control_;
  std::uint64_t rootLeft_ = 0;
  std::uint64_t moveLeft_ = TGameBoard::kNodesPerMove;
};

// Counts one node against both budgets; false once either is spent or control_.node() returns
// true.
bool ThreatSearcher::Tick() {
  if (rootLeft_ == 0 || moveLeft_ == 0 || control_.node()) return false;
  --rootLeft_;
  --moveLeft_;
  return true;
}

// With forgetMoverThreats the mover's own list is emptied, so only cells whose values changed can
// come back into it. The played cell leaves both lists, and each changed empty cell is reranked
// for both sides.
void ThreatSearcher::Play(Node& n, Cell cell, std::uint8_t side, bool forgetMoverThreats) {
  cells_[cell.x][cell.y] = side;
  ChangedCells changed;
  UpdateLines(cells_, n.values, cell, &changed);
  if (forgetMoverThreats) n.list(side) = {};
  for (std::uint8_t s : {kBlack, kWhite}) Remove(n.list(s), cell);
  for (int i = 0; i < changed.count; ++i)
    for (std::uint8_t s : {kBlack, kWhite}) Rerank(n.list(s), Entry(n, changed.cells[i], s));
}

// Both the depth and the node budget end the search with no. When given, first is played for the
// side not to move on a copy of the parent node and taken off cells_ before returning; an occupied
// first is a no.
bool ThreatSearcher::ThreatSearch(std::uint8_t a, std::uint8_t toMove, const Cell* first, int threshold, int depth,
                                  const Node& parent, Cell* win) {
  if (depth <= 0 || !Tick()) return false;
  if (!first) return toMove == a ? AttackerMoves(a, parent, threshold, depth, win) : DefenderMoves(a, parent, threshold, depth);
  if (cells_[first->x][first->y] != kEmpty) return false;
  Node n = parent;
  Play(n, *first, Other(toMove), true);
  const bool yes = toMove == a ? AttackerMoves(a, n, threshold, depth, win) : DefenderMoves(a, n, threshold, depth);
  cells_[first->x][first->y] = kEmpty;
  return yes;
}

// The attacker's options, in order: make five; block the defender's five; take a level-10 cell;
// try each of its level-9 cells at threshold 9. Only below threshold 9 does it go on: block the
// defender's level-10 cells, give up if a defender level-9 cell wins for the defender, then try
// its own cells of level 7 and 8.
bool ThreatSearcher::AttackerMoves(std::uint8_t a, const Node& n, int threshold, int depth, Cell* win) {
  const std::uint8_t d = Other(a);
  const CandidateList& mine = n.lists[a - kBlack];
  const CandidateList& theirs = n.lists[d - kBlack];
  auto tryMove = [&](std::uint8_t attacker, std::uint8_t toMove, Cell c, int level) {
    if (!ThreatSearch(attacker, toMove, &c, level, depth - 1, n)) return false;
    if (win) *win = c;
    return true;
  };
  if (mine[0].level == kFive) {
    if (win) *win = mine[0].cell;
    return true;
  }
  // A defender five must be blocked; that block is the only move tried, and the current threshold
  // is kept.
  if (theirs[0].level == kFive) return tryMove(a, d, theirs[0].cell, threshold);
  if (mine[0].level == 10) {
    if (win) *win = mine[0].cell;
    return true;
  }
  if (mine[0].level == 9)
    for (const Candidate& e : mine) {
      if (e.level < 9) break;
      if (tryMove(a, d, e.cell, 9)) return true;
    }
  if (threshold >= 9) return false;
  if (theirs[0].level == 10)
    for (const Candidate& e : theirs) {
      // Only defender cells of level 9 or more are tried as blocks; a lower entry ends the search
      // with no.
      if (e.level < 9) return false;
      if (tryMove(a, d, e.cell, threshold)) return true;
    }
  if (theirs[0].level == 9)
    for (const Candidate& e : theirs) {
      if (e.level != 9) break;
      Cell c = e.cell;
      // Here the defender plays the level-9 cell and is searched as the attacker; if it wins, the
      // attacker's line fails.
      if (ThreatSearch(d, a, &c, 9, depth - 1, n)) return false;
    }
  if (mine[0].level < 7) return false;
  for (const Candidate& e : mine) {
    if (e.level <= 6) break;
    if (tryMove(a, d, e.cell, 7)) return true;
  }
  return false;
}

// A defender five makes the attack fail, and an attacker five must be blocked before the attack
// goes on. Against the attacker's level-10 cells, when the defender has none, every block of level
// 9 or more must still lose for the defender. The result is yes only when a lower-level entry is
// reached after all those blocks.
bool ThreatSearcher::DefenderMoves(std::uint8_t a, const Node& n, int threshold, int depth) {
  const std::uint8_t d = Other(a);
  const CandidateList& attacks = n.lists[a - kBlack];
  if (n.best(d) == kFive) return false;
  if (attacks[0].level == kFive) {
    Cell c = attacks[0].cell;
    return ThreatSearch(a, a, &c, threshold, depth - 1, n);
  }
  if (n.best(d) != 10 && attacks[0].level == 10) {
    for (const Candidate& e : attacks) {
      if (e.level < 9) return true;
      Cell c = e.cell;
      if (!ThreatSearch(a, a, &c, threshold, depth - 1, n)) return false;
    }
  }
  return false;
}

// Plays p for me without forcing, then asks whether any of my cells of level 7 or more now starts
// a forcing win; each of those searches gets a fresh node share. The stone is lifted before
// returning.
bool ThreatSearcher::QuietMoveWins(Cell p, std::uint8_t me, const Node& root) {
  Node n = root;
  Play(n, p, me, false);
  bool yes = false;
  for (const Candidate& e : n.list(me)) {
    if (e.level < 7) break;
    if (RootSearch(me, me, &e.cell, n)) {
      yes = true;
      break;
    }
  }
  cells_[p.x][p.y] = kEmpty;
  return yes;
}

// Scans the empty cells x then y, building both sides' lists and the best Score among cells that
// have any value for either side.
std::optional<Cell> ThreatSearcher::ChooseMove(std::uint8_t me, const PatternValues& values) {
  const std::uint8_t opp = Other(me);
  Node root;
  root.values = values;
  std::optional<Cell> best, firstEmpty;
  int bestScore = -6'000'000;
  for (int x = 1; x <= kSize; ++x)
    for (int y = 1; y <= kSize; ++y) {
      if (cells_[x][y] != kEmpty) continue;
      const Cell c{x, y};
      if (!firstEmpty) firstEmpty = c;
      const Candidate mine = Entry(root, c, me), theirs = Entry(root, c, opp);
      if (mine.level == 0 && theirs.level == 0) continue;
      if (const int score = Score(root, c, me); score > bestScore) bestScore = score, best = c;
      EnterScanned(root.list(me), mine);
      EnterScanned(root.list(opp), theirs);
    }
  // No pattern anywhere (an empty board): the first empty cell.
  if (!best) return firstEmpty;

  Cell win;
  // First choice: a forcing win for me, returning its first move.
  if (RootSearch(me, me, nullptr, root, &win)) return win;
  // Next, block the opponent's five.
  if (root.best(opp) == kFive) return root.list(opp)[0].cell;
  // With no forcing win for the opponent, my cells of level 3 to 6 are tried as quiet moves that
  // lead to a forcing win; cells of level 7 and above were covered by the search just made.
  if (!RootSearch(opp, opp, nullptr, root)) {
    int kept = 0;
    Cell keptCell;
    for (const Candidate& e : root.list(me)) {
      if (e.level >= 7) continue;
      if (e.level < 3) break;
      const int score = Score(root, e.cell, me);
      // kept starts at 0, so any positive score can win a place, and a later equal score replaces
      // an earlier one.
      if (score >= kept && QuietMoveWins(e.cell, me, root)) kept = score, keptCell = e.cell;
    }
    return kept > 0 ? keptCell : *best;
  }
  // The opponent wins by force: take the first opponent candidate where, with my stone there, the
  // opponent no longer wins; failing that, its top cell.
  for (const Candidate& e : root.list(opp)) {
    if (e.level == 0) break;
    if (!RootSearch(opp, opp, &e.cell, root)) return e.cell;
  }
  return root.list(opp)[0].cell;
}

// Each call builds a new searcher, so both node budgets start full.
std::optional<Cell> TGameBoard::ChooseMove(std::uint8_t me, SearchControl& control) const {
  ThreatSearcher searcher(*this, control);
  return searcher.ChooseMove(me, values_);
}

}  // namespace lumadi::gomoku
