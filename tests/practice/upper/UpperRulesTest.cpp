/*
 * Tests the upper-grade number helpers. It covers Fixed rounding to a set number of places, Text
 * as the shortest plain decimal, rules that judge typed decimals at four places alone or as a pair
 * in either order, and the unit table's symbols and names.
 */
#include <gtest/gtest.h>

#include "UpperRules.h"

namespace lumadi::practice::upper {
namespace {

// Dereferences the parsed result, so every literal passed here must be a valid decimal.
Rational D(const char* text) { return *Rational::fromDecimal(text); }

TEST(UpperRules, FixedRoundsHalfUpAndKeepsZeros) {
  struct Case {
    const char* value;
    int places;
    const char* text;
  } cases[] = {
      {"2.583", 4, "2.5830"}, {"2.583", 0, "3"},    {"12.35", 1, "12.4"},  {"0.005", 2, "0.01"},
      {"0.0049", 2, "0.00"},  {"9.9998", 3, "10.000"}, {"0.25", 6, "0.250000"}, {"133.15505", 4, "133.1551"},
  };
  // For example, 0.005 to two places rounds half up to 0.01, while 9.9998 to three places carries
  // into 10.000 and keeps its zeros.
  for (const Case& c : cases) EXPECT_EQ(Fixed(D(c.value), c.places), c.text) << c.value << " to " << c.places;
}

TEST(UpperRules, TextIsTheShortestPlainDecimal) {
  // Decimal(n, p) reads as n over 10^p, so 350 and 2 give 3.5 once the trailing zero is dropped.
  EXPECT_EQ(Text(Decimal(1, 6)), "0.000001");
  EXPECT_EQ(Text(Decimal(350, 2)), "3.5");
  EXPECT_EQ(Text(Decimal(1200, 2)), "12");
}

// Typed decimals are judged at four places on exact values.
TEST(UpperRules, FourPlaceCompareAndPairs) {
  Instance i;
  Expect(i, "x", D("133.15505"));
  Expect(i, "a", D("0.25"));
  Expect(i, "b", D("4"));
  auto judged = [&](const Rule& r, std::map<std::string, std::string> typed) {
    Entry e;
    e.text = std::move(typed);
    return r.judge(i, e, {});
  };
  EXPECT_TRUE(judged(AtFourPlaces("x"), {{"x", "133.15505"}}));
  EXPECT_TRUE(judged(AtFourPlaces("x"), {{"x", "133.1551"}}));
  // 133.155 is 133.1550 at four places, which differs from the expected 133.1551.
  EXPECT_FALSE(judged(AtFourPlaces("x"), {{"x", "133.155"}}));
  EXPECT_FALSE(judged(AtFourPlaces("x"), {{"x", "?"}}));
  Rule pair = PairAtFourPlaces("a", "b");
  EXPECT_TRUE(judged(pair, {{"a", "0.25"}, {"b", "4"}}));
  // The pair matches in either order, and a trailing zero is accepted.
  EXPECT_TRUE(judged(pair, {{"a", "4"}, {"b", "0.250"}}));
  EXPECT_FALSE(judged(pair, {{"a", "4"}, {"b", "4"}}));
  EXPECT_FALSE(judged(pair, {{"a", "0.25"}, {"b", "?"}}));
}

TEST(UpperRules, UnitsWriteTrueSymbols) {
  EXPECT_EQ(UnitOf("cm2").symbol, "c㎡");
  EXPECT_EQ(UnitOf("m2").symbol, "㎡");
  EXPECT_EQ(UnitOf("cm3").symbol, "cm³");
  EXPECT_EQ(UnitOf("dm3").symbol, "dm³");
  EXPECT_EQ(UnitOf("m3").symbol, "m³");
  EXPECT_EQ(UnitOf("mL").symbol, "mL");
  EXPECT_EQ(UnitOf("dm2").name, "平方分米");
  // Lookup is case-sensitive: an unknown id throws std::out_of_range.
  EXPECT_THROW(UnitOf("Cm3"), std::out_of_range);
  // No unit symbol contains the digit 3.
  for (const Unit& u : Units()) EXPECT_EQ(u.symbol.find('3'), std::string::npos) << u.id;
}

}  // namespace
}  // namespace lumadi::practice::upper
