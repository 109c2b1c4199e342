/*
 * Checks that a SearchControl ends a search at whichever comes first of its node bound, its time
 * bound or a raised cancel flag, and that once it has stopped it stays stopped.
 */
#include <gtest/gtest.h>

#include <thread>

#include "SearchControl.h"

using namespace lumadi;
using namespace std::chrono_literals;

TEST(SearchControl, StopsAtTheNodeBound) {
  SearchControl c({5000, 10s});
  std::uint64_t visited = 0;
  while (!c.node()) ++visited;
  EXPECT_EQ(c.nodes(), 5000u);
  EXPECT_EQ(visited, 4999u);
  EXPECT_TRUE(c.stopped());
  EXPECT_FALSE(c.cancelled());
  EXPECT_TRUE(c.node());   // stays stopped
  EXPECT_EQ(c.nodes(), 5000u);
}

TEST(SearchControl, SeesTheCancelFlagWithinOnePollInterval) {
  std::atomic<bool> cancel{false};
  SearchControl c({1'000'000, 10s}, &cancel);
  for (int i = 0; i < 100; ++i) ASSERT_FALSE(c.node());
  cancel = true;
  std::uint64_t more = 0;
  while (!c.node()) ++more;
  // The flag is read only once per kPollEvery nodes, so fewer than that many further nodes pass
  // before the stop is seen.
  EXPECT_LT(more, SearchControl::kPollEvery);
  EXPECT_TRUE(c.cancelled());

  // A flag that is already raised is seen at construction, before any node.
  SearchControl already({1'000'000, 10s}, &cancel);   // raised before the start
  EXPECT_TRUE(already.stopped());
}

TEST(SearchControl, StopsAtTheTimeBound) {
  // The node bound is far out of reach, so only the 5 ms clock can end the loop.
  SearchControl c({1'000'000'000'000, 5ms});
  while (!c.node()) {
  }
  EXPECT_LT(c.nodes(), 1'000'000'000'000u);
  EXPECT_FALSE(c.cancelled());
}
