#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ReversiGame.h"

using namespace lumadi::othello;

namespace {

// Eight rows from the top: '.' empty, 'c' the computer's disc, 'p' the player's.
Board BoardOf(const std::vector<std::string>& rows) {
  Board b;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    for (int col = 0; col < kSide; ++col) {
      const char c = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      b.Set({col, row}, c == 'c' ? kComputer : c == 'p' ? kPlayer : kEmpty);
    }
  return b;
}

std::vector<Square> Sorted(std::vector<Square> v) {
  std::sort(v.begin(), v.end(), [](Square a, Square b) { return IndexOf(a) < IndexOf(b); });
  return v;
}

// The computer could take the corner (0, 7) (value 170 or 172) after a
// plain move earlier in the scan; the rows of `top` go above.
Board CornerChoice(const std::string& top) {
  return BoardOf({top, "........", "..pc....", "........", "........", "........", "........", ".pc....."});
}

}  // namespace

TEST(ReversiMoves, PerftFromTheStart) {
  const std::uint64_t expected[] = {4, 12, 56, 244, 1396, 8200, 55092, 390216};
  for (int depth = 1; depth <= 8; ++depth)
    EXPECT_EQ(Perft(StartBoard(), kPlayer, depth), expected[depth - 1]) << "depth " << depth;
}

TEST(ReversiMoves, StartPositionAndTheFirstMoves) {
  const Board b = StartBoard();
  EXPECT_EQ(b.At({3, 3}), kComputer);
  EXPECT_EQ(b.At({4, 4}), kComputer);
  EXPECT_EQ(b.At({4, 3}), kPlayer);
  EXPECT_EQ(b.At({3, 4}), kPlayer);
  EXPECT_EQ(Count(b, kPlayer), 2);
  EXPECT_EQ(Count(b, kComputer), 2);
  EXPECT_EQ(Sorted(LegalMoves(b, kPlayer)), (std::vector<Square>{{3, 2}, {2, 3}, {5, 4}, {4, 5}}));
}

TEST(ReversiMoves, OneDiscTurnsLinesInAllEightDirections) {
  Board b = BoardOf({"........",
                     ".p.p.p..",
                     "..ccc...",
                     "pcc.cccp",
                     "..ccc...",
                     ".c.c.c..",
                     "p..c..c.",
                     "...p...p"});
  const Board before = b;
  EXPECT_TRUE(PlayDisc(b, kComputer, {3, 3}).empty());  // nothing of the player's between
  EXPECT_TRUE(PlayDisc(b, kPlayer, {3, 3}, true).size() == 16u);
  EXPECT_EQ(b, before);  // the test mode changes nothing
  const std::vector<Square> expected{{2, 2}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {4, 3}, {5, 3}, {6, 3},
                                     {2, 4}, {3, 4}, {4, 4}, {1, 5}, {3, 5}, {5, 5}, {3, 6}, {6, 6}};
  EXPECT_EQ(PlayDisc(b, kPlayer, {3, 3}), expected);
  for (Square s : expected) EXPECT_EQ(b.At(s), kPlayer);
  EXPECT_EQ(b.At({3, 3}), kPlayer);
  EXPECT_EQ(Count(b, kComputer), 0);
  // A taken square and a square that turns nothing are refused unchanged.
  const Board after = b;
  EXPECT_TRUE(PlayDisc(b, kComputer, {3, 3}).empty());
  EXPECT_TRUE(PlayDisc(b, kPlayer, {0, 0}).empty());
  EXPECT_EQ(b, after);
}

TEST(ReversiComputer, AnchoredRunsFromEachCornerErasedOnce) {
  // Top-left: the full top row (8), then 2 and 1 below it; the top-right
  // corner was counted with the top row, so its column below is not reached.
  // Bottom-left 2, bottom-right 2.
  const Board b = BoardOf({"cccccccc",
                           "cc.....c",
                           "c.......",
                           "........",
                           "........",
                           "........",
                           "........",
                           "cc....cc"});
  EXPECT_EQ(Anchored(b, kComputer), 15);
  EXPECT_EQ(Anchored(b, kPlayer), 0);
  // A run stops at the first other disc; a row whose corner-side square is
  // not the colour ends the corner's rows.
  const Board runs = BoardOf({"ppc.....",
                              "........",
                              "........",
                              "........",
                              "........",
                              "........",
                              "p.......",
                              "pcp....p"});
  EXPECT_EQ(Anchored(runs, kPlayer), 2 + 2 + 1);
}

TEST(ReversiComputer, ACornerMoveIsCornerNearCornerAndEdge) {
  const Board b = BoardOf({".pc.....", "........", "........", "........", "........", "........", "........", "........"});
  const auto f = Simulate(b, kComputer, {0, 0});
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->corner && f->nearCorner && f->edge);
  EXPECT_EQ(f->anchored, 3);
  EXPECT_EQ(f->interior, 0);
  EXPECT_EQ(f->discs, 3);
  EXPECT_EQ(MoveValue(*f), 200 - 50 + 1 + 5 * 3 + 3);
  EXPECT_FALSE(Simulate(b, kComputer, {3, 0}));  // not a move
  EXPECT_FALSE(Simulate(b, kComputer, {2, 0}));  // taken
}

TEST(ReversiComputer, InteriorIsJudgedOnThePositionBeforeTheMove) {
  // The move on (5, 3) hems in (4, 3), which does not count; (3, 3) was
  // hemmed in before and counts.
  const Board b = BoardOf({"........",
                           "........",
                           "..cccc..",
                           "..ccc.pc",
                           "..cccc..",
                           "........",
                           "........",
                           "........"});
  const auto f = Simulate(b, kComputer, {5, 3});
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->corner || f->nearCorner || f->edge);
  EXPECT_EQ(f->interior, 1);
  EXPECT_EQ(f->anchored, 0);
  EXPECT_EQ(f->discs, 14);
  EXPECT_EQ(MoveValue(*f), 3 + 14);
}

TEST(ReversiComputer, TheReplyScoreIsOneConstantForEveryCandidate) {
  // The player cannot take a corner: R = 0, and the later corner (170)
  // beats the first legal square (4).
  const Board open = CornerChoice("........");
  EXPECT_EQ(ReplyScore(open), 0);
  EXPECT_EQ(MoveValue(*Simulate(open, kComputer, {1, 2})), 4);
  EXPECT_EQ(MoveValue(*Simulate(open, kComputer, {0, 7})), 200 - 50 + 1 + 5 * 3 + 4);
  EXPECT_EQ(ChooseReversiMove(open), (Square{0, 7}));

  // Now the player could take the corner (7, 0) anchoring four:
  // R = 200 + 4·4 − 50 = 166. The first square (3, 0) is worth 7 (an edge);
  // (1, 2) 6 − 166 and the corner 172 − 166 = 6 do not beat 7.
  const Board guarded = CornerChoice("....pcc.");
  EXPECT_EQ(ReplyScore(guarded), 166);
  EXPECT_EQ(MoveValue(*Simulate(guarded, kComputer, {3, 0})), 7);
  EXPECT_EQ(MoveValue(*Simulate(guarded, kComputer, {1, 2})), 6);
  EXPECT_EQ(MoveValue(*Simulate(guarded, kComputer, {0, 7})), 172);
  EXPECT_EQ(ChooseReversiMove(guarded), (Square{3, 0}));

  // Without a move there is no choice and the player's reply scores 0.
  const Board stuck = BoardOf({"c......p", "........", "........", "........", "........", "........", "........", "........"});
  EXPECT_FALSE(ChooseReversiMove(stuck));
  EXPECT_EQ(ReplyScore(stuck), 0);
}

TEST(ReversiTurns, TheComputerMovesAgainWhileThePlayerMustPass) {
  // After (2, 0) the player has no move, so the computer takes (2, 2) too;
  // then the player has no disc and the computer no move.
  Board b = BoardOf({"cp......", "........", "cp......", "........", "........", "........", "........", "........"});
  const auto moves = ComputerTurn(b);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].square, (Square{2, 0}));
  EXPECT_EQ(moves[0].turned, (std::vector<Square>{{1, 0}}));
  EXPECT_EQ(moves[1].square, (Square{2, 2}));
  EXPECT_EQ(moves[1].turned, (std::vector<Square>{{1, 2}}));
  EXPECT_EQ(Count(b, kPlayer), 0);
  EXPECT_EQ(ResultOf(b), Result::ComputerWins);
}

TEST(ReversiTurns, ThePlayersMoveThenTheComputersReply) {
  Board b = StartBoard();
  EXPECT_TRUE(PlayerTurn(b, {0, 0}).empty());  // not a move: nothing happens
  EXPECT_TRUE(PlayerTurn(b, {3, 3}).empty());
  EXPECT_EQ(b, StartBoard());
  const auto moves = PlayerTurn(b, {3, 2});
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].colour, kPlayer);
  EXPECT_EQ(moves[0].turned, (std::vector<Square>{{3, 3}}));
  EXPECT_EQ(moves[1].colour, kComputer);
  EXPECT_EQ(Count(b, kPlayer) + Count(b, kComputer), 6);
  EXPECT_TRUE(HasMove(b, kPlayer));

  // Neither side can move on a board that is not full: no more moves, no result.
  Board stuck = BoardOf({"c......p", "........", "........", "........", "........", "........", "........", "........"});
  EXPECT_TRUE(ComputerTurn(stuck).empty());
  EXPECT_FALSE(HasMove(stuck, kPlayer));
  EXPECT_EQ(ResultOf(stuck), Result::None);
}

TEST(ReversiTurns, ResultPanels) {
  auto full = [](int playerDiscs) {
    Board b;
    for (int i = 0; i < kSide * kSide; ++i) b.Set(SquareOf(i), i < playerDiscs ? kPlayer : kComputer);
    return b;
  };
  Board noComputer = StartBoard();
  noComputer.Set({3, 3}, kPlayer);
  noComputer.Set({4, 4}, kPlayer);
  Board noPlayer = StartBoard();
  noPlayer.Set({4, 3}, kComputer);
  noPlayer.Set({3, 4}, kComputer);
  const struct {
    Board board;
    Result result;
    const char* panel;
  } cases[] = {
      {full(33), Result::PlayerWins, "pannel1.jpg"}, {full(31), Result::ComputerWins, "pannel2.jpg"},
      {full(32), Result::Tie, "pannel.jpg"},         {noPlayer, Result::ComputerWins, "pannel2.jpg"},
      {noComputer, Result::PlayerWins, "pannel1.jpg"}, {StartBoard(), Result::None, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResultOf(c.board), c.result);
    EXPECT_EQ(PanelPicture(c.result), c.panel);
  }
}

TEST(ReversiPlane, MouseMappingAndHitTest) {
  // Every square's centre, as a pixel of two panel sizes, hits that square.
  for (auto [w, h] : {std::pair{650, 500}, std::pair{520, 400}})
    for (int i = 0; i < kSide * kSide; ++i) {
      const Square s = SquareOf(i);
      const double x = (50.0 * s.col + 25 + 50) * w / 650, y = (450 - (375 - 50.0 * s.row)) * (h - 1) / 500;
      const Hit hit = HitTest(ToPlane(x, y, w, h));
      EXPECT_EQ(hit.kind, Hit::OnSquare) << w << " " << i;
      EXPECT_EQ(hit.square, s) << w << " " << i;
      const PlanePoint back = FromPlane(ToPlane(x, y, w, h), w, h);
      EXPECT_NEAR(back.x, x, 1e-9);
      EXPECT_NEAR(back.y, y, 1e-9);
    }
  // By hand: pixel (75, 425) of 650 × 500 is (25, 450 − 425·500/499).
  const PlanePoint p = ToPlane(75, 425, 650, 500);
  EXPECT_DOUBLE_EQ(p.x, 25);
  EXPECT_NEAR(p.y, 24.148, 1e-3);
  EXPECT_EQ(HitTest(p).square, (Square{0, 7}));
  EXPECT_DOUBLE_EQ(SquareCentre({2, 1}).x, 125);
  EXPECT_DOUBLE_EQ(SquareCentre({2, 1}).y, 325);

  // The buttons' rectangles include their edges; the board ends at 400.
  const struct {
    PlanePoint p;
    Hit::Kind kind;
  } cases[] = {
      {{460, 269}, Hit::NewGame},   {{563, 307}, Hit::NewGame},   {{511, 288}, Hit::NewGame},
      {{459.9, 288}, Hit::Nothing}, {{563.1, 288}, Hit::Nothing}, {{511, 307.1}, Hit::Nothing},
      {{466, 228}, Hit::Light},     {{558, 249}, Hit::Light},     {{512, 238}, Hit::Light},
      {{465.9, 238}, Hit::Nothing}, {{512, 249.5}, Hit::Nothing}, {{512, 227.9}, Hit::Nothing},
      {{0, 0}, Hit::OnSquare},      {{399.9, 399.9}, Hit::OnSquare}, {{400, 10}, Hit::Nothing},
      {{10, 400}, Hit::Nothing},    {{-0.1, 10}, Hit::Nothing},   {{10, -0.1}, Hit::Nothing},
  };
  for (const auto& c : cases) EXPECT_EQ(HitTest(c.p).kind, c.kind) << c.p.x << "," << c.p.y;
  EXPECT_EQ(HitTest({0, 0}).square, (Square{0, 7}));
  EXPECT_EQ(HitTest({399.9, 399.9}).square, (Square{7, 0}));
}
