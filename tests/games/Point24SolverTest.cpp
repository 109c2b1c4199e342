/*
 * Checks the 24-point solver: the distinct orderings of a hand, the order and format of the answer
 * list, which hands can be dealt, and how a typed expression is checked. `SolveHand` returns a
 * list that starts with a header and a separator, then gives each solution followed by a
 * separator. It returns nothing for a hand that holds a 0. `CheckExpression` accepts a line that
 * is in that list, or one that evaluates exactly to 24 using the dealt numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Point24Solver.h"
#include "Rng.h"

using namespace lumadi;
using namespace lumadi::point24;

namespace {
bool contains(const std::vector<std::string>& list, const std::string& line) {
  return std::find(list.begin(), list.end(), line) != list.end();
}
}  // namespace

TEST(Point24, OrderingsAreEveryDistinctOrderOnce) {
  // Each ordering is written as numbers each followed by an underscore, and the first ordering is
  // the hand as given.
  const auto o = Orderings({3, 8, 1, 4});
  EXPECT_EQ(o.front(), "3_8_1_4_");
  EXPECT_EQ(o.size(), 24u);
  EXPECT_EQ(std::set<std::string>(o.begin(), o.end()).size(), 24u);
  // Repeated numbers merge orderings: 4!/(2!·2!) = 6, 4!/3! = 4, and 4!/4! = 1.
  EXPECT_EQ(Orderings({3, 3, 8, 8}).size(), 6u);
  EXPECT_EQ(Orderings({5, 5, 5, 1}).size(), 4u);
  EXPECT_EQ(Orderings({7, 7, 7, 7}).size(), 1u);
}

TEST(Point24, AnswerListOfOneTwoThreeFour) {
  const auto list = SolveHand({1, 2, 3, 4});
  ASSERT_TRUE(list);
  ASSERT_GE(list->size(), 4u);
  EXPECT_EQ((*list)[0], "答案如下:");
  EXPECT_EQ((*list)[1], "============");
  EXPECT_EQ((*list)[2], "(1+2+3)*4=24");     // "+" is tried before "*"
  EXPECT_EQ((*list)[4], "1*2*3*4=24");
  EXPECT_TRUE(contains(*list, "4*3*2*1=24"));
  EXPECT_TRUE(contains(*list, "(1+3)*(2+4)=24"));  // a template, after all shapes
  EXPECT_FALSE(contains(*list, "1+2+3+4=24"));
  // Every solution is followed by a separator.
  for (size_t i = 2; i < list->size(); i += 2) {
    EXPECT_NE((*list)[i], "============") << i;
    EXPECT_EQ((*list)[i + 1], "============") << i;
  }
}

TEST(Point24, WritingRulesAndTemplates) {
  const auto list = *SolveHand({2, 2, 3, 6});
  const std::vector<std::string> solutions = {
      "(2/2+3)*6=24", "(3*2-2)*6=24", "(6-2)*3*2=24", "(2*3-2)*6=24", "(6-2)*2*3=24", "(3*2+6)*2=24",
      "(2*3+6)*2=24",                                       // left-to-right shapes, orderings in list order
      "3*2*(6-2)=24", "2*(6-2)*3=24", "3*(6-2)*2=24", "2*3*(6-2)=24",  // templates 30 and 45
  };
  std::vector<std::string> expected{"答案如下:", "============"};
  for (const auto& s : solutions) {
    expected.push_back(s);
    expected.push_back("============");
  }
  // The whole list is compared, so the order of the shapes, the orderings and the templates is
  // fixed.
  EXPECT_EQ(list, expected);
}

TEST(Point24, LastEightTemplatesHaveNoTarget) {
  // Template 63, (A*B)-(C/D): 6*5-(12/2) = 24.
  const auto list = *SolveHand({6, 5, 12, 2});
  EXPECT_TRUE(contains(list, "(6*5)-(12/2)"));
  EXPECT_FALSE(contains(list, "(6*5)-(12/2)=24"));
}

TEST(Point24, HandsThatAreNeverDealt) {
  EXPECT_FALSE(Solvable({3, 3, 8, 8}));   // 8/(3-8/3)
  EXPECT_FALSE(Solvable({1, 3, 4, 6}));   // 6/(1-3/4)
  // The solver finds nothing for 3 3 8 8, so the list holds only the header and the separator.
  EXPECT_EQ(SolveHand({3, 3, 8, 8})->size(), 2u);
  EXPECT_TRUE(Solvable({1, 2, 3, 4}));
  // A 0 in the hand gives no list at all.
  EXPECT_FALSE(SolveHand({1, 0, 3, 4}));
  Rng rng(5);
  for (int second = 0; second < 60; ++second) {
    const Hand h = DealHand(rng, second);
    // The highest value dealt depends on the second. Seconds 0..4 become 4..8, so second 2 allows
    // up to 6, second 5 up to 5, and second 12 up to 12.
    int top = second % 13;
    if (top < 5) top += 4;
    for (int n : h) {
      EXPECT_GE(n, 1);
      EXPECT_LE(n, top) << "second " << second;
    }
    EXPECT_TRUE(Solvable(h));
    // 3 3 8 8 is never dealt, because only a fraction outside the solver's shapes makes 24 from
    // it.
    EXPECT_NE(h, (Hand{3, 3, 8, 8}));
  }
}

TEST(Point24, UsesDealtNumbers) {
  struct Case { const char* expr; Hand hand; bool uses; } cases[] = {
      {"4*(1+2+3)", {1, 2, 3, 4}, true},
      {" (3+3)*(8-4) ", {3, 8, 4, 3}, true},
      {"4*6", {1, 2, 3, 4}, false},
      {"2*3*4*1", {2, 3, 4, 5}, false},
      {"1+2+3+4+5", {1, 2, 3, 4}, false},
      {"12+12", {12, 12, 1, 1}, false},
      {"12*1+12*1", {12, 12, 1, 1}, true},
      {"012*1+12*1", {12, 12, 1, 1}, true},
      {"99999999999999999999+1+1+1", {1, 1, 1, 1}, false},
      {"", {1, 2, 3, 4}, false},
      // A decimal point glues two dealt numbers into one that was not dealt.
      {"2.4*5*2", {2, 4, 5, 2}, false},
      {"2*4*5.*2", {2, 4, 5, 2}, false},
      {".2*4*5*2", {2, 4, 5, 2}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(UsesDealtNumbers(c.expr, c.hand), c.uses) << c.expr;
}

TEST(Point24, CheckByListOrByEvaluation) {
  const Hand hand{1, 2, 3, 4};
  const auto list = *SolveHand(hand);
  struct Case { const char* expr; bool right; } cases[] = {
      {"4*(1+2+3)", true},      // not in the list as typed, but right
      {"(1+2+3)*4", true},
      {"4*3*2*1", true},
      {"4*6", false},           // wrong numbers
      {"1+2+3+4", false},       // 10
      {"(1+2+3)*4)", false},    // unbalanced: "Err"
      {"4*(1+2+3", false},
      {"1*2*3*4 ", true},       // blanks count for the list, not for the evaluator
      {"", false},
      {"4/(1-2/3)*1", false},   // wrong numbers
  };
  // An expression is right if it is in the list or evaluates to 24 with exactly the dealt numbers.
  for (const auto& c : cases) EXPECT_EQ(CheckExpression(c.expr, hand, list), c.right) << c.expr;

  const Hand other{2, 3, 4, 5};
  EXPECT_FALSE(CheckExpression("2*3*4*1", other, *SolveHand(other)));   // 24, but 1 is not dealt
  // Exact arithmetic accepts a solution outside the solver's shapes.
  const Hand hard{3, 3, 8, 8};
  EXPECT_TRUE(CheckExpression("8/(3-8/3)", hard, *SolveHand(hard)));
  // Evaluating a division by zero counts as wrong, not as an error that gets through.
  EXPECT_FALSE(CheckExpression("8/(3-3)*8", hard, *SolveHand(hard)));  // division by zero
}
