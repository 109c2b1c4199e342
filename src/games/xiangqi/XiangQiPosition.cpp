/*
 * Keeps the rules of Chinese chess on a 256-slot mailbox where ±1 steps one file and ±16 one rank,
 * with off-board slots around the 9 × 10 board. Lazily built tables mark board and palace squares,
 * classify a move's span and knight leg by dst − src + 256, and hold piece-square values.
 * GenerateMoves gives pseudo-legal moves, and PlayMove makes one, undoes it if it leaves the
 * mover's king in check, and otherwise passes the turn; UnplayMove reverses an accepted move.
 * AddPiece and DelPiece keep vlRed and vlBlack in step with every change. FEN reading and writing,
 * move text, LegalMoves and Perft are built on these.
 */
#include "XiangQiPosition.h"

#include <cstdlib>
#include <sstream>

namespace lumadi::xiangqi {
namespace {

// One orthogonal step; also the direction set used by rooks and cannons and the knight's leg
// squares.
constexpr int kKingDelta[4] = {-16, -1, 1, 16};
constexpr int kAdvisorDelta[4] = {-17, -15, 15, 17};
// Knight jumps in pairs; pair k is blocked by the leg square kKingDelta[k].
constexpr int kKnightDelta[4][2] = {{-33, -31}, {-18, 14}, {-14, 18}, {31, 33}};
// The squares a knight checks from, grouped by the diagonal square next to
// the king (kAdvisorDelta[k]) that must be empty.
constexpr int kKnightCheckDelta[4][2] = {{-33, -18}, {-31, -14}, {14, 31}, {18, 33}};

struct Tables {
  std::array<bool, 256> inBoard{};
  std::array<bool, 256> inPalace{};
  // Indexed by dst − src + 256 so negative differences fit: an advisor step −17 is slot 239 → 2, a
  // bishop step −34 is slot 222 → 3.
  std::array<std::uint8_t, 512> legalSpan{};  // 1 king step, 2 advisor step, 3 bishop step
  std::array<std::int8_t, 512> knightPin{};   // leg offset of a knight jump, 0: no jump
  // value[kind][square], from red's side.
  std::array<std::array<std::uint8_t, 256>, 7> value{};
};

// Piece-square values from red's side, ranks 3..12 by files 3..11.
using Rows = std::uint8_t[10][9];
// Each table is indexed [rank − kRankTop][file − kFileLeft] from red's side; black pieces read it
// at the mirrored square 254 − sq.
constexpr Rows kKingRows = {{0}, {0}, {0}, {0}, {0}, {0}, {0},
                            {0, 0, 0, 1, 1, 1, 0, 0, 0},
                            {0, 0, 0, 2, 2, 2, 0, 0, 0},
                            {0, 0, 0, 11, 15, 11, 0, 0, 0}};
constexpr Rows kAdvisorRows = {{0}, {0}, {0}, {0}, {0}, {0}, {0},
                               {0, 0, 0, 20, 0, 20, 0, 0, 0},
                               {0, 0, 0, 0, 23, 0, 0, 0, 0},
                               {0, 0, 0, 20, 0, 20, 0, 0, 0}};
constexpr Rows kBishopRows = {{0}, {0}, {0}, {0}, {0},
                              {0, 0, 20, 0, 0, 0, 20, 0, 0},
                              {0},
                              {18, 0, 0, 0, 23, 0, 0, 0, 18},
                              {0},
                              {0, 0, 20, 0, 0, 0, 20, 0, 0}};
constexpr Rows kKnightRows = {{90, 90, 90, 96, 90, 96, 90, 90, 90},   {90, 96, 103, 97, 94, 97, 103, 96, 90},
                              {92, 98, 99, 103, 99, 103, 99, 98, 92}, {93, 108, 100, 107, 100, 107, 100, 108, 93},
                              {90, 100, 99, 103, 104, 103, 99, 100, 90}, {90, 98, 101, 102, 103, 102, 101, 98, 90},
                              {92, 94, 98, 95, 98, 95, 98, 94, 92},   {93, 92, 94, 95, 92, 95, 94, 92, 93},
                              {85, 90, 92, 93, 78, 93, 92, 90, 85},   {88, 85, 90, 88, 90, 88, 90, 85, 88}};
constexpr Rows kRookRows = {{206, 208, 207, 213, 214, 213, 207, 208, 206}, {206, 212, 209, 216, 233, 216, 209, 212, 206},
                            {206, 208, 207, 214, 216, 214, 207, 208, 206}, {206, 213, 213, 216, 216, 216, 213, 213, 206},
                            {208, 211, 211, 214, 215, 214, 211, 211, 208}, {208, 212, 212, 214, 215, 214, 212, 212, 208},
                            {204, 209, 204, 212, 214, 212, 204, 209, 204}, {198, 208, 204, 212, 212, 212, 204, 208, 198},
                            {200, 208, 206, 212, 200, 212, 206, 208, 200}, {194, 206, 204, 212, 200, 212, 204, 206, 194}};
constexpr Rows kCannonRows = {{100, 100, 96, 91, 90, 91, 96, 100, 100}, {98, 98, 96, 92, 89, 92, 96, 98, 98},
                              {97, 97, 96, 91, 92, 91, 96, 97, 97},     {96, 99, 99, 98, 100, 98, 99, 99, 96},
                              {96, 96, 96, 96, 100, 96, 96, 96, 96},    {95, 96, 99, 96, 100, 96, 99, 96, 95},
                              {96, 96, 96, 96, 96, 96, 96, 96, 96},     {97, 96, 100, 99, 101, 99, 100, 96, 97},
                              {96, 97, 98, 98, 98, 98, 98, 97, 96},     {96, 96, 97, 99, 99, 99, 97, 96, 96}};
constexpr Rows kPawnRows = {{9, 9, 9, 11, 13, 11, 9, 9, 9},     {19, 24, 34, 42, 44, 42, 34, 24, 19},
                            {19, 24, 32, 37, 37, 37, 32, 24, 19}, {19, 23, 27, 29, 30, 29, 27, 23, 19},
                            {14, 18, 20, 27, 29, 27, 20, 18, 14}, {7, 0, 13, 0, 16, 0, 13, 0, 7},
                            {7, 0, 7, 0, 15, 0, 7, 0, 7},         {0},
                            {0},                                  {0}};

Tables MakeTables() {
  Tables t;
  for (int r = kRankTop; r <= kRankBottom; ++r)
    for (int f = kFileLeft; f <= kFileRight; ++f) {
      t.inBoard[Square(f, r)] = true;
      // The palace is files 6..8 on the top three or bottom three ranks; slots outside the board
      // loop stay false, so inPalace also implies on board.
      t.inPalace[Square(f, r)] = f >= 6 && f <= 8 && (r <= 5 || r >= 10);
    }
  // All other span slots stay 0, so only these exact differences classify a move.
  for (int d : kKingDelta) t.legalSpan[256 + d] = 1;
  for (int d : kAdvisorDelta) {
    t.legalSpan[256 + d] = 2;
    t.legalSpan[256 + 2 * d] = 3;
  }
  for (int k = 0; k < 4; ++k)
    for (int d : kKnightDelta[k]) t.knightPin[256 + d] = static_cast<std::int8_t>(kKingDelta[k]);
  const Rows* rows[7] = {&kKingRows, &kAdvisorRows, &kBishopRows, &kKnightRows, &kRookRows, &kCannonRows, &kPawnRows};
  for (int k = 0; k < 7; ++k)
    for (int r = 0; r < 10; ++r)
      for (int f = 0; f < 9; ++f) t.value[k][Square(f + kFileLeft, r + kRankTop)] = (*rows[k])[r][f];
  return t;
}

const Tables& T() {
  // A function-local static is initialised once, on first use, and C++ makes that initialisation
  // thread-safe.
  static const Tables tables = MakeTables();
  return tables;
}

// Red (side 0) moves up (−16), black (side 1) moves down (+16).
int Forward(int sq, int side) { return sq - 16 + 32 * side; }
bool OwnHalf(int sq, int side) { return RedHalf(sq) == (side == 0); }

}  // namespace

bool InBoard(int sq) { return sq >= 0 && sq < 256 && T().inBoard[sq]; }
bool InPalace(int sq) { return sq >= 0 && sq < 256 && T().inPalace[sq]; }

void PositionStruct::ClearBoard() {
  ucpcSquares.fill(0);
  sdPlayer = 0;
  vlRed = vlBlack = 0;
  nDistance = 0;
}

void PositionStruct::Startup() {
  SetFen("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w");
}

void PositionStruct::AddPiece(int sq, int pc) {
  ucpcSquares[sq] = static_cast<std::uint8_t>(pc);
  // 254 − sq mirrors both the file and the rank, so black pieces are scored on the same tables
  // seen from black's side.
  if (pc < kBlackTag) vlRed += T().value[KindOf(pc)][sq];
  else vlBlack += T().value[KindOf(pc)][254 - sq];
}

void PositionStruct::DelPiece(int sq, int pc) {
  ucpcSquares[sq] = 0;
  if (pc < kBlackTag) vlRed -= T().value[KindOf(pc)][sq];
  else vlBlack -= T().value[KindOf(pc)][254 - sq];
}

// Moves are pseudo-legal: they may leave the mover's king in check. mvs must have room for
// kMaxMoves; the count written is returned.
int PositionStruct::GenerateMoves(Move* mvs) const {
  const auto& t = T();
  const int self = SideTag(sdPlayer), opp = SideTag(1 - sdPlayer);
  int n = 0;
  auto add = [&](int src, int dst) {
    // add drops moves onto the mover's own pieces; the rook and cannon loops do that check
    // themselves.
    if ((ucpcSquares[dst] & self) == 0) mvs[n++] = MakeMove(src, dst);
  };
  for (int src = 0; src < 256; ++src) {
    const int pc = ucpcSquares[src];
    if ((pc & self) == 0) continue;
    // A piece value is side tag + kind, so subtracting the tag leaves the kind.
    switch (pc - self) {
      case kKing:
        for (int d : kKingDelta)
          if (t.inPalace[src + d]) add(src, src + d);
        break;
      case kAdvisor:
        for (int d : kAdvisorDelta)
          if (t.inPalace[src + d]) add(src, src + d);
        break;
      case kBishop:
        for (int d : kAdvisorDelta) {
          const int eye = src + d;
          // The bishop's eye must be on the board, empty and on the mover's own half; an eye
          // across the river stops the step.
          if (!t.inBoard[eye] || !OwnHalf(eye, sdPlayer) || ucpcSquares[eye] != 0) continue;
          if (t.inBoard[eye + d]) add(src, eye + d);
        }
        break;
      case kKnight:
        for (int k = 0; k < 4; ++k) {
          // An occupied leg square blocks both jumps of its pair.
          if (ucpcSquares[src + kKingDelta[k]] != 0) continue;
          for (int d : kKnightDelta[k])
            if (t.inBoard[src + d]) add(src, src + d);
        }
        break;
      case kRook:
        for (int d : kKingDelta)
          for (int dst = src + d; t.inBoard[dst]; dst += d) {
            // A rook slides over empty squares and stops at the first piece, taking it only if it
            // belongs to the opponent.
            if (ucpcSquares[dst] == 0) {
              mvs[n++] = MakeMove(src, dst);
              continue;
            }
            if (ucpcSquares[dst] & opp) mvs[n++] = MakeMove(src, dst);
            break;
          }
        break;
      case kCannon:
        for (int d : kKingDelta) {
          int dst = src + d;
          // A cannon's quiet moves are the empty squares up to the first piece, which becomes the
          // screen.
          for (; t.inBoard[dst] && ucpcSquares[dst] == 0; dst += d) mvs[n++] = MakeMove(src, dst);
          if (!t.inBoard[dst]) continue;
          // Past the screen, the first piece met is captured only if it is the opponent's; either
          // way the search in that direction ends there.
          for (dst += d; t.inBoard[dst]; dst += d)
            if (ucpcSquares[dst] != 0) {
              if (ucpcSquares[dst] & opp) mvs[n++] = MakeMove(src, dst);
              break;
            }
        }
        break;
      case kPawn: {
        const int dst = Forward(src, sdPlayer);
        if (t.inBoard[dst]) add(src, dst);
        // A pawn may step sideways only once it has crossed onto the far half.
        if (!OwnHalf(src, sdPlayer)) {
          if (t.inBoard[src - 1]) add(src, src - 1);
          if (t.inBoard[src + 1]) add(src, src + 1);
        }
        break;
      }
    }
  }
  return n;
}

// Checks one move against the current position by piece geometry and blocking only; the mover's
// king safety is left to PlayMove.
bool PositionStruct::MoveIsLegal(Move mv) const {
  const auto& t = T();
  const int src = Src(mv), dst = Dst(mv);
  if (src < 0 || src > 255 || dst < 0 || dst > 255 || !t.inBoard[src] || !t.inBoard[dst]) return false;
  const int self = SideTag(sdPlayer);
  const int pcSrc = ucpcSquares[src];
  // The source must hold a piece of the side to move and the destination must not hold one of its
  // own, so any piece on dst below is the opponent's.
  if ((pcSrc & self) == 0 || (ucpcSquares[dst] & self) != 0) return false;
  const int span = t.legalSpan[dst - src + 256];
  switch (pcSrc - self) {
    case kKing:
      return t.inPalace[dst] && span == 1;
    case kAdvisor:
      return t.inPalace[dst] && span == 2;
    case kBishop:
      // The eye is the midpoint (src + dst) / 2, and the bishop may not change halves.
      return RedHalf(src) == RedHalf(dst) && span == 3 && ucpcSquares[(src + dst) >> 1] == 0;
    case kKnight: {
      const int pin = t.knightPin[dst - src + 256];
      return pin != 0 && ucpcSquares[src + pin] == 0;
    }
    case kRook:
    case kCannon: {
      int d;
      // Only a move along a rank or a file is possible; the direction comes from which way dst
      // lies.
      if (RankOf(src) == RankOf(dst)) d = dst < src ? -1 : 1;
      else if (FileOf(src) == FileOf(dst)) d = dst < src ? -16 : 16;
      else return false;
      int sq = src + d;
      while (sq != dst && ucpcSquares[sq] == 0) sq += d;
      // Reaching dst with nothing between: a rook may move or take; a cannon may only move onto an
      // empty square.
      if (sq == dst) return ucpcSquares[dst] == 0 || pcSrc - self == kRook;
      if (ucpcSquares[dst] == 0 || pcSrc - self != kCannon) return false;
      // A cannon capture needs exactly one screen: after the first piece, the next piece met must
      // be on dst.
      for (sq += d; sq != dst && ucpcSquares[sq] == 0; sq += d) {
      }
      return sq == dst;
    }
    case kPawn:
      // Sideways steps are allowed only past the river; otherwise the only move is one step
      // forward.
      if (!OwnHalf(src, sdPlayer) && (dst == src - 1 || dst == src + 1)) return true;
      return dst == Forward(src, sdPlayer);
  }
  return false;
}

// Reports whether the king of the side to move is attacked; with no such king on the board it
// returns false.
bool PositionStruct::KingInCheck() const {
  const auto& t = T();
  const int self = SideTag(sdPlayer), opp = SideTag(1 - sdPlayer);
  // The king never leaves its palace: look there only.
  const int top = sdPlayer == 0 ? 10 : 3;
  int king = -1;
  for (int r = top; r < top + 3 && king < 0; ++r)
    for (int f = 6; f <= 8; ++f)
      if (ucpcSquares[Square(f, r)] == self + kKing) {
        king = Square(f, r);
        break;
      }
  if (king < 0) return false;
  // An enemy pawn attacks from the square ahead of the king, from the king's side, or from beside
  // it.
  if (ucpcSquares[Forward(king, sdPlayer)] == opp + kPawn || ucpcSquares[king - 1] == opp + kPawn ||
      ucpcSquares[king + 1] == opp + kPawn)
    return true;
  for (int k = 0; k < 4; ++k) {
    // The square diagonally next to the king is the knight's leg here; if it is occupied neither
    // knight square of that group can check.
    if (ucpcSquares[king + kAdvisorDelta[k]] != 0) continue;
    for (int d : kKnightCheckDelta[k])
      if (ucpcSquares[king + d] == opp + kKnight) return true;
  }
  for (int d : kKingDelta) {
    int sq = king + d;
    while (t.inBoard[sq] && ucpcSquares[sq] == 0) sq += d;
    if (!t.inBoard[sq]) continue;
    // The first piece in a line checks if it is a rook or the other king, so the two kings facing
    // each other on an open file counts as check.
    if (ucpcSquares[sq] == opp + kRook || ucpcSquares[sq] == opp + kKing) return true;
    // Behind the first piece, the next piece checks if it is a cannon using the first as its
    // screen.
    for (sq += d; t.inBoard[sq]; sq += d)
      if (ucpcSquares[sq] != 0) {
        if (ucpcSquares[sq] == opp + kCannon) return true;
        break;
      }
  }
  return false;
}

int PositionStruct::MovePiece(Move mv) {
  const int src = Src(mv), dst = Dst(mv);
  // Returns the captured piece, or 0; the capture is removed first so the score counts stay right.
  const int captured = ucpcSquares[dst];
  if (captured != 0) DelPiece(dst, captured);
  const int pc = ucpcSquares[src];
  DelPiece(src, pc);
  AddPiece(dst, pc);
  return captured;
}

// Reverses MovePiece in the opposite order; captured must be the value MovePiece returned.
void PositionStruct::UndoMovePiece(Move mv, int captured) {
  const int src = Src(mv), dst = Dst(mv);
  const int pc = ucpcSquares[dst];
  DelPiece(dst, pc);
  AddPiece(src, pc);
  if (captured != 0) AddPiece(dst, captured);
}

bool PositionStruct::PlayMove(Move mv, int& captured) {
  captured = MovePiece(mv);
  // sdPlayer has not changed yet, so this tests the mover's own king; a refused move leaves the
  // position, side and nDistance as they were.
  if (KingInCheck()) {
    UndoMovePiece(mv, captured);
    return false;
  }
  sdPlayer = 1 - sdPlayer;
  ++nDistance;
  return true;
}

// Only for a move PlayMove accepted, with the captured value it set.
void PositionStruct::UnplayMove(Move mv, int captured) {
  sdPlayer = 1 - sdPlayer;
  --nDistance;
  UndoMovePiece(mv, captured);
}

// Tries the pseudo-legal moves in turn and stops at the first one PlayMove accepts, undoing it;
// the position ends as it began.
bool PositionStruct::NoEscape() {
  Move mvs[kMaxMoves];
  const int n = GenerateMoves(mvs);
  for (int i = 0; i < n; ++i) {
    int captured;
    if (PlayMove(mvs[i], captured)) {
      UnplayMove(mvs[i], captured);
      return false;
    }
  }
  return true;
}

namespace {
constexpr char kLetters[] = "KABNRCP";

// Lowercase means black; 'E' and 'H' are accepted as other letters for bishop and knight; anything
// else gives 0.
int PieceOfLetter(char c) {
  const bool black = c >= 'a' && c <= 'z';
  const char up = black ? static_cast<char>(c - 'a' + 'A') : c;
  int kind = -1;
  switch (up) {
    case 'K': kind = kKing; break;
    case 'A': kind = kAdvisor; break;
    case 'B': case 'E': kind = kBishop; break;
    case 'N': case 'H': kind = kKnight; break;
    case 'R': kind = kRook; break;
    case 'C': kind = kCannon; break;
    case 'P': kind = kPawn; break;
    default: return 0;
  }
  return (black ? kBlackTag : kRedTag) + kind;
}
}  // namespace

bool PositionStruct::SetFen(const std::string& fen) {
  std::istringstream in(fen);
  std::string board, side;
  in >> board >> side;
  // The position is built in a local copy, so on any error *this is left unchanged.
  PositionStruct p;
  int rank = kRankTop, file = kFileLeft;
  int kings[2] = {0, 0};
  for (char c : board) {
    if (c == '/') {
      // A '/' is accepted only after a full rank of nine files and before the last rank.
      if (file != kFileRight + 1 || rank == kRankBottom) return false;
      ++rank;
      file = kFileLeft;
    } else if (c >= '1' && c <= '9') {
      // A digit skips that many empty files; '0' is not accepted, as it falls to the letter
      // branch.
      file += c - '0';
      if (file > kFileRight + 1) return false;
    } else {
      const int pc = PieceOfLetter(c);
      if (pc == 0 || file > kFileRight) return false;
      if (KindOf(pc) == kKing) {
        // A king must stand in a palace on its own side's half, and each side needs exactly one.
        if (!T().inPalace[Square(file, rank)] || RedHalf(Square(file, rank)) != (pc < kBlackTag)) return false;
        ++kings[pc < kBlackTag ? 0 : 1];
      }
      p.AddPiece(Square(file, rank), pc);
      ++file;
    }
  }
  if (rank != kRankBottom || file != kFileRight + 1 || kings[0] != 1 || kings[1] != 1) return false;
  // A missing side field means red to move; extra fields after it are ignored.
  if (side.empty() || side == "w" || side == "r") p.sdPlayer = 0;
  else if (side == "b") p.sdPlayer = 1;
  else return false;
  *this = p;
  return true;
}

// Writes the board the way SetFen reads it: runs of empty squares as one digit, black pieces
// lowercase, ranks from the top, then " w" or " b".
std::string PositionStruct::Fen() const {
  std::string s;
  for (int r = kRankTop; r <= kRankBottom; ++r) {
    int empty = 0;
    for (int f = kFileLeft; f <= kFileRight; ++f) {
      const int pc = ucpcSquares[Square(f, r)];
      if (pc == 0) {
        ++empty;
        continue;
      }
      if (empty) s += static_cast<char>('0' + empty);
      empty = 0;
      const char c = kLetters[KindOf(pc)];
      s += pc < kBlackTag ? c : static_cast<char>(c - 'A' + 'a');
    }
    if (empty) s += static_cast<char>('0' + empty);
    if (r != kRankBottom) s += '/';
  }
  s += sdPlayer == 0 ? " w" : " b";
  return s;
}

// Four characters, file letter and rank digit counted from 0 at the bottom: red's right cannon
// from its start to the middle file is "h2e2".
std::string MoveText(Move mv) {
  std::string s;
  for (int sq : {Src(mv), Dst(mv)}) {
    s += static_cast<char>('a' + FileOf(sq) - kFileLeft);
    s += static_cast<char>('0' + kRankBottom - RankOf(sq));
  }
  return s;
}

// Reads the form MoveText writes; only the format is checked, not whether the move is legal.
std::optional<Move> ParseMove(const std::string& text) {
  if (text.size() != 4) return std::nullopt;
  int sq[2];
  for (int i = 0; i < 2; ++i) {
    const char f = text[2 * i], r = text[2 * i + 1];
    if (f < 'a' || f > 'i' || r < '0' || r > '9') return std::nullopt;
    sq[i] = Square(f - 'a' + kFileLeft, kRankBottom - (r - '0'));
  }
  return MakeMove(sq[0], sq[1]);
}

// Keeps the pseudo-legal moves PlayMove accepts; each is undone at once, so pos ends unchanged.
std::vector<Move> LegalMoves(PositionStruct& pos) {
  Move mvs[kMaxMoves];
  const int n = pos.GenerateMoves(mvs);
  std::vector<Move> legal;
  for (int i = 0; i < n; ++i) {
    int captured;
    if (pos.PlayMove(mvs[i], captured)) {
      legal.push_back(mvs[i]);
      pos.UnplayMove(mvs[i], captured);
    }
  }
  return legal;
}

// Counts the legal move sequences of the given length: depth 0 gives 1, and depth 1 counts
// accepted moves without recursing further.
std::uint64_t Perft(PositionStruct& pos, int depth) {
  if (depth <= 0) return 1;
  Move mvs[kMaxMoves];
  const int n = pos.GenerateMoves(mvs);
  std::uint64_t count = 0;
  for (int i = 0; i < n; ++i) {
    int captured;
    if (!pos.PlayMove(mvs[i], captured)) continue;
    count += depth == 1 ? 1 : Perft(pos, depth - 1);
    pos.UnplayMove(mvs[i], captured);
  }
  return count;
}

}  // namespace lumadi::xiangqi
