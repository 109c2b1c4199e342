#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxLevelPicture.h"
#include "BoxWorld.h"

using namespace lumadi::sokoban;

namespace {

const std::vector<std::string> kCorridor = {
    "################",
    "#@       $    .#",
    "################",
};

// An open room: the box at (3, 5), the player left of it, a goal far off.
const std::vector<std::string> kRoom = {
    "################",
    "#              #",
    "#              #",
    "#   @$         #",
    "#              #",
    "#            . #",
    "################",
};

BoxWorld Loaded(const std::vector<std::string>& picture) {
  BoxWorld w;
  const auto level = FindLevel(LevelSection(1, picture, true), 1);
  EXPECT_TRUE(level.has_value());
  if (level) w.Load(level->second);
  return w;
}

}  // namespace

TEST(BoxLevels, BadLevelsFallBackToALowerOneOrToNone) {
  const std::string good = LevelSection(1, kCorridor, true);
  struct Case {
    const char* name;
    std::string second;  // section [2]
  };
  const std::vector<Case> cases = {
      {"section missing", ""},
      {"empty section", "[2]\n\n"},
      {"too few rows", "[2]\n1111111111111111\n"},
      {"a letter", LevelSection(2, kCorridor, true).replace(4, 1, "x")},
      {"two players", LevelSection(2, {"################", "#@ @     $    .#", "################"}, true)},
      {"more boxes than goals", LevelSection(2, {"################", "#@  $    $    .#", "################"}, true)},
      {"every box on a goal", LevelSection(2, {"################", "#@       *     #", "################"}, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto found = FindLevel(good + c.second, 2);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->first, 1);
    EXPECT_FALSE(FindLevel(c.second, 2).has_value());
  }
  // A short row: fewer than 16 digits.
  std::string text = LevelSection(2, kCorridor, true);
  text.replace(text.find("1111111111111111"), 16, "111111111111111");
  EXPECT_FALSE(FindLevel(text, 2).has_value());
  EXPECT_EQ(FindLevel(good + text, 2)->first, 1);
  // Missing or empty files and a huge number end at once.
  EXPECT_FALSE(FindLevel("", 69).has_value());
  EXPECT_EQ(FindLevel(good, 2'000'000'000)->first, 1);
  EXPECT_EQ(ReadSection("[1]\n a \n\n b\n[2]\nc\n", 1), (std::vector<std::string>{"a", "b"}));
}

TEST(BoxWorldMoves, TheWalkerGoesAlongFreeRunsAndPushesOnlyFromNextToABox) {
  BoxWorld w = Loaded(kCorridor);
  ASSERT_EQ(w.PlayerColumn(), 1);
  // Five cells away along a free row: one step.
  EXPECT_EQ(w.MoveTo(1, 6), BoxWorld::Move::Walked);
  EXPECT_EQ(w.PlayerColumn(), 6);
  EXPECT_EQ(w.Display(1, 1), kFloor);
  EXPECT_EQ(w.Display(1, 6), kFaceRight - 1);
  // The box two cells further: refused, but the player turned.
  w.MoveTo(1, 5);
  EXPECT_EQ(w.MoveTo(1, 9), BoxWorld::Move::Refused);
  EXPECT_EQ(w.Facing(), kFaceRight);
  EXPECT_EQ(w.MoveTo(0, 5), BoxWorld::Move::Refused);  // a wall
  EXPECT_EQ(w.Pushes(), 0);
  EXPECT_EQ(w.TakeBacks(), 0);  // walking keeps no take-back

  EXPECT_EQ(w.MoveTo(1, 8), BoxWorld::Move::Walked);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(w.MoveTo(1, w.PlayerColumn() + 1), BoxWorld::Move::Pushed);
  EXPECT_EQ(w.Display(1, 14), kBoxOnGoal);
  EXPECT_EQ(w.Pushes(), 5);
  EXPECT_TRUE(w.Solved());
  EXPECT_EQ(w.MoveTo(1, 14), BoxWorld::Move::Refused);  // against the wall beyond
}

TEST(BoxWorldMoves, TakingBackEveryPushRestoresTheStartAndTheRingHolds89) {
  BoxWorld w = Loaded(kRoom);
  const Layer start = [&] {
    w.MoveTo(3, 5);  // push right, then the snapshot of the start is one take-back away
    w.TakeBack();
    Layer l{};
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) l[r][c] = w.Display(r, c);
    return l;
  }();
  // Where the player and the box stand before each push.
  struct Place {
    int row, col, boxCol;
    bool operator==(const Place&) const = default;
  };
  auto place = [&] {
    int boxCol = -1;
    for (int c = 0; c < kColumns; ++c)
      if (w.Display(3, c) == kBox) boxCol = c;
    return Place{w.PlayerRow(), w.PlayerColumn(), boxCol};
  };
  std::vector<Place> before;
  // Back and forth: push right from (3, 4), walk round, push left from (3, 7).
  for (int cycle = 0; cycle < 50; ++cycle) {
    before.push_back(place());
    ASSERT_EQ(w.MoveTo(3, 5), BoxWorld::Move::Pushed);
    for (auto [r, c] : {std::pair{2, 5}, {2, 7}, {3, 7}}) ASSERT_EQ(w.MoveTo(r, c), BoxWorld::Move::Walked);
    before.push_back(place());
    ASSERT_EQ(w.MoveTo(3, 6), BoxWorld::Move::Pushed);
    for (auto [r, c] : {std::pair{2, 6}, {2, 4}, {3, 4}}) ASSERT_EQ(w.MoveTo(r, c), BoxWorld::Move::Walked);
  }
  ASSERT_EQ(w.Pushes(), 100);
  EXPECT_EQ(w.TakeBacks(), kRingSlots);
  for (int i = 0; i < kRingSlots; ++i) {
    ASSERT_TRUE(w.TakeBack());
    ASSERT_EQ(w.Pushes(), 99 - i);
    ASSERT_TRUE(place() == before[static_cast<size_t>(99 - i)]) << i;
  }
  EXPECT_FALSE(w.TakeBack());  // no 90th take-back
  EXPECT_EQ(w.Pushes(), 11);

  BoxWorld fresh = Loaded(kRoom);
  fresh.MoveTo(3, 5);
  fresh.MoveTo(2, 5);
  fresh.MoveTo(2, 7);
  fresh.MoveTo(3, 7);
  fresh.MoveTo(3, 6);
  fresh.TakeBack();
  fresh.TakeBack();
  EXPECT_EQ(fresh.Pushes(), 0);
  EXPECT_EQ(fresh.TakeBacks(), 0);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) EXPECT_EQ(fresh.Display(r, c), start[r][c]) << r << "," << c;
}

TEST(BoxWorldMoves, NoLevelRefusesEverythingAndTheAnimationAlternates) {
  BoxWorld none;
  EXPECT_EQ(none.MoveTo(1, 1), BoxWorld::Move::Refused);
  EXPECT_FALSE(none.Solved());
  BoxWorld w = Loaded(kCorridor);
  w.MoveTo(1, 2);
  const int code = w.Display(1, 2);
  w.Animate();
  EXPECT_EQ(w.Display(1, 2), code == w.Facing() ? w.Facing() - 1 : w.Facing());
  w.Animate();
  EXPECT_EQ(w.Display(1, 2), code);
}

TEST(BoxRecords, NamesAndMalformedLines) {
  const BoxRecords kept = {{1, {"小明", 12}}, {3, {"无名英雄", 40}}};
  EXPECT_EQ(ParseRecords(RecordsText(kept)), kept);
  EXPECT_EQ(RecordName("a|b\tc"), "abc");
  EXPECT_EQ(RecordName("  |  "), "无名英雄");
  EXPECT_EQ(RecordName(""), "无名英雄");
  BoxRecords typed = {{2, {RecordName("李|雷"), 7}}, {4, {RecordName(""), 9}}};
  EXPECT_EQ(ParseRecords(RecordsText(typed)), (BoxRecords{{2, {"李雷", 7}}, {4, {"无名英雄", 9}}}));

  const BoxRecords read = ParseRecords(
      "1=甲|5\n"
      "2=|乙|6|\n"    // leading and trailing bars are ignored
      "3=|7\n"        // no name
      "4=丙\n"        // no pushes
      "5=丁|x\n"      // not a number
      "x=戊|8\n"      // not a level
      "6=己|庚|9\n"   // too many fields
      "garbage\n");
  EXPECT_EQ(read, (BoxRecords{{1, {"甲", 5}}, {2, {"乙", 6}}}));
}
