/*
 * Table tests for two layout helpers. CenteredOffset gives the offset that centres an inner span
 * in an outer one. StoryStep moves a selection forwards or backwards around a ring of story
 * buttons.
 */
#include <gtest/gtest.h>

#include "ShellLayout.h"

// Odd spare room rounds down: 301 - 200 leaves 101, which gives an offset of 50. An inner span as
// wide as or wider than the outer one, or a negative outer, gives 0.
TEST(ShellLayout, CalendarStaysCentredAndNeverNegative) {
  struct Case {
    int outer, inner, offset;
  };
  for (const Case& c : {Case{300, 200, 50}, Case{301, 200, 50}, Case{300, 201, 50}, Case{200, 200, 0},
                        Case{100, 200, 0}, Case{0, 200, 0}, Case{-20, 10, 0}})
    EXPECT_EQ(lumadi::CenteredOffset(c.outer, c.inner), c.offset) << c.outer << " " << c.inner;
}

TEST(ShellLayout, StoryButtonsWrapAround) {
  struct Case {
    int selected, count;
    bool forward;
    int next;
  };
  // Going back from the first button wraps to the last, and forward from the last wraps to 0. From
  // -1, back gives 4 and forward gives 1. From 9 of 5, forward also gives 1, and a count of 0
  // gives -1.
  for (const Case& c : {Case{0, 5, false, 4}, Case{4, 5, true, 0}, Case{2, 5, true, 3}, Case{2, 5, false, 1},
                        Case{-1, 5, false, 4}, Case{-1, 5, true, 1}, Case{0, 1, true, 0}, Case{-1, 0, true, -1},
                        Case{9, 5, true, 1}})
    EXPECT_EQ(lumadi::StoryStep(c.selected, c.count, c.forward), c.next)
        << c.selected << "/" << c.count << (c.forward ? " next" : " previous");
}
