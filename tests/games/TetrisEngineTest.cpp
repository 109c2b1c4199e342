#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Rng.h"
#include "TelsUnit.h"

using namespace lumadi::tetris;

namespace {

std::string cellsText(int kind) {
  const Shape& s = ShapeOf(kind);
  std::string text;
  for (int i = 0; i < s.count; ++i) {
    if (i) text += ' ';
    text += std::to_string(s.cells[i].x) + std::to_string(s.cells[i].y);
  }
  return text;
}

// An engine with its events recorded and a game of given pieces started.
struct Game {
  lumadi::Rng rng{7};
  Tels tels{rng};
  std::vector<std::string> sounds;
  std::vector<int> removed;
  std::vector<bool> music;
  int overs = 0;

  Game() {
    tels.onSound = [this](const std::string& s) { sounds.push_back(s); };
    tels.onRowsRemoved = [this](int n) { removed.push_back(n); };
    tels.onMusic = [this](bool on) { music.push_back(on); };
    tels.onGameOver = [this] { ++overs; };
  }
  // Starts a game, then replaces its pieces and board: the first piece is
  // `kinds[0]`, placed at its spawn.
  void start(std::vector<int> kinds) {
    tels.StartGame();
    tels.ClearBoard();
    tels.setSequence(std::move(kinds));
    tels.SpawnPiece();
    sounds.clear();
  }
  // Fills row `row` except the listed columns.
  void fillRow(int row, std::set<int> holes = {}, int kind = 1) {
    for (int c = 1; c <= kColumns; ++c)
      if (!holes.count(c)) tels.setCell(c, row, kind);
  }
  int countOccupied() const {
    int n = 0;
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kColumns; ++c) n += tels.occupied(c, r);
    return n;
  }
  bool heard(const std::string& s) const { return std::find(sounds.begin(), sounds.end(), s) != sounds.end(); }
  // Rows occupied by the falling piece.
  std::pair<int, int> pieceRows() const {
    const Shape& s = ShapeOf(tels.kind());
    int top = 99, bottom = 0;
    for (int i = 0; i < s.count; ++i) {
      top = std::min(top, tels.origin().y + s.cells[i].y);
      bottom = std::max(bottom, tels.origin().y + s.cells[i].y);
    }
    return {top, bottom};
  }
};

}  // namespace

TEST(TetrisShapes, EveryKindsCellsAndRotationCycle) {
  const struct {
    int kind;
    const char* cells;
  } table[] = {
    {1, "01 11 21 31"},
    {2, "20 21 22 23"},
    {3, "01 11 21 31"},
    {4, "20 21 22 23"},
    {5, "10 20 21 31"},
    {6, "20 21 11 12"},
    {7, "10 20 21 31"},
    {8, "20 21 11 12"},
    {9, "20 30 11 21"},
    {10, "10 11 21 22"},
    {11, "20 30 11 21"},
    {12, "10 11 21 22"},
    {13, "10 20 21 22"},
    {14, "30 31 21 11"},
    {15, "20 21 22 32"},
    {16, "11 12 21 31"},
    {17, "30 20 21 22"},
    {18, "11 21 31 32"},
    {19, "12 20 21 22"},
    {20, "10 31 21 11"},
    {21, "20 31 21 11"},
    {22, "20 31 21 22"},
    {23, "22 31 21 11"},
    {24, "20 22 21 11"},
    {25, "20 10 21 11"},
    {26, "20 10 21 11"},
    {27, "20 10 21 11"},
    {28, "20 10 21 11"},
    {29, "11 21 31 12 32"},
    {30, "10 20 12 21 22"},
    {31, "11 21 31 10 30"},
    {32, "30 20 32 21 22"},
    {33, "30 20 10 21 22"},
    {34, "11 21 31 32 30"},
    {35, "32 20 12 21 22"},
    {36, "11 21 31 10 12"},
    {37, "32 20 10 21 22"},
    {38, "11 21 31 12 30"},
    {39, "32 20 10 21 22"},
    {40, "11 21 31 12 30"},
    {41, "30 20 12 21 22"},
    {42, "11 21 31 10 32"},
    {43, "30 20 12 21 22"},
    {44, "11 21 31 10 32"},
    {45, "20 11 21"},
    {46, "20 31 21"},
    {47, "22 31 21"},
    {48, "11 22 21"},
    {49, "22 20 21"},
    {50, "21 20"},
    {51, "20"},
  };
  for (const auto& row : table) {
    EXPECT_EQ(cellsText(row.kind), row.cells) << "kind " << row.kind;
    const int expectedCount = row.kind >= 29 && row.kind <= 44 ? 5 : row.kind >= 45 && row.kind <= 49 ? 3 : row.kind == 50 ? 2 : row.kind == 51 ? 1 : 4;
    EXPECT_EQ(ShapeOf(row.kind).count, expectedCount) << "kind " << row.kind;
  }
  // Four rotations bring every kind 1..48 back, through its own group of four.
  for (int kind = 1; kind <= 48; ++kind) {
    int k = kind;
    for (int turn = 0; turn < 4; ++turn) {
      k = RotatedKind(k);
      EXPECT_EQ((k - 1) / 4, (kind - 1) / 4);
    }
    EXPECT_EQ(k, kind);
  }
  EXPECT_EQ(RotatedKind(4), 1);
  EXPECT_EQ(RotatedKind(13), 14);
}

TEST(TetrisShapes, PicturesPoolLevelsAndPoints) {
  const struct { int kind; const char* picture; } pictures[] = {
      {1, "ELSFK_Tt"}, {4, "ELSFK_Tt"}, {5, "ELSFK_Zz"}, {40, "ELSFK_Zz"}, {9, "ELSFK_Fz"}, {44, "ELSFK_Fz"},
      {13, "ELSFK_Z7"}, {36, "ELSFK_Z7"}, {17, "ELSFK_F7"}, {48, "ELSFK_F7"}, {21, "ELSFK_Z3"}, {25, "ELSFK_Ff"},
      {32, "ELSFK_Ff"}, {49, "ELSFK_Fk49"}, {50, "ELSFK_Fk50"}, {51, "ELSFK_Fk51"}, {100, "ELSFK_Hy"},
      {200, "ELSFK_Back"}, {0, "ELSFK_Z3"}, {77, "ELSFK_Z3"}};
  for (const auto& p : pictures) EXPECT_STREQ(BlockPicture(p.kind), p.picture) << p.kind;

  const int pool[] = {1,  2,  3,  4,  5,  6,  9,  10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                      29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 41, 42, 45, 46, 47, 48, 49, 49, 50, 50, 51, 51, 51, 51};
  for (int e = 1; e <= kPoolSize; ++e) EXPECT_EQ(PoolKind(e), pool[e - 1]) << e;

  const int intervals[] = {800, 715, 630, 545, 460, 375, 290, 205, 120, 50};
  for (int l = 0; l < kLevels; ++l) EXPECT_EQ(LevelInterval(l), intervals[l]);
  EXPECT_STREQ(LevelName(0), "一级");
  EXPECT_STREQ(LevelName(9), "十级");

  const int points[] = {0, 150, 400, 750, 1250, 1850, 2550, 3250, 3850, 4550, 5350, 6250, 7250, 8350, 9999, 9999};
  for (int n = 0; n <= 15; ++n) EXPECT_EQ(RowsPoints(n), points[n]) << n;
  EXPECT_EQ(RowsPoints(21), 9999);
}

TEST(TetrisShapes, PreviewsAreCentredAndStarsInTwoRows) {
  // The square (cells x 1..2, y 0..1) in the next box 17..90 × 40..131.
  const auto square = PreviewPlaces(25, kNextBox);
  ASSERT_EQ(square.size(), 4u);
  const int left = 17 + (73 - 30) / 2 - 15;  // minx 1
  const int top = 40 + (91 - 30) / 2;
  EXPECT_EQ(square[0], (Offset{left + 30, top}));
  EXPECT_EQ(square[3], (Offset{left + 15, top + 15}));
  // The one-cell piece sits in the middle of the after-next box.
  EXPECT_EQ(PreviewPlaces(51, kAfterNextBox).at(0), (Offset{17 + (71 - 15) / 2, 142 + (86 - 15) / 2}));

  EXPECT_EQ(StarPlace(1), (Offset{16, 427}));
  EXPECT_EQ(StarPlace(5), (Offset{76, 427}));
  EXPECT_EQ(StarPlace(6), (Offset{16, 442}));
  EXPECT_EQ(StarPlace(10), (Offset{76, 442}));
}

TEST(TetrisEngine, SpawnRowsAndTheFirstTick) {
  // Kind 3 enters on row 2, kind 1 on row 1; the row-0 kinds show their top on row 1.
  const struct { int kind; int originRow; int topRow; } table[] = {
      {1, 0, 1}, {3, 1, 2}, {2, 1, 1}, {16, 0, 1}, {18, 0, 1}, {23, 0, 1}, {29, 0, 1}, {47, 0, 1},
      {48, 0, 1}, {13, 1, 1}, {51, 1, 1}, {49, 1, 1}};
  for (const auto& row : table) {
    Game g;
    g.start({row.kind, 2, 3});
    EXPECT_EQ(g.tels.origin(), (Offset{5, row.originRow})) << row.kind;
    EXPECT_EQ(g.pieceRows().first, row.topRow) << row.kind;
    EXPECT_EQ(g.tels.nextKind(), 2);
    EXPECT_EQ(g.tels.afterNextKind(), 3);
    EXPECT_TRUE(g.tels.active());
    EXPECT_TRUE(g.tels.fallTimer().running);
    EXPECT_EQ(g.tels.fallTimer().interval, 800);
  }
  Game g;
  g.start({2, 1, 1});
  g.tels.FallTick();
  EXPECT_EQ(g.tels.origin().y, 2);
  EXPECT_TRUE(g.tels.occupied(7, 2));
  EXPECT_FALSE(g.tels.occupied(7, 1));
}

TEST(TetrisEngine, RotationRefusedAtAWallAndAtTheStack) {
  Game g;
  // The standing bar (column origin+2) pushed against the left wall cannot lie down.
  g.start({2});
  g.tels.placePiece(2, {-1, 5});
  g.tels.RotatePiece();
  EXPECT_EQ(g.tels.kind(), 2);
  EXPECT_FALSE(g.heard("ELSFK_Turn"));
  g.tels.MoveSideways(-1);
  EXPECT_EQ(g.tels.origin().x, -1) << "the wall stops it";
  // Away from the wall it turns, and the turn sounds.
  g.tels.placePiece(2, {3, 5});
  g.tels.RotatePiece();
  EXPECT_EQ(g.tels.kind(), 3);
  EXPECT_TRUE(g.heard("ELSFK_Turn"));
  // A block where the lying bar would go keeps it standing.
  g.tels.placePiece(2, {3, 5});
  g.tels.setCell(3, 6, 100);
  g.tels.RotatePiece();
  EXPECT_EQ(g.tels.kind(), 2);
  EXPECT_EQ(g.tels.origin(), (Offset{3, 5})) << "no wall kick";
  // The slipper does not turn.
  g.tels.placePiece(51, {3, 2});
  g.tels.RotatePiece();
  EXPECT_EQ(g.tels.kind(), 51);
}

TEST(TetrisEngine, HardDropLandsEveryKindOnTheFloorOrTheStack) {
  for (int kind = 1; kind <= kKinds; ++kind) {
    Game g;
    g.start({kind, 2});
    g.tels.HardDrop();
    EXPECT_EQ(g.pieceRows().second, kRows) << "kind " << kind;
    EXPECT_FALSE(g.tels.active());
    EXPECT_EQ(g.countOccupied(), ShapeOf(kind).count);
    EXPECT_TRUE(g.heard("ELSFK_Down"));
    // The next piece comes at the next tick.
    EXPECT_TRUE(g.tels.fallTimer().running);
    EXPECT_EQ(g.tels.kind(), kind);
    g.tels.FallTick();
    EXPECT_EQ(g.tels.kind(), 2);
    EXPECT_TRUE(g.tels.active());
  }
  // On a stack the slipper lands on top of it.
  Game g;
  g.start({51, 2});
  for (int r = 15; r <= kRows; ++r) g.tels.setCell(7, r, 100);
  g.tels.setCell(7, 18, 0);
  g.tels.HardDrop();
  EXPECT_EQ(g.tels.origin().y, 14);
}

TEST(TetrisEngine, TheSlipperPassesThroughAndLandsOnlyAboveAFullColumn) {
  Game g;
  g.start({51, 51});
  const int column = 7;  // origin 5 + 2
  for (int r = 3; r <= kRows; ++r) g.tels.setCell(column, r, 100);
  g.tels.setCell(column, 10, 0);
  g.tels.FallTick();
  EXPECT_EQ(g.tels.origin().y, 2);
  g.tels.FallTick();
  EXPECT_EQ(g.tels.origin().y, 10) << "through the stack to the free cell";
  EXPECT_TRUE(g.heard("ELSFK_Ct"));
  EXPECT_EQ(g.tels.cell(column, 10), 51);
  EXPECT_FALSE(g.tels.occupied(column, 2));
  EXPECT_TRUE(g.tels.active());
  // Sideways it passes through a row of blocks to the first free cell.
  for (int c = 8; c <= 10; ++c) g.tels.setCell(c, 10, 100);
  g.tels.MoveSideways(1);
  EXPECT_EQ(g.tels.origin().x, 9);
  EXPECT_EQ(g.tels.cell(11, 10), 51);
  g.tels.setCell(12, 10, 100);
  g.tels.MoveSideways(1);
  EXPECT_EQ(g.tels.origin().x, 9) << "no free cell to the right";
  // Column 11 below is full from row 11: it lands.
  for (int r = 11; r <= kRows; ++r) g.tels.setCell(11, r, 100);
  g.tels.FallTick();
  EXPECT_EQ(g.tels.cell(11, 10), 51);
  EXPECT_EQ(g.tels.origin(), (Offset{5, 1})) << "landed; the next one came in the same tick";
}

TEST(TetrisEngine, FillAndDrill) {
  Game g;
  g.start({49, 2});  // the standing three-bar, column 7, rows 1..3
  for (int r = 15; r <= kRows; ++r) g.tels.setCell(7, r, 100);
  g.tels.setCell(7, 10, 100);
  g.tels.setCell(7, 12, 0);
  g.tels.RotatePiece();
  // The free run below the piece is rows 4..9: the block goes to row 9.
  EXPECT_EQ(g.tels.cell(7, 9), 49);
  EXPECT_TRUE(g.heard("ELSFK_Xa"));
  EXPECT_EQ(g.tels.kind(), 49);
  // Directly on the stack, the piece's own bottom cell is filled again.
  g.tels.placePiece(49, {5, 6});
  g.sounds.clear();
  g.tels.RotatePiece();
  EXPECT_EQ(g.tels.cell(7, 8), 49);
  EXPECT_TRUE(g.heard("ELSFK_Xa"));

  Game d;
  d.start({50, 2});  // the drill, column 7, rows 1..2
  d.tels.setCell(7, 12, 100);
  d.tels.setCell(7, 20, 100);
  d.tels.RotatePiece();
  EXPECT_FALSE(d.tels.occupied(7, 12));
  EXPECT_TRUE(d.tels.occupied(7, 20));
  EXPECT_TRUE(d.heard("ELSFK_xa"));
  d.tels.RotatePiece();
  d.tels.RotatePiece();
  EXPECT_FALSE(d.tels.occupied(7, 20));
  EXPECT_EQ(d.countOccupied(), 2) << "an empty column below: nothing happens";
}

TEST(TetrisEngine, FullRowsFlashFromTheMiddleThenCollapse) {
  Game g;
  g.start({2, 5});  // standing bar at column 7 rows 1..4
  g.fillRow(21, {7});
  g.fillRow(20, {7});
  g.fillRow(19, {1, 7});
  g.fillRow(18, {7});
  g.tels.setCell(3, 17, 100);
  g.tels.HardDrop();
  EXPECT_EQ(g.tels.fullRows(), (std::vector<int>{21, 20, 18}));
  EXPECT_TRUE(g.heard("ELSFK_Xc"));
  EXPECT_FALSE(g.tels.fallTimer().running);
  EXPECT_TRUE(g.tels.flashTimer().running);
  for (int s = 1; s <= kFlashSteps; ++s) {
    EXPECT_EQ(g.tels.flashTimer().interval, 51 - 10 * (s - 1));
    g.tels.FallTick();  // a stray fall tick does nothing during the flash
    g.tels.FlashStep();
    if (s == kFlashSteps) break;
    for (int row : {21, 20, 18}) {
      EXPECT_FALSE(g.tels.occupied(6 + s, row));
      EXPECT_FALSE(g.tels.occupied(7 - s, row));
      EXPECT_TRUE(g.tels.occupied(1, row)) << "the outer columns go last";
    }
  }
  EXPECT_FALSE(g.tels.flashTimer().running);
  EXPECT_EQ(g.removed, (std::vector<int>{3}));
  EXPECT_EQ(g.tels.score(), 750);
  // Row 19 (hole at 1 and a bar cell at 7) fell to 21; row 17 to 20.
  EXPECT_FALSE(g.tels.occupied(1, 21));
  EXPECT_TRUE(g.tels.occupied(2, 21));
  EXPECT_TRUE(g.tels.occupied(7, 21));
  EXPECT_TRUE(g.tels.occupied(3, 20));
  EXPECT_EQ(g.countOccupied(), 12);
  // The next piece comes with the next fall tick.
  EXPECT_TRUE(g.tels.fallTimer().running);
  EXPECT_EQ(g.tels.kind(), 2);
  g.tels.FallTick();
  EXPECT_EQ(g.tels.kind(), 5);

  // Without the effect the rows go at once and the next piece comes in the same tick.
  Game n;
  n.tels.clearEffect = false;
  n.start({1, 5, 5});
  n.fillRow(21, {5, 6, 7, 8});
  n.tels.placePiece(1, {5, 20});
  n.tels.FallTick();
  EXPECT_EQ(n.removed, (std::vector<int>{1}));
  EXPECT_EQ(n.tels.score(), 150);
  EXPECT_EQ(n.countOccupied(), 4) << "the new piece only";
  EXPECT_EQ(n.tels.kind(), 5);
}

TEST(TetrisEngine, ScoresFourAndFourteenRows) {
  for (const auto& [rows, points] : {std::pair{4, 1250}, std::pair{14, 9999}, std::pair{21, 9999}}) {
    Game g;
    g.tels.clearEffect = false;
    g.start({51, 2});
    g.tels.ClearBoard();
    for (int r = kRows - rows + 1; r <= kRows; ++r) g.fillRow(r, {12});
    for (int r = 1; r <= kRows; ++r) g.tels.setCell(12, r, r > kRows - rows ? 100 : 0);
    g.tels.CollapseRows();  // nothing pending: nothing happens
    g.tels.FindFullRows();
    g.tels.CollapseRows();
    EXPECT_EQ(g.tels.score(), points) << rows;
    EXPECT_EQ(g.countOccupied(), 0) << rows;
  }
}

TEST(TetrisEngine, LevelsStarsAndTheFallBack) {
  Game g;
  g.start({2, 2});
  EXPECT_TRUE(g.tels.star(1));
  EXPECT_FALSE(g.tels.star(2));
  g.tels.setScore(3400);
  g.tels.UpdateScore();
  EXPECT_TRUE(g.tels.star(4));
  EXPECT_FALSE(g.tels.star(5));
  EXPECT_EQ(g.tels.levelIndex(), 0);

  g.tels.setScore(20150);
  g.tels.UpdateScore();
  EXPECT_EQ(g.tels.levelIndex(), 2);
  EXPECT_STREQ(LevelName(g.tels.levelIndex()), "三级");
  EXPECT_EQ(g.tels.storedInterval(), 630);
  EXPECT_EQ(g.tels.fallTimer().interval, 800) << "the new speed comes with the next piece";
  EXPECT_TRUE(g.heard("ELSFK_Next"));
  EXPECT_FALSE(g.tels.star(4)) << "stars 2..10 go with a new level";
  EXPECT_TRUE(g.tels.star(1));
  g.tels.HardDrop();
  g.tels.FallTick();
  EXPECT_EQ(g.tels.fallTimer().interval, 630);

  // The landing sounds stop while the score runs ahead of the level.
  g.sounds.clear();
  g.tels.setScore(30000);
  g.tels.HardDrop();
  EXPECT_FALSE(g.heard("ELSFK_Down"));

  // At 100,000 the game falls back to the first level.
  g.tels.setScore(100120);
  g.tels.UpdateScore();
  EXPECT_EQ(g.tels.levelIndex(), 0);
  EXPECT_EQ(g.tels.score(), 120);
  EXPECT_EQ(g.tels.storedInterval(), 800);
}

TEST(TetrisEngine, TheSpeedMenuRewritesTheScore) {
  Game g;
  g.start({2, 2});
  g.tels.setScore(12345);
  g.tels.ChooseSpeed(3);
  EXPECT_EQ(g.tels.score(), 22345);
  EXPECT_EQ(g.tels.fallTimer().interval, 630);
  EXPECT_EQ(g.tels.storedInterval(), 630);
  EXPECT_EQ(g.tels.levelIndex(), 2);
  EXPECT_FALSE(g.tels.normalMode);
  // A speed of the radio group carries into a new game; "级别一" and "级别七".. do not touch the mode.
  g.tels.StartGame();
  EXPECT_EQ(g.tels.fallTimer().interval, 630);
  Game h;
  h.start({2, 2});
  h.tels.ChooseSpeed(8);
  EXPECT_TRUE(h.tels.normalMode);
  EXPECT_EQ(h.tels.score(), 70000);
  h.tels.StartGame();
  EXPECT_EQ(h.tels.fallTimer().interval, 800);
}

TEST(TetrisEngine, SequencesComeFromTheModesPool) {
  for (bool complex : {false, true}) {
    Game g;
    g.tels.complexMode = complex;
    g.tels.StartGame();
    std::set<int> seen(g.tels.sequence().begin(), g.tels.sequence().end());
    EXPECT_EQ(g.tels.sequence().size(), static_cast<std::size_t>(kSequenceLength));
    std::set<int> pool;
    for (int e = 1; e <= (complex ? kPoolSize : kNormalPoolSize); ++e) pool.insert(PoolKind(e));
    EXPECT_EQ(seen, pool) << complex;
  }
}

TEST(TetrisEngine, SoftDropAndGameOver) {
  Game g;
  g.start({2, 2, 2});
  g.tels.SoftDrop(true);
  EXPECT_EQ(g.tels.fallTimer().interval, kSoftDropInterval);
  g.tels.SoftDrop(false);
  EXPECT_EQ(g.tels.fallTimer().interval, 800);
  // A stack up to the spawn place ends the game at the next spawn.
  g.tels.ChooseSpeed(4);
  g.tels.placePiece(2, {1, 5});
  for (int r = 2; r <= kRows; ++r) g.tels.setCell(7, r, 100);
  g.tels.HardDrop();
  g.tels.FallTick();
  EXPECT_EQ(g.overs, 1);
  EXPECT_TRUE(g.tels.over());
  EXPECT_FALSE(g.tels.running());
  EXPECT_FALSE(g.tels.fallTimer().running);
  EXPECT_TRUE(g.heard("ELSFK_Lose"));
  EXPECT_EQ(g.music.back(), false);
  EXPECT_EQ(g.tels.cell(7, 1), kGreyBlock) << "the new piece drawn over the stack, greyed";
  EXPECT_EQ(g.tels.cell(3, 21), kGreyBlock);
  EXPECT_EQ(g.tels.storedInterval(), 800);
  g.tels.TogglePause();
  EXPECT_FALSE(g.tels.paused()) << "no pause after the end";
}

// Pause freezes whatever runs and resume restores exactly that phase; start
// and stop drop a landing in progress.
TEST(TetrisEngine, PauseStopAndStartDuringALanding) {
  auto landingWithTwoRows = [](Game& g) {
    g.start({2, 5, 9});
    g.fillRow(21, {7});
    g.fillRow(20, {7});
    g.tels.HardDrop();
    ASSERT_TRUE(g.tels.flashTimer().running);
    g.tels.FlashStep();
  };
  {
    Game g;
    landingWithTwoRows(g);
    g.tels.TogglePause();
    EXPECT_TRUE(g.tels.paused());
    EXPECT_FALSE(g.tels.flashTimer().running);
    EXPECT_FALSE(g.tels.fallTimer().running);
    EXPECT_EQ(g.music.back(), false);
    g.tels.FlashStep();  // a late flash tick changes nothing
    g.tels.FallTick();
    EXPECT_EQ(g.tels.kind(), 2);
    EXPECT_EQ(g.tels.flashStepNumber(), 2);
    g.tels.TogglePause();
    EXPECT_TRUE(g.tels.flashTimer().running);
    EXPECT_FALSE(g.tels.fallTimer().running);
    EXPECT_FALSE(g.tels.active()) << "the landed bar stays put";
    g.tels.MoveSideways(1);
    EXPECT_TRUE(g.tels.occupied(7, 18));
    for (int s = 2; s <= kFlashSteps; ++s) g.tels.FlashStep();
    EXPECT_EQ(g.tels.score(), 400);
    g.tels.FallTick();
    EXPECT_EQ(g.tels.kind(), 5);
    // The bar's two upper cells fell two rows; nothing else is left.
    EXPECT_TRUE(g.tels.occupied(7, 21));
    EXPECT_TRUE(g.tels.occupied(7, 20));
    EXPECT_EQ(g.countOccupied(), 2 + 4);
  }
  {
    // Losing activation during the flash is the same pause; regaining resumes.
    Game g;
    landingWithTwoRows(g);
    g.tels.Deactivated();
    EXPECT_TRUE(g.tels.paused());
    EXPECT_FALSE(g.tels.flashTimer().running);
    g.tels.Activated();
    EXPECT_FALSE(g.tels.paused());
    EXPECT_TRUE(g.tels.flashTimer().running);
  }
  {
    // Pause after a hard drop: resume does not wake the landed piece.
    Game g;
    g.start({2, 5});
    g.tels.HardDrop();
    g.tels.TogglePause();
    g.tels.TogglePause();
    EXPECT_FALSE(g.tels.active());
    g.tels.MoveSideways(-1);
    EXPECT_TRUE(g.tels.occupied(7, 21));
    g.tels.FallTick();
    EXPECT_EQ(g.tels.kind(), 5);
    EXPECT_TRUE(g.tels.active());
    // A game paused by hand resumes when the window is activated again.
    g.tels.TogglePause();
    g.tels.Activated();
    EXPECT_FALSE(g.tels.paused());
  }
  {
    // "结束" during the flash: nothing comes back by itself.
    Game g;
    landingWithTwoRows(g);
    g.tels.StopGame();
    EXPECT_FALSE(g.tels.flashTimer().running);
    EXPECT_FALSE(g.tels.fallTimer().running);
    g.tels.FlashStep();
    g.tels.FallTick();
    EXPECT_EQ(g.countOccupied(), 0);
    EXPECT_EQ(g.tels.score(), 0);
    EXPECT_FALSE(g.tels.running());
  }
  {
    // "开始" during the flash: the new game's first piece stays where it enters.
    Game g;
    landingWithTwoRows(g);
    g.tels.StartGame();
    const int kind = g.tels.kind();
    const auto rows = g.pieceRows();
    g.tels.FlashStep();
    EXPECT_EQ(g.countOccupied(), ShapeOf(kind).count);
    EXPECT_EQ(g.pieceRows(), rows);
    EXPECT_TRUE(g.removed.empty());
    EXPECT_EQ(g.tels.score(), 0);
  }
}

TEST(TetrisEngine, StartAndStopResetTheGame) {
  Game g;
  g.tels.StartGame();
  EXPECT_FALSE(g.tels.hintShown());
  EXPECT_TRUE(g.tels.running());
  EXPECT_TRUE(g.tels.previewsShown());
  EXPECT_EQ(g.music, (std::vector<bool>{true}));
  EXPECT_EQ(g.sounds.front(), "ELSFK_Start");
  g.tels.soundEffects = false;
  g.sounds.clear();
  g.tels.HardDrop();
  EXPECT_TRUE(g.sounds.empty()) << "effects off: silent";
  g.tels.setScore(25000);
  g.tels.UpdateScore();
  g.tels.StopGame();
  EXPECT_FALSE(g.tels.running());
  EXPECT_FALSE(g.tels.previewsShown());
  EXPECT_EQ(g.tels.levelIndex(), 0);
  EXPECT_EQ(g.tels.score(), 0);
  EXPECT_EQ(g.tels.fallTimer().interval, 800);
  EXPECT_EQ(g.music.back(), false);
}
