#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumadi::go {

inline constexpr int kSize = 19;
// What a point holds.
inline constexpr int kEmpty = -1, kBlack = 1, kWhite = 0;

constexpr int Other(int colour) { return colour == kBlack ? kWhite : kBlack; }

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

bool OnBoard(Point p);

// The stones of a 19 × 19 board; a point off the board reads as empty.
class GoBoard {
 public:
  GoBoard() { points_.fill(kEmpty); }
  int At(Point p) const { return OnBoard(p) ? points_[Index(p)] : kEmpty; }
  void Set(Point p, int colour) {
    if (OnBoard(p)) points_[Index(p)] = static_cast<std::int8_t>(colour);
  }
  int Count(int colour) const;
  // The stones joined to the one at `p` along the lines, `p` first; empty
  // when `p` holds no stone.
  std::vector<Point> Group(Point p) const;
  int Liberties(const std::vector<Point>& group) const;
  bool operator==(const GoBoard&) const = default;

 private:
  static int Index(Point p) { return (p.x - 1) * kSize + (p.y - 1); }
  std::array<std::int8_t, kSize * kSize> points_{};
};

// The opponent stones left without a liberty by a stone of `colour` at `p`
// (already on the board).
std::vector<Point> FindCaptures(const GoBoard& board, Point p, int colour);

// The points of the reach shape around `p`: three steps along the lines, two
// along the diagonals and the eight knight's moves, all on the board.
std::vector<Point> ReachShape(Point p);

// One game of Go: the board, whose turn, the simple-ko point, the moves with
// the position before each (so a take-back restores it exactly), the dead
// stones marked, the count.
class GoGame {
 public:
  GoGame() { NewGoGame(); }
  void NewGoGame();

  const GoBoard& Board() const { return board_; }
  int SideToMove() const { return side_; }
  // The point of the single stone the last move captured.
  std::optional<Point> KoPoint() const { return ko_; }
  const std::vector<Point>& Moves() const { return moves_; }
  std::optional<Point> LastMove() const;

  // A pure question: the position is left as it is.
  bool IsLegalMove(Point p, int colour) const;
  // Plays the side to move at `p`: the captured stones, or none when refused.
  std::optional<std::vector<Point>> Play(Point p);
  // The side to move lets the other side play on.
  void Pass();

  // Only with at least two moves on the board.
  bool CanTakeBack() const { return moves_.size() >= 2; }
  // Takes back `count` moves (1 or 2), restoring the position before them.
  void TakeBack(int count);

  // The computer's choice for `colour`: the legal point whose reach holds
  // the most points no colour is near; none when no point is legal.
  std::optional<Point> ChooseGoMove(int colour) const;

  // Dead stones, kept as "x:y". A click on a stone marks its whole group,
  // or unmarks it when marked.
  void ToggleDeadGroup(Point p);
  bool IsDead(Point p) const;
  const std::vector<std::string>& DeadList() const { return dead_; }
  // Takes every marked stone off the board.
  void ClearDead();

  struct Score {
    int black = 0, white = 0;
  };
  // Each side's stones and the empty points in the reach of its stones.
  Score Count() const;
  std::string CountText() const;

 private:
  struct Snapshot {
    GoBoard board;
    std::optional<Point> ko;
    std::optional<Point> last;
    int side;
  };
  GoBoard board_;
  int side_ = kBlack;
  std::optional<Point> ko_;
  std::optional<Point> last_;
  std::vector<Point> moves_;
  std::vector<Snapshot> before_;
  std::vector<std::string> dead_;
};

}  // namespace lumadi::go
