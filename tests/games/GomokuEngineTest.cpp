/*
 * Tests the gomoku board, its computer player and the FivePointGame wrapper. Positions are built
 * from text such as "4,8 5,8", with black stones placed before white. The board keeps pattern
 * values up to date with each stone; ValueFromScratch and FiveOnBoard work the same answers out by
 * brute force so random games can check the stored table and the end of game after every stone and
 * undo. Further cases pin down forced moves, the search's node bound and a cancelled search. The
 * game tests cover the single-player wait for a reply, undo and redo in steps, and cutting the
 * record short.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <string>
#include <vector>

#include "FivePointGame.h"
#include "GameBoard.h"
#include "Rng.h"
#include "SearchControl.h"

using namespace lumadi::gomoku;
using lumadi::SearchControl;

namespace {

// Reads whitespace-separated "x,y" pairs and stops at the first read that fails. The separator is
// read into comma but never checked. An empty string gives no cells; "4,8 5,8" gives {4,8} and
// {5,8}.
std::vector<Cell> CellsOf(const std::string& text) {
  std::vector<Cell> cells;
  std::istringstream in(text);
  int x = 0, y = 0;
  char comma = 0;
  while (in >> x >> comma >> y) cells.push_back({x, y});
  return cells;
}

// Each placement must succeed, so a repeated or off-board cell in the text is reported as a
// non-fatal failure and the test goes on.
TGameBoard Position(const std::string& black, const std::string& white) {
  TGameBoard b;
  for (Cell c : CellsOf(black)) EXPECT_TRUE(b.PlaceStone(c, kBlack));
  for (Cell c : CellsOf(white)) EXPECT_TRUE(b.PlaceStone(c, kWhite));
  return b;
}

// Writes a cell in the same "x,y" form that CellsOf reads, for failure messages.
std::string Text(Cell c) { return std::to_string(c.x) + "," + std::to_string(c.y); }

// The four line directions are along x, the main diagonal, along y and the anti-diagonal (dx -1,
// dy +1). The opposite direction of each needs no entry of its own, because the windows below
// reach both ways from the cell.
const int kDx[4] = {1, 1, 0, -1}, kDy[4] = {0, 1, 1, 1};

// The pattern values written out cell by cell: for each of the five windows
// that hold the cell, read from the board with its ring.
int ValueFromScratch(const TGameBoard& b, std::uint8_t own, int x, int y, int d) {
  const std::uint8_t opp = Other(own);
  auto at = [&](int i) { return b.At(x + i * kDx[d], y + i * kDy[d]); };  // i: steps from the cell
  int best = 0;
  // There are five windows of five cells that hold the cell. With start = -4 the cell is the
  // window's last cell, and with start = 0 it is the first.
  for (int start = -4; start <= 0; ++start) {
    int stones = 0;
    unsigned mask = 0;
    bool usable = true;
    for (int k = 0; k < 5; ++k) {
      const std::uint8_t s = at(start + k);
      // A window that holds an opponent stone or an off-board cell can never become five, so it
      // gives no value.
      if (s == kOutside || s == opp) usable = false;
      if (s == own) ++stones, mask |= 1u << k;
    }
    // A window with no own stones adds nothing. One that is full already holds a five and is not
    // scored.
    if (!usable || stones == 0 || stones == 5) continue;
    // These are the cells just before the window and the first two after it, used to tell open
    // shapes from blocked ones.
    const std::uint8_t before = at(start - 1), after = at(start + 5), after2 = at(start + 6);
    const int k = -start;  // the cell's place in this window
    int v = 0;
    if (stones == 4) v = 11;
    else if (stones == 3) {
      // A three also counts as open when the window's first cell and the cell after the window are
      // both empty, even if both outer cells are taken. In that case the three lies within the
      // middle four cells, with an empty cell on each side.
      const bool open = (before == kEmpty && after == kEmpty) ||
                        (before != kEmpty && after2 != kEmpty && at(start) == kEmpty && after == kEmpty);
      v = open ? OpenWindowValues(mask)[k] : 9;
    } else {
      // For one or two stones, only the two cells next to the window decide whether it is blocked.
      // A blocked single stone scores 1 and a blocked pair scores 5.
      const bool blocked = before == kOutside || before == opp || after == kOutside || after == opp;
      v = blocked ? (stones == 1 ? 1 : 5) : OpenWindowValues(mask)[k];
    }
    // Each direction stores the best of its five windows.
    best = std::max(best, v);
  }
  return best;
}

// From every cell this counts the run in each direction. It relies on b.At returning something
// other than side off the board, so each loop stops. Using >= also catches six or more in a row.
bool FiveOnBoard(const TGameBoard& b, std::uint8_t side) {
  for (int x = 1; x <= kSize; ++x)
    for (int y = 1; y <= kSize; ++y)
      for (int d = 0; d < 4; ++d) {
        int run = 0;
        while (b.At(x + run * kDx[d], y + run * kDy[d]) == side) ++run;
        if (run >= 5) return true;
      }
  return false;
}

// Checks every entry of the table for both sides, every cell and all four directions. The ASSERT
// only leaves this helper, so callers must check HasFatalFailure.
void ExpectValuesFromScratch(const TGameBoard& b) {
  for (std::uint8_t side : {kBlack, kWhite})
    for (int x = 1; x <= kSize; ++x)
      for (int y = 1; y <= kSize; ++y)
        for (int d = 0; d < 4; ++d)
          ASSERT_EQ(b.Values().At(side, x, y, d), ValueFromScratch(b, side, x, y, d))
              << "side " << int(side) << " at " << x << "," << y << " direction " << d;
}

// Searches with a default SearchControl. When no move comes back it records a failure and returns
// Cell{} so the caller can go on.
Cell Choose(const TGameBoard& b, std::uint8_t me) {
  SearchControl control;
  const auto move = b.ChooseMove(me, control);
  EXPECT_TRUE(move.has_value());
  return move.value_or(Cell{});
}

}  // namespace

// Thirty games are played from seed 2024. Each step either takes a stone back (one chance in
// eight) or plays a random empty cell. After every change the stored values and GameOver must
// agree with the brute-force checks, so taking back a winning stone must clear the end.
TEST(GomokuBoard, IncrementalValuesAndTheEndMatchTheBoardAlongRandomGames) {
  lumadi::Rng rng(2024);
  for (int game = 0; game < 30; ++game) {
    TGameBoard b;
    std::vector<Cell> played;
    std::uint8_t side = kBlack;
    while (!b.GameOver()) {
      // Now and then a stone is taken back, as the undo button does.
      if (!played.empty() && rng.below(8) == 0) {
        // Placing kEmpty on the last cell played is how a stone is taken off.
        ASSERT_TRUE(b.PlaceStone(played.back(), kEmpty));
        played.pop_back();
        side = Other(side);
      } else {
        Cell c;
        // Draws random cells until it finds an empty one.
        do c = {rng.between(1, kSize), rng.between(1, kSize)};
        while (b.At(c.x, c.y) != kEmpty);
        ASSERT_TRUE(b.PlaceStone(c, side));
        played.push_back(c);
        side = Other(side);
      }
      ExpectValuesFromScratch(b);
      // This ends the test at the first mismatch instead of repeating it on later stones.
      if (HasFatalFailure()) return;
      const bool five = FiveOnBoard(b, kBlack) || FiveOnBoard(b, kWhite);
      ASSERT_EQ(b.GameOver(), five) << "game " << game << " after " << played.size() << " stones";
      if (five) {
        EXPECT_EQ(b.Result(), FiveOnBoard(b, kBlack) ? Outcome::BlackWins : Outcome::WhiteWins);
      }
    }
  }
}

// Cells with 0 or 16 on either axis are refused, and so is the occupied (8,8). The stone count
// stays at 1.
TEST(GomokuBoard, StonesAreRefusedOffTheBoardAndOnStones) {
  TGameBoard b = Position("8,8", "");
  for (Cell c : {Cell{0, 5}, Cell{16, 5}, Cell{5, 0}, Cell{5, 16}, Cell{8, 8}}) EXPECT_FALSE(b.PlaceStone(c, kWhite));
  EXPECT_EQ(b.Stones(), 1);
}

TEST(GomokuBoard, FiveOrMoreWinsAndTheResultIsTold) {
  struct Case {
    const char* name;
    const char* black;
    const char* white;
    Cell move;
    std::uint8_t side;
    Outcome result;
  };
  const Case cases[] = {
      {"open four, left end", "4,8 5,8 6,8 7,8", "1,1", {3, 8}, kBlack, Outcome::BlackWins},
      {"open four, right end", "4,8 5,8 6,8 7,8", "1,1", {8, 8}, kBlack, Outcome::BlackWins},
      {"six in a row", "2,2 3,3 4,4 6,6 7,7", "", {5, 5}, kBlack, Outcome::BlackWins},
      {"white along y", "1,1", "15,1 15,2 15,3 15,4", {15, 5}, kWhite, Outcome::WhiteWins},
      {"anti-diagonal", "9,1 8,2 7,3 5,5", "", {6, 4}, kBlack, Outcome::BlackWins},
      {"a broken four is not five", "4,8 5,8 7,8 8,8", "", {9, 8}, kBlack, Outcome::None},
      // A stone five cells past the open end of a four, then the end filled.
      {"opponent five past the end", "3,8 4,8 5,8 6,8", "12,8", {7, 8}, kBlack, Outcome::BlackWins},
      {"own stone five past the end", "3,8 4,8 5,8 6,8 12,8", "", {7, 8}, kBlack, Outcome::BlackWins},
      {"five past the end, on a diagonal", "2,2 3,3 4,4 5,5", "11,11", {6, 6}, kBlack, Outcome::BlackWins},
      {"five before the open start", "8,3 8,4 8,5 8,6", "8,1", {8, 7}, kBlack, Outcome::BlackWins},
  };
  // Each case starts from a position that is not over and adds one stone. Result and GameOver must
  // both follow from that stone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TGameBoard b = Position(c.black, c.white);
    ASSERT_FALSE(b.GameOver());
    ASSERT_TRUE(b.PlaceStone(c.move, c.side));
    EXPECT_EQ(b.Result(), c.result);
    EXPECT_EQ(b.GameOver(), c.result != Outcome::None);
  }
  EXPECT_STREQ(OutcomeText(Outcome::BlackWins), "黑方胜");
  EXPECT_STREQ(OutcomeText(Outcome::WhiteWins), "白方胜");
  EXPECT_STREQ(OutcomeText(Outcome::Draw), "和棋");
}

// Row y = 1 reads W B B W W B B ..., since (x + 2) / 2 changes parity every two columns. Each new
// row adds 2 to x + 2y, which shifts the colours by one pair, so no run gets past two.
TEST(GomokuBoard, AFullBoardWithoutFiveIsADraw) {
  TGameBoard b;
  // Pairs of columns alternate, shifted by one pair every row: no five anywhere.
  auto colour = [](int x, int y) { return ((x + 2 * y) / 2) % 2 == 0 ? kBlack : kWhite; };
  for (int y = 1; y <= kSize; ++y)
    for (int x = 1; x <= kSize; ++x) {
      // Checking before each stone shows that no earlier stone ended the game.
      ASSERT_FALSE(b.GameOver());
      ASSERT_TRUE(b.PlaceStone({x, y}, colour(x, y)));
    }
  ASSERT_FALSE(FiveOnBoard(b, kBlack) || FiveOnBoard(b, kWhite));
  EXPECT_EQ(b.Result(), Outcome::Draw);
  SearchControl control;
  // A full board leaves the search with no move to name.
  EXPECT_FALSE(b.ChooseMove(kBlack, control).has_value());
}

TEST(GomokuComputer, ChoosesTheForcedMoves) {
  struct Case {
    const char* name;
    const char* black;
    const char* white;
    std::uint8_t me;
    const char* allowed;  // any of these cells
  };
  const Case cases[] = {
      {"makes five rather than block", "4,8 5,8 6,8 7,8", "4,10 5,10 6,10 7,10", kBlack, "3,8 8,8"},
      {"makes five with a broken four", "4,4 5,4 7,4 8,4", "4,9 5,9 6,9 7,9 1,1", kBlack, "6,4"},
      {"blocks a four", "1,1 1,15", "5,6 6,6 7,6 8,6", kBlack, "4,6 9,6"},
      {"blocks the open end of a four", "3,12", "4,12 5,12 6,12 7,12", kBlack, "8,12"},
      {"blocks the gap of a broken four", "1,1", "6,3 7,4 9,6 10,7", kBlack, "8,5"},
      {"blocks an open four at one end", "1,1 15,15", "6,8 7,8 8,8 9,8", kBlack, "5,8 10,8"},
      {"blocks an open three", "2,13 13,2", "7,7 8,7 9,7", kBlack, "6,7 10,7 5,7 11,7"},
      {"white makes five", "1,1 1,3 1,5", "10,2 10,3 10,4 10,5", kWhite, "10,1 10,6"},
      // (8,8) makes a four along the row and an open three along y at once.
      {"plays a four-three", "5,8 6,8 7,8 8,6 8,7", "4,8 14,14 13,1", kBlack, "8,8"},
  };
  // A case passes when the computer picks any of its allowed cells. The find relies on Cell
  // comparing by value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TGameBoard b = Position(c.black, c.white);
    const Cell move = Choose(b, c.me);
    const std::vector<Cell> allowed = CellsOf(c.allowed);
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), move), allowed.end()) << "played " << Text(move);
  }
}

TEST(GomokuComputer, TheFourThreeWinsAgainstEveryDefence) {
  // After the four-three, white must block the four; black then makes an
  // open four and five, whatever white does.
  TGameBoard b = Position("5,8 6,8 7,8 8,6 8,7", "4,8 14,14 13,1");
  std::uint8_t side = kBlack;
  // The computer plays both sides for up to 12 moves, and the side flips in the loop step.
  for (int move = 0; move < 12 && !b.GameOver(); ++move, side = Other(side)) ASSERT_TRUE(b.PlaceStone(Choose(b, side), side));
  EXPECT_EQ(b.Result(), Outcome::BlackWins);
}

TEST(GomokuComputer, PlaysWithoutPatternsAndWhenStopped) {
  TGameBoard empty;
  // On an empty board there are no patterns to weigh, and the choice is (1,1).
  EXPECT_EQ(Choose(empty, kWhite), (Cell{1, 1}));

  // A cancelled search still names an empty cell.
  TGameBoard b = Position("7,7 8,8 9,7", "8,7 7,8");
  // The cancel flag is set before the search starts, so the search is stopped from the outset.
  std::atomic<bool> cancel{true};
  SearchControl control({}, &cancel);
  const auto move = b.ChooseMove(kWhite, control);
  ASSERT_TRUE(move.has_value());
  EXPECT_EQ(b.At(move->x, move->y), kEmpty);
}

TEST(GomokuComputer, ComputerAgainstItselfStaysWithinTheNodeBound) {
  // Two seeded games each start with one black stone in the middle area (5..11), then the computer
  // plays both sides to the end. No single search may count more than kNodesPerMove nodes.
  for (std::uint32_t seed : {1u, 2u}) {
    lumadi::Rng rng(seed);
    TGameBoard b;
    b.PlaceStone({rng.between(5, 11), rng.between(5, 11)}, kBlack);
    std::uint8_t side = kWhite;
    while (!b.GameOver()) {
      SearchControl control;
      const auto move = b.ChooseMove(side, control);
      ASSERT_TRUE(move.has_value());
      EXPECT_LE(control.nodes(), TGameBoard::kNodesPerMove);
      ASSERT_TRUE(b.PlaceStone(*move, side)) << Text(*move);
      side = Other(side);
    }
  }
}

TEST(GomokuGame, ComputerFirstOpensInTheMiddle) {
  FivePointGame g;
  // By default the computer opens at (8,8) and that opening cannot be taken back.
  EXPECT_EQ(g.Board().At(8, 8), kBlack);
  EXPECT_EQ(g.SideToMove(), kWhite);
  EXPECT_FALSE(g.CanUndo());
  g.computerFirst = false;
  g.NewGame();
  EXPECT_EQ(g.Board().Stones(), 0);
  EXPECT_EQ(g.SideToMove(), kBlack);
}

TEST(GomokuGame, SinglePlayerWaitsForTheReplyAndStepsTwoMoves) {
  FivePointGame g;  // computer black at (8, 8), the pupil white
  // The pupil's move leaves the game waiting for the computer's reply, which comes in through
  // ComputerMoved.
  ASSERT_TRUE(g.Play({7, 7}));
  EXPECT_TRUE(g.AwaitingReply());
  EXPECT_FALSE(g.Play({6, 6}));  // the board takes no move meanwhile
  EXPECT_FALSE(g.CanRedo());
  ASSERT_TRUE(g.ComputerMoved({9, 9}));
  ASSERT_TRUE(g.Play({6, 6}));
  ASSERT_TRUE(g.ComputerMoved({10, 10}));
  // The count is 5: (8,8) plus two moves by each side.
  EXPECT_EQ(g.MovesOnBoard(), 5);

  g.Undo();  // the pupil's (6, 6) and the computer's (10, 10)
  EXPECT_EQ(g.MovesOnBoard(), 3);
  EXPECT_EQ(g.Board().At(6, 6), kEmpty);
  EXPECT_EQ(g.Board().At(10, 10), kEmpty);
  EXPECT_EQ(g.SideToMove(), kWhite);
  ASSERT_TRUE(g.CanRedo());
  g.Redo();
  EXPECT_EQ(g.MovesOnBoard(), 5);
  EXPECT_EQ(g.Board().At(10, 10), kBlack);
  EXPECT_EQ(*g.LastMove(), (Cell{10, 10}));

  // Taken back while the reply is awaited: only the pupil's stone goes.
  ASSERT_TRUE(g.Play({5, 5}));
  ASSERT_TRUE(g.CanUndo());
  g.Undo();
  EXPECT_FALSE(g.AwaitingReply());
  EXPECT_EQ(g.MovesOnBoard(), 5);
  EXPECT_EQ(g.SideToMove(), kWhite);
  // With no reply awaited, a reply that arrives late is refused.
  EXPECT_FALSE(g.ComputerMoved({4, 4}));  // a late reply is refused
  // Only (8, 8) left after two undos: nothing more to take back.
  g.Undo();
  g.Undo();
  EXPECT_EQ(g.MovesOnBoard(), 1);
  EXPECT_FALSE(g.CanUndo());
}

TEST(GomokuGame, ANewMoveAfterUndoTruncatesTheRecord) {
  FivePointGame g;
  g.SetSinglePlayer(false);
  // The three moves land after the computer's (8,8), so four stones are down and black is to move.
  for (Cell c : {Cell{7, 7}, Cell{9, 9}, Cell{6, 6}}) ASSERT_TRUE(g.Play(c));
  EXPECT_FALSE(g.AwaitingReply());
  ASSERT_EQ(g.SideToMove(), kBlack);
  g.Undo();
  EXPECT_EQ(g.SideToMove(), kWhite);  // two players: one move back passes the move back
  g.Undo();
  EXPECT_EQ(g.MovesOnBoard(), 2);
  ASSERT_TRUE(g.CanRedo());
  // With (8,8) and (7,7) left, black plays (3,3). The record becomes those three moves and the
  // redo tail is gone.
  ASSERT_TRUE(g.Play({3, 3}));
  EXPECT_EQ(g.Record().size(), 3u);
  EXPECT_EQ(g.Record().back(), (Cell{3, 3}));
  EXPECT_FALSE(g.CanRedo());
}

TEST(GomokuGame, TakingBackTheEndDropsItFromTheRecord) {
  FivePointGame g;
  g.computerFirst = false;
  g.SetSinglePlayer(false);
  g.NewGame();
  // Black fills row y = 3 from x = 3 to 7 while white answers on row 10. Black's fifth stone ends
  // the game after 9 moves.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(g.Play({3 + i, 3}));
    if (i < 4) {
      ASSERT_TRUE(g.Play({3 + i, 10}));
    }
  }
  ASSERT_EQ(g.Board().Result(), Outcome::BlackWins);
  // Once the game is over, no move is taken.
  EXPECT_FALSE(g.Play({12, 12}));
  // Taking back the winning stone reopens the game. It leaves 8 moves and nothing to redo.
  g.Undo();
  EXPECT_FALSE(g.Board().GameOver());
  EXPECT_FALSE(g.CanRedo());
  EXPECT_EQ(g.Record().size(), 8u);
  EXPECT_TRUE(g.Play({12, 12}));
}
