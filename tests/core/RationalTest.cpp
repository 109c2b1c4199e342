/*
 * Checks Rational, an exact fraction of two 64-bit integers. It checks that make keeps lowest
 * terms with a positive denominator and refuses bad pairs, and that fromDecimal reads plain
 * decimals exactly. It also checks that arithmetic returns an empty result rather than
 * overflowing, and how values order and print. Most cases sit near kMax, where overflow happens.
 */
#include "Rational.h"

#include <gtest/gtest.h>
#include <limits>

using lumadi::Rational;

namespace {
// Dereferences make's result without a check, so it is only given valid pairs; refused pairs go to
// make itself.
Rational R(std::int64_t n, std::int64_t d = 1) { return *Rational::make(n, d); }
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
}  // namespace

TEST(Rational, KeepsLowestTermsWithPositiveDenominator) {
  EXPECT_EQ(R(6, -8).num(), -3);
  EXPECT_EQ(R(6, -8).den(), 4);
  EXPECT_EQ(R(0, -5), R(0));
  EXPECT_FALSE(Rational::make(1, 0));
  // The smallest int64 is refused because its negation does not fit in int64.
  EXPECT_FALSE(Rational::make(std::numeric_limits<std::int64_t>::min(), 1));
}

TEST(Rational, ReadsPlainDecimalsExactly) {
  // Worked case: "92233720368547758.08" is 9223372036854775808/100, whose numerator is kMax + 1.
  // Dividing both terms by 4 gives 2305843009213693952/25, which fits.
  struct Case { const char* text; std::int64_t num, den; } cases[] = {
      {"12", 12, 1}, {"0.25", 1, 4}, {".5", 1, 2}, {"3.", 3, 1}, {"-1.5", -3, 2},
      {"007.10", 71, 10}, {"1.000000000000000000000000", 1, 1}, {"9223372036854775807", kMax, 1},
      // Values that fit once reduced, though their digits or 10^k do not.
      {"0.0000000000000000005", 1, 2000000000000000000}, {"92233720368547758.08", 2305843009213693952, 25},
      {"-0.0000000000000000000000000000000000000000000000000000000000000000000000000", 0, 1},
      {"00000000000000000000000000000000000000000000000000000000000000001.5", 3, 2}};
  for (auto c : cases) {
    auto r = Rational::fromDecimal(c.text);
    ASSERT_TRUE(r) << c.text;
    EXPECT_EQ(*r, R(c.num, c.den)) << c.text;
  }
  // "0.0000000000000000001" is 1/10^19, already in lowest terms, and 10^19 exceeds kMax, so it
  // must fail instead of losing digits.
  for (const char* bad : {"", ".", "-", "1e5", "1.2.3", "abc", "9223372036854775808", "0.0000000000000000001",
                          "0.000000000000000000000000001", "100000000000000000000000000000000000000.5",
                          "0.00000000000000000000000000000000000000000000000000000000000000000000000000001"})
    EXPECT_FALSE(Rational::fromDecimal(bad)) << bad;
}

TEST(Rational, ArithmeticIsExactAndReportsOverflow) {
  EXPECT_EQ(*R(1, 3).plus(R(1, 6)), R(1, 2));
  EXPECT_EQ(*R(1, 3).minus(R(1, 2)), R(-1, 6));
  EXPECT_EQ(*R(2, 3).times(R(9, 4)), R(3, 2));
  // 3 − 8/3 = 1/3, and 8 divided by 1/3 is 24.
  EXPECT_EQ(*R(8).dividedBy(*R(3).minus(R(8, 3))), R(24));
  EXPECT_FALSE(R(1).dividedBy(R(0)));
  EXPECT_FALSE(R(kMax).plus(R(1)));
  EXPECT_FALSE(R(-kMax).minus(R(1)));
  // kMax/2 + 1 doubled is kMax + 1; the next line's denominator would be 2·kMax.
  EXPECT_FALSE(R(kMax / 2 + 1).times(R(2)));
  EXPECT_FALSE(R(1, kMax).times(R(1, 2)));
  // Large intermediates that reduce back into range are fine.
  EXPECT_EQ(*R(kMax, 3).times(R(3, kMax)), R(1));
  EXPECT_EQ(R(kMax).negated().negated(), R(kMax));
}

TEST(Rational, Ordering) {
  EXPECT_LT(R(1, 3), R(1, 2));
  EXPECT_GT(R(-1, 3), R(-1, 2));
  // The two sides differ by only 1/kMax.
  EXPECT_LT(R(kMax - 1, kMax), R(1));
}

TEST(Rational, Texts) {
  // Decimal texts round to 15 significant digits and drop trailing zeros: 2/3 ends in 7, and
  // 123456789.123456789 becomes 123456789.123457. Integers print in full.
  struct Case { Rational r; const char* fraction; const char* decimal; } cases[] = {
      {R(24), "24", "24"}, {R(-3, 4), "-3/4", "-0.75"}, {R(1, 3), "1/3", "0.333333333333333"},
      {R(2, 3), "2/3", "0.666666666666667"}, {R(1, 8), "1/8", "0.125"}, {R(0), "0", "0"},
      {R(1, 1024), "1/1024", "0.0009765625"}, {R(-1, 20), "-1/20", "-0.05"},
      {R(kMax), "9223372036854775807", "9223372036854775807"},
      {R(123456789123456789LL, 1000000000), "123456789123456789/1000000000", "123456789.123457"}};
  for (auto c : cases) {
    EXPECT_EQ(c.r.fractionText(), c.fraction);
    EXPECT_EQ(c.r.decimalText(), c.decimal) << c.fraction;
  }
}
