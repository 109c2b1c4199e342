/*
 * Checks the xiangqi rules and search on PositionStruct, a board of 256 squares on which InBoard
 * marks the playing area and Square(file, rank) runs from (3, 3) for a9 to (11, 12) for i0. Perft
 * counts, hand-picked rule and check cases, and a comparison of MoveIsLegal with GenerateMoves
 * over seeded random games test the move rules. The running material sums are checked against a
 * rebuilt board. The search tests drive ThinkMove with a SearchControl limited by depth, node
 * count or an atomic cancel flag, and each result must still be a playable move.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Rng.h"
#include "XiangQiPosition.h"
#include "XiangQiSearch.h"

using namespace lumadi;
using namespace lumadi::xiangqi;

namespace {

// A FEN that fails to parse is reported along with its text, but the position is still returned
// and the test goes on.
PositionStruct FromFen(const std::string& fen) {
  PositionStruct p;
  EXPECT_TRUE(p.SetFen(fen)) << fen;
  return p;
}

// The text must parse, because the optional is dereferenced without a check.
Move M(const std::string& text) { return *ParseMove(text); }

// Whether `text` is among the moves the side to move may really play.
bool Playable(PositionStruct p, const std::string& text) {
  // The position is taken by value, so playing the move leaves the caller's copy untouched. A move
  // counts only when MoveIsLegal accepts it and PlayMove reports success.
  const Move mv = M(text);
  int captured;
  return p.MoveIsLegal(mv) && p.PlayMove(mv, captured);
}

// Rebuilds the board piece by piece on a cleared position, so vlRed and vlBlack come from AddPiece
// alone. Side 0 gives red's sum and any other value gives black's.
int SumOf(const PositionStruct& p, int side) {
  PositionStruct fresh;
  fresh.ClearBoard();
  for (int sq = 0; sq < 256; ++sq)
    if (p.ucpcSquares[sq] != 0) fresh.AddPiece(sq, p.ucpcSquares[sq]);
  return side == 0 ? fresh.vlRed : fresh.vlBlack;
}

}  // namespace

TEST(XiangQiPerft, KnownCounts) {
  struct Case {
    std::string fen;
    std::vector<std::uint64_t> counts;
  };
  // Each list holds the node counts for depths 1, 2, 3 and so on; the first FEN is the start
  // position.
  const Case cases[] = {
      {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", {44, 1920, 79666, 3290240}},
      {"1rbaka2R/5r3/6n2/2p1p1p2/4P1bP1/PpC3Bc1/1nPR2P2/2N2AN2/1c2K1p2/2BAC4 w", {49, 2265, 100326, 4485547}},
      {"4kcP1N/8n/3rb4/9/9/9/9/3p1A3/4K4/5CB2 w", {13, 272, 3707, 92741}},
  };
  for (const Case& c : cases) {
    PositionStruct p = FromFen(c.fen);
    // Depth runs from 1 to the list's size, so the count for a depth sits at index depth - 1.
    for (int depth = 1; depth <= static_cast<int>(c.counts.size()); ++depth)
      EXPECT_EQ(Perft(p, depth), c.counts[depth - 1]) << c.fen << " depth " << depth;
    EXPECT_EQ(p.Fen(), c.fen);  // the tree walk leaves the position as it was
  }
}

// MoveIsLegal judges every (from, to) pair as the generator does, in
// positions of random games; the running sums match a fresh count.
TEST(XiangQiRules, MoveIsLegalAgreesWithTheGenerator) {
  // The fixed seed replays the same 40 games on every run.
  Rng rng(35);
  int positions = 0;
  for (int game = 0; game < 40; ++game) {
    PositionStruct p;
    p.Startup();
    for (int ply = 0; ply < 120; ++ply) {
      Move mvs[kMaxMoves];
      const int n = p.GenerateMoves(mvs);
      // A table over all 65536 move values marks what the generator produced, so each of the 90 by
      // 90 on-board pairs is looked up in constant time.
      std::vector<bool> generated(65536, false);
      for (int i = 0; i < n; ++i) generated[mvs[i]] = true;
      for (int src = 0; src < 256; ++src) {
        if (!InBoard(src)) continue;
        for (int dst = 0; dst < 256; ++dst)
          if (InBoard(dst) && p.MoveIsLegal(MakeMove(src, dst)) != generated[MakeMove(src, dst)])
            FAIL() << p.Fen() << " " << MoveText(MakeMove(src, dst));
      }
      // The sums kept move by move must equal those of a board rebuilt from scratch.
      ASSERT_EQ(p.vlRed, SumOf(p, 0));
      ASSERT_EQ(p.vlBlack, SumOf(p, 1));
      ++positions;
      const auto legal = LegalMoves(p);
      // A side with no legal move ends that game early.
      if (legal.empty()) break;
      int captured;
      p.PlayMove(legal[rng.below(static_cast<int>(legal.size()))], captured);
    }
  }
  // There are at most 40 × 120 = 4800 positions; more than 2000 shows the games did not mostly end
  // at once.
  EXPECT_GT(positions, 2000);
}

TEST(XiangQiRules, PieceRules) {
  struct Case {
    const char* fen;
    const char* move;
    bool playable;
    const char* why;
  };
  // Each case gives a FEN, a move text, whether the move may be played, and the rule it shows,
  // which is printed on failure.
  const Case cases[] = {
      {"4k4/9/9/9/9/9/9/9/4A4/3K5 w", "d0e0", true, "king steps in the palace"},
      {"4k4/9/9/9/9/9/9/9/9/3K5 w", "d0c0", false, "king leaves the palace"},
      {"3k5/9/9/9/9/9/9/9/9/4K4 w", "e0e1", true, "kings on different files"},
      {"4k4/9/9/9/9/9/9/9/9/3K5 w", "d0e0", false, "king walks onto the open file of the other king"},
      {"4k4/9/9/9/9/9/9/9/4R4/4K4 w", "e1d1", false, "the rook screening the kings is pinned"},
      {"4k4/9/9/9/9/9/9/9/4R4/4K4 w", "e1e8", true, "the screen moves along the file"},
      {"3k5/9/9/9/9/9/9/9/3r5/4K4 w", "e0d0", false, "king walks into a rook"},
      {"4k4/9/9/9/4p4/4P4/4C4/9/9/3K5 w", "e3e5", true, "cannon jumps one piece and captures"},
      {"4k4/9/9/9/9/4p4/4C4/9/9/3K5 w", "e3e4", false, "cannon cannot capture an adjacent piece"},
      {"4k4/9/9/4p4/4P4/4P4/4C4/9/9/3K5 w", "e3e6", false, "cannon cannot capture over two pieces"},
      {"4k4/9/9/9/9/9/4C4/9/9/3K5 w", "e3e8", true, "cannon moves over empty squares"},
      {"4k4/9/9/9/9/9/4P4/9/9/3K5 w", "e3d3", false, "pawn on its own half cannot step sideways"},
      {"4k4/9/9/9/4P4/9/9/9/9/3K5 w", "e5d5", true, "pawn across the river steps sideways"},
      {"4k4/9/9/9/4P4/9/9/9/9/3K5 w", "e5e4", false, "pawn never steps back"},
      {"4k4/9/9/9/9/9/9/9/9/1N1K5 w", "b0c2", true, "knight jumps"},
      {"4k4/9/9/9/9/9/9/9/1P7/1N1K5 w", "b0c2", false, "knight leg blocked"},
      {"3k5/9/9/9/9/9/9/9/9/2B1K4 w", "c0e2", true, "bishop steps two diagonally"},
      {"3k5/9/9/9/9/9/9/9/3P5/2B1K4 w", "c0e2", false, "bishop eye blocked"},
      {"3k5/9/9/9/9/2B6/9/9/9/4K4 w", "c4e6", false, "bishop cannot cross the river"},
      {"3k5/9/9/9/9/9/9/9/9/3AK4 w", "d0e1", true, "advisor steps diagonally in the palace"},
      {"3k5/9/9/9/9/9/9/9/4A4/4K4 w", "e1f2", true, "advisor to the palace corner"},
      {"3k5/9/9/9/9/9/9/9/3A5/4K4 w", "d1c2", false, "advisor leaves the palace"},
      {"3k5/9/9/9/9/9/9/2n6/9/4K4 w", "e0e1", false, "king steps into a knight's jump"},
  };
  for (const Case& c : cases) EXPECT_EQ(Playable(FromFen(c.fen), c.move), c.playable) << c.why;
}

TEST(XiangQiRules, CheckAndNoEscape) {
  struct Case {
    const char* fen;
    bool inCheck, noEscape;
    const char* why;
  };
  // noEscape is true both for a mate and for the stalemate case.
  const Case cases[] = {
      {"4k4/9/9/9/9/9/9/9/9/4K4 b", true, false, "facing kings"},
      {"4k4/9/9/9/9/9/9/9/4p4/4K4 w", true, false, "pawn in front"},
      {"3k5/9/9/9/9/9/9/9/9/3pK4 w", true, false, "pawn beside"},
      {"3k5/9/9/9/9/9/9/9/9/4Kp3 w", true, false, "pawn beside on the other side"},
      {"4k4/9/9/9/9/9/9/2n6/9/3K5 w", true, false, "knight"},
      {"4k4/9/9/9/9/9/9/2n6/2P6/3K5 w", false, false, "knight's leg blocked"},
      {"3k5/9/9/9/9/9/9/9/4c4/4K4 w", false, false, "cannon without a screen"},
      {"3k5/9/9/9/9/9/4c4/9/4P4/4K4 w", true, false, "cannon over a screen"},
      {"3k1R3/4R4/9/9/9/9/9/9/9/4K4 b", true, true, "mated by two rooks"},
      {"3k5/9/9/4R4/9/9/9/9/9/4K4 b", false, false, "rook on another file: not check"},
      {"3k5/R8/4R4/9/9/9/9/9/9/4K4 b", false, true, "stalemate counts as lost"},
  };
  for (const Case& c : cases) {
    PositionStruct p = FromFen(c.fen);
    EXPECT_EQ(p.KingInCheck(), c.inCheck) << c.why;
    EXPECT_EQ(p.NoEscape(), c.noEscape) << c.why;
  }
}

TEST(XiangQiRules, TextForms) {
  // Files a to i are columns 3 to 11 and ranks 9 to 0 are rows 3 to 12, so Square(10, 10) is h2
  // and Square(7, 10) is e2.
  EXPECT_EQ(MoveText(MakeMove(Square(10, 10), Square(7, 10))), "h2e2");
  EXPECT_EQ(ParseMove("a9i0"), MakeMove(Square(3, 3), Square(11, 12)));
  // Empty text, a file past i, a missing rank and a character that is not a file letter are all
  // refused.
  for (const char* bad : {"", "j0a0", "a0a", "a:a0"}) EXPECT_FALSE(ParseMove(bad)) << bad;
  PositionStruct p;
  // Refused FENs: a board without kings, a rank of ten squares, a king outside the palace, an
  // unknown side letter, and only nine ranks.
  for (const char* bad : {"9/9/9/9/9/9/9/9/9/9 w", "4k4/9/9/9/9/9/9/9/9/4K5 w", "4k4/9/9/9/9/9/9/9/9/K8 w",
                          "4k4/9/9/9/9/9/9/9/9/4K4 x", "4k4/9/9/9/9/9/9/9/4K4 w"})
    EXPECT_FALSE(p.SetFen(bad)) << bad;
  // h and e are read as the knight and bishop letters, since this FEN gives the same position as
  // Startup.
  ASSERT_TRUE(p.SetFen("rheakaehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RHEAKAEHR w - - 0 1"));
  PositionStruct start;
  start.Startup();
  EXPECT_EQ(p.Fen(), start.Fen());
  EXPECT_EQ(start.Evaluate(), 3);  // the tables are symmetric: only the +3 is left
}

TEST(XiangQiSearch, FindsMateAndTakesAFreeRook) {
  // With the clock off, only maxDepth bounds the search. The same options are reused with a new
  // depth in each block.
  ThinkOptions noClock;
  noClock.timeRule = false;
  {
    // Red mates on rank 9; the rook on rank 8 and the kings' file close the rest.
    PositionStruct p = FromFen("4k4/R8/9/9/9/9/9/9/9/1R3K3 w");
    noClock.maxDepth = 4;
    SearchControl control;
    const ThinkResult r = ThinkMove(p, control, noClock);
    int captured;
    ASSERT_TRUE(p.PlayMove(r.move, captured)) << MoveText(r.move);
    EXPECT_TRUE(p.NoEscape()) << MoveText(r.move);
    // A score above kWinValue marks a forced win.
    EXPECT_GT(r.score, kWinValue);
  }
  {
    PositionStruct p = FromFen("3k5/9/9/9/9/9/9/9/4r4/3RK4 w");  // the king takes the rook beside it
    SearchControl control;
    noClock.maxDepth = 3;
    EXPECT_EQ(MoveText(ThinkMove(p, control, noClock).move), "e0e1");
  }
}

TEST(XiangQiSearch, StopsWhenToldAndKeepsALegalMove) {
  PositionStruct p;
  p.Startup();
  std::atomic<bool> cancel{true};
  // The flag is already set, so the search completes no depth, yet it still returns a legal move.
  SearchControl cancelled({}, &cancel);
  ThinkResult r = ThinkMove(p, cancelled);
  EXPECT_TRUE(Playable(p, MoveText(r.move)));
  EXPECT_EQ(r.depth, 0);

  // Limits of 20,000 nodes and 60 s. Depth 2 is still reached, and the node count never goes past
  // the limit.
  SearchControl fewNodes({20'000, std::chrono::seconds(60)});
  ThinkOptions noClock;
  noClock.timeRule = false;
  r = ThinkMove(p, fewNodes, noClock);
  EXPECT_TRUE(Playable(p, MoveText(r.move)));
  EXPECT_GE(r.depth, 2);
  EXPECT_LE(fewNodes.nodes(), 20'000u);

  // A cancel from another thread ends a search that would run for minutes.
  cancel.store(false);
  // No practical node or time limit, so only the other thread's store, about 50 ms later, ends the
  // search.
  SearchControl deep({~0ull, std::chrono::hours(1)}, &cancel);
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancel.store(true);
  });
  r = ThinkMove(p, deep, noClock);
  // Joined before the checks so the flag is set and the thread is gone.
  stopper.join();
  EXPECT_TRUE(deep.cancelled());
  EXPECT_TRUE(Playable(p, MoveText(r.move)));
}
