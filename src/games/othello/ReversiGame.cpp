/*
 * Implements the rules, the computer's choice and the plane geometry on plain Board values, with
 * no drawing. TurnMask is the core: Legal, PlayDisc, Perft and Simulate all start from its 64-bit
 * mask of discs to turn, and Apply writes such a mask onto a board. The computer scores each legal
 * move with Simulate and MoveValue against one ReplyScore of the current board. ComputerTurn and
 * PlayerTurn chain moves on the caller's board and report each one as a Move with its turned
 * squares.
 */
#include "ReversiGame.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace lumadi::othello {

namespace {

constexpr Square kDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// Bit index is row·8 + col, the same order as cells and SquareOf, so (col 2, row 1) is bit 10.
constexpr std::uint64_t Bit(Square s) { return std::uint64_t{1} << IndexOf(s); }

void Apply(Board& b, int colour, Square s, std::uint64_t mask) {
  b.Set(s, colour);
  // mask &= mask − 1 clears the lowest set bit, so each pass turns one square, found as the count
  // of trailing zeros; a mask of 0b1010 sets cells 1 and 3.
  for (; mask; mask &= mask - 1) b.cells[static_cast<std::size_t>(std::countr_zero(mask))] = static_cast<std::uint8_t>(colour);
}

bool IsCorner(Square s) { return (s.col == 0 || s.col == kSide - 1) && (s.row == 0 || s.row == kSide - 1); }
bool IsNearCorner(Square s) { return (s.col <= 1 || s.col >= kSide - 2) && (s.row <= 1 || s.row >= kSide - 2); }
bool IsEdge(Square s) { return s.col == 0 || s.col == kSide - 1 || s.row == 0 || s.row == kSide - 1; }

// Every neighbour on the board holds a disc.
bool HemmedIn(const Board& b, Square s) {
  for (Square d : kDirections) {
    const Square n{s.col + d.col, s.row + d.row};
    // Off-board neighbours are skipped, so an edge or corner square needs only its on-board
    // neighbours filled.
    if (OnBoard(n) && b.At(n) == kEmpty) return false;
  }
  return true;
}

// The run of `colour` in row `row` from column `from` stepping by `step`,
// erased as it is counted.
int TakeRun(Board& b, int colour, int row, int from, int step) {
  int n = 0;
  // Stops at the board edge or the first square not of colour; each counted square is set empty,
  // so a later run over the same row finds nothing there.
  for (int col = from; col >= 0 && col < kSide && b.At({col, row}) == colour; col += step, ++n) b.Set({col, row}, kEmpty);
  return n;
}

}  // namespace

bool Board::Full() const {
  return std::none_of(cells.begin(), cells.end(), [](std::uint8_t c) { return c == kEmpty; });
}

Board StartBoard() {
  Board b;
  b.Set({3, 3}, kComputer);
  b.Set({4, 4}, kComputer);
  b.Set({4, 3}, kPlayer);
  b.Set({3, 4}, kPlayer);
  return b;
}

int Count(const Board& b, int colour) {
  return static_cast<int>(std::count(b.cells.begin(), b.cells.end(), static_cast<std::uint8_t>(colour)));
}

std::uint64_t TurnMask(const Board& b, int colour, Square s) {
  if (!OnBoard(s) || b.At(s) != kEmpty) return 0;
  const int other = Opponent(colour);
  std::uint64_t all = 0;
  for (Square d : kDirections) {
    std::uint64_t line = 0;
    Square p{s.col + d.col, s.row + d.row};
    for (; OnBoard(p) && b.At(p) == other; p = {p.col + d.col, p.row + d.row}) line |= Bit(p);
    // The line counts only when it is non-empty and closed by a disc of colour; a line that runs
    // off the edge or ends on an empty square is dropped. Example: on the start board a player
    // disc at (2, 3) passes the computer's disc at (3, 3), reaches the player's at (4, 3) and sets
    // bit 27.
    if (line && OnBoard(p) && b.At(p) == colour) all |= line;
  }
  return all;
}

bool Legal(const Board& b, int colour, Square s) { return TurnMask(b, colour, s) != 0; }

std::vector<Square> LegalMoves(const Board& b, int colour) {
  std::vector<Square> moves;
  for (int i = 0; i < kSide * kSide; ++i)
    if (Legal(b, colour, SquareOf(i))) moves.push_back(SquareOf(i));
  return moves;
}

bool HasMove(const Board& b, int colour) {
  for (int i = 0; i < kSide * kSide; ++i)
    if (Legal(b, colour, SquareOf(i))) return true;
  return false;
}

std::vector<Square> PlayDisc(Board& b, int colour, Square s, bool testOnly) {
  const std::uint64_t mask = TurnMask(b, colour, s);
  std::vector<Square> turned;
  // Turned squares come out in ascending index, row by row, and are listed even for testOnly, so
  // the call can also ask what a move would turn.
  for (std::uint64_t m = mask; m; m &= m - 1) turned.push_back(SquareOf(std::countr_zero(m)));
  if (mask && !testOnly) Apply(b, colour, s, mask);
  return turned;
}

std::uint64_t Perft(const Board& b, int colour, int depth) {
  if (depth <= 0) return 1;
  std::uint64_t leaves = 0;
  bool moved = false;
  for (int i = 0; i < kSide * kSide; ++i) {
    const std::uint64_t mask = TurnMask(b, colour, SquareOf(i));
    if (!mask) continue;
    moved = true;
    Board next = b;
    Apply(next, colour, SquareOf(i), mask);
    leaves += Perft(next, Opponent(colour), depth - 1);
  }
  if (moved) return leaves;
  // Neither side can move: the position is one leaf however much depth remains.
  if (!HasMove(b, Opponent(colour))) return 1;  // the game is over
  // Only the opponent can move: the pass uses up one ply on the same board.
  return Perft(b, Opponent(colour), depth - 1);
}

int Anchored(const Board& b, int colour) {
  // Counted runs are erased from this copy, so a disc reachable from two corners counts once.
  Board scratch = b;
  const int last = kSide - 1;
  struct Corner {
    int row, rowStep, col, colStep;
  };
  // Top-left, bottom-left, bottom-right, top-right.
  constexpr Corner kCorners[] = {{0, 1, 0, 1}, {7, -1, 0, 1}, {7, -1, 7, -1}, {0, 1, 7, -1}};
  int total = 0;
  for (const Corner& c : kCorners)
    for (int row = c.row; row >= 0 && row <= last && scratch.At({c.col, row}) == colour; row += c.rowStep)
      total += TakeRun(scratch, colour, row, c.col, c.colStep);
  return total;
}

std::optional<MoveFeatures> Simulate(const Board& b, int colour, Square s) {
  const std::uint64_t mask = TurnMask(b, colour, s);
  if (!mask) return std::nullopt;
  Board after = b;
  Apply(after, colour, s, mask);
  MoveFeatures f;
  f.corner = IsCorner(s);
  f.nearCorner = IsNearCorner(s);
  f.edge = IsEdge(s);
  f.anchored = Anchored(after, colour);
  for (int i = 0; i < kSide * kSide; ++i)
    if (after.At(SquareOf(i)) == colour && HemmedIn(b, SquareOf(i))) ++f.interior;
  f.discs = Count(after, colour);
  return f;
}

int ReplyScore(const Board& b) {
  std::optional<int> best;
  for (int i = 0; i < kSide * kSide; ++i) {
    const auto f = Simulate(b, kPlayer, SquareOf(i));
    if (!f) continue;
    // Corners are also near-corner squares, so a corner with nothing else scores 200 − 50 = 150.
    const int score = 200 * f->corner + 4 * f->anchored + 3 * f->interior - 50 * f->nearCorner;
    best = std::max(best.value_or(score), score);
  }
  return best.value_or(0);
}

int MoveValue(const MoveFeatures& f) {
  return 200 * f.corner + 5 * f.anchored + 3 * f.interior + f.discs + f.edge - 50 * f.nearCorner;
}

std::optional<Square> ChooseReversiMove(const Board& b) {
  // Worked out once on the board before the computer moves, so it is the same for every candidate.
  const int reply = ReplyScore(b);
  std::optional<Square> choice;
  int choiceValue = 0;
  for (int i = 0; i < kSide * kSide; ++i) {
    const auto f = Simulate(b, kComputer, SquareOf(i));
    if (!f) continue;
    const int value = MoveValue(*f);
    // The first legal square is always taken; a later one needs a strictly greater result, so ties
    // keep the earlier square in row order.
    if (!choice || value - reply > choiceValue) {
      choice = SquareOf(i);
      choiceValue = value;
    }
  }
  return choice;
}

std::vector<Move> ComputerTurn(Board& b) {
  std::vector<Move> moves;
  // Every move fills a square: the loop ends with the board at the latest.
  while (moves.size() < static_cast<std::size_t>(kSide * kSide)) {
    const auto choice = ChooseReversiMove(b);
    if (!choice) break;
    moves.push_back({kComputer, *choice, PlayDisc(b, kComputer, *choice)});
    // The turn goes back as soon as the player can answer; otherwise the player passes and the
    // computer moves again.
    if (HasMove(b, kPlayer)) break;
  }
  return moves;
}

std::vector<Move> PlayerTurn(Board& b, Square s) {
  std::vector<Square> turned = PlayDisc(b, kPlayer, s);
  if (turned.empty()) return {};
  std::vector<Move> moves{{kPlayer, s, std::move(turned)}};
  for (Move& m : ComputerTurn(b)) moves.push_back(std::move(m));
  return moves;
}

Result ResultOf(const Board& b) {
  const int player = Count(b, kPlayer), computer = Count(b, kComputer);
  if (b.Full()) return player > computer ? Result::PlayerWins : player < computer ? Result::ComputerWins : Result::Tie;
  if (player == 0) return Result::ComputerWins;
  if (computer == 0) return Result::PlayerWins;
  return Result::None;
}

std::string PanelPicture(Result r) {
  switch (r) {
    case Result::PlayerWins: return "pannel1.jpg";
    case Result::ComputerWins: return "pannel2.jpg";
    case Result::Tie: return "pannel.jpg";
    case Result::None: break;
  }
  return {};
}

PlanePoint ToPlane(double x, double y, int w, int h) {
  // Maps x 0..w to −50..600 and y 0..h−1 to 450..−50; max(…, 1) keeps a zero or one-pixel size
  // from dividing by zero. Example: on 650 × 501, pixel (50, 100) becomes (0, 350).
  return {x * kPlaneWidth / std::max(w, 1) - 50, 450 - y * kPlaneHeight / std::max(h - 1, 1)};
}

PlanePoint FromPlane(PlanePoint p, int w, int h) {
  return {(p.x + 50) * std::max(w, 1) / kPlaneWidth, (450 - p.y) * std::max(h - 1, 1) / kPlaneHeight};
}

PlanePoint SquareCentre(Square s) { return {kSquareSize * s.col + 25, 375 - kSquareSize * s.row}; }

Hit HitTest(PlanePoint p) {
  if (kNewGameButton.Contains(p)) return {Hit::NewGame, {}};
  if (kLightButton.Contains(p)) return {Hit::Light, {}};
  const double board = kSide * kSquareSize;
  if (p.x >= 0 && p.x < board && p.y >= 0 && p.y < board) {
    const int col = static_cast<int>(std::floor(p.x / kSquareSize));
    // Plane y grows upwards while rows count from the top: y = 375 floors to 7, giving row 0.
    const int row = kSide - 1 - static_cast<int>(std::floor(p.y / kSquareSize));
    return {Hit::OnSquare, {col, row}};
  }
  return {};
}

}  // namespace lumadi::othello
