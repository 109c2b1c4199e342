/*
 * Holds a chess position as two 64-entry arrays, colour and piece per square, plus the side to
 * move, castle bits, en-passant square and half-move counter, and plays and takes back moves on
 * it. Put records a king's square whenever a king is placed, so the check test never scans the
 * board. Generate lists moves by the pieces' rules, using a 10 x 12 mailbox to stop at the board's
 * edge. MakeMove refuses those that leave the mover's king attacked and pushes an undo entry that
 * TakeBack pops. FindLegal, LegalMoves and Perft all generate, try and take back.
 */
#include "ChessPosition.h"

#include <sstream>

namespace lumadi::chess {
namespace {

// The 10 x 12 mailbox: -1 off the board.
constexpr int kMailbox[120] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, 0,  1,  2,  3,  4,  5,  6,  7,  -1, -1, 8,  9,  10, 11, 12, 13, 14, 15, -1,
    -1, 16, 17, 18, 19, 20, 21, 22, 23, -1, -1, 24, 25, 26, 27, 28, 29, 30, 31, -1,
    -1, 32, 33, 34, 35, 36, 37, 38, 39, -1, -1, 40, 41, 42, 43, 44, 45, 46, 47, -1,
    -1, 48, 49, 50, 51, 52, 53, 54, 55, -1, -1, 56, 57, 58, 59, 60, 61, 62, 63, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Places a 0..63 square inside the padding: a8 (0) gives 21 and h1 (63) gives 21 + 70 + 7 = 98,
// and kMailbox at those indexes holds 0 and 63 again.
constexpr int Mailbox64(int sq) { return 21 + (sq / 8) * 10 + sq % 8; }

// Indexed by Piece: bishops, rooks and queens keep stepping in one direction, while knights and
// kings take a single step.
constexpr bool kSlides[6] = {false, false, true, true, true, false};
constexpr int kOffsetCount[6] = {0, 8, 4, 4, 8, 8};
// In mailbox steps ±10 is one rank and ±1 one file, so a knight's ±21 and ±19 cross two ranks and
// one file, and ±12 and ±8 one rank and two files. The pawn row is unused because pawns are
// handled on their own.
constexpr int kOffsets[6][8] = {{0},
                                {-21, -19, -12, -8, 8, 12, 19, 21},
                                {-11, -9, 9, 11},
                                {-10, -1, 1, 10},
                                {-11, -10, -9, -1, 1, 9, 10, 11},
                                {-11, -10, -9, -1, 1, 9, 10, 11}};

// Castle bits kept after a move from or to each square.
constexpr int CastleMask(int sq) {
  // Each value is 15 with the rights tied to that square cleared: a8 gives 15 & ~kBlackQueenSide =
  // 7, and e1 gives 15 & ~(1|2) = 12.
  switch (sq) {
    case 0: return 7;    // a8
    case 4: return 3;    // e8
    case 7: return 11;   // h8
    case 56: return 13;  // a1
    case 60: return 12;  // e1
    case 63: return 14;  // h1
    default: return 15;
  }
}

constexpr char kLetters[] = "PNBRQK";

}  // namespace

void Position::Put(int sq, int c, int p) {
  colour[sq] = static_cast<std::uint8_t>(c);
  piece[sq] = static_cast<std::uint8_t>(p);
  if (p == kKing) king_[c] = sq;
}

void Position::Clear(int sq) {
  colour[sq] = kNone;
  piece[sq] = kEmpty;
}

void Position::SetStart() { SetFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"); }

bool Position::SetFen(const std::string& fen) {
  std::istringstream in(fen);
  std::string board, sideText, castleText = "-", epText = "-";
  int halfMoves = 0;
  in >> board >> sideText >> castleText >> epText >> halfMoves;
  // Parses into a blank scratch position and copies it into *this only at the end, so a refused
  // FEN leaves the current position unchanged.
  Position p{Blank{}};
  p.colour.fill(kNone);
  p.piece.fill(kEmpty);
  int sq = 0, file = 0, kings[2] = {0, 0};
  // file counts squares in the current rank and sq counts all squares so far; each rank must add
  // up to exactly 8 before '/', as "4P3" does with 4 + 1 + 3.
  for (char c : board) {
    if (c == '/') {
      if (file != 8) return false;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      sq += c - '0';
      if (file > 8) return false;
    } else {
      const bool black = c >= 'a' && c <= 'z';
      const char up = black ? static_cast<char>(c - 'a' + 'A') : c;
      const std::string letters = kLetters;
      const auto kind = letters.find(up);
      if (kind == std::string::npos || file >= 8 || sq >= 64) return false;
      // A pawn on the first or last rank is refused; Generate relies on this when it looks one or
      // two squares ahead of a pawn.
      if (kind == kPawn && (sq < 8 || sq >= 56)) return false;
      if (kind == kKing) ++kings[black];
      p.Put(sq, black ? kBlack : kWhite, static_cast<int>(kind));
      ++file;
      ++sq;
    }
  }
  // The board must fill exactly 64 squares and hold one king of each colour.
  if (sq != 64 || file != 8 || kings[0] != 1 || kings[1] != 1) return false;
  if (sideText == "w") p.side = kWhite;
  else if (sideText == "b") p.side = kBlack;
  else return false;
  p.xside = 1 - p.side;
  p.castle = 0;
  for (char c : castleText) {
    if (c == 'K') p.castle |= kWhiteKingSide;
    else if (c == 'Q') p.castle |= kWhiteQueenSide;
    else if (c == 'k') p.castle |= kBlackKingSide;
    else if (c == 'q') p.castle |= kBlackQueenSide;
    else if (c != '-') return false;
  }
  // A right whose king or rook is not at home is dropped.
  auto at = [&](int s, int c, int k) { return p.colour[s] == c && p.piece[s] == k; };
  if (!at(60, kWhite, kKing) || !at(63, kWhite, kRook)) p.castle &= ~kWhiteKingSide;
  if (!at(60, kWhite, kKing) || !at(56, kWhite, kRook)) p.castle &= ~kWhiteQueenSide;
  if (!at(4, kBlack, kKing) || !at(7, kBlack, kRook)) p.castle &= ~kBlackKingSide;
  if (!at(4, kBlack, kKing) || !at(0, kBlack, kRook)) p.castle &= ~kBlackQueenSide;
  p.ep = -1;
  if (epText != "-") {
    const int e = ParseSquare(epText);
    if (e < 0) return false;
    // Only behind a pawn of the side that just moved, with the squares empty.
    const int pawn = p.side == kWhite ? e + 8 : e - 8;
    // With white to move and "e6", ParseSquare gives 20, which lies on row 2, and a black pawn
    // must stand on 28 (e5). Any other en-passant square is dropped quietly without refusing the
    // FEN.
    if ((p.side == kWhite ? e / 8 == 2 : e / 8 == 5) && at(pawn, p.xside, kPawn) && p.piece[e] == kEmpty) p.ep = e;
  }
  p.fifty = halfMoves > 0 ? halfMoves : 0;
  // xside is the side that just moved, and a position where its king is attacked cannot have
  // arisen.
  if (p.InCheck(p.xside)) return false;  // the side that just moved cannot stand in check
  *this = p;
  return true;
}

std::string Position::Fen() const {
  std::string s;
  for (int r = 0; r < 8; ++r) {
    int empty = 0;
    for (int f = 0; f < 8; ++f) {
      const int sq = r * 8 + f;
      if (piece[sq] == kEmpty) {
        ++empty;
        continue;
      }
      // A run of empty squares is written as one digit, before the next piece or at the end of the
      // rank.
      if (empty) s += static_cast<char>('0' + empty);
      empty = 0;
      const char c = kLetters[piece[sq]];
      s += colour[sq] == kWhite ? c : static_cast<char>(c - 'A' + 'a');
    }
    if (empty) s += static_cast<char>('0' + empty);
    if (r != 7) s += '/';
  }
  s += side == kWhite ? " w " : " b ";
  std::string rights;
  if (castle & kWhiteKingSide) rights += 'K';
  if (castle & kWhiteQueenSide) rights += 'Q';
  if (castle & kBlackKingSide) rights += 'k';
  if (castle & kBlackQueenSide) rights += 'q';
  s += rights.empty() ? "-" : rights;
  // Only the half-move counter is written, and no full-move number follows it.
  s += " " + (ep < 0 ? std::string("-") : SquareName(ep)) + " " + std::to_string(fifty);
  return s;
}

std::string Position::BoardText() const {
  std::string s(64, ' ');
  for (int sq = 0; sq < 64; ++sq)
    if (piece[sq] != kEmpty) {
      const char c = kLetters[piece[sq]];
      s[sq] = colour[sq] == kWhite ? c : static_cast<char>(c - 'A' + 'a');
    }
  return s;
}

bool Position::Attacked(int sq, int by) const {
  const int m = Mailbox64(sq);
  // Pawns: a white pawn takes towards a8, from below the square.
  for (int d : {9, 11}) {
    // Mailbox rows grow toward rank 1, so a white pawn attacking this square stands at +9 or +11
    // (one rank lower) and a black one at -9 or -11.
    const int t = kMailbox[by == kWhite ? m + d : m - d];
    if (t >= 0 && piece[t] == kPawn && colour[t] == by) return true;
  }
  for (int d : kOffsets[kKnight]) {
    const int t = kMailbox[m + d];
    if (t >= 0 && piece[t] == kKnight && colour[t] == by) return true;
  }
  for (int d : kOffsets[kKing]) {
    const int t = kMailbox[m + d];
    if (t >= 0 && piece[t] == kKing && colour[t] == by) return true;
  }
  // One walk over the eight queen directions also covers bishops and rooks. The first piece met
  // ends the walk, and it counts if it is the attacker's queen, or its bishop on a diagonal, or
  // its rook on a straight line.
  for (int i = 0; i < 8; ++i) {
    const int d = kOffsets[kQueen][i];
    const bool diagonal = d == -11 || d == -9 || d == 9 || d == 11;
    for (int n = m + d;; n += d) {
      const int t = kMailbox[n];
      if (t < 0) break;
      if (piece[t] == kEmpty) continue;
      if (colour[t] == by && (piece[t] == kQueen || piece[t] == (diagonal ? kBishop : kRook))) return true;
      break;
    }
  }
  return false;
}

int Position::Generate(Move* out, bool capturesOnly) const {
  int n = 0;
  auto push = [&](int from, int to, std::uint8_t bits) {
    // A pawn reaching rank 8 or 1 yields four moves, knight through queen, each with kPromotion
    // and its promote piece set.
    if (bits & kPawnMove && (to < 8 || to >= 56)) {
      for (int p = kKnight; p <= kQueen; ++p)
        out[n++] = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), static_cast<std::uint8_t>(p),
                    static_cast<std::uint8_t>(bits | kPromotion)};
      return;
    }
    out[n++] = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), 0, bits};
  };
  const int forward = side == kWhite ? -8 : 8;
  for (int sq = 0; sq < 64; ++sq) {
    if (colour[sq] != side) continue;
    const int p = piece[sq];
    if (p == kPawn) {
      const int file = sq % 8;
      const int to = sq + forward;
      // The file checks stop diagonal captures from wrapping to the other edge of the board.
      if (file != 0 && colour[to - 1] == xside) push(sq, to - 1, kCapture | kPawnMove);
      if (file != 7 && colour[to + 1] == xside) push(sq, to + 1, kCapture | kPawnMove);
      if (ep >= 0 && ((file != 0 && ep == to - 1) || (file != 7 && ep == to + 1)))
        push(sq, ep, kCapture | kEnPassant | kPawnMove);
      if (piece[to] == kEmpty) {
        const bool last = to < 8 || to >= 56;
        // In the capture search a quiet push is kept only onto the last rank, as a promotion.
        if (!capturesOnly || last) push(sq, to, kPawnMove);
        const bool home = side == kWhite ? sq >= 48 : sq < 16;
        // The double step needs the home rank and both squares ahead empty; its flag later makes
        // MakeMove set ep.
        if (!capturesOnly && home && piece[to + forward] == kEmpty) push(sq, to + forward, kPawnMove | kDoubleStep);
      }
      continue;
    }
    const int m = Mailbox64(sq);
    for (int i = 0; i < kOffsetCount[p]; ++i)
      for (int t = m + kOffsets[p][i];; t += kOffsets[p][i]) {
        const int to = kMailbox[t];
        if (to < 0) break;
        if (colour[to] != kNone) {
          if (colour[to] == xside) push(sq, to, kCapture);
          break;
        }
        if (!capturesOnly) push(sq, to, 0);
        if (!kSlides[p]) break;
      }
  }
  if (capturesOnly) return n;
  // Castling: the right, and the squares between king and rook empty.
  const int home = side == kWhite ? 56 : 0;  // a1 or a8
  const int kingSide = side == kWhite ? kWhiteKingSide : kBlackKingSide;
  const int queenSide = side == kWhite ? kWhiteQueenSide : kBlackQueenSide;
  // Only emptiness is checked here, because MakeMove handles the attack rules. The king stands on
  // home+4 while a right remains, since any move from that square clears the right.
  if ((castle & kingSide) && piece[home + 5] == kEmpty && piece[home + 6] == kEmpty) push(home + 4, home + 6, kCastle);
  if ((castle & queenSide) && piece[home + 1] == kEmpty && piece[home + 2] == kEmpty && piece[home + 3] == kEmpty)
    push(home + 4, home + 2, kCastle);
  return n;
}

bool Position::MakeMove(const Move& m) {
  // For white's king side, 60 to 62, f1 (61) must not be attacked and the rook goes 63 to 61. For
  // the queen side, 60 to 58, d1 (59) is tested and the rook goes 56 to 59.
  if (m.bits & kCastle) {
    // Not out of check, and not across an attacked square (the landing
    // square is checked with every move below).
    if (InCheck(side) || Attacked((m.from + m.to) / 2, xside)) return false;
    const int rookFrom = m.to > m.from ? m.from + 3 : m.from - 4;
    const int rookTo = (m.from + m.to) / 2;
    Put(rookTo, side, kRook);
    Clear(rookFrom);
  }
  // The entry holds what stood on to (kEmpty when castling) and the old rights, ep and counter,
  // which are all that TakeBack needs.
  undo_.push_back({m, piece[m.to], castle, ep, fifty});
  // Leaving or landing on a king's or rook's home square clears the matching rights, including
  // when a rook is captured there.
  castle &= CastleMask(m.from) & CastleMask(m.to);
  ep = (m.bits & kDoubleStep) ? (m.from + m.to) / 2 : -1;
  fifty = (m.bits & (kCapture | kPawnMove)) ? 0 : fifty + 1;
  Put(m.to, side, (m.bits & kPromotion) ? m.promote : piece[m.from]);
  Clear(m.from);
  // The pawn taken en passant stands one rank behind the target square, as seen from the capturing
  // side.
  if (m.bits & kEnPassant) Clear(side == kWhite ? m.to + 8 : m.to - 8);
  side = xside;
  xside = 1 - side;
  // After the swap xside is the side that moved; if its king is attacked, the move is undone at
  // once.
  if (InCheck(xside)) {
    TakeBack();
    return false;
  }
  return true;
}

void Position::TakeBack() {
  if (undo_.empty()) return;
  const Undo u = undo_.back();
  undo_.pop_back();
  side = xside;
  xside = 1 - side;
  const Move& m = u.move;
  castle = u.castle;
  ep = u.ep;
  fifty = u.fifty;
  // A promoted piece returns as a pawn, and any other piece moves back as it is.
  Put(m.from, side, (m.bits & kPromotion) ? static_cast<int>(kPawn) : piece[m.to]);
  if (u.captured != kEmpty) Put(m.to, xside, u.captured);
  else Clear(m.to);
  if (m.bits & kEnPassant) Put(side == kWhite ? m.to + 8 : m.to - 8, xside, kPawn);
  if (m.bits & kCastle) {
    const int rookFrom = m.to > m.from ? m.from + 3 : m.from - 4;
    Put(rookFrom, side, kRook);
    Clear((m.from + m.to) / 2);
  }
}

std::optional<Move> Position::FindLegal(int from, int to, int promote) {
  Move moves[kMaxMoves];
  const int n = Generate(moves);
  for (int i = 0; i < n; ++i) {
    const Move& m = moves[i];
    if (m.from != from || m.to != to || ((m.bits & kPromotion) && m.promote != promote)) continue;
    // Moves sharing from and to differ only in the promotion piece and so have the same legality;
    // the first illegal match therefore settles it.
    if (!MakeMove(m)) return std::nullopt;
    TakeBack();
    return m;
  }
  return std::nullopt;
}

std::vector<Move> Position::LegalMoves() {
  Move moves[kMaxMoves];
  const int n = Generate(moves);
  std::vector<Move> legal;
  for (int i = 0; i < n; ++i)
    if (MakeMove(moves[i])) {
      TakeBack();
      legal.push_back(moves[i]);
    }
  return legal;
}

std::string SquareName(int sq) {
  // For example 52 gives 'a'+4 and '8'-6, which is "e2".
  return {static_cast<char>('a' + sq % 8), static_cast<char>('8' - sq / 8)};
}

int ParseSquare(const std::string& text) {
  if (text.size() != 2 || text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8') return -1;
  // The inverse of SquareName: "e2" gives 4 + 8*6 = 52.
  return (text[0] - 'a') + 8 * ('8' - text[1]);
}

std::string MoveText(const Move& m) {
  std::string s = SquareName(m.from) + SquareName(m.to);
  if (m.bits & kPromotion) s += static_cast<char>(kLetters[m.promote] - 'A' + 'a');
  return s;
}

std::uint64_t Perft(Position& pos, int depth) {
  if (depth <= 0) return 1;
  Move moves[kMaxMoves];
  const int n = pos.Generate(moves);
  std::uint64_t count = 0;
  for (int i = 0; i < n; ++i) {
    if (!pos.MakeMove(moves[i])) continue;
    // Counts leaf positions; at depth 1 each legal move adds one without another call.
    count += depth == 1 ? 1 : Perft(pos, depth - 1);
    pos.TakeBack();
  }
  return count;
}

}  // namespace lumadi::chess
