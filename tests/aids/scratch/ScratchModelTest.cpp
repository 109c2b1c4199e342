/*
 * Drives the scratch-paper logic without any widgets. SnapshotHistory is followed through a table
 * of pupil actions and a run of twelve strokes. The file also checks EraseAlong's eraser squares
 * along a pointer move, EraserSide's size codes, PlaceBackground's rectangle for each style, and
 * SaveFileName's extension rule with the MIME types of the save types.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScratchModel.h"

using namespace lumadi::scratch;

namespace {

// One row of the history table: what the pupil does, then what the index,
// the highest index and the two buttons show.
enum class Do { Start, Snapshot, Undo, Redo };
// One scripted step. The action runs `repeat` times, then index, highest and both button states
// are compared. store is checked only against the last take() of the row.
struct HistoryRow {
  const char* what;
  Do action;
  int repeat;
  int index, highest;
  bool undo, redo;
  SnapshotHistory::Store store = SnapshotHistory::Store::Advance;  // of the last snapshot in the row
};

}  // namespace

TEST(SnapshotHistory, FollowsThePupilThroughTheTable) {
  using S = SnapshotHistory::Store;
  // The rows imply eleven slots, 0 to 10. Once index is 10, a new snapshot shifts the oldest out.
  // A snapshot taken below the top overwrites the current slot and keeps highest, so redo still
  // reaches the later states.
  const HistoryRow rows[] = {
      {"start: the blank sheet is snapshot 0", Do::Start, 1, 0, 0, false, false},
      {"one stroke", Do::Snapshot, 1, 1, 1, true, false},
      {"undo", Do::Undo, 1, 0, 1, false, true},
      {"redo", Do::Redo, 1, 1, 1, true, false},
      {"two more strokes", Do::Snapshot, 2, 3, 3, true, false},
      {"undo twice", Do::Undo, 2, 1, 3, true, true},
      {"a stroke after the undo replaces slot 1; redo stays", Do::Snapshot, 1, 1, 3, true, true, S::Replace},
      {"redo shows the abandoned later state", Do::Redo, 1, 2, 3, true, true},
      {"清除 is one more step (replaces slot 2)", Do::Snapshot, 1, 2, 3, true, true, S::Replace},
      {"redo to the top", Do::Redo, 1, 3, 3, true, false},
      {"strokes up to the last slot", Do::Snapshot, 7, 10, 10, true, false},
      {"two more strokes drop the oldest", Do::Snapshot, 2, 10, 10, true, false, S::ShiftOut},
      {"ten undos reach the oldest kept", Do::Undo, 10, 0, 10, false, true},
      {"an eleventh undo does nothing", Do::Undo, 1, 0, 10, false, true},
      {"redo all the way", Do::Redo, 11, 10, 10, true, false},
  };
  SnapshotHistory h;
  // Before the first take() both positions are −1, and nothing can be undone or redone.
  EXPECT_EQ(h.index(), -1);
  EXPECT_EQ(h.highest(), -1);
  EXPECT_FALSE(h.canUndo());
  EXPECT_FALSE(h.canRedo());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    for (int i = 0; i < row.repeat; ++i) {
      switch (row.action) {
        case Do::Start:
        case Do::Snapshot: {
          const auto step = h.take();
          // Whatever slot a take() wrote must become the current index.
          EXPECT_EQ(step.slot, h.index());
          if (i == row.repeat - 1) {
            EXPECT_EQ(step.store, row.store);
          }
          break;
        }
        case Do::Undo: h.undo(); break;
        case Do::Redo: h.redo(); break;
      }
    }
    EXPECT_EQ(h.index(), row.index);
    EXPECT_EQ(h.highest(), row.highest);
    EXPECT_EQ(h.canUndo(), row.undo);
    EXPECT_EQ(h.canRedo(), row.redo);
  }
}

TEST(SnapshotHistory, TwelveStrokesKeepTheLastTenUndoable) {
  SnapshotHistory h;
  h.take();
  std::vector<SnapshotHistory::Store> stores;
  // The first take() fills slot 0, and strokes 1 to 10 advance to slot 10. Strokes 11 and 12 find
  // every slot used, which gives exactly two ShiftOut stores.
  for (int stroke = 1; stroke <= 12; ++stroke) stores.push_back(h.take().store);
  EXPECT_EQ(std::count(stores.begin(), stores.end(), SnapshotHistory::Store::ShiftOut), 2);
  int undos = 0;
  while (h.canUndo()) {
    h.undo();
    ++undos;
  }
  // Ten undos lead from slot 10 back to slot 0, the oldest state kept.
  EXPECT_EQ(undos, 10);
}

TEST(EraseAlong, QuickHundredPixelMoveWithTheMiddleEraserClearsThreeSquares) {
  // Round(100) div Round(28.28) = 3 squares, 100 / 3 apart, the last short of the end.
  const auto squares = EraseAlong({10, 50}, {110, 50}, EraserSide(3));
  const std::vector<Rect> expected = {{0, 40, 20, 20}, {33, 40, 20, 20}, {67, 40, 20, 20}};
  EXPECT_EQ(squares, expected);
}

TEST(EraseAlong, StepsAndCornersForDistancesAndSizes) {
  struct Case {
    Point from, to;
    int sizeCode;
    std::vector<Rect> squares;
  };
  // Worked diagonal case: (100, 100) to (160, 180) is 100 long. The 30-pixel side gives step 42,
  // and 100 div 42 = 2 squares. The second centre is half way at (130, 140), so its square starts
  // at (115, 125).
  const Case cases[] = {
      // No move at all still clears the square under the pointer.
      {{20, 20}, {20, 20}, 3, {{10, 10, 20, 20}}},
      // Shorter than one step: one square at the start.
      {{20, 20}, {33, 20}, 2, {{15, 15, 10, 10}}},
      // Small eraser (step 14): 42 px gives three squares.
      {{0, 0}, {42, 0}, 2, {{-5, -5, 10, 10}, {9, -5, 10, 10}, {23, -5, 10, 10}}},
      // Big eraser (step 42) on a diagonal of length 100: two squares.
      {{100, 100}, {160, 180}, 4, {{85, 85, 30, 30}, {115, 125, 30, 30}}},
      // Upwards, with halves rounding to even: 2.5 → 2, 7.5 → 8.
      {{2.5f, 7.5f}, {2.5f, -52.5f}, 3, {{-8, -2, 20, 20}, {-8, -32, 20, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " → " << c.to.x << "," << c.to.y);
    EXPECT_EQ(EraseAlong(c.from, c.to, EraserSide(c.sizeCode)), c.squares);
  }
}

TEST(EraseAlong, WildCoordinatesStayBounded) {
  // A move of about 1.4e30 pixels must still yield at most 100 000 squares.
  EXPECT_LE(EraseAlong({0, 0}, {1e30f, 1e30f}, 10).size(), 100'000u);
}

TEST(EraserSide, SizeCodes) {
  EXPECT_EQ(EraserSide(2), 10);
  EXPECT_EQ(EraserSide(3), 20);
  EXPECT_EQ(EraserSide(4), 30);
}

TEST(PlaceBackground, EachStyleOnTheBoxAndSheet) {
  struct Case {
    BackgroundStyle style;
    bool tiled;
    Rect rect;
  };
  // For a 283 × 401 box, Centre gives the corner at 283 div 4 = 70 and 401 div 4 = 100, and the
  // size 283 div 2 = 141 by 401 div 2 = 200. Tile ignores the box and covers the 1920 × 1080
  // sheet.
  const Case cases[] = {
      {BackgroundStyle::None, false, {0, 0, 283, 401}},     // nothing checked: stretched
      {BackgroundStyle::Stretch, false, {0, 0, 283, 401}},
      {BackgroundStyle::Centre, false, {70, 100, 141, 200}},  // a quarter in, half the size (div)
      {BackgroundStyle::Tile, true, {0, 0, 1920, 1080}},    // from (0, 0) over the whole sheet
  };
  for (const auto& c : cases) {
    const auto placed = PlaceBackground(c.style, 283, 401, 1920, 1080);
    EXPECT_EQ(placed.tiled, c.tiled);
    EXPECT_EQ(placed.rect, c.rect);
  }
}

TEST(SaveFileName, ATypedNameWithoutExtensionGetsTheChosenTypes) {
  struct Case {
    const char* typed;
    int filter;
    const char* written;
  };
  // Filter 0 falls back to PNG. A name with an extension keeps it whatever the filter. A dot in a
  // folder name is not taken as an extension, and an empty name stays empty.
  const Case cases[] = {
      {"/tmp/sum", 1, "/tmp/sum.png"},        {"/tmp/sum", 2, "/tmp/sum.jpg"},
      {"/tmp/sum", 3, "/tmp/sum.bmp"},        {"/tmp/sum", 4, "/tmp/sum.gif"},
      {"/tmp/sum", 0, "/tmp/sum.png"},        {"/tmp/sum.png", 2, "/tmp/sum.png"},
      {"/tmp/a.b/草稿", 4, "/tmp/a.b/草稿.gif"}, {"", 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveFileName(c.typed, c.filter), c.written) << c.typed << " " << c.filter;
  EXPECT_EQ(SaveTypeAt(2).mime, "image/jpeg");
  EXPECT_EQ(SaveTypeAt(4).mime, "image/gif");
}
