/*
 * Tests the one shared helper object returned by CommonAlgorithm() through the shorthand H():
 * random draws, divisibility, fraction and numeral text, whole-number checks and plane geometry.
 * The random tests reseed lumadi::Rng::global() before drawing, so their results repeat from run
 * to run. The tables also pin the edge cases the helpers promise: reversed ranges, zero and
 * negative arguments to Gcd and Lcm, negative numbers for Divisors, a zero denominator, NaN and
 * infinity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <set>
#include <vector>

#include "Rng.h"
#include "UntCommonClass.h"

using lumadi::CommonAlgorithm;
using lumadi::TPointF;
using Ints = std::vector<int>;

namespace {
// A const reference to the helper, so every test goes through the same single object that
// IsOneObject checks.
const lumadi::TCommonAlgorithm& H() { return CommonAlgorithm(); }
}  // namespace

TEST(CommonAlgorithm, IsOneObject) { EXPECT_EQ(&CommonAlgorithm(), &CommonAlgorithm()); }

TEST(RandomDraws, StayInRangeAndReachBothEnds) {
  lumadi::Rng::global().seed(7);
  // The {5, 5} and {0, 0} cases have only one possible draw. With at most seven values per range,
  // 400 draws from seed 7 are expected to reach every value.
  struct Case { int low, high; } cases[] = {{0, 5}, {-3, 3}, {10, 11}, {5, 5}, {0, 0}};
  for (auto c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
      int r = H().RandomBetween(c.low, c.high);
      ASSERT_GE(r, c.low);
      ASSERT_LE(r, c.high);
      seen.insert(r);
    }
    // The count of distinct values must equal the width of the range. For example, {-3, 3} needs
    // all 7 values from -3 to 3.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1)) << c.low << ".." << c.high;
  }
}

TEST(RandomDraws, ReversedOrEmptyRangesGiveTheirFixedValue) {
  lumadi::Rng::global().seed(11);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(H().RandomBetween(5, 5), 5);
    EXPECT_EQ(H().RandomBetween(7, 3), 3);  // high, whenever low > high
    EXPECT_EQ(H().RandomBetween(0, -4), -4);
    EXPECT_EQ(H().RandomUpTo(0), 0);
  }
}

// This test does not reseed, so it draws from whatever state the earlier tests left. It relies on
// 300 draws being enough to reach all four values.
TEST(RandomDraws, UpToIncludesBothEnds) {
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(H().RandomUpTo(3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST(RandomDraws, FollowTheProgramGenerator) {
  // Reseeding with 42 must replay the same 20 draws exactly. That ties RandomBetween to the global
  // generator's sequence.
  lumadi::Rng::global().seed(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(H().RandomBetween(0, 1000));
  lumadi::Rng::global().seed(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(H().RandomBetween(0, 1000), first[static_cast<size_t>(i)]);
}

TEST(Divisibility, GcdLcmCoprime) {
  // Lcm is compared as int64 so that 4294967295 can be checked. For 65536 and 65537 the true
  // product is 2^32 + 65536, which wraps to 65536 in 32 bits. For 46341 and 46341 the square
  // passes 2^31 - 1, yet the expected Lcm is 46341 itself.
  struct Case { int a, b, gcd; std::int64_t lcm; } cases[] = {
      {12, 18, 6, 36}, {18, 12, 6, 36}, {4, 6, 2, 12}, {7, 7, 7, 7}, {1, 9, 1, 9},
      {17, 5, 1, 85}, {100, 75, 25, 300},
      {7, 0, 0, 0},      // b <= 0: the smaller argument; no multiple of 0 but 0
      {5, -3, -3, 15},   // the historic answer for a negative second argument
      {0, 6, 6, 0},      // a first argument of 0 or below: the true divisor
      {-8, 12, 4, 24},
      {65536, 65537, 1, 65536},  // 65536 * 65537 wraps in 32 bits to 65536
      {65535, 65537, 1, 4294967295LL},  // 2^32 - 1: still exact, past 2^31
      {46341, 46341, 46341, 46341},
  };
  for (auto c : cases) {
    EXPECT_EQ(H().Gcd(c.a, c.b), c.gcd) << c.a << "," << c.b;
    EXPECT_EQ(H().Lcm(c.a, c.b), c.lcm) << c.a << "," << c.b;
  }
  EXPECT_TRUE(H().AreCoprime(8, 9));
  EXPECT_FALSE(H().AreCoprime(8, 12));
  // Per the table, Gcd(7, 0) is 0, so the pair is not coprime. Gcd(0, 1) is 1 by the
  // first-argument-zero rule, so that pair is.
  EXPECT_FALSE(H().AreCoprime(7, 0));
  EXPECT_TRUE(H().AreCoprime(0, 1));
}

TEST(Divisibility, PrimesAndDivisors) {
  // For 0 the divisor list is empty. DivisorCount must always equal the length of the Divisors
  // list for the same number.
  struct Case { int n; bool prime; Ints divisors; } cases[] = {
      {0, false, {}}, {1, false, {1}}, {2, true, {1, 2}}, {3, true, {1, 3}}, {4, false, {1, 2, 4}},
      {9, false, {1, 3, 9}}, {12, false, {1, 2, 3, 4, 6, 12}}, {25, false, {1, 5, 25}},
      {36, false, {1, 2, 3, 4, 6, 9, 12, 18, 36}}, {97, true, {1, 97}}, {7919, true, {1, 7919}},
      {-12, false, {1, 2, 3, 4, 6, 12}},  // negatives: the divisors of the magnitude, never prime
      {-7, false, {1, 7}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(H().IsPrime(c.n), c.prime) << c.n;
    EXPECT_EQ(H().Divisors(c.n), c.divisors) << c.n;
    EXPECT_EQ(H().DivisorCount(c.n), static_cast<int>(c.divisors.size())) << c.n;
  }
}

TEST(Divisibility, CommonDivisorsAndPrimeLists) {
  EXPECT_EQ(H().CommonDivisors(12, 18), (Ints{1, 2, 3, 6}));
  EXPECT_EQ(H().CommonDivisors(24, 36), (Ints{1, 2, 3, 4, 6, 12}));
  EXPECT_EQ(H().CommonDivisors(7, 7), (Ints{1, 7}));
  EXPECT_EQ(H().CommonDivisors(8, 9), (Ints{1}));  // coprime: 1 alone, once
  EXPECT_EQ(H().CommonDivisors(0, 0), (Ints{}));
  EXPECT_EQ(H().PrimesUpTo(10), (Ints{2, 3, 5, 7}));
  EXPECT_EQ(H().PrimesUpTo(2), (Ints{2}));
  EXPECT_EQ(H().PrimesUpTo(1), (Ints{}));
  EXPECT_EQ(H().PrimesUpTo(-5), (Ints{}));
  // There are 25 primes below 100, from 2 to 97.
  EXPECT_EQ(H().PrimesUpTo(100).size(), 25u);
}

TEST(TextHelpers, FractionText) {
  // Values are kept to four decimals before reducing. So 0.00006 becomes 1/10000, while 0.00004
  // and the tail of 2.00004 drop to nothing. One negative sign gives a leading minus, and two
  // signs cancel.
  struct Case { double n, d; const char* text; } cases[] = {
      {6, 8, "3/4"}, {6, 3, "2"}, {0.5, 0.25, "2"}, {1.5, 2, "3/4"}, {1, 3, "1/3"},
      {0.33333, 1, "3333/10000"},  // four decimals kept: 3333.3 -> 3333
      {0.00004, 1, "0"}, {0.00006, 1, "1/10000"}, {2.00004, 1, "2"},
      {0, 5, "0"}, {-6, 8, "-3/4"}, {6, -8, "-3/4"}, {-6, -8, "3/4"}, {10, 1, "10"},
  };
  for (auto c : cases) EXPECT_EQ(H().FractionText(c.n, c.d), c.text) << c.n << "/" << c.d;
  EXPECT_EQ(H().FractionText(3, 0), "3/0");  // no value: shown as given, without a crash
}

TEST(TextHelpers, NumeralsSeparatorWholeNumbers) {
  const char* numerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  for (int n = 0; n <= 10; ++n) EXPECT_EQ(H().ChineseNumeral(n), numerals[n]);
  EXPECT_EQ(H().ChineseNumeral(100), "百");
  EXPECT_EQ(H().ChineseNumeral(11), "");
  EXPECT_EQ(H().DecimalSeparatorText(), ".");

  // A whole number here has no fractional part at double precision. 1e-20 counts as not whole, and
  // huge values such as 1e300 count as whole. NaN and infinity are never whole.
  struct Case { double x; bool whole; } cases[] = {
      {2, true}, {3.0, true}, {0, true}, {-4, true}, {2.5, false}, {3.25, false}, {-0.5, false},
      {0.1 + 0.2, false}, {2.0000000000000004, true},  // beyond 15 digits it reads 2
      {1e-20, false}, {1.23e15, true}, {1e300, true},
      {std::nan(""), false}, {INFINITY, false},
  };
  for (auto c : cases) EXPECT_EQ(H().IsWholeNumber(c.x), c.whole) << c.x;
}

TEST(Geometry, DistanceAndRotation) {
  EXPECT_DOUBLE_EQ(H().PointDistance({0, 0}, {3, 4}), 5.0);
  EXPECT_DOUBLE_EQ(H().PointDistance({-1, 2}, {-1, 2}), 0.0);
  EXPECT_NEAR(H().PointDistance({0.1f, 0}, {0, 0}), 0.1, 1e-8);

  // The third case turns (15, 5) a quarter turn the other way about (5, 5), giving (5, -5), which
  // is up on screen. The last case rotates the centre itself, which must stay where it is.
  struct Case { TPointF p, c; double angle; TPointF want; } cases[] = {
      {{10, 0}, {0, 0}, std::numbers::pi / 2, {0, 10}},   // clockwise on screen: right -> down
      {{10, 0}, {0, 0}, std::numbers::pi, {-10, 0}},
      {{15, 5}, {5, 5}, -std::numbers::pi / 2, {5, -5}},
      {{7, 3}, {7, 3}, 1.0, {7, 3}},
  };
  for (auto c : cases) {
    TPointF r;
    // RotatePoint returns its result through the out parameter r. The 1e-5 tolerance absorbs
    // cos(pi/2) not being exactly zero.
    H().RotatePoint(c.p, c.c, c.angle, r);
    EXPECT_NEAR(r.X, c.want.X, 1e-5) << c.angle;
    EXPECT_NEAR(r.Y, c.want.Y, 1e-5) << c.angle;
  }
}
