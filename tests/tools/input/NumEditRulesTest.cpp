/*
 * Checks the number rules apart from any widget. CorrectNumText turns any text into one that fits
 * NumEditLimits. The NumEditLimits setters keep min, max and length consistent. AcceptsNumKey
 * filters single keys against the current text, and NumberValue parses plain decimal text into an
 * optional value.
 */
#include "NumEditRules.h"

#include <gtest/gtest.h>
#include <cmath>

using lumadi::CorrectNumText;
using lumadi::NumEditLimits;

namespace {
// Order matters: setMin lifts max when it goes above it, so max is set first and then min.
NumEditLimits Limits(double min, double max, int maxLen) {
  NumEditLimits l;
  l.setMax(max);
  l.setMin(min);
  l.setMaxLen(maxLen);
  return l;
}
}  // namespace

TEST(NumEditRules, CorrectionsReachAStableText) {
  struct Case { const char* text; double min, max; int maxLen; const char* want; } cases[] = {
      {"3", 1, 20, 3, "3"},      {"30", 1, 20, 3, "20"},   {"0", 1, 20, 3, "0"},   // one character is not bounded
      {"05", 1, 20, 3, "5"},     {"-", 0, 255, 6, ""},     {"-5", 1, 20, 3, "1"},
      {"1.25", 0, 255, 3, "1.2"}, {"007", 0, 255, 6, "7"},  {"00.5", 0, 255, 6, "0.5"},
      {"000", 0, 255, 6, "0"},   {"1.2.", 0, 255, 6, "1.2"}, {"12a", 0, 255, 6, "12"},
      {"a", 0, 255, 6, ""},      {"1×", 0, 255, 6, "1"},   {"", 0, 255, 6, ""},
      {"0.", 0.01, 100, 6, "0.01"}, {"123.456", 0.01, 100, 6, "100"}, {"1.0", 0.01, 100, 6, "1.0"},
      {"1234567", -1e6, 1e6, 6, "100000"}, {"-12345", -100, 100, 6, "-100"},
      // 50 is below 500 but 500 is too long: the rounds are bounded, the length wins.
      {"50", 500, 1000, 2, "50"}};
  // A one-character text such as "0" stays even below min. Longer texts lose leading zeros, extra
  // points and letters and are then bounded, so "30" with max 20 gives "20".
  for (auto c : cases)
    EXPECT_EQ(CorrectNumText(c.text, Limits(c.min, c.max, c.maxLen)), c.want) << c.text;
}

TEST(NumEditRules, SettersKeepTheBoundsOrdered) {
  NumEditLimits l;
  EXPECT_EQ(l.min(), 0);
  EXPECT_EQ(l.max(), 255);
  EXPECT_EQ(l.maxLen(), 6);
  // Raising min past max lifts max with it, and lowering max past min pulls min down.
  l.setMin(300);
  EXPECT_EQ(l.max(), 300);
  l.setMax(10);
  EXPECT_EQ(l.min(), 10);
  l.setMin(-5e6);
  EXPECT_EQ(l.min(), -1e6);
  // NaN is ignored and leaves min as it was. Bounds are clamped to the widest range, and maxLen is
  // kept at least 1.
  l.setMin(std::nan(""));
  EXPECT_EQ(l.min(), -1e6);
  l.setMax(5e6);
  EXPECT_EQ(l.max(), 1e6);
  l.setMaxLen(0);
  EXPECT_EQ(l.maxLen(), 1);
}

TEST(NumEditRules, KeysAndValues) {
  EXPECT_TRUE(lumadi::AcceptsNumKey('7', "12"));
  EXPECT_TRUE(lumadi::AcceptsNumKey('\b', "12"));
  EXPECT_TRUE(lumadi::AcceptsNumKey('.', "12"));
  EXPECT_FALSE(lumadi::AcceptsNumKey('.', "1.2"));
  EXPECT_FALSE(lumadi::AcceptsNumKey('-', "-1"));
  EXPECT_FALSE(lumadi::AcceptsNumKey('a', ""));
  EXPECT_FALSE(lumadi::AcceptsNumKey('+', ""));
  // A point is refused once the text has one, and a minus once the text has one. Letters, "+" and
  // "×" are refused even on an empty text.
  EXPECT_FALSE(lumadi::AcceptsNumKey(U'×', ""));

  EXPECT_EQ(*lumadi::NumberValue("1."), 1);
  EXPECT_EQ(*lumadi::NumberValue(".5"), 0.5);
  EXPECT_EQ(*lumadi::NumberValue("-.5"), -0.5);
  EXPECT_EQ(*lumadi::NumberValue("-12.25"), -12.25);
  // A bare point at either end is accepted, but exponents, inf, nan, spaces and a misplaced minus
  // are not.
  for (const char* bad : {"", "-", ".", "1e3", "inf", "nan", "1-", "--1", " 1"})
    EXPECT_FALSE(lumadi::NumberValue(bad)) << bad;
}

// Pasted texts: far too long, too many digits for a double, letters beyond
// the round limit, a bound whose full text is longer than MaxLen.
TEST(NumEditRules, PastedTextsEndValidWithinMaxLenAndBounds) {
  const std::string nines(400, '9'), tiny = "0." + std::string(400, '0') + "1";
  // Cutting a text to length stays inside the bounds. Max 2/3 in six characters gives 0.6666, min
  // -2/3 gives -0.666, and min 1/3 in four characters rounds up to 0.34.
  struct Case { std::string text; double min, max; int maxLen; const char* want; } cases[] = {
      {nines, 0, 255, 6, "255"},           {"-" + nines, -100, 100, 6, "-100"},
      {tiny, 0, 255, 6, "0.0000"},         {std::string(70, 'x'), 0, 255, 3, ""},
      {"12" + std::string(70, 'x'), 0, 255, 3, "12"},
      {"0.9", 0, 2.0 / 3, 6, "0.6666"},    {"-0.9", -2.0 / 3, 0, 6, "-0.666"},
      {"0.1", 1.0 / 3, 1, 4, "0.34"}};
  for (const auto& c : cases) {
    auto limits = Limits(c.min, c.max, c.maxLen);
    std::string got = CorrectNumText(c.text, limits);
    EXPECT_EQ(got, c.want) << c.text.substr(0, 20);
    // Only texts longer than one character are bounded, so single characters are not checked
    // against min and max.
    if (!got.empty() && got.size() > 1) {
      auto v = lumadi::NumberValue(got);
      ASSERT_TRUE(v);
      EXPECT_GE(*v, c.min);
      EXPECT_LE(*v, c.max);
    }
  }
  // 400 nines overflow to infinity and the long fraction underflows to 0, yet CorrectNumText still
  // returned bounded text for both.
  EXPECT_EQ(*lumadi::NumberValue(nines), HUGE_VAL);
  EXPECT_EQ(*lumadi::NumberValue("-" + nines), -HUGE_VAL);
  EXPECT_EQ(*lumadi::NumberValue(tiny), 0);
}

// Found by fuzzing: a Min far above kHighest lifted Max with it, and the
// bound then showed as "4.01843312948593E+3" (letters, cut by MaxLen).
TEST(NumEditRules, BoundsStayWithinTheWidestRange) {
  NumEditLimits l;
  l.setMax(4e307);
  l.setMin(4e307);
  EXPECT_EQ(l.min(), NumEditLimits::kHighest);
  EXPECT_EQ(l.max(), NumEditLimits::kHighest);
  l.setMin(-4e307);
  l.setMax(-4e307);
  EXPECT_EQ(l.max(), NumEditLimits::kLowest);
  EXPECT_EQ(l.min(), NumEditLimits::kLowest);
  // Because the bounds were clamped, the min appears as the plain digit text 1000000 and not in
  // exponent form.
  EXPECT_EQ(CorrectNumText("0.x", Limits(4e307, 4e307, 19)), "1000000");
}
