/*
 * Holds the rules of the link-the-pairs game without any drawing: LinkBoard keeps the tiles in a
 * grid inside an empty ring, deals, shuffles, finds joins of up to three straight legs and slides
 * tiles after a removal, while LinkGame runs one game over it. A removal takes two calls in order:
 * ClickCell or RemoveAPair empties the two cells and returns the link to show, then FinishRemoval
 * slides, counts and reports what follows.
 */
#include "LinkGame.h"

#include <algorithm>

#include "Rng.h"

namespace lumadi::link {

namespace {

// Every grid splits into an even count per kind (84 = 21 × 4, 104 = 26 × 4, 126 = 21 × 6), so the
// cyclic deal leaves each kind in pairs.
constexpr BoardSize kSizes[] = {
    {1, 12, 7, 21, 80, 100},
    {2, 13, 8, 26, 60, 80},
    {3, 14, 9, 21, 40, 60},
};

constexpr const char* kPatternNames[kStages] = {"不变化", "从上到下", "从下到上", "上下分离", "左右分离",
                                                 "从右到左", "从左到右", "上下集中", "左右集中"};

}  // namespace

// An out-of-range code clamps, so 0 gives the 12 × 7 board and 7 the 14 × 9 one.
const BoardSize& SizeOf(int code) { return kSizes[std::clamp(code, 1, 3) - 1]; }

std::string StageLabel(int stage) {
  stage = std::clamp(stage, 1, kStages);
  return "第" + std::to_string(stage) + "关：" + kPatternNames[stage - 1];
}

int LinkBoard::Tiles() const {
  return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](int k) { return k != 0; }));
}

void LinkBoard::DealTiles(int kinds, Rng& rng) {
  std::fill(cells_.begin(), cells_.end(), 0);
  int next = 0;
  for (int x = 1; x <= w_; ++x)
    for (int y = 1; y <= h_; ++y) Set({x, y}, next++ % kinds + 1);
  for (int x = 1; x <= w_; ++x)
    for (int y = 1; y <= h_; ++y) {
      // Swaps keep each kind's count, so the pairs survive the mixing.
      const Cell other{rng.between(1, w_), rng.between(1, h_)};
      const int k = At({x, y});
      Set({x, y}, At(other));
      Set(other, k);
    }
}

void LinkBoard::ShuffleTiles(Rng& rng) {
  for (int x = 1; x <= w_; ++x)
    for (int y = 1; y <= h_; ++y) {
      // Empty cells on either side are skipped, so the holes keep their places.
      if (At({x, y}) == 0) continue;
      const Cell other{rng.between(1, w_), rng.between(1, h_)};
      if (At(other) == 0) continue;
      const int k = At({x, y});
      Set({x, y}, At(other));
      Set(other, k);
    }
}

// A straight leg in one row or column: every cell strictly between the ends
// empty, and the ends as asked.
bool LinkBoard::Clear(Cell from, Cell to, Ends ends) const {
  const bool fromEmpty = At(from) == 0, toEmpty = At(to) == 0;
  if (ends == Ends::BothEmpty && !(fromEmpty && toEmpty)) return false;
  if (ends == Ends::OneEmpty && !(fromEmpty || toEmpty)) return false;
  // Callers pass cells in one row or column; dx and dy are the signs of the step, one of them 0.
  const int dx = (to.x > from.x) - (to.x < from.x), dy = (to.y > from.y) - (to.y < from.y);
  for (Cell c{from.x + dx, from.y + dy}; !(c == to); c.x += dx, c.y += dy)
    if (At(c) != 0) return false;
  return true;
}

std::optional<Link> LinkBoard::CanLink(Cell a, Cell b) const {
  if (a == b || At(a) != At(b) || At(a) == 0) return std::nullopt;
  if ((a.x == b.x || a.y == b.y) && Clear(a, b, Ends::Any)) return Link{1, {}};
  for (Cell corner : {Cell{b.x, a.y}, Cell{a.x, b.y}})
    if (At(corner) == 0 && Clear(a, corner, Ends::OneEmpty) && Clear(corner, b, Ends::OneEmpty))
      return Link{2, {corner}};
  // A corner landing on a or b fails, since a leg there has no empty end, so those columns and
  // rows are passed over. Ring columns 0 and W+1 and rows 0 and H+1 read empty, which lets a path
  // run round the outside.
  auto twoCorners = [&](Cell c1, Cell c2) -> std::optional<Link> {
    if (Clear(a, c1, Ends::OneEmpty) && Clear(c1, c2, Ends::BothEmpty) && Clear(c2, b, Ends::OneEmpty))
      return Link{3, {c1, c2}};
    return std::nullopt;
  };
  // Through a column, from b's outward both ways; then through a row, from a's.
  for (int step : {-1, 1})
    for (int n = b.x; n >= 0 && n <= w_ + 1; n += step)
      if (auto l = twoCorners({n, a.y}, {n, b.y})) return l;
  for (int step : {-1, 1})
    for (int n = a.y; n >= 0 && n <= h_ + 1; n += step)
      if (auto l = twoCorners({a.x, n}, {b.x, n})) return l;
  return std::nullopt;
}

// The inner scan also meets a itself, which CanLink refuses; the cost grows with the square of the
// cell count.
std::optional<std::pair<Cell, Cell>> LinkBoard::FindPair() const {
  for (int x1 = 1; x1 <= w_; ++x1)
    for (int y1 = 1; y1 <= h_; ++y1) {
      const Cell a{x1, y1};
      if (At(a) == 0) continue;
      for (int x2 = 1; x2 <= w_; ++x2)
        for (int y2 = 1; y2 <= h_; ++y2)
          if (At({x2, y2}) == At(a) && CanLink(a, {x2, y2})) return std::pair{a, Cell{x2, y2}};
    }
  return std::nullopt;
}

// If c is empty it takes the tile of p, or else whatever q holds.
void LinkBoard::Close(Cell c, Cell p, std::optional<Cell> q) {
  // A source in the ring or off the grid reads 0, so nothing moves at the edges.
  if (At(c) != 0) return;
  const Cell from = At(p) != 0 || !q ? p : *q;
  if (At(from) == 0) return;
  Set(c, At(from));
  Set(from, 0);
}

void LinkBoard::ApplyPattern(int stage) {
  // Halves round down: a 12 × 7 board splits at column 6 and row 3.
  const int hw = w_ / 2, hh = h_ / 2;
  auto columns = [&](auto rule) {
    for (int x = 1; x <= w_; ++x) rule(x);
  };
  auto rows = [&](auto rule) {
    for (int y = 1; y <= h_; ++y) rule(y);
  };
  auto opt = [](bool has, Cell c) { return has ? std::optional<Cell>(c) : std::nullopt; };
  switch (stage) {
    // Each gap pulls the tile one above, or two above when that one is empty too, so tiles fall
    // toward the bottom; case 3 is the mirror.
    case 2:
      columns([&](int x) {
        for (int y = h_; y >= 1; --y) Close({x, y}, {x, y - 1}, Cell{x, y - 2});
      });
      break;
    case 3:
      columns([&](int x) {
        for (int y = 1; y <= h_; ++y) Close({x, y}, {x, y + 1}, Cell{x, y + 2});
      });
      break;
    // The two-away source is dropped next to row hh, so each half pulls at most from row hh and
    // never across it.
    case 4:
      columns([&](int x) {
        for (int y = 1; y <= hh - 1; ++y) Close({x, y}, {x, y + 1}, opt(y != hh - 1, {x, y + 2}));
        for (int y = h_; y >= hh + 1; --y) Close({x, y}, {x, y - 1}, opt(y != hh + 1, {x, y - 2}));
      });
      break;
    case 5:
      rows([&](int y) {
        for (int x = 1; x <= hw - 1; ++x) Close({x, y}, {x + 1, y}, opt(x != hw - 1, {x + 2, y}));
        for (int x = w_; x >= hw + 1; --x) Close({x, y}, {x - 1, y}, opt(x != hw + 1, {x - 2, y}));
      });
      break;
    case 6:
      rows([&](int y) {
        for (int x = 1; x <= w_; ++x) Close({x, y}, {x + 1, y}, Cell{x + 2, y});
      });
      break;
    case 7:
      rows([&](int y) {
        for (int x = w_; x >= 2; --x) Close({x, y}, {x - 1, y}, Cell{x - 2, y});
      });
      break;
    // Both halves pull away from row hh, so tiles gather toward the middle; case 9 does the same
    // with columns.
    case 8:
      columns([&](int x) {
        for (int y = hh; y >= 1; --y) Close({x, y}, {x, y - 1}, Cell{x, y - 2});
        for (int y = hh; y <= h_; ++y) Close({x, y}, {x, y + 1}, Cell{x, y + 2});
      });
      break;
    case 9:
      rows([&](int y) {
        for (int x = hw; x >= 1; --x) Close({x, y}, {x - 1, y}, opt(x != 1, {x - 2, y}));
        for (int x = hw; x <= w_ - 1; ++x) Close({x, y}, {x + 1, y}, opt(x != w_ - 1, {x + 2, y}));
      });
      break;
    default: break;  // stage 1: nothing moves
  }
}

// ---------------------------------------------------------------------------

void LinkGame::StartRun(int sizeCode, Rng& rng) {
  // Kept as SizeOf's code so Size() agrees with the board for any input.
  sizeCode_ = SizeOf(sizeCode).code;
  const BoardSize& s = Size();
  board_ = LinkBoard(s.width, s.height);
  stage_ = 1;
  score_ = 0;
  gauge_ = kGaugeFull;
  live_ = started_ = true;
  paused_ = false;
  selected_.reset();
  board_.DealTiles(s.kinds, rng);
  tiles_ = s.width * s.height;
}

LinkGame::Click LinkGame::ClickCell(Cell c) {
  Click click{std::nullopt, c, c};
  // Before a run, after the gauge runs out, off the grid or on an empty cell nothing changes, the
  // selection included.
  if (!live_ || c.x < 1 || c.x > board_.Width() || c.y < 1 || c.y > board_.Height() || board_.At(c) == 0)
    return click;
  if (!selected_) {
    selected_ = c;
    return click;
  }
  const Cell first = *selected_;
  // A second click always unselects; clicking the selected tile again fails CanLink's a == b test.
  // The count, slide and score wait for FinishRemoval.
  selected_.reset();
  click.to = first;
  click.link = board_.CanLink(c, first);
  if (click.link) {
    board_.Set(c, 0);
    board_.Set(first, 0);
  }
  return click;
}

std::optional<LinkGame::Click> LinkGame::RemoveAPair() {
  if (!live_) return std::nullopt;
  const auto pair = board_.FindPair();
  if (!pair) return std::nullopt;
  // Like a link from ClickCell, this one still needs FinishRemoval(false), which adds no score.
  Click click{board_.CanLink(pair->first, pair->second), pair->first, pair->second};
  board_.Set(pair->first, 0);
  board_.Set(pair->second, 0);
  selected_.reset();
  return click;
}

LinkGame::After LinkGame::FinishRemoval(bool byPupil, Rng& rng) {
  gauge_ = std::min(kGaugeFull, gauge_ + 1);
  if (byPupil) score_ += kPairPoints;
  // The slide runs before the pair check, so NoPairLeft is judged on the board as it will be shown
  // next.
  board_.ApplyPattern(stage_);
  tiles_ -= 2;
  if (tiles_ <= 0) {
    const bool lastStage = stage_ == kStages;
    // The stage has already moved on when this returns; after stage 9 it wraps to 1 with a fresh
    // deal.
    NextStage(rng);
    return lastStage ? After::AllStagesComplete : After::StageComplete;
  }
  return board_.FindPair() ? After::Nothing : After::NoPairLeft;
}

void LinkGame::NextStage(Rng& rng) {
  gauge_ = kGaugeFull;
  stage_ = stage_ == kStages ? 1 : stage_ + 1;
  selected_.reset();
  board_.DealTiles(Size().kinds, rng);
  tiles_ = board_.Width() * board_.Height();
}

void LinkGame::Shuffle(Rng& rng) {
  if (!live_) return;
  board_.ShuffleTiles(rng);
  selected_.reset();
}

// True only on the tick that empties the gauge; live_ is then false and later ticks return false.
bool LinkGame::GaugeTick() {
  if (!live_ || paused_) return false;
  if (--gauge_ > 0) return false;
  gauge_ = 0;
  live_ = false;
  selected_.reset();
  return true;
}

void LinkGame::SetPaused(bool paused) {
  if (live_) paused_ = paused;
}

const RecordBoard& LinkRecords() {
  static const RecordBoard board({"LianLianKan",
                                  {{"简单级：", "EasyScore", "EasyName", ""},
                                   {"普通级：", "NormalScore", "NormalName", ""},
                                   {"困难级：", "HardScore", "HardName", ""}},
                                  0,
                                  99'999'999});
  return board;
}

}  // namespace lumadi::link
