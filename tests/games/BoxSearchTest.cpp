/*
 * Checks the box-pushing solver against a brute-force search that counts the fewest pushes. Each
 * solution is replayed through BoxWorld, which must end solved with the same push count. It also
 * checks levels made by MakeLevel, level faults and their text, and rewriting single sections of a
 * level file. Finally, it checks that the 69-level data file has sections 1 to 69 with box counts
 * that never fall and that every level is solvable within a million positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BoxGenerator.h"
#include "BoxLevelPicture.h"
#include "BoxSearch.h"
#include "BoxWorld.h"
#include "IniFile.h"
#include "Rng.h"

using namespace lumadi;
using namespace lumadi::sokoban;

namespace {

// The fewest pushes by a plain search over whole positions (the player's
// own cell, no pruning): walking costs nothing, a push costs one. -1 when
// there is no solution.
int PlainFewestPushes(const Layer& level) {
  const Maze maze(level);
  const Position start = StartOf(level);
  using State = std::pair<int, std::vector<int>>;
  // Cheapest push count found so far for each state of player cell and sorted box cells.
  std::map<State, int> best;
  // A 0-1 breadth search: walks go to the front at the same cost and pushes to the back at cost +
  // 1, so states leave the queue in nondecreasing cost order.
  std::deque<std::pair<State, int>> queue{{{start.player, start.boxes}, 0}};
  while (!queue.empty()) {
    auto [state, cost] = queue.front();
    queue.pop_front();
    // A state can be queued several times; later copies that cost no less are dropped.
    if (auto it = best.find(state); it != best.end() && it->second <= cost) continue;
    best[state] = cost;
    const auto& [player, boxes] = state;
    // The goal is tested when a state leaves the queue, not when it enters, so the first solved
    // state popped has the fewest pushes.
    if (std::all_of(boxes.begin(), boxes.end(), [&](int b) { return maze.Goal(b); })) return cost;
    for (int d = 0; d < 4; ++d) {
      const int to = Maze::Step(player, d);
      if (!maze.Open(to)) continue;
      auto box = std::find(boxes.begin(), boxes.end(), to);
      if (box == boxes.end()) {
        queue.push_front({{to, boxes}, cost});
        continue;
      }
      // The cell behind the box in the same direction, where the box would go.
      const int beyond = Maze::Step(to, d);
      // A push is blocked by a closed cell or by a second box.
      if (!maze.Open(beyond) || std::count(boxes.begin(), boxes.end(), beyond)) continue;
      std::vector<int> moved = boxes;
      moved[static_cast<size_t>(box - boxes.begin())] = beyond;
      // Sorting makes the same set of box cells one key whatever order the boxes were pushed in.
      std::sort(moved.begin(), moved.end());
      queue.push_back({{to, moved}, cost + 1});
    }
  }
  // Every reachable state was expanded without all boxes on goals.
  return -1;
}

// Plays the moves as arrow steps through the walker; true when every step
// did what its letter says.
bool Replay(BoxWorld& w, const std::string& moves) {
  for (char m : moves) {
    // The letter's position in "udlr" gives the direction: 0 is up, 1 down, 2 left, 3 right.
    const int d = static_cast<int>(std::string("udlr").find(static_cast<char>(std::tolower(m))));
    const int row = w.PlayerRow() + (d == 0 ? -1 : d == 1 ? 1 : 0), col = w.PlayerColumn() + (d == 2 ? -1 : d == 3 ? 1 : 0);
    // An uppercase letter means that step must push a box; a lowercase one must only walk.
    const BoxWorld::Move want = std::isupper(static_cast<unsigned char>(m)) ? BoxWorld::Move::Pushed : BoxWorld::Move::Walked;
    // The first step that is refused or does the other kind of move ends the replay with false.
    if (w.MoveTo(row, col) != want) return false;
  }
  return true;
}

// Level pictures for LevelPicture. The last two have no solution, so the test expects Unsolvable
// for them.
const std::vector<std::vector<std::string>> kFixtures = {
    {"#######", "#@ $ .#", "#######"},
    {"######", "#.   #", "# $$ #", "#. @ #", "######"},
    {"#######", "#.   .#", "# $#$ #", "#  @  #", "#######"},
    {"########", "#  .   #", "# #$## #", "#  @  .#", "#   $  #", "########"},
    {"######", "#@$ .#", "######"},
    {"#####", "#@$.#", "#  $#", "#  .#", "#####"},
    // Unsolvable: the box in a corner off the goal, and a box that can only go along a wall.
    {"#####", "#$  #", "# @.#", "#####"},
    {"#######", "#.    #", "#     #", "#@$   #", "#######"},
};

}  // namespace

TEST(BoxSearch, FewestPushesAgreeWithAPlainSearch) {
  for (size_t i = 0; i < kFixtures.size(); ++i) {
    SCOPED_TRACE(i);
    const Layer level = LevelPicture(kFixtures[i]);
    const int plain = PlainFewestPushes(level);
    const Solution s = Solve(level);
    // A brute-force result of -1 means no solution, so the solver must report Unsolvable.
    if (plain < 0) {
      EXPECT_EQ(s.status, Solution::Status::Unsolvable);
      continue;
    }
    ASSERT_EQ(s.status, Solution::Status::Solved);
    // The solver must reach the same minimum, not merely some solution.
    EXPECT_EQ(s.pushes, plain);
    BoxWorld w;
    w.Load(level);
    EXPECT_TRUE(Replay(w, s.moves)) << s.moves;
    EXPECT_TRUE(w.Solved());
    // The walker's own count must match the solver's, which also shows every uppercase step really
    // pushed.
    EXPECT_EQ(w.Pushes(), s.pushes);
  }
  // The bound: too few positions allowed gives TooLarge, never a wrong answer.
  EXPECT_EQ(Solve(LevelPicture(kFixtures[3]), 3).status, Solution::Status::TooLarge);
}

TEST(BoxSearch, MadeLevelsNeedExactlyTheirPushes) {
  // A fixed seed makes the same levels on every run.
  Rng rng(7);
  int made = 0;
  for (int boxes = 1; boxes <= 3; ++boxes)
    for (int i = 0; i < 4; ++i) {
      const auto m = MakeLevel(boxes, 2, rng);
      // MakeLevel may return nothing; such tries are skipped, but at least 8 of the 12 must
      // produce a level.
      if (!m) continue;
      ++made;
      ASSERT_EQ(CheckLevel(m->level), LevelFault::None);
      EXPECT_EQ(static_cast<int>(StartOf(m->level).boxes.size()), boxes);
      // A made level's stated push count must be the true minimum.
      EXPECT_EQ(PlainFewestPushes(m->level), m->pushes);
    }
  EXPECT_GE(made, 8);
}

TEST(BoxLevelFile, FaultsSectionsAndWritingALevel) {
  struct Case {
    std::vector<std::string> picture;
    LevelFault fault;
  };
  const std::vector<Case> cases = {
      {{"#####", "# $.#", "#####"}, LevelFault::NoPlayer},
      {{"######", "#@$.@#", "######"}, LevelFault::TwoPlayers},
      {{"######", "#@$$.#", "######"}, LevelFault::BoxesAndGoals},
      {{"######", "#+$  #", "######"}, LevelFault::None},  // the player's goal counts
      {{"#####", "#@* #", "#####"}, LevelFault::NothingToPush},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckLevel(LevelPicture(c.picture)), c.fault) << c.picture[1];
  // The fault text is compared byte for byte.
  EXPECT_STREQ(FaultText(LevelFault::TwoPlayers), "小人只能放一个");

  const Layer a = LevelPicture(kFixtures[0]), b = LevelPicture(kFixtures[1]);
  // A comment line, section [1] holding a's rows, a blank line and a section [3] that is not a
  // level, so the rewrite must keep what it does not replace.
  const std::string file = "; kept\n[1]\n" + [&] {
    std::string rows;
    for (const auto& r : LevelRows(a)) rows += r + "\n";
    return rows;
  }() + "\n[3]\nx\n";
  // Replaced where it stands, the rest kept; a new number added at the end.
  const std::string replaced = WithLevel(file, 1, b);
  // The first 11 characters, the comment and the [1] header, stay in place.
  EXPECT_EQ(replaced.substr(0, 11), "; kept\n[1]\n");
  EXPECT_NE(replaced.find("[3]\nx\n"), std::string::npos);
  EXPECT_EQ(ParseLevel(ReadSection(replaced, 1)), b);
  const std::string added = WithLevel(replaced, 2, a);
  // A new section number goes after the existing ones, not in numeric order.
  EXPECT_EQ(SectionNumbers(added), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(ParseLevel(ReadSection(added, 2)), a);
  EXPECT_EQ(ParseLevel(ReadSection(added, 1)), b);
}

TEST(ShippedLevels, SixtyNineLevelsRisingAndEachSolvedThroughTheWalker) {
  // Reads the level file from the source tree.
  const auto text = ReadFileBytes(std::filesystem::path(LUMADI_SOURCE_DIR) / "assets/ParamConfig/BoxData.ini");
  ASSERT_TRUE(text.has_value());
  std::vector<int> expected(69);
  for (int i = 0; i < 69; ++i) expected[static_cast<size_t>(i)] = i + 1;
  // Sections must be exactly 1 to 69 in order, with none missing or repeated.
  ASSERT_EQ(SectionNumbers(*text), expected);
  size_t lastBoxes = 0;
  for (int n = 1; n <= 69; ++n) {
    SCOPED_TRACE(n);
    const auto level = ParseLevel(ReadSection(*text, n));
    ASSERT_TRUE(level.has_value());
    const size_t boxes = StartOf(*level).boxes.size();
    // The box count never falls from one level to the next.
    EXPECT_GE(boxes, lastBoxes);
    if (n <= 5) {
      EXPECT_LE(boxes, 3u);
    }
    lastBoxes = boxes;
    // A bound of a million positions; reaching it would give TooLarge and fail the assertion.
    const Solution s = Solve(*level, 1'000'000);
    ASSERT_EQ(s.status, Solution::Status::Solved);
    BoxWorld w;
    w.Load(*level);
    EXPECT_TRUE(Replay(w, s.moves));
    EXPECT_TRUE(w.Solved());
    EXPECT_EQ(w.Pushes(), s.pushes);
  }
}
