/*
 * Checks the chess rules, evaluation and search through Position, Perft, Evaluate and Think. The
 * helpers build positions from FEN, test one from-to move for legality on a copy, play move lists
 * in order and run a search that returns the chosen move as text. Perft counts are compared depth
 * by depth, and then the FEN is compared again to show that the counting walk left the position as
 * it found it. The remaining tables list the expected legality or score of each small position,
 * together with the reason.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "ChessPosition.h"
#include "ChessSearch.h"

using namespace lumadi;
using namespace lumadi::chess;

namespace {

// The position is returned even when SetFen rejects the string; EXPECT_TRUE only records the
// failure, so the test goes on.
Position FromFen(const std::string& fen) {
  Position p;
  EXPECT_TRUE(p.SetFen(fen)) << fen;
  return p;
}

// The position is taken by value, so the caller's copy is untouched. The move text is
// "e2e4"-style: characters 0–1 are the origin and 2–3 the target, and any promotion letter after
// them is ignored.
bool Legal(Position p, const std::string& move) {
  return p.FindLegal(ParseSquare(move.substr(0, 2)), ParseSquare(move.substr(2, 2))).has_value();
}

// Plays long algebraic moves; each must be legal.
void Play(Position& p, const std::vector<std::string>& moves) {
  for (const auto& text : moves) {
    const auto m = p.FindLegal(ParseSquare(text.substr(0, 2)), ParseSquare(text.substr(2, 2)));
    // A fatal ASSERT inside this void helper returns from Play only, so the remaining moves are
    // skipped while the calling test continues.
    ASSERT_TRUE(m && p.MakeMove(*m)) << text;
  }
}

// Returns an empty string when Think finds no move, which is how the mate and stalemate cases
// below are detected.
std::string Best(const std::string& fen, int depth = kSearchDepth) {
  SearchControl control(ReplyLimits());
  const ThinkResult r = Think(FromFen(fen), control, depth);
  return r.move ? MoveText(*r.move) : "";
}

}  // namespace

// The deeper counts (start 5: 4,865,609; Kiwipete 4: 4,085,603; the last
// position 4: 2,103,487) are checked by bench_chess.
TEST(ChessPerft, KnownCounts) {
  struct Case {
    std::string fen;
    std::vector<std::uint64_t> counts;
  };
  // counts[i] is the expected node count at depth i + 1, so each position is checked up to the
  // number of counts listed.
  const Case cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0", {20, 400, 8902, 197281}},
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0", {48, 2039, 97862}},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0", {14, 191, 2812, 43238}},
      {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0", {6, 264, 9467, 422333}},
      {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1", {44, 1486, 62379}},
  };
  for (const Case& c : cases) {
    Position p = FromFen(c.fen);
    for (int depth = 1; depth <= static_cast<int>(c.counts.size()); ++depth)
      EXPECT_EQ(Perft(p, depth), c.counts[depth - 1]) << c.fen << " depth " << depth;
    EXPECT_EQ(p.Fen(), c.fen);  // the walk takes every move back
  }
}

// Each case is one from-to move in a small position, with whether FindLegal must accept it.
TEST(ChessRules, MovesTable) {
  struct Case {
    const char* fen;
    const char* move;
    bool legal;
    const char* why;
  };
  const Case cases[] = {
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", true, "castling king-side"},
      {"4k3/8/b7/8/8/8/8/4K2R w K - 0 1", "e1g1", false, "castling through an attacked square"},
      {"4k1r1/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", false, "castling into check"},
      {"4k3/8/8/8/8/8/8/r3K2R w K - 0 1", "e1g1", false, "castling out of check"},
      {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", "e1g1", false, "castling without the right"},
      {"1r2k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "e1c1", true, "b1 may be attacked, only empty"},
      {"4k3/8/8/8/8/8/8/RN2K3 w Q - 0 1", "e1c1", false, "b1 must be empty"},
      {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", true, "black castles queen-side"},
      {"r3k3/8/8/8/8/8/8/4KR2 b q - 0 1", "e8c8", true, "f-file attacked, queen-side is free"},
      {"r3k3/8/8/8/8/8/8/3RK3 b q - 0 1", "e8c8", false, "d8 attacked"},
      {"4k3/8/8/3Pp3/8/8/8/4K3 w - e6 0 1", "d5e6", true, "en passant right after the double step"},
      {"4k3/8/8/3Pp3/8/8/8/4K3 w - - 0 1", "d5e6", false, "no en passant later"},
      {"8/8/8/K2Pp2r/8/8/8/7k w - e6 0 1", "d5e6", false, "en passant that opens the rank to the king"},
      {"4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2c3", false, "pinned knight"},
      {"4k3/4r3/8/8/8/8/8/4K3 w - - 0 1", "e1e2", false, "king into the rook's file"},
      {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2e4", true, "double step from home"},
      {"4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", "e3e5", false, "no double step later"},
      {"4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", "e2e4", false, "blocked double step"},
  };
  for (const Case& c : cases) EXPECT_EQ(Legal(FromFen(c.fen), c.move), c.legal) << c.why;
}

TEST(ChessRules, PromotionRightsCountersAndTakeBack) {
  // A lone pawn on a7 reaches a8; FindLegal, given no piece choice, returns the queen promotion.
  Position p = FromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
  const auto m = p.FindLegal(ParseSquare("a7"), ParseSquare("a8"));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->promote, kQueen);
  ASSERT_TRUE(p.MakeMove(*m));
  // BoardText runs from a8 to h1, rank 8 first, so index 0 is a8.
  EXPECT_EQ(p.BoardText()[0], 'Q');
  EXPECT_EQ(MoveText(*m), "a7a8q");

  p.SetStart();
  // Sixty-four characters, with a space for each empty square.
  EXPECT_EQ(p.BoardText(), "rnbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKBNR");
  const std::string start = p.Fen();
  Play(p, {"g1f3", "b8c6", "f3g1", "c6b8"});
  // Four knight moves with no pawn move or capture raise the counter to 4.
  EXPECT_EQ(p.fifty, 4);
  Play(p, {"h2h4", "a7a5", "h1h3", "a8a6"});  // each rook move takes one right away
  // h1h3 costs white the king side and a8a6 costs black the queen side, which leaves white's queen
  // side and black's king side.
  EXPECT_EQ(p.castle, kWhiteQueenSide | kBlackKingSide);
  // The pawn moves h2h4 and a7a5 reset the counter to 0, and the two rook moves then bring it to
  // 2.
  EXPECT_EQ(p.fifty, 2);
  // -1 means no en-passant square; the double step a7a5 no longer counts after h1h3.
  EXPECT_EQ(p.ep, -1);
  Play(p, {"e2e4"});
  // The en-passant square is the one the pawn passed over, e3 for e2e4.
  EXPECT_EQ(p.ep, ParseSquare("e3"));
  // Nine moves were played in all (4 + 4 + 1), so nine take-backs reach the start again.
  for (int i = 0; i < 9; ++i) p.TakeBack();
  p.TakeBack();  // nothing more to take back: no change
  EXPECT_EQ(p.Fen(), start);

  // A capture of a rook at home takes the other side's right too.
  p = FromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  Play(p, {"a1a8"});
  // White's a1 rook leaves its home and captures black's a8 rook, so both queen-side rights go and
  // only the two king-side rights remain.
  EXPECT_EQ(p.castle, kWhiteKingSide | kBlackKingSide);
}

TEST(ChessRules, FenChecked) {
  Position p;
  // Each string is rejected: no kings, an unknown side letter, a pawn on the last rank, a rank of
  // only seven squares, the side not to move left in check, and an impossible en-passant square.
  for (const char* bad : {"8/8/8/8/8/8/8/8 w - - 0 1", "4k3/8/8/8/8/8/8/4K3 x - - 0 1",
                          "P3k3/8/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/8/8/8/4K2 w - - 0 1",
                          "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/8/8/8/4K3 w - z9 0 1"})
    EXPECT_FALSE(p.SetFen(bad)) << bad;
  // Rights without their king and rook at home, and a stray en-passant square, are dropped.
  ASSERT_TRUE(p.SetFen("4k3/8/8/8/8/8/8/4K3 w KQkq e6 0 1"));
  // Fen writes no full-move number, which is why the Perft FENs above end at the half-move
  // counter.
  EXPECT_EQ(p.Fen(), "4k3/8/8/8/8/8/8/4K3 w - - 0");
}

TEST(ChessEvaluation, TermsOfSmallPositions) {
  struct Case {
    const char* fen;
    int value;
    const char* why;
  };
  const Case cases[] = {
      // Pawn e2: 100 - 20 (table), isolated with an empty file -30, passed +2 x 80; kings -5 each.
      {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 80 - 30 + 160 - 5 + 5, "isolated passed pawn"},
      {"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1", -(80 - 30 + 160), "seen from black"},
      // Doubled: e3 104 and e2 80, each -5 and -30, each added twice more.
      {"4k3/8/8/8/8/4P3/4P3/4K3 w - - 0 1", (104 - 35 + 208) + (80 - 35 + 160), "doubled pawns"},
      // The pawn shelter of a king on g1 adds 20 to g2 (and thrice through the passed pawn).
      {"6k1/8/8/8/8/8/6P1/6K1 w - - 0 1", 120 - 30 + 240, "shelter"},
      {"6k1/8/8/8/8/8/6P1/4K3 w - - 0 1", 100 - 30 + 200, "no shelter"},
      // Rook on a file without any pawn +15; with an enemy pawn only +10.
      {"6k1/8/8/8/8/8/8/R3K3 w - - 0 1", 515, "open file"},
      {"6k1/p7/8/8/8/8/8/R3K3 w - - 0 1", (510 - 5) - (100 - 30 + 200 - 5), "half-open file"},
      // Enough white officers: black's king reads the middle-game table (g8: +10).
      {"6k1/8/8/8/8/8/8/RR1QK3 w - - 0 1", 515 + 515 + 900 - 5 - 10, "middle-game king"},
  };
  for (const Case& c : cases) {
    const Position p = FromFen(c.fen);
    // Evaluate takes the data made by PrepareEvaluation for the same position.
    EXPECT_EQ(Evaluate(p, PrepareEvaluation(p)), c.value) << c.why;
  }
}

TEST(ChessSearch, MatesTakesAndStops) {
  // Back-rank mate: the rook reaches a8 behind black's own pawns.
  EXPECT_EQ(Best("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"), "a1a8");
  EXPECT_EQ(Best("r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1"), "a8a1");
  // The rook takes the undefended queen.
  EXPECT_EQ(Best("4k3/8/8/3q4/8/8/3R4/4K3 w - - 0 1"), "d2d5");
  // White is already mated, so no move comes back.
  EXPECT_EQ(Best("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3"), "");  // mated
  EXPECT_EQ(Best("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"), "");                                 // stalemate
  // The move is checked only for its length: four characters, no promotion.
  EXPECT_EQ(Best("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3).size(), 4u);

  const Position start;
  // The flag is set before Think starts: it must still return a legal move, but with no depth
  // completed.
  std::atomic<bool> cancel{true};
  SearchControl cancelled({}, &cancel);
  const ThinkResult r = Think(start, cancelled, 4);
  ASSERT_TRUE(r.move);
  EXPECT_TRUE(Legal(start, MoveText(*r.move)));
  EXPECT_EQ(r.depth, 0);
}
