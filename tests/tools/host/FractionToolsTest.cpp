/*
 * Tests the fraction helpers: reducing, finding a common denominator, converting between fractions
 * and decimals, adding and subtracting, the two kinds of multiplication, and percentages. Results
 * come back as Fraction {numerator, denominator} values. Most results also carry explanation lines
 * that mix bracketed markers with the worked arithmetic, using " " lines to separate steps. A
 * denominatorHidden flag marks results that are shown without a denominator. Out-of-range input is
 * expected to be clamped rather than cause a division by zero.
 */
#include "FractionTools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MarkerLanguage.h"

using namespace lumadi::tools;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class FractionTools : public ::testing::Test {
  MarkerLanguage language_;
};

TEST_F(FractionTools, Reduce) {
  // Both parts are divided by their gcd: 6/8 has gcd 2 and becomes 3/4, while 6/3 becomes 2/1 and
  // keeps its denominator 1. An input of 0/0 is expected to give 1/2.
  struct Case { long long a, b; Fraction want; } cases[] = {
      {6, 8, {3, 4}}, {6, 3, {2, 1}}, {7, 9, {7, 9}}, {999999, 999999, {1, 1}}, {0, 0, {1, 2}}};
  for (auto c : cases) EXPECT_EQ(Reduce(c.a, c.b), c.want) << c.a << "/" << c.b;
}

TEST_F(FractionTools, CommonDenominator) {
  // The lcm of 5 and 3 is 15, so 3/5 is scaled by 3 to 9/15 and 2/3 by 5 to 10/15.
  auto r = CommonDenominator(3, 5, 2, 3);
  EXPECT_EQ(r.first, (Fraction{9, 15}));
  EXPECT_EQ(r.second, (Fraction{10, 15}));
  EXPECT_THAT(r.lines, ElementsAre("<dens 5 3 lcm 15>", " ", "<3/5=9/15, 2/3=10/15>"));
  r = CommonDenominator(1, 4, 1, 6);
  EXPECT_EQ(r.first, (Fraction{3, 12}));
  EXPECT_EQ(r.second, (Fraction{2, 12}));
  EXPECT_THAT(r.lines, ElementsAre("<dens 4 6 lcm 12>", " ", "<1/4=3/12, 1/6=2/12>"));
  // 999 = 27×37 and 997 share no factor, so the common denominator is their product and 998/999 is
  // scaled by 997.
  r = CommonDenominator(998, 999, 996, 997);
  EXPECT_EQ(r.first, (Fraction{998 * 997, 999 * 997}));
  r = CommonDenominator(0, 0, 0, 0);  // out of range: clamped, no division by zero
  EXPECT_EQ(r.first, (Fraction{1, 1}));
}

TEST_F(FractionTools, FractionAndDecimal) {
  EXPECT_EQ(FractionToDecimal(1, 8), "0.125");
  // A repeating decimal stops at 15 places. Trailing zeros and a bare point are dropped, as in 0.5
  // and 999, and a zero denominator gives back the numerator, 5.
  EXPECT_EQ(FractionToDecimal(1, 3), "0.333333333333333");
  EXPECT_EQ(FractionToDecimal(1, 2), "0.5");
  EXPECT_EQ(FractionToDecimal(999, 1), "999");
  EXPECT_EQ(FractionToDecimal(5, 0), "5");
  // Up to four decimal places are kept: 2.0001 becomes 20001/10000. The result is reduced, and the
  // binary error in 0.1 + 0.2 must still come out as 3/10.
  struct Case { double x; Fraction want; } cases[] = {
      {0.6, {3, 5}}, {2.25, {9, 4}}, {3, {3, 1}}, {0.125, {1, 8}}, {2.0001, {20001, 10000}},
      {998.9999, {9989999, 10000}}, {0.0001, {1, 10000}}, {0.1 + 0.2, {3, 10}}, {999, {999, 1}}};
  for (auto c : cases) EXPECT_EQ(DecimalToFraction(c.x), c.want) << c.x;
}

TEST_F(FractionTools, AddAndSubtract) {
  // With equal denominators the work takes one line, <same+> or <same->, plus a reduce line when
  // one is needed. Different denominators go through common, rewritten, add or sub, and then
  // reduced: 1/6+1/3 becomes 1/6+2/6 = 3/6 = 1/2. A zero result keeps its denominator ({0, 4}), is
  // hidden, and ends with <zero>.
  struct Case {
    long long a, b, c, d; bool subtract;
    Fraction result; bool hidden; std::vector<std::string> lines;
  } cases[] = {
      {1, 2, 1, 2, false, {1, 1}, true, {"<same+>1/2+1/2=2/2", " ", "<reduce-by>2,  <reduced>1"}},
      {1, 3, 1, 4, false, {7, 12}, false,
       {"<common 3 4 is 12>", " ", "<rewritten>4/12+3/12", " ", "<add>7/12", " "}},
      {3, 7, 3, 7, true, {0, 7}, true, {"<same->3/7-3/7=0/7", " ", "<zero>"}},
      {1, 6, 1, 3, false, {1, 2}, false,
       {"<common 6 3 is 6>", " ", "<rewritten>1/6+2/6", " ", "<add>3/6", " ", "<reduced>1/2"}},
      {2, 5, 1, 5, false, {3, 5}, false, {"<same+>2/5+1/5=3/5", " "}},
      {4, 6, 2, 6, true, {1, 3}, false, {"<same->4/6-2/6=2/6", " ", "<reduce-by>2,  <reduced>1/3"}},
      {1, 2, 1, 3, true, {1, 6}, false,
       {"<common 2 3 is 6>", " ", "<rewritten>3/6-2/6", " ", "<sub>1/6", " "}},
      // A whole number over different denominators keeps its denominator 1.
      {1, 2, 2, 4, false, {1, 1}, false,
       {"<common 2 4 is 4>", " ", "<rewritten>2/4+2/4", " ", "<add>4/4", " ", "<reduced>1/1"}},
      // Zero results over different denominators: 0 and the zero line, never a Gcd of 0.
      {1, 2, 2, 4, true, {0, 4}, true,
       {"<common 2 4 is 4>", " ", "<rewritten>2/4-2/4", " ", "<sub>0/4", " ", "<zero>"}},
      {0, 2, 0, 3, false, {0, 6}, true,
       {"<common 2 3 is 6>", " ", "<rewritten>0/6+0/6", " ", "<add>0/6", " ", "<zero>"}},
      {0, 5, 0, 5, false, {0, 5}, true, {"<same+>0/5+0/5=0/5", " ", "<zero>"}},
      {0, 5, 3, 5, false, {3, 5}, false, {"<same+>0/5+3/5=3/5", " "}},
  };
  for (const auto& c : cases) {
    SumResult r = AddSubtract(c.a, c.b, c.c, c.d, c.subtract);
    SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b) + (c.subtract ? "-" : "+") + std::to_string(c.c) +
                 "/" + std::to_string(c.d));
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.denominatorHidden, c.hidden);
    EXPECT_THAT(r.lines, ElementsAreArray(c.lines));
  }
}

TEST_F(FractionTools, SubtractionBelowZeroIsRefused) {
  // A subtraction is refused whenever the second fraction is larger, e.g. 1/3-1/2. The refusal
  // gives the <too-large> message and no lines.
  for (auto [a, b, c, d] : {std::array<long long, 4>{2, 7, 3, 7}, {1, 3, 1, 2}, {0, 5, 1, 999}}) {
    SumResult r = AddSubtract(a, b, c, d, true);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.message, "<too-large>");
    EXPECT_TRUE(r.lines.empty());
  }
  // 1/3 and 2/6 are equal, so the difference is zero and is not refused.
  EXPECT_FALSE(AddSubtract(1, 3, 2, 6, true).refused);  // equal values are not refused
}

TEST_F(FractionTools, FractionTimesWhole) {
  // The first line restates n/d ×k as n×k/d. A common factor of the numerator and d is cancelled
  // first, then k and d: for 2/4 ×3, gcd(2,4)=2 gives 1×3/2, and multiplying gives 3/2. A zero
  // factor gives {0, 1} hidden, with <zero>.
  struct Case { long long n, d, k; Fraction result; bool hidden; std::vector<std::string> lines; } cases[] = {
      {3, 7, 2, {6, 7}, false, {"3/7 ×2 = 3×2/7;", " ", "<multiply>6/7."}},
      {3, 4, 2, {3, 2}, false, {"3/4 ×2 = 3×2/4;", " ", "<gcd 2 4 is 2>,  <cancel>3/2."}},
      {2, 1, 3, {6, 1}, true, {"2/1 ×3 = 2×3/1;", " ", "6"}},
      {2, 4, 3, {3, 2}, false, {"2/4 ×3 = 2×3/4;", " ", "<gcd 2 4 is 2>,  <cancel>1×3/2;", "", "<multiply>3/2."}},
      {2, 4, 2, {1, 1}, true,
       {"2/4 ×2 = 2×2/4;", " ", "<gcd 2 4 is 2>,  <cancel>1×2/2;", "", "<gcd 2 2 is 2>,  <cancel>1"}},
      {5, 6, 4, {10, 3}, false, {"5/6 ×4 = 5×4/6;", " ", "<gcd 4 6 is 2>,  <cancel>10/3."}},
      {0, 7, 5, {0, 1}, true, {"0/7 ×5 = 0×5/7;", " ", "<zero>"}},
      {3, 7, 0, {0, 1}, true, {"3/7 ×0 = 3×0/7;", " ", "<zero>"}},
  };
  for (const auto& c : cases) {
    ProductResult r = FractionTimesWhole(c.n, c.d, c.k);
    SCOPED_TRACE(c.lines[0]);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.denominatorHidden, c.hidden);
    EXPECT_THAT(r.lines, ElementsAreArray(c.lines));
  }
}

TEST_F(FractionTools, FractionTimesFraction) {
  // Each numerator is cancelled against the other fraction's denominator. For 6/5×10/9, gcd(6,9)=3
  // gives 2×10/5×3, then gcd(10,5)=5 gives 2×2/1×3, so the answer is 4/3. A zero adds <zero>
  // before <answer>0.
  struct Case { long long a, b, c, d; Fraction result; bool hidden; std::vector<std::string> lines; } cases[] = {
      {4, 9, 3, 8, {1, 6}, false,
       {"4/9×3/8=4×3/9×8;", " ", "<gcd 4 8 is 4>, <cancel>1×3/9×2;", " ", "<gcd 3 9 is 3>, <cancel>1×1/3×2;", " ",
        "<answer>1/6"}},
      {3, 7, 2, 5, {6, 35}, false, {"3/7×2/5=3×2/7×5;", " ", "<answer>6/35"}},
      {2, 4, 2, 1, {1, 1}, true,
       {"2/4×2/1=2×2/4×1;", " ", "<gcd 2 4 is 2>, <cancel>1×2/2×1;", " ", "<gcd 2 2 is 2>, <cancel>1×1/1×1;", " ",
        "<answer>1"}},
      {6, 5, 10, 9, {4, 3}, false,
       {"6/5×10/9=6×10/5×9;", " ", "<gcd 6 9 is 3>, <cancel>2×10/5×3;", " ", "<gcd 10 5 is 5>, <cancel>2×2/1×3;", " ",
        "<answer>4/3"}},
      {0, 3, 2, 5, {0, 1}, true, {"0/3×2/5=0×2/3×5;", " ", "<zero>", " ", "<answer>0"}},
      {3, 4, 0, 1, {0, 1}, true, {"3/4×0/1=3×0/4×1;", " ", "<zero>", " ", "<answer>0"}},
  };
  for (const auto& c : cases) {
    ProductResult r = FractionTimesFraction(c.a, c.b, c.c, c.d);
    SCOPED_TRACE(c.lines[0]);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.denominatorHidden, c.hidden);
    EXPECT_THAT(r.lines, ElementsAreArray(c.lines));
  }
}

TEST_F(FractionTools, Percentages) {
  struct Dec { double in; const char* over; const char* result; };
  // PercentToDecimal writes the percent over 100 and divides, so 12.3 becomes 0.123. The
  // denominator shown is always "100".
  for (auto c : {Dec{12.3, "12.3", "0.123"}, Dec{0.0001, "0.0001", "0.000001"}, Dec{999, "999", "9.99"},
                 Dec{100, "100", "1"}}) {
    PercentDecimal r = PercentToDecimal(c.in);
    EXPECT_EQ(r.over, c.over);
    EXPECT_EQ(r.under, "100");
    EXPECT_EQ(r.result, c.result);
  }
  // DecimalToPercent multiplies by 100, so 1.2 becomes 120 and 0.0001 becomes 0.01.
  for (auto c : {Dec{1.2, "120", "120"}, Dec{0.05, "5", "5"}, Dec{0.0001, "0.01", "0.01"}, Dec{9.9, "990", "990"},
                 Dec{0.123, "12.3", "12.3"}}) {
    PercentDecimal r = DecimalToPercent(c.in);
    EXPECT_EQ(r.over, c.over);
    EXPECT_EQ(r.under, "100");
    EXPECT_EQ(r.result, c.result);
  }
  // The percent goes over 100 and is then scaled by 10 for each decimal place until the numerator
  // is whole, and only then reduced. For example, 12.5 gives 125/1000 = 1/8, and 0.25 gives
  // 25/10000 = 1/400.
  struct Frac { double p; Fraction first, reduced; } cases[] = {
      {25, {25, 100}, {1, 4}},          {12.5, {125, 1000}, {1, 8}},   {10, {10, 100}, {1, 10}},
      {99, {99, 100}, {99, 100}},       {0.0001, {1, 1000000}, {1, 1000000}},
      {33.3333, {333333, 1000000}, {333333, 1000000}}, {0.25, {25, 10000}, {1, 400}}};
  for (auto c : cases) {
    PercentFraction r = PercentToFraction(c.p);
    EXPECT_EQ(r.first, c.first) << c.p;
    EXPECT_EQ(r.reduced, c.reduced) << c.p;
  }
}
