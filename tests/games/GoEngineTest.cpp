#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GoGame.h"
#include "Rng.h"

using namespace lumadi::go;

namespace {

// Plays the moves in turn (black first); each must be legal.
void PlayAll(GoGame& g, const std::vector<Point>& moves) {
  for (Point p : moves) ASSERT_TRUE(g.Play(p).has_value()) << p.x << "," << p.y;
}

// Every group on the board has a liberty, found by a flood fill of its own.
bool EveryGroupBreathes(const GoBoard& b) {
  std::set<std::pair<int, int>> seen;
  for (int x = 1; x <= kSize; ++x)
    for (int y = 1; y <= kSize; ++y) {
      const int colour = b.At({x, y});
      if (colour == kEmpty || seen.count({x, y})) continue;
      bool liberty = false;
      std::function<void(int, int)> fill = [&](int px, int py) {
        if (px < 1 || px > kSize || py < 1 || py > kSize) return;
        const int here = b.At({px, py});
        if (here == kEmpty) liberty = true;
        if (here != colour || seen.count({px, py})) return;
        seen.insert({px, py});
        fill(px + 1, py), fill(px - 1, py), fill(px, py + 1), fill(px, py - 1);
      };
      fill(x, y);
      if (!liberty) return false;
    }
  return true;
}

}  // namespace

TEST(GoRules, RandomGamesKeepTheBoardSoundAndTakeBackRestoresEveryPosition) {
  lumadi::Rng rng(77);
  for (int game = 0; game < 12; ++game) {
    GoGame g;
    std::vector<GoBoard> positions{g.Board()};
    for (int move = 0; move < 400; ++move) {
      const int side = g.SideToMove();
      // The computer's choice is always legal and leaves the game as it is.
      const auto ko = g.KoPoint();
      if (const auto choice = g.ChooseGoMove(side)) {
        EXPECT_TRUE(g.IsLegalMove(*choice, side));
      }
      ASSERT_EQ(g.KoPoint(), ko);
      Point p;
      int tries = 0;
      do p = {rng.between(1, kSize), rng.between(1, kSize)};
      while (!g.IsLegalMove(p, side) && ++tries < 200);
      if (tries == 200) break;
      const int before = g.Board().Count(kBlack) + g.Board().Count(kWhite);
      const auto captured = g.Play(p);
      ASSERT_TRUE(captured.has_value());
      for (Point c : *captured) EXPECT_EQ(g.Board().At(c), kEmpty);
      ASSERT_EQ(g.Board().Count(kBlack) + g.Board().Count(kWhite), before + 1 - static_cast<int>(captured->size()));
      ASSERT_TRUE(EveryGroupBreathes(g.Board())) << "game " << game << " move " << move;
      positions.push_back(g.Board());
    }
    // Long games go past 360 moves: the record grows.
    EXPECT_EQ(g.Moves().size() + 1, positions.size());
    while (!g.Moves().empty()) {
      positions.pop_back();
      const int moves = static_cast<int>(g.Moves().size());
      g.TakeBack(1);
      ASSERT_EQ(static_cast<int>(g.Moves().size()), moves - 1);
      ASSERT_EQ(g.Board(), positions.back());
    }
    EXPECT_EQ(g.Board(), GoBoard{});
    EXPECT_EQ(g.SideToMove(), kBlack);
  }
}

TEST(GoRules, SuicideIsRefusedUnlessItCaptures) {
  GoGame refused;
  PlayAll(refused, {{10, 10}, {2, 1}, {11, 11}, {1, 2}});
  EXPECT_FALSE(refused.IsLegalMove({1, 1}, kBlack));
  EXPECT_FALSE(refused.Play({1, 1}).has_value());
  EXPECT_EQ(refused.SideToMove(), kBlack);

  GoGame captures;
  PlayAll(captures, {{3, 1}, {2, 1}, {2, 2}, {1, 2}});
  const auto taken = captures.Play({1, 1});
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, (std::vector<Point>{{2, 1}}));
}

TEST(GoRules, AnImmediateSingleStoneRetakeIsRefusedAndAllowedOneMoveLater) {
  GoGame g;
  // Black (2,1) (1,2) (3,2) (2,3) around the empty (2,2); white (3,1) (4,2) (3,3) around black's (3,2).
  PlayAll(g, {{2, 1}, {3, 1}, {1, 2}, {4, 2}, {3, 2}, {3, 3}, {2, 3}});
  const auto taken = g.Play({2, 2});
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, (std::vector<Point>{{3, 2}}));
  EXPECT_EQ(g.KoPoint(), (Point{3, 2}));
  EXPECT_FALSE(g.IsLegalMove({3, 2}, kBlack));
  // Asking does not lift the ban, nor does the computer's search over every point.
  EXPECT_FALSE(g.IsLegalMove({3, 2}, kBlack));
  EXPECT_NE(g.ChooseGoMove(kBlack), (Point{3, 2}));
  EXPECT_FALSE(g.Play({3, 2}).has_value());
  PlayAll(g, {{10, 10}, {15, 15}});
  const auto retaken = g.Play({3, 2});
  ASSERT_TRUE(retaken.has_value());
  EXPECT_EQ(*retaken, (std::vector<Point>{{2, 2}}));
}

TEST(GoRules, ASnapbackIsLegal) {
  GoGame g;
  // White (3,1) (1,2) (2,2) (3,2) with the liberties (1,1) and (2,1), walled in by black.
  PlayAll(g, {{4, 1}, {3, 1}, {4, 2}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 2}, {3, 3}, {15, 15}});
  PlayAll(g, {{2, 1}});  // the throw-in
  const auto first = g.Play({1, 1});
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->size(), 1u);
  EXPECT_EQ(g.KoPoint(), (Point{2, 1}));
  const auto back = g.Play({2, 1});  // on the ko point, but taking five stones
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->size(), 5u);
  EXPECT_EQ(g.Board().Count(kWhite), 1);
}

TEST(GoRules, TakeBackRestoresCapturesAndTheKoPoint) {
  GoGame g;
  PlayAll(g, {{2, 1}, {3, 1}, {1, 2}, {4, 2}, {3, 2}, {3, 3}, {2, 3}, {2, 2}});
  ASSERT_EQ(g.Board().At({3, 2}), kEmpty);
  g.TakeBack(2);  // the capture and black's move before it
  EXPECT_EQ(g.Board().At({3, 2}), kBlack);
  EXPECT_EQ(g.Board().At({2, 3}), kEmpty);
  EXPECT_FALSE(g.KoPoint().has_value());
  EXPECT_EQ(g.SideToMove(), kBlack);
  EXPECT_EQ(g.LastMove(), (Point{3, 3}));
}

TEST(GoComputer, PlaysIntoTheEmptiestPartAndPassesWithoutALegalPoint) {
  GoGame g;
  // Every point three steps from the edges reaches 28 empty points no one is near.
  EXPECT_EQ(g.ChooseGoMove(kBlack), (Point{4, 4}));
  PlayAll(g, {{4, 4}});
  const auto reply = g.ChooseGoMove(kWhite);
  ASSERT_TRUE(reply.has_value());
  EXPECT_GT(std::abs(reply->x - 4) + std::abs(reply->y - 4), 3);

  // Black everywhere but single-point eyes: white has no legal point.
  GoGame full;
  for (int x = 1; x <= kSize; ++x)
    for (int y = 1; y <= kSize; ++y) {
      if (x % 3 == 2 && y % 3 == 2) continue;
      ASSERT_TRUE(full.Play({x, y}).has_value());
      full.Pass();
    }
  EXPECT_FALSE(full.ChooseGoMove(kWhite).has_value());
  EXPECT_TRUE(full.ChooseGoMove(kBlack).has_value());
}

TEST(GoCount, ReachCountAndItsText) {
  struct Case {
    Point stone;
    int black;
  };
  for (Case c : {Case{{10, 10}, 29}, Case{{1, 1}, 11}, Case{{19, 19}, 11}, Case{{2, 10}, 1 + 22}}) {
    GoGame g;
    PlayAll(g, {c.stone});
    EXPECT_EQ(g.Count().black, c.black) << c.stone.x << "," << c.stone.y;
    EXPECT_EQ(g.Count().white, 0);
  }
  GoGame g;
  PlayAll(g, {{10, 10}});
  EXPECT_EQ(g.CountText(), "黑方29子\n白方0子\n贴6.5半.....黑方胜");
  // A point may count for both; white wins when within the komi.
  PlayAll(g, {{12, 10}});
  const auto s = g.Count();
  EXPECT_EQ(s.black, s.white);
  EXPECT_EQ(g.CountText(), "黑方" + std::to_string(s.black) + "子\n白方" + std::to_string(s.white) +
                               "子\n贴6.5半.....白方胜");
}

TEST(GoDeadStones, MarkingTakesWholeGroupsAndClearingRemovesThem) {
  GoGame g;
  PlayAll(g, {{5, 5}, {10, 10}, {5, 6}, {10, 11}, {6, 6}, {15, 15}});
  g.ToggleDeadGroup({5, 6});
  std::vector<std::string> dead = g.DeadList();
  std::sort(dead.begin(), dead.end());
  EXPECT_EQ(dead, (std::vector<std::string>{"5:5", "5:6", "6:6"}));
  g.ToggleDeadGroup({10, 10});
  EXPECT_EQ(g.DeadList().size(), 5u);
  g.ToggleDeadGroup({6, 6});  // marked: the group comes off the list
  EXPECT_EQ(g.DeadList(), (std::vector<std::string>{"10:10", "10:11"}));
  g.ToggleDeadGroup({1, 1});  // an empty point marks nothing
  EXPECT_EQ(g.DeadList().size(), 2u);
  g.ClearDead();
  EXPECT_TRUE(g.DeadList().empty());
  EXPECT_EQ(g.Board().Count(kWhite), 1);
  EXPECT_EQ(g.Board().Count(kBlack), 3);
}
