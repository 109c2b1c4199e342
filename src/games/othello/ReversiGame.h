#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Othello against the computer: the 8 × 8 board, the moves, the computer's
// choice and the virtual plane both views of the game are drawn in and
// hit-tested in. Pure C++: the views only draw what this says.
namespace lumadi::othello {

inline constexpr int kSide = 8;
// What a square holds.
inline constexpr int kEmpty = 0, kComputer = 1, kPlayer = 2;

constexpr int Opponent(int colour) { return colour == kPlayer ? kComputer : kPlayer; }

// Column 0..7 from the left, row 0..7 from the top of the picture.
struct Square {
  int col = 0, row = 0;
  bool operator==(const Square&) const = default;
};

constexpr bool OnBoard(Square s) { return s.col >= 0 && s.col < kSide && s.row >= 0 && s.row < kSide; }
constexpr int IndexOf(Square s) { return s.row * kSide + s.col; }
constexpr Square SquareOf(int index) { return {index % kSide, index / kSide}; }

struct Board {
  std::array<std::uint8_t, kSide * kSide> cells{};
  int At(Square s) const { return cells[static_cast<std::size_t>(IndexOf(s))]; }
  void Set(Square s, int colour) { cells[static_cast<std::size_t>(IndexOf(s))] = static_cast<std::uint8_t>(colour); }
  bool Full() const;
  bool operator==(const Board&) const = default;
};

// The computer on (3, 3) and (4, 4), the player on (column 4, row 3) and
// (column 3, row 4).
Board StartBoard();
int Count(const Board& b, int colour);

// The discs a disc of `colour` on `s` would turn, one bit per square index:
// in each of the eight directions the unbroken line of opponent discs that a
// disc of `colour` closes. 0 when `s` is taken or turns nothing (not a move).
std::uint64_t TurnMask(const Board& b, int colour, Square s);
bool Legal(const Board& b, int colour, Square s);
bool HasMove(const Board& b, int colour);
std::vector<Square> LegalMoves(const Board& b, int colour);

// Plays a disc of `colour` on `s` and turns what it closes; returns the
// turned discs in square order. An illegal move (or `testOnly`) leaves the
// board unchanged; an empty answer means the move is illegal.
std::vector<Square> PlayDisc(Board& b, int colour, Square s, bool testOnly = false);

// Leaf positions `depth` moves on, the side without a move passing (a pass
// is a move); a position where neither side can move is a leaf.
std::uint64_t Perft(const Board& b, int colour, int depth);

// ---- The computer's choice -------------------------------------------------

// What the computer looks at in the position after a move of `colour` on `s`.
struct MoveFeatures {
  bool corner = false;      // one of the four corners
  bool nearCorner = false;  // in a 2 × 2 corner block, corners included
  bool edge = false;        // on the outer ring
  int anchored = 0;         // discs anchored to a corner, see Anchored
  int interior = 0;         // discs hemmed in on every side before the move
  int discs = 0;            // discs of the colour after the move
};

// The discs of `colour` held by the corners: from each corner in turn
// (top-left, bottom-left, bottom-right, top-right) row by row away from it,
// while the row's corner-side square holds the colour, the unbroken run of
// the colour from that side. What is counted is erased from a scratch copy,
// so no disc counts twice.
int Anchored(const Board& b, int colour);

// The move played on a copy of `b` and judged; none when it is not legal.
std::optional<MoveFeatures> Simulate(const Board& b, int colour, Square s);

// The best the player could answer in `b`: the highest
// 200·corner + 4·anchored + 3·interior − 50·near corner over the player's
// moves, 0 when the player has none.
int ReplyScore(const Board& b);
// A computer move's value: 200·corner + 5·anchored + 3·interior + discs +
// edge − 50·near corner.
int MoveValue(const MoveFeatures& f);

// Row by row, the first legal square is the choice; a later one replaces it
// when its value less the reply score beats the choice's value. None when
// the computer has no move.
std::optional<Square> ChooseReversiMove(const Board& b);

// ---- Turns and results -----------------------------------------------------

struct Move {
  int colour = kEmpty;
  Square square;
  std::vector<Square> turned;
};

// The computer's moves from `b` (played on `b`): it moves, and moves again
// while the player has no answer, until the player can move or it cannot.
std::vector<Move> ComputerTurn(Board& b);
// The player's move on `s` followed by the computer's turn; empty when the
// player's move is not legal (the board is then unchanged).
std::vector<Move> PlayerTurn(Board& b, Square s);

enum class Result { None, PlayerWins, ComputerWins, Tie };
// A full board: more discs wins. Before that, a side without a disc loses.
// Otherwise the game goes on (also when neither side can move).
Result ResultOf(const Board& b);
// The picture of the result panel: "pannel1.jpg" (the player won),
// "pannel2.jpg" (the computer won), "pannel.jpg" (a tie); none while playing.
std::string PanelPicture(Result r);

// ---- The virtual plane -------------------------------------------------------

// Both views draw the game in a plane 650 × 500 units, y upwards; the board
// covers 0 ≤ x < 400, 0 ≤ y < 400 in squares of 50.
inline constexpr double kPlaneWidth = 650, kPlaneHeight = 500, kSquareSize = 50;

struct PlanePoint {
  double x = 0, y = 0;
};
struct PlaneRect {
  double left, bottom, right, top;  // edges included
  bool Contains(PlanePoint p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

inline constexpr PlaneRect kNewGameButton{460, 269, 563, 307};
inline constexpr PlaneRect kLightButton{466, 228, 558, 249};
inline constexpr PlaneRect kResultPanel{50, 163, 349, 237};

// A pixel (x, y) of a picture w × h pixels: x·650 / w − 50, 450 − y·500 / (h − 1).
PlanePoint ToPlane(double x, double y, int w, int h);
// The pixel of a plane point (the inverse of ToPlane).
PlanePoint FromPlane(PlanePoint p, int w, int h);
// The centre of square (c, r): (50c + 25, 375 − 50r).
PlanePoint SquareCentre(Square s);

struct Hit {
  enum Kind { Nothing, NewGame, Light, OnSquare } kind = Nothing;
  Square square;
};
// What a press at plane point `p` means: the "new game" button, the light
// button, a square of the board (x div 50, 7 − y div 50), or nothing.
Hit HitTest(PlanePoint p);

}  // namespace lumadi::othello
