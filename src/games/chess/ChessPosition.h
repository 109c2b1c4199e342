#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumadi::chess {

// Squares 0..63: 0 = a8, 7 = h8, 56 = a1, 63 = h1 (the order of the board's
// 64-character text).
enum Piece : std::uint8_t { kPawn, kKnight, kBishop, kRook, kQueen, kKing, kEmpty };
enum Colour : std::uint8_t { kWhite = 0, kBlack = 1, kNone = 6 };

// Castle bits.
constexpr int kWhiteKingSide = 1, kWhiteQueenSide = 2, kBlackKingSide = 4, kBlackQueenSide = 8;

// Move kinds, as bits.
constexpr std::uint8_t kCapture = 1, kCastle = 2, kEnPassant = 4, kDoubleStep = 8, kPawnMove = 16, kPromotion = 32;

struct Move {
  std::uint8_t from = 0, to = 0;
  std::uint8_t promote = 0;  // the piece a pawn becomes (kPromotion set)
  std::uint8_t bits = 0;
  bool operator==(const Move& o) const { return from == o.from && to == o.to && promote == o.promote; }
};

constexpr int kMaxMoves = 256;

class Position {
 public:
  Position() { SetStart(); }

  std::array<std::uint8_t, 64> colour{};
  std::array<std::uint8_t, 64> piece{};
  int side = kWhite, xside = kBlack;
  int castle = 15;
  int ep = -1;     // the square behind a pawn that just stepped two, or -1
  int fifty = 0;   // half-moves since the last capture or pawn move

  void SetStart();
  // FEN: pieces, side, castling, en passant, then the counters (optional).
  bool SetFen(const std::string& fen);
  std::string Fen() const;
  // 64 characters from a8 to h1: " " empty, "PNBRQK" white, "pnbrqk" black.
  std::string BoardText() const;

  bool Attacked(int sq, int by) const;
  bool InCheck(int s) const { return Attacked(king_[s], 1 - s); }
  int King(int s) const { return king_[s]; }

  // Every move by the pieces' rules (castling only with its right and empty
  // squares; a move may leave the own king attacked). Captures only: also
  // pawn moves onto the last rank and en-passant captures.
  int Generate(Move* out, bool capturesOnly = false) const;
  // Plays the move unless the castling rule or the own king's safety
  // forbids it.
  bool MakeMove(const Move& m);
  // Takes the last move back (nothing when no move was played).
  void TakeBack();
  std::size_t Played() const { return undo_.size(); }

  // The legal move from `from` to `to` (a pawn reaching the last rank
  // becomes `promote`), if there is one.
  std::optional<Move> FindLegal(int from, int to, int promote = kQueen);
  std::vector<Move> LegalMoves();

 private:
  struct Blank {};
  explicit Position(Blank) {}
  struct Undo {
    Move move;
    std::uint8_t captured;
    int castle, ep, fifty;
  };
  void Put(int sq, int c, int p);
  void Clear(int sq);

  std::array<int, 2> king_{60, 4};
  std::vector<Undo> undo_;
};

// Long algebraic text: "e2e4", "e7e8q".
std::string MoveText(const Move& m);
std::string SquareName(int sq);
int ParseSquare(const std::string& text);  // -1 when not a square

std::uint64_t Perft(Position& pos, int depth);

}  // namespace lumadi::chess
