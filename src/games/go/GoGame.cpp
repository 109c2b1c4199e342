/*
 * Implements the Go rules and a simple computer player on a 19×19 board indexed from 1. GoBoard
 * keeps one byte per point and finds groups and liberties by flood fill, and FindCaptures uses
 * them once a stone is set. Before each played stone GoGame saves the board, ko point, last move
 * and side, so TakeBack restores a position exactly. One reach shape, precomputed for each point,
 * drives both the computer's choice and the count. Dead stones are kept as "x:y" strings and
 * parsed back when they are cleared or after a take-back.
 */
#include "GoGame.h"

#include <algorithm>
#include <cstdio>

namespace lumadi::go {

namespace {

constexpr Point kSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

Point Plus(Point p, Point d) { return {p.x + d.x, p.y + d.y}; }

// The key used for dead-stone marks, read back with sscanf "%d:%d".
std::string Text(Point p) { return std::to_string(p.x) + ":" + std::to_string(p.y); }

// The reach shape of every point, worked out once.
const std::vector<Point>& ShapeOf(Point p) {
  // Built on first use, in the same x-major order as GoBoard's index: (1,1) is at 0 and (2,1) at
  // 19.
  static const auto shapes = [] {
    std::vector<std::vector<Point>> all(kSize * kSize);
    for (int x = 1; x <= kSize; ++x)
      for (int y = 1; y <= kSize; ++y) all[static_cast<size_t>((x - 1) * kSize + y - 1)] = ReachShape({x, y});
    return all;
  }();
  return shapes[static_cast<size_t>((p.x - 1) * kSize + p.y - 1)];
}

}  // namespace

bool OnBoard(Point p) { return p.x >= 1 && p.x <= kSize && p.y >= 1 && p.y <= kSize; }

int GoBoard::Count(int colour) const {
  return static_cast<int>(std::count(points_.begin(), points_.end(), static_cast<std::int8_t>(colour)));
}

// Breadth-first: the vector is both the result and the queue, so i walks stones as they are
// appended, and seen keeps each stone from entering twice.
std::vector<Point> GoBoard::Group(Point p) const {
  const int colour = At(p);
  if (colour == kEmpty) return {};
  std::vector<Point> group{p};
  std::array<bool, kSize * kSize> seen{};
  seen[static_cast<size_t>(Index(p))] = true;
  for (size_t i = 0; i < group.size(); ++i)
    for (Point d : kSteps) {
      const Point n = Plus(group[i], d);
      if (!OnBoard(n) || At(n) != colour || seen[static_cast<size_t>(Index(n))]) continue;
      seen[static_cast<size_t>(Index(n))] = true;
      group.push_back(n);
    }
  return group;
}

// Each empty neighbour counts once, even when several stones of the group touch it.
int GoBoard::Liberties(const std::vector<Point>& group) const {
  std::array<bool, kSize * kSize> counted{};
  int liberties = 0;
  for (Point s : group)
    for (Point d : kSteps) {
      const Point n = Plus(s, d);
      if (!OnBoard(n) || At(n) != kEmpty || counted[static_cast<size_t>(Index(n))]) continue;
      counted[static_cast<size_t>(Index(n))] = true;
      ++liberties;
    }
  return liberties;
}

// A neighbour already in captured belongs to a group found through an earlier side, so it is
// skipped to avoid duplicates; off-board neighbours read as empty and drop out.
std::vector<Point> FindCaptures(const GoBoard& board, Point p, int colour) {
  std::vector<Point> captured;
  for (Point d : kSteps) {
    const Point n = Plus(p, d);
    if (board.At(n) != Other(colour) || std::find(captured.begin(), captured.end(), n) != captured.end()) continue;
    const std::vector<Point> group = board.Group(n);
    if (board.Liberties(group) == 0) captured.insert(captured.end(), group.begin(), group.end());
  }
  return captured;
}

// 28 offsets: 12 along the lines, 8 diagonal and 8 knight's moves. Off-board points are dropped,
// so the corner (1,1) keeps 10.
std::vector<Point> ReachShape(Point p) {
  static constexpr Point kOffsets[] = {
      {1, 0},  {2, 0},  {3, 0},  {-1, 0}, {-2, 0}, {-3, 0}, {0, 1},   {0, 2},  {0, 3},   {0, -1},  {0, -2},
      {0, -3}, {1, 1},  {2, 2},  {1, -1}, {2, -2}, {-1, 1}, {-2, 2},  {-1, -1}, {-2, -2}, {2, 1},  {2, -1},
      {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2},
  };
  std::vector<Point> shape;
  for (Point d : kOffsets)
    if (const Point q = Plus(p, d); OnBoard(q)) shape.push_back(q);
  return shape;
}

void GoGame::NewGoGame() {
  board_ = {};
  side_ = kBlack;
  ko_.reset();
  last_.reset();
  moves_.clear();
  before_.clear();
  dead_.clear();
}

std::optional<Point> GoGame::LastMove() const {
  if (moves_.empty()) return std::nullopt;
  return moves_.back();
}

// A move that captures is legal unless it is the simple-ko retake: it lands on the ko point,
// captures exactly one stone, and that stone is the last move. A move that captures nothing must
// leave its own group a liberty.
bool GoGame::IsLegalMove(Point p, int colour) const {
  if (!OnBoard(p) || board_.At(p) != kEmpty) return false;
  GoBoard after = board_;
  after.Set(p, colour);
  const std::vector<Point> captured = FindCaptures(after, p, colour);
  if (!captured.empty()) return !(ko_ && p == *ko_ && captured.size() == 1 && last_ && captured[0] == *last_);
  return after.Liberties(after.Group(p)) > 0;
}

std::optional<std::vector<Point>> GoGame::Play(Point p) {
  if (!IsLegalMove(p, side_)) return std::nullopt;
  // The snapshot is taken before any change, so before_[i] is the position before moves_[i].
  before_.push_back({board_, ko_, last_, side_});
  board_.Set(p, side_);
  std::vector<Point> captured = FindCaptures(board_, p, side_);
  for (Point s : captured) board_.Set(s, kEmpty);
  // Any single-stone capture sets the ko point; IsLegalMove also checks which stone a retake would
  // take.
  if (captured.size() == 1) ko_ = captured[0];
  else ko_.reset();
  last_ = p;
  moves_.push_back(p);
  side_ = Other(side_);
  return captured;
}

// No move or snapshot is recorded, so TakeBack counts placed stones only.
void GoGame::Pass() {
  ko_.reset();
  side_ = Other(side_);
}

void GoGame::TakeBack(int count) {
  // count is clamped to the moves played. With 5 moves and count 2, keep is 3, and the position
  // before the fourth move returns.
  count = std::min<int>(count, static_cast<int>(moves_.size()));
  if (count <= 0) return;
  const size_t keep = moves_.size() - static_cast<size_t>(count);
  const Snapshot& s = before_[keep];
  board_ = s.board;
  ko_ = s.ko;
  last_ = s.last;
  side_ = s.side;
  moves_.resize(keep);
  before_.resize(keep);
  // Marks of stones no longer on the board go with them.
  std::erase_if(dead_, [this](const std::string& t) {
    Point p;
    return std::sscanf(t.c_str(), "%d:%d", &p.x, &p.y) != 2 || board_.At(p) == kEmpty;
  });
}

// Marks each point whose reach holds a black or a white stone. Each empty candidate then scores
// one for every empty point in its reach not near black, and one more if it is also not near
// white. The scan runs x then y, and only a strictly higher legal score replaces best, so ties
// keep the earliest point.
std::optional<Point> GoGame::ChooseGoMove(int colour) const {
  std::array<bool, kSize * kSize> nearBlack{}, nearWhite{};
  for (int x = 1; x <= kSize; ++x)
    for (int y = 1; y <= kSize; ++y) {
      const size_t i = static_cast<size_t>((x - 1) * kSize + y - 1);
      for (Point q : ShapeOf({x, y})) {
        nearBlack[i] = nearBlack[i] || board_.At(q) == kBlack;
        nearWhite[i] = nearWhite[i] || board_.At(q) == kWhite;
      }
    }
  std::optional<Point> best;
  int bestScore = -1;
  for (int x = 1; x <= kSize; ++x)
    for (int y = 1; y <= kSize; ++y) {
      const Point p{x, y};
      if (board_.At(p) != kEmpty) continue;
      int score = 0;
      for (Point q : ShapeOf(p)) {
        if (board_.At(q) != kEmpty) continue;
        const size_t i = static_cast<size_t>((q.x - 1) * kSize + q.y - 1);
        score += !nearBlack[i] + !nearWhite[i];
      }
      // Legality, with its board copy, is checked only when the score would improve on the best.
      if (score > bestScore && IsLegalMove(p, colour)) bestScore = score, best = p;
    }
  return best;
}

// The whole group follows the clicked stone: if that stone is marked, every stone of the group is
// unmarked; otherwise every missing mark is added.
void GoGame::ToggleDeadGroup(Point p) {
  const std::vector<Point> group = board_.Group(p);
  if (group.empty()) return;
  const bool marked = IsDead(p);
  for (Point s : group) {
    const std::string t = Text(s);
    const auto at = std::find(dead_.begin(), dead_.end(), t);
    if (marked && at != dead_.end()) dead_.erase(at);
    else if (!marked && at == dead_.end()) dead_.push_back(t);
  }
}

bool GoGame::IsDead(Point p) const { return std::find(dead_.begin(), dead_.end(), Text(p)) != dead_.end(); }

// Stones go only from the board, not from the snapshots, so a take-back brings them back.
void GoGame::ClearDead() {
  for (const std::string& t : dead_) {
    Point p;
    if (std::sscanf(t.c_str(), "%d:%d", &p.x, &p.y) == 2) board_.Set(p, kEmpty);
  }
  dead_.clear();
}

// For each colour, every stone counts 1 and every empty point in the reach of any of its stones
// counts once, through reached; an empty point in both reaches counts for both.
GoGame::Score GoGame::Count() const {
  Score score;
  for (int colour : {kBlack, kWhite}) {
    std::array<bool, kSize * kSize> reached{};
    int total = 0;
    for (int x = 1; x <= kSize; ++x)
      for (int y = 1; y <= kSize; ++y) {
        if (board_.At({x, y}) != colour) continue;
        ++total;
        for (Point q : ShapeOf({x, y})) {
          const size_t i = static_cast<size_t>((q.x - 1) * kSize + q.y - 1);
          if (board_.At(q) == kEmpty && !reached[i]) reached[i] = true, ++total;
        }
      }
    (colour == kBlack ? score.black : score.white) = total;
  }
  return score;
}

// White wins when its count is at least black's minus 6.5. With black 184 and white 177, 177 ≥
// 177.5 fails and black wins.
std::string GoGame::CountText() const {
  const Score s = Count();
  return "黑方" + std::to_string(s.black) + "子\n白方" + std::to_string(s.white) + "子\n贴6.5半" +
         (s.white >= s.black - 6.5 ? ".....白方胜" : ".....黑方胜");
}

}  // namespace lumadi::go
