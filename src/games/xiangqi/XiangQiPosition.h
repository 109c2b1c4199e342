#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumadi::xiangqi {

// Squares 0..255 of a 16 x 16 grid, square = file + 16 * rank; the board is
// files 3..11 and ranks 3..12, black's back rank on rank 3 (the top).
constexpr int kFileLeft = 3, kFileRight = 11, kRankTop = 3, kRankBottom = 12;
constexpr int Square(int file, int rank) { return file + 16 * rank; }
constexpr int FileOf(int sq) { return sq & 15; }
constexpr int RankOf(int sq) { return sq >> 4; }

// A piece is its side's tag plus its kind; 0 is an empty square.
constexpr int kRedTag = 8, kBlackTag = 16;
enum Kind { kKing, kAdvisor, kBishop, kKnight, kRook, kCannon, kPawn };
constexpr int SideTag(int side) { return 8 + 8 * side; }
constexpr int KindOf(int piece) { return piece & 7; }

// A move is source + 256 * destination.
using Move = int;
constexpr int Src(Move m) { return m & 255; }
constexpr int Dst(Move m) { return m >> 8; }
constexpr Move MakeMove(int src, int dst) { return src + 256 * dst; }

bool InBoard(int sq);
bool InPalace(int sq);
// On red's half (ranks 8..12).
constexpr bool RedHalf(int sq) { return (sq & 0x80) != 0; }

constexpr int kMaxMoves = 128;
constexpr int kMateValue = 10000;
constexpr int kWinValue = 9900;

class PositionStruct {
 public:
  std::array<std::uint8_t, 256> ucpcSquares{};
  int sdPlayer = 0;  // 0 red, 1 black
  int vlRed = 0, vlBlack = 0;
  int nDistance = 0;

  void ClearBoard();
  void Startup();
  void AddPiece(int sq, int pc);
  void DelPiece(int sq, int pc);

  // Every move of the side to move by its pieces' rules (the own king may be
  // left in check; PlayMove refuses those). Returns the count.
  int GenerateMoves(Move* mvs) const;
  // The rules of the piece alone, as GenerateMoves has them.
  bool MoveIsLegal(Move mv) const;
  // The side to move's king is attacked (facing kings included).
  bool KingInCheck() const;
  // Plays the move unless it leaves the mover's king in check; `captured`
  // receives what stood on the destination (0: nothing).
  bool PlayMove(Move mv, int& captured);
  void UnplayMove(Move mv, int captured);
  // Every move leaves the king in check: mate or stalemate, both lost.
  bool NoEscape();
  int Evaluate() const { return (sdPlayer == 0 ? vlRed - vlBlack : vlBlack - vlRed) + 3; }

  // The usual text: black's back rank first, "w"/"r" or "b" for the side.
  bool SetFen(const std::string& fen);
  std::string Fen() const;

 private:
  int MovePiece(Move mv);
  void UndoMovePiece(Move mv, int captured);
};

// Move text: file a..i and rank 0..9 counted from red's side ("h2e2").
std::string MoveText(Move mv);
std::optional<Move> ParseMove(const std::string& text);

// The moves PlayMove accepts, in generation order.
std::vector<Move> LegalMoves(PositionStruct& pos);

// Leaf count of the legal move tree.
std::uint64_t Perft(PositionStruct& pos, int depth);

}  // namespace lumadi::xiangqi
