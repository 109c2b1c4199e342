/*
 * Checks the tile-matching board and the game built on it against independent helpers written
 * here. A breadth-first search counts the fewest turns between two tiles of the same kind on
 * random boards. Each CanLink answer must agree with that count, and its corners must trace a
 * clear path. Text fixtures built with BoardOf and read back with RowsOf pin down edge cases and
 * the way each stage's pattern shifts tiles, while KindCounts shows that no kind is gained or
 * lost. Further tests drive LinkGame through runs, clicks, the time gauge and pause, and check the
 * record comparison.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "LinkGame.h"
#include "Rng.h"

using namespace lumadi::link;
using lumadi::Rng;

namespace {

// A board from rows of text: '.' empty, a letter a kind (A = 1).
LinkBoard BoardOf(const std::vector<std::string>& rows) {
  // Width comes from the first row and height from the row count, so rows must be non-empty and
  // every row must be at least as long as the first.
  LinkBoard b(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  // Cells are addressed from 1; the tests treat index 0 and Width+1 (or Height+1) as an outer
  // ring, which is what FewestTurns and KindCounts walk over.
  for (int y = 1; y <= b.Height(); ++y)
    for (int x = 1; x <= b.Width(); ++x) {
      const char ch = rows[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
      // 'A' becomes kind 1 and 'C' kind 3, while '.' becomes 0, which every helper here treats as
      // empty.
      b.Set({x, y}, ch == '.' ? 0 : ch - 'A' + 1);
    }
  return b;
}

std::vector<std::string> RowsOf(const LinkBoard& b) {
  std::vector<std::string> rows;
  for (int y = 1; y <= b.Height(); ++y) {
    std::string row;
    // Inverse of BoardOf: kind 2 prints as 'B' and 0 as '.', so a board read from rows prints back
    // as the same rows.
    for (int x = 1; x <= b.Width(); ++x) row += b.At({x, y}) ? char('A' + b.At({x, y}) - 1) : '.';
    rows.push_back(row);
  }
  return rows;
}

// The fewest turns of a path from a to b over the empty cells of the grid
// and its ring (-1: none), by a breadth-first search over (cell, heading).
int FewestTurns(const LinkBoard& b, Cell a, Cell target) {
  // The grid includes the ring, so coordinates run from 0 to Width+1; a 2-wide board gives w = 4.
  const int w = b.Width() + 2, h = b.Height() + 2;
  const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
  // One slot per cell and heading holds the fewest turns seen on arriving in that state; 1 << 20
  // stands for unvisited.
  std::vector<int> turns(static_cast<size_t>(w * h * 4), 1 << 20);
  std::deque<std::array<int, 4>> queue;  // x, y, heading, turns
  // Seeding all four headings at zero turns lets the first step go any way without counting a
  // turn.
  for (int d = 0; d < 4; ++d) queue.push_back({a.x, a.y, d, 0});
  int best = 1 << 20;
  while (!queue.empty()) {
    const auto [x, y, d, t] = queue.front();
    queue.pop_front();
    // Each state moves one cell in its heading, and turning is decided at the new cell when its
    // successors are queued.
    const int nx = x + dx[d], ny = y + dy[d];
    if (nx < 0 || nx >= w || ny < 0 || ny >= h) continue;
    // The target ends a path even though it holds a tile, because only the cells in between must
    // be empty.
    if (Cell{nx, ny} == target) {
      best = std::min(best, t);
      continue;
    }
    // Any occupied cell stops the path, and that includes the starting tile itself.
    if (b.At({nx, ny}) != 0) continue;
    for (int nd = 0; nd < 4; ++nd) {
      const int nt = t + (nd != d);
      int& seen = turns[static_cast<size_t>(((ny * w) + nx) * 4 + nd)];
      // Anything past two turns is pruned, since the tests expect CanLink to refuse such pairs. A
      // state already reached with an equal or lower count is also pruned.
      if (nt >= seen || nt > 2) continue;
      seen = nt;
      // This is a 0-1 search: straight moves cost nothing and go to the front, turns go to the
      // back, so the deque stays ordered by turns.
      if (nd == d) queue.push_front({nx, ny, nd, nt});
      else queue.push_back({nx, ny, nd, nt});
    }
  }
  // The result is 0, 1 or 2 turns, or -1 when no path within two turns exists.
  return best > 2 ? -1 : best;
}

// The link's path a → corners → b runs in straight legs over empty cells.
bool TracesAClearPath(const LinkBoard& b, Cell a, const Link& link, Cell target) {
  // The stops are a, then each corner in order, then target; each consecutive pair must share a
  // row or a column.
  std::vector<Cell> stops{a};
  stops.insert(stops.end(), link.corners.begin(), link.corners.end());
  stops.push_back(target);
  // Only the corners are checked for emptiness here, because the two endpoints hold the tiles
  // being linked.
  for (Cell c : link.corners)
    if (b.At(c) != 0) return false;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    const Cell from = stops[i], to = stops[i + 1];
    if (from.x != to.x && from.y != to.y) return false;
    // The step on each axis is the sign of the difference: -1, 0 or 1.
    const int dx = (to.x > from.x) - (to.x < from.x), dy = (to.y > from.y) - (to.y < from.y);
    for (Cell c{from.x + dx, from.y + dy}; !(c == to); c.x += dx, c.y += dy)
      if (b.At(c) != 0) return false;
  }
  return true;
}

// Every column (or row) holds its tiles together at one end, with no gap.
bool Packed(const LinkBoard& b, bool columns, bool towardEnd) {
  const int lines = columns ? b.Width() : b.Height(), length = columns ? b.Height() : b.Width();
  for (int line = 1; line <= lines; ++line) {
    bool seenEmpty = false;
    for (int i = 1; i <= length; ++i) {
      // With towardEnd the scan starts at the far end (bottom or right), so the tiles must sit
      // there first.
      const int along = towardEnd ? length + 1 - i : i;
      const Cell c = columns ? Cell{line, along} : Cell{along, line};
      // Once an empty cell is passed, any later tile is a gap. For example, "A.A" read from the
      // start fails at the third cell.
      if (b.At(c) == 0) seenEmpty = true;
      else if (seenEmpty) return false;
    }
  }
  return true;
}

// Counts the ring too, so a tile moved onto the ring would still be counted.
std::map<int, int> KindCounts(const LinkBoard& b) {
  std::map<int, int> n;
  for (int x = 0; x <= b.Width() + 1; ++x)
    for (int y = 0; y <= b.Height() + 1; ++y)
      if (b.At({x, y})) ++n[b.At({x, y})];
  return n;
}

}  // namespace

TEST(LinkBoard, CanLinkAgreesWithATurnCountingSearch) {
  Rng rng(31);
  int linked = 0, refused = 0;
  for (int round = 0; round < 150; ++round) {
    LinkBoard b(rng.between(2, 14), rng.between(2, 9));
    // fill is the percent chance that a cell holds a tile; with at most 4 kinds, pairs of the same
    // kind are common.
    const int fill = rng.between(20, 95), kinds = rng.between(1, 4);
    for (int x = 1; x <= b.Width(); ++x)
      for (int y = 1; y <= b.Height(); ++y)
        if (rng.between(1, 100) <= fill) b.Set({x, y}, rng.between(1, kinds));
    for (int x1 = 1; x1 <= b.Width(); ++x1)
      for (int y1 = 1; y1 <= b.Height(); ++y1)
        for (int x2 = 1; x2 <= b.Width(); ++x2)
          for (int y2 = 1; y2 <= b.Height(); ++y2) {
            const Cell a{x1, y1}, c{x2, y2};
            // Only ordered pairs of two distinct cells with the same non-empty kind are compared.
            if (a == c || b.At(a) == 0 || b.At(a) != b.At(c)) continue;
            const int turns = FewestTurns(b, a, c);
            const auto link = b.CanLink(a, c);
            ASSERT_EQ(link.has_value(), turns >= 0) << round << ": " << x1 << "," << y1 << " - " << x2 << "," << y2;
            if (!link) {
              ++refused;
              continue;
            }
            ++linked;
            // A link's kind is its turn count plus one: a straight line is 1, one corner is 2 and
            // two corners are 3.
            ASSERT_EQ(link->kind, turns + 1);
            ASSERT_EQ(link->corners.size(), static_cast<size_t>(link->kind - 1));
            ASSERT_TRUE(TracesAClearPath(b, a, *link, c));
          }
  }
  // Both outcomes must occur often, so agreement is not won by always linking or always refusing.
  EXPECT_GT(linked, 1000);
  EXPECT_GT(refused, 1000);
}

TEST(LinkBoard, EdgeCasesOfLinking) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell a, b;
    int kind;  // 0: refused
  };
  const std::vector<Case> cases = {
      {"outermost column through the ring", {"BA", "BC", "BA"}, {2, 1}, {2, 3}, 3},
      {"adjacent in a row", {"BAAB", "CDCD"}, {2, 1}, {3, 1}, 1},
      {"adjacent in a column", {"BAB", "CAC", "BDB"}, {2, 1}, {2, 2}, 1},
      {"different kinds", {"AB"}, {1, 1}, {2, 1}, 0},
      {"the same cell", {"AB"}, {1, 1}, {1, 1}, 0},
      {"one corner", {"A.", "CA"}, {1, 1}, {2, 2}, 2},
      // Walled in: the only way turns three times.
      {"three turns are refused", {"DDDDD", "DA..D", "DDD.D", "D...D", "DADDD", "DDDDD"}, {2, 2}, {2, 5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LinkBoard b = BoardOf(c.rows);
    const auto link = b.CanLink(c.a, c.b);
    EXPECT_EQ(link ? link->kind : 0, c.kind);
  }
  // In "BA/BC/BA" the A tiles at (2,1) and (2,3) sit in the outermost column. They link through x
  // = 3 on the ring, with corners (3,1) and (3,3), two turns, kind 3.
  const auto ring = BoardOf({"BA", "BC", "BA"}).CanLink({2, 1}, {2, 3});
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->corners, (std::vector<Cell>{{3, 1}, {3, 3}}));
}

// The board must end exactly as `after` with every kind count unchanged. The fixtures show that
// stage 1 leaves the board alone, 2 packs columns down, 3 packs them up, 6 packs rows left and 7
// packs them right.
TEST(LinkBoard, PatternsOnFixtures) {
  struct Case {
    int stage;
    std::vector<std::string> before, after;
  };
  const std::vector<Case> cases = {
      {1, {"AB.", ".CD"}, {"AB.", ".CD"}},
      {2, {"AB", "..", "C.", ".D"}, {"..", "..", "AB", "CD"}},
      {3, {"A.", ".B", "..", "CD"}, {"AB", "CD", "..", ".."}},
      {6, {".A.B", "C..D"}, {"AB..", "CD.."}},
      {7, {"A.B.", "C..D"}, {"..AB", "..CD"}},
      // Away from the middle: rows 1..hh-1 go up, rows hh+1..H go down (H = 6, hh = 3).
      {4, {"..", "A.", "..", "B.", "..", ".."}, {"A.", "..", "..", "..", "..", "B."}},
      // Toward the middle row hh = 2 of H = 4: from above and from below.
      {8, {"A", ".", ".", "B"}, {".", "A", "B", "."}},
      // Away from the middle columns (W = 6, hw = 3).
      {5, {".A.B.."}, {"A....B"}},
      // Toward the middle column hw = 3 of W = 6.
      {9, {"A....B"}, {"..AB.."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    LinkBoard b = BoardOf(c.before);
    const auto kinds = KindCounts(b);
    b.ApplyPattern(c.stage);
    EXPECT_EQ(RowsOf(b), c.after);
    EXPECT_EQ(KindCounts(b), kinds);
  }
}

TEST(LinkBoard, PackingStagesKeepEveryLinePackedAfterEachRemoval) {
  struct Case {
    int stage;
    bool columns, towardEnd;
  };
  // Each case gives the direction its stage packs: stage 2 toward the bottom of columns, 3 toward
  // the top, 6 toward the left of rows and 7 toward the right.
  for (Case c : {Case{2, true, true}, Case{3, true, false}, Case{6, false, false}, Case{7, false, true}}) {
    for (int size = 1; size <= 3; ++size) {
      // A seed made from the stage and size gives each combination its own repeatable deal.
      Rng rng(static_cast<std::uint32_t>(c.stage * 10 + size));
      LinkBoard b(SizeOf(size).width, SizeOf(size).height);
      b.DealTiles(SizeOf(size).kinds, rng);
      const auto kinds = KindCounts(b);
      // The 200-step cap bounds the loop in case shuffles keep yielding no pair.
      for (int step = 0; step < 200 && b.Tiles() > 0; ++step) {
        auto pair = b.FindPair();
        if (!pair) {
          // When no pair is found, the tiles are shuffled and the step counts as used.
          b.ShuffleTiles(rng);
          continue;
        }
        b.Set(pair->first, 0);
        b.Set(pair->second, 0);
        b.ApplyPattern(c.stage);
        ASSERT_TRUE(Packed(b, c.columns, c.towardEnd))
            << "stage " << c.stage << " size " << size << " step " << step;
      }
      // Removed pairs aside, the kinds are as dealt.
      for (auto [kind, n] : KindCounts(b)) EXPECT_LE(n, kinds.at(kind));
    }
  }
}

TEST(LinkBoard, DealingAndShufflingKeepEveryKind) {
  for (int size = 1; size <= 3; ++size) {
    const BoardSize& s = SizeOf(size);
    Rng rng(static_cast<std::uint32_t>(size));
    LinkBoard b(s.width, s.height);
    b.DealTiles(s.kinds, rng);
    const auto kinds = KindCounts(b);
    ASSERT_EQ(static_cast<int>(kinds.size()), s.kinds);
    for (auto [kind, n] : kinds) EXPECT_EQ(n, s.width * s.height / s.kinds) << kind;
    for (int x = 0; x <= s.width + 1; ++x) EXPECT_EQ(b.At({x, 0}) + b.At({x, s.height + 1}), 0);
    // Clearing one cell before shuffling shows that a shuffle keeps the tile count, here one below
    // a full board.
    b.Set({3, 3}, 0);
    b.ShuffleTiles(rng);
    EXPECT_EQ(b.Tiles(), s.width * s.height - 1);
  }
  EXPECT_EQ(SizeOf(1).width * SizeOf(1).height, 84);
  EXPECT_EQ(SizeOf(2).width * SizeOf(2).height, 104);
  EXPECT_EQ(SizeOf(3).width * SizeOf(3).height, 126);
}

// Plays nine stages by removing pairs. At each stage end the gauge refills and a fresh 84-tile
// board (the size-1 area) stands ready; after the ninth stage the run returns to stage 1.
TEST(LinkGame, RunThroughNineStagesAndBackToTheFirst) {
  Rng rng(5);
  LinkGame g;
  EXPECT_FALSE(g.Live());
  g.StartRun(1, rng);
  EXPECT_EQ(StageLabel(g.Stage()), "第1关：不变化");
  std::vector<LinkGame::After> ends;
  // Allows at most 200 steps per stage.
  for (int step = 0; step < 9 * 200 && ends.size() < 9; ++step) {
    auto click = g.RemoveAPair();
    if (!click) {
      g.Shuffle(rng);
      continue;
    }
    ASSERT_TRUE(click->link.has_value());
    // With false, removals add nothing to the score, as the final Score check shows; the next test
    // passes true.
    const auto after = g.FinishRemoval(false, rng);
    if (after == LinkGame::After::StageComplete || after == LinkGame::After::AllStagesComplete) {
      ends.push_back(after);
      EXPECT_EQ(g.Gauge(), kGaugeFull);
      EXPECT_EQ(g.TilesLeft(), 84);
    }
  }
  ASSERT_EQ(ends.size(), 9u);
  EXPECT_EQ(ends.back(), LinkGame::After::AllStagesComplete);
  EXPECT_EQ(g.Stage(), 1);
  EXPECT_EQ(g.Score(), 0);  // "消除一对" scores nothing
  EXPECT_EQ(StageLabel(9), "第9关：左右集中");
}

// Size 2 deals 104 tiles, so one pair removed leaves 102. The first click only selects, the second
// removes both tiles at once, and FinishRemoval(true) adds kPairPoints.
TEST(LinkGame, ThePupilsPairScoresAndTheGaugeIsCapped) {
  Rng rng(8);
  LinkGame g;
  g.StartRun(2, rng);
  const auto pair = g.Board().FindPair();
  ASSERT_TRUE(pair);
  EXPECT_FALSE(g.ClickCell(pair->first).link);
  EXPECT_EQ(g.Selected(), pair->first);
  const auto click = g.ClickCell(pair->second);
  ASSERT_TRUE(click.link);
  EXPECT_EQ(g.Board().At(pair->first), 0);
  g.FinishRemoval(true, rng);
  EXPECT_EQ(g.Score(), kPairPoints);
  EXPECT_EQ(g.Gauge(), kGaugeFull);
  EXPECT_EQ(g.TilesLeft(), 102);
  g.GaugeTick();
  EXPECT_EQ(g.Gauge(), kGaugeFull - 1);
  // A click on a tile that does not link unselects the first.
  g.ClickCell({1, 1});
  // Clicks (1,2) when its kind differs, otherwise (1,1) again; either way the selection must end
  // up cleared.
  const Cell other = g.Board().At({1, 2}) != g.Board().At({1, 1}) ? Cell{1, 2} : Cell{1, 1};
  g.ClickCell(other);
  EXPECT_FALSE(g.Selected().has_value());
}

TEST(LinkGame, NothingActsAfterTimeIsUp) {
  Rng rng(9);
  LinkGame g;
  EXPECT_FALSE(g.RemoveAPair());  // before the first run
  g.SetPaused(true);
  EXPECT_FALSE(g.Paused());
  g.StartRun(1, rng);
  int ticks = 0;
  while (!g.GaugeTick()) ASSERT_LT(++ticks, 200);
  EXPECT_EQ(ticks, kGaugeFull - 1);
  EXPECT_FALSE(g.Live());
  // This snapshot proves that every later action leaves the board untouched.
  const LinkBoard before = g.Board();
  EXPECT_FALSE(g.RemoveAPair());
  g.Shuffle(rng);
  g.SetPaused(true);
  EXPECT_FALSE(g.Paused());
  const auto pair = before.FindPair();
  ASSERT_TRUE(pair);
  g.ClickCell(pair->first);
  EXPECT_FALSE(g.ClickCell(pair->second).link);
  EXPECT_EQ(g.Board(), before);
  EXPECT_FALSE(g.GaugeTick());
}

TEST(LinkGame, PauseStopsTheGauge) {
  Rng rng(10);
  LinkGame g;
  g.StartRun(3, rng);
  g.SetPaused(true);
  EXPECT_FALSE(g.GaugeTick());
  EXPECT_EQ(g.Gauge(), kGaugeFull);
  g.SetPaused(false);
  g.GaugeTick();
  EXPECT_EQ(g.Gauge(), kGaugeFull - 1);
}

TEST(LinkRecords, AnEqualScoreIsNoRecord) {
  const auto& records = LinkRecords();
  EXPECT_EQ(records.rules().section, "LianLianKan");
  // Only a strictly higher score beats a record: 500 against 500 does not.
  EXPECT_FALSE(records.beats(500, {"无名英雄", 500, {}}));
  EXPECT_TRUE(records.beats(550, {"无名英雄", 500, {}}));
}
