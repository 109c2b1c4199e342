/*
 * Tests the minesweeper game through a Fixture that hands MineSweeperGame a random source, a clock
 * the test advances by hand and a seed supplier, and that records every Sound the game reports.
 * Helpers turn clicks, right clicks and two-button chords into mouseDown/mouseUp sequences, and
 * field() places mines by hand after newGame so outcomes are fixed. Free functions are checked for
 * clamping field sizes and mapping codes to pictures. Game tests cover first-click safety, flood
 * fill against an independent search, chording, marks, pressing, winning, the clock, pause and
 * sound.
 */
#include <gtest/gtest.h>

#include <set>

#include "MineSweeperGame.h"
#include "Rng.h"

using namespace lumadi;
using namespace lumadi::mines;

namespace {

struct Fixture {
  Rng rng{1};
  // The game reads this as milliseconds: ClockPauseAndFace adds 2500 and sees elapsed go from 1 to
  // 3.
  std::int64_t now = 100'000;
  std::uint32_t seed = 7;
  std::vector<Sound> sounds;
  // Declared after rng, now and seed, so those exist when game is built. The lambdas capture this,
  // so tests can change now and seed between calls.
  MineSweeperGame game{rng, [this] { return now; }, [this] { return seed; }};
  // onSound is set after game is constructed, so every sound from then on lands in sounds.
  Fixture() { game.onSound = [this](Sound s) { sounds.push_back(s); }; }

  void click(Cell c) {
    game.mouseDown(Button::Left, c);
    game.mouseUp(Button::Left, c);
  }
  void rightClick(Cell c) {
    game.mouseDown(Button::Right, c);
    game.mouseUp(Button::Right, c);
  }
  // Both buttons go down over the cell and come up in reverse order, which is the sequence that
  // makes the game chord.
  void chord(Cell c) {
    game.mouseDown(Button::Left, c);
    game.mouseDown(Button::Right, c);
    game.mouseUp(Button::Right, c);
    game.mouseUp(Button::Left, c);
  }
  // A field with mines placed by hand (the first click then lays nothing).
  void field(FieldSize size, const std::vector<Cell>& mines) {
    // The last argument is the record a win is measured against;
    // WinningFlagsTheRestAndBreaksTheRecord passes 50 to make it beatable.
    game.newGame(Level::Custom, size, 99999);
    game.setMines(mines);
  }
  std::set<std::pair<int, int>> openCells() const {
    std::set<std::pair<int, int>> open;
    for (int r = 1; r <= game.size().rows; ++r)
      for (int c = 1; c <= game.size().cols; ++c) {
        const int d = game.display({c, r});
        // A cell counts as open when it shows empty or one of the eight numbers; covered, flagged
        // and questioned cells are left out.
        if (d == OpenEmpty || (d > OpenNumberBase && d <= OpenNumberBase + 8)) open.insert({c, r});
      }
    return open;
  }
};

bool isMine(const MineSweeperGame& g, Cell c) { return g.answer(c) == kMineAnswer; }

}  // namespace

TEST(MineField, SizesAreClampedAndMinesCapped) {
  // Columns and rows clamp into 9..25. Mines are raised to at least 10 and capped at the whole
  // part of 0.926 of the cells: 9 by 25 gives 225 cells and at most 208 mines.
  struct Case { FieldSize in, out; } cases[] = {
      {{9, 9, 10}, {9, 9, 10}},
      {{16, 16, 40}, {16, 16, 40}},
      {{30, 16, 99}, {25, 16, 99}},     // "高级"
      {{40, 26, 210}, {25, 25, 210}},   // "专业级"
      {{9, 9, 80}, {9, 9, 75}},         // 81 x 0.926 = 75.006
      {{9, 9, 3}, {9, 9, 10}},
      {{4, 100, 5000}, {9, 25, 208}},
      {{25, 25, 5000}, {25, 25, 578}},
  };
  for (const auto& c : cases) EXPECT_EQ(ClampField(c.in), c.out) << c.in.cols << "x" << c.in.rows << "/" << c.in.mines;
  // The expert preset's 30 columns trim to 25.
  EXPECT_EQ(ClampField(PresetOf(Level::Expert)), (FieldSize{25, 16, 99}));
}

TEST(MineField, BlockPicturesFollowTheStrip) {
  // Numbered cells count down the strip, so code 21 gives picture 15 and code 28 gives picture 8.
  const std::pair<int, int> cases[] = {{Covered, 1}, {OpenEmpty, 16}, {CoveredPressed, 16}, {21, 15}, {28, 8},
                                       {Flag, 2},    {Question, 3},   {QuestionPressed, 7}, {MineShown, 6},
                                       {MineExploded, 4}, {WrongFlag, 5}};
  for (auto [code, pic] : cases) EXPECT_EQ(BlockPicture(code), pic) << code;
}

TEST(MineField, CounterPictures) {
  // Digit d shows as picture 12 - d, so 7 becomes 5. Values above 999 show as 999. A negative
  // value shows the minus picture 1 and its last two digits, so -123 reads as -23.
  struct Case { int value; std::array<int, 3> pics; } cases[] = {
      {0, {12, 12, 12}}, {7, {12, 12, 5}}, {40, {12, 8, 12}}, {999, {3, 3, 3}},
      {1000, {3, 3, 3}}, {123456, {3, 3, 3}}, {-3, {1, 12, 9}}, {-123, {1, 10, 9}},
  };
  for (const auto& c : cases) EXPECT_EQ(CounterPictures(c.value), c.pics) << c.value;
}

TEST(MineSweeper, FirstClickIsNeverAMineOverManySeeds) {
  Fixture f;
  for (std::uint32_t seed = 0; seed < 400; ++seed) {
    f.seed = seed;
    const Level level = static_cast<Level>(seed % 4);
    f.game.newGame(level, PresetOf(level), 99999);
    // 999 mines clamp to 75 of 81 cells, leaving six safe cells for the first click.
    if (seed % 7 == 0) f.game.newGame(Level::Custom, {9, 9, 999}, 99999);  // the densest field
    // The click spot moves with the seed: the column is seed mod cols and the row is seed/3 mod
    // rows.
    const Cell at{static_cast<int>(seed % f.game.size().cols) + 1, static_cast<int>(seed / 3 % f.game.size().rows) + 1};
    f.click(at);
    ASSERT_FALSE(f.game.over()) << "seed " << seed;
    ASSERT_FALSE(isMine(f.game, at));
    ASSERT_GT(f.game.uncovered(), 0);
    int mines = 0;
    for (int r = 1; r <= f.game.size().rows; ++r)
      for (int c = 1; c <= f.game.size().cols; ++c) mines += isMine(f.game, {c, r});
    ASSERT_EQ(mines, f.game.size().mines);
    EXPECT_EQ(f.game.status(), "扫雷...");
  }
}

TEST(MineSweeper, FloodOpensExactlyTheRegionOfZeros) {
  Fixture f;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    // Reseeding rng makes each layout repeatable; seed is set as well because the game also reads
    // it.
    f.rng.seed(seed);
    f.game.newGame(Level::Custom, {20, 14, 30}, 99999);
    f.seed = seed;
    f.game.layMines({1, 1});
    Cell start{};
    // Takes the first zero in row order as the start; the check below needs at least one.
    for (int r = 1; r <= 14 && !start.col; ++r)
      for (int c = 1; c <= 20; ++c)
        if (f.game.answer({c, r}) == 0) {
          start = {c, r};
          break;
        }
    ASSERT_TRUE(start.col);
    // Independently: every zero reachable through zeros, and every cell touching one.
    std::set<std::pair<int, int>> zeros, expected;
    std::vector<Cell> stack{start};
    while (!stack.empty()) {
      Cell c = stack.back();
      stack.pop_back();
      // insert reports false on a revisit, so each zero expands only once.
      if (!zeros.insert({c.col, c.row}).second) continue;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          Cell n{c.col + dc, c.row + dr};
          if (n.col < 1 || n.col > 20 || n.row < 1 || n.row > 14) continue;
          // Every neighbour of a zero opens, numbers included, but only zeros spread further.
          expected.insert({n.col, n.row});
          if (f.game.answer(n) == 0) stack.push_back(n);
        }
    }
    f.click(start);
    EXPECT_EQ(f.openCells(), expected) << "seed " << seed;
    EXPECT_EQ(f.game.uncovered(), static_cast<int>(expected.size()));
  }
}

TEST(MineSweeper, FloodStopsAtFlags) {
  Fixture f;
  f.field({9, 9, 10}, {{9, 9}});
  f.rightClick({2, 2});
  f.click({5, 5});
  EXPECT_EQ(f.game.display({2, 2}), Flag);
  // Everything opens except the flagged cell and the single mine: 81 - 1 - 1.
  EXPECT_EQ(f.game.uncovered(), 81 - 1 - 1);
}

TEST(MineSweeper, ChordOpensNeighboursWhenFlagsMatch) {
  Fixture f;
  std::vector<Cell> mines{{1, 1}, {3, 1}};
  for (int c = 1; c <= 9; ++c) mines.push_back({c, 6});  // a wall, so the chord cannot win
  f.field({9, 9, 10}, mines);
  f.click({2, 2});                      // shows 2
  ASSERT_EQ(f.game.display({2, 2}), OpenNumberBase + 2);
  f.rightClick({1, 1});
  f.rightClick({3, 1});
  // Two flags match the 2, so the chord opens the other six neighbours without touching a mine.
  f.chord({2, 2});
  EXPECT_FALSE(f.game.over());
  for (Cell c : {Cell{2, 1}, Cell{1, 2}, Cell{3, 2}, Cell{1, 3}, Cell{2, 3}, Cell{3, 3}})
    EXPECT_NE(f.game.display(c), Covered) << c.col << "," << c.row;
  EXPECT_EQ(f.game.display({1, 1}), Flag);
}

TEST(MineSweeper, ChordWithAWrongFlagLosesAndCrossesIt) {
  Fixture f;
  f.field({9, 9, 10}, {{1, 1}, {3, 1}, {9, 9}});
  f.click({2, 2});
  f.rightClick({1, 1});
  f.rightClick({2, 1});                 // wrong: (3,1) holds the mine
  // The chord trusts the flags, so it uncovers (3,1), which holds a mine, and the game is lost.
  f.chord({2, 2});
  EXPECT_TRUE(f.game.over());
  EXPECT_FALSE(f.game.won());
  EXPECT_EQ(f.game.display({2, 1}), WrongFlag);
  EXPECT_EQ(f.game.display({3, 1}), MineExploded);
  EXPECT_EQ(f.game.display({9, 9}), MineShown);
  EXPECT_EQ(f.game.display({1, 1}), Flag);
  EXPECT_EQ(f.game.face(), Face::Loser);
  EXPECT_EQ(f.game.status(), " :( ...");
  EXPECT_EQ(f.sounds.back(), Sound::Lost);
}

TEST(MineSweeper, ChordWithTooFewFlagsOnlyUnpresses) {
  Fixture f;
  f.field({9, 9, 10}, {{1, 1}, {3, 1}, {9, 9}});
  f.click({2, 2});
  f.rightClick({1, 1});
  const int before = f.game.uncovered();
  f.game.mouseDown(Button::Left, Cell{2, 2});
  f.game.mouseDown(Button::Right, Cell{2, 2});
  // While both buttons are held, the covered neighbours of the number show as pressed.
  EXPECT_EQ(f.game.display({2, 3}), CoveredPressed);
  f.game.mouseUp(Button::Left, Cell{2, 2});
  f.game.mouseUp(Button::Right, Cell{2, 2});
  // One flag against a 2 is too few, so the release opens nothing and only lifts the press.
  EXPECT_EQ(f.game.uncovered(), before);
  EXPECT_EQ(f.game.display({2, 3}), Covered);
  EXPECT_FALSE(f.game.over());
}

TEST(MineSweeper, RightClicksCycleMarks) {
  Fixture f;
  f.field({9, 9, 10}, {{9, 9}});
  f.rightClick({4, 4});
  EXPECT_EQ(f.game.display({4, 4}), Flag);
  // minesLeft is the mine count minus the flags: 1 mine and 1 flag leave 0.
  EXPECT_EQ(f.game.minesLeft(), 0);
  f.rightClick({4, 4});
  EXPECT_EQ(f.game.display({4, 4}), Question);
  f.rightClick({4, 4});
  EXPECT_EQ(f.game.display({4, 4}), Covered);
  EXPECT_EQ(f.game.minesLeft(), 1);
  f.game.questionMarks = false;
  // With question marks off, the cycle is Flag then Covered, so two clicks return the cell to
  // covered.
  f.rightClick({4, 4});
  f.rightClick({4, 4});
  EXPECT_EQ(f.game.display({4, 4}), Covered);
  // A flagged cell ignores the left button.
  f.rightClick({4, 4});
  f.click({4, 4});
  EXPECT_EQ(f.game.display({4, 4}), Flag);
}

TEST(MineSweeper, LeftPressAndMovePressCells) {
  Fixture f;
  f.field({9, 9, 10}, {{9, 9}});
  f.game.mouseDown(Button::Left, Cell{3, 3});
  EXPECT_EQ(f.game.display({3, 3}), CoveredPressed);
  EXPECT_EQ(f.game.face(), Face::Surprised);
  f.game.mouseMove(Cell{4, 3});
  EXPECT_EQ(f.game.display({3, 3}), Covered);
  EXPECT_EQ(f.game.display({4, 3}), CoveredPressed);
  // A release with no cell opens nothing and takes back the press.
  f.game.mouseUp(Button::Left, std::nullopt);  // released outside the field
  EXPECT_EQ(f.game.display({4, 3}), Covered);
  EXPECT_EQ(f.game.face(), Face::Smile);
  EXPECT_EQ(f.game.uncovered(), 0);
}

TEST(MineSweeper, WinningFlagsTheRestAndBreaksTheRecord) {
  Fixture f;
  // The record is 50, and the fixture clock never advances, so the finishing time stays at 1 and
  // beats it.
  f.game.newGame(Level::Beginner, PresetOf(Level::Beginner), 50);
  f.click({1, 1});
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c)
      if (!isMine(f.game, {c, r}) && f.game.display({c, r}) == Covered) f.click({c, r});
  EXPECT_TRUE(f.game.won());
  EXPECT_EQ(f.game.minesLeft(), 0);
  EXPECT_EQ(f.game.face(), Face::Winner);
  EXPECT_EQ(f.game.status(), " :) ...");
  EXPECT_TRUE(f.game.recordBroken());
  EXPECT_EQ(f.sounds.back(), Sound::Win);
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 9; ++c)
      if (isMine(f.game, {c, r})) {
        EXPECT_EQ(f.game.display({c, r}), Flag);
      }
  // Over: the field ignores the mouse.
  f.rightClick({1, 1});
  EXPECT_EQ(f.game.minesLeft(), 0);
}

TEST(MineSweeper, CustomWinNeverBreaksARecord) {
  Fixture f;
  f.field({9, 9, 10}, {{9, 9}});
  // With a single mine at (9,9), this one click floods every safe cell and wins.
  f.click({1, 1});
  EXPECT_TRUE(f.game.won());
  EXPECT_FALSE(f.game.recordBroken());
}

TEST(MineSweeper, ClockPauseAndFace) {
  Fixture f;
  std::vector<Cell> wall;
  // The column of mines at 5 keeps the click at (1,9) from winning and leaves (9,1) covered for
  // the click made while paused.
  for (int r = 1; r <= 9; ++r) wall.push_back({5, r});
  f.field({9, 9, 10}, wall);
  f.game.togglePause();                 // before the first click: clock stays at 0
  f.game.togglePause();
  EXPECT_EQ(f.game.elapsed(), 0);
  EXPECT_FALSE(f.game.clockRunning());
  EXPECT_EQ(f.game.status(), "等待...");

  f.game.mouseDown(Button::Left, Cell{1, 9});
  f.game.mouseUp(Button::Left, Cell{1, 9});
  EXPECT_TRUE(f.game.clockRunning());
  // The first click starts the clock at 1, and 2500 more milliseconds bring it to 3.
  EXPECT_EQ(f.game.elapsed(), 1);
  f.now += 2500;
  f.game.tick();
  EXPECT_EQ(f.game.elapsed(), 3);

  f.game.togglePause();
  EXPECT_TRUE(f.game.paused());
  EXPECT_EQ(f.game.status(), "暂停...");
  f.now += 60'000;                       // paused time does not count
  f.game.tick();
  EXPECT_EQ(f.game.elapsed(), 3);
  const int open = f.game.uncovered();
  f.click({9, 1});                       // ignored while paused
  EXPECT_EQ(f.game.uncovered(), open);
  f.game.togglePause();
  EXPECT_EQ(f.game.status(), "扫雷...");
  // Resuming reports 4 with no time passed, and one more second later brings it to 5.
  EXPECT_EQ(f.game.elapsed(), 4);
  f.now += 1000;
  f.game.tick();
  EXPECT_EQ(f.game.elapsed(), 5);

  // Holding the face stops the clock; a release without a new game restarts it, and a release with
  // one resets the game to waiting.
  f.game.facePress();
  EXPECT_FALSE(f.game.clockRunning());
  EXPECT_EQ(f.game.face(), Face::Pressed);
  f.game.faceRelease(false);
  EXPECT_TRUE(f.game.clockRunning());
  EXPECT_EQ(f.game.elapsed(), 6);
  EXPECT_EQ(f.game.face(), Face::Smile);
  f.game.facePress();
  f.game.faceRelease(true);              // a new game
  EXPECT_EQ(f.game.elapsed(), 0);
  EXPECT_EQ(f.game.uncovered(), 0);
  EXPECT_EQ(f.game.status(), "等待...");
}

TEST(MineSweeper, SoundsOnlyWhenOn) {
  Fixture f;
  f.game.soundOn = false;
  f.field({9, 9, 10}, {{9, 9}});
  // Stepping on the mine ends the game, yet with sound off no onSound call is made.
  f.click({9, 9});
  EXPECT_TRUE(f.game.over());
  EXPECT_TRUE(f.sounds.empty());
}
