// Grade 5's fraction pages: scripted draws of the cases that matter, as
// tables, and properties of the generators over many seeds.
#include <gtest/gtest.h>

#include <numeric>

#include "Dice.h"
#include "Grade5Kinds.h"
#include "KindTestSupport.h"

namespace lumadi::practice::grade5 {
namespace {

using testing::JudgedRight;
using testing::KindOf;
using testing::OverSeeds;

// Looks a kind up by id among those AddGrade5 registers.
const ExerciseKind& Kind(const std::string& id) { return KindOf(AddGrade5, id); }

TEST(Grade5Page24, TheWholeShapeIsDOverD) {
  const ExerciseKind& kind = Kind("g5.read_fraction");
  for (bool circle : {true, false}) {
    // Seven parts of seven shaded: the answer must be 7/7 as drawn.
    Instance i = ReadFractionOf(7, 7, circle);
    EXPECT_EQ(i.fig.at("num"), 7);
    EXPECT_EQ(i.fig.at("circle"), circle ? 1 : 0);
    EXPECT_EQ(i.fig.at("green"), 128);
    EXPECT_TRUE(JudgedRight(kind, i));
    // Not reduced: 1/1 is wrong.
    EXPECT_FALSE(JudgedRight(kind, i, {{"lblKanTuXieFenShu_Num01", "1"}, {"lblKanTuXieFenShu_Num02", "1"}}));
  }
  std::set<int> shapes;
  // Over 300 seeds d stays in 2..20 and n may equal d, so a whole shape can be drawn.
  OverSeeds(Kind("g5.read_fraction"), 300, [&](const Instance& i) {
    EXPECT_GE(i.num.at("d"), 2);
    EXPECT_LE(i.num.at("d"), 20);
    EXPECT_GE(i.num.at("n"), 1);
    EXPECT_LE(i.num.at("n"), i.num.at("d"));
    shapes.insert(static_cast<int>(i.num.at("circle")));
  });
  // Both shapes turn up.
  EXPECT_EQ(shapes.size(), 2u);
}

TEST(Grade5Page25, UnitConversionsAreTrue) {
  const ExerciseKind& kind = Kind("g5.unit_fraction");
  // cm² to m² with factor 10000. The unit labels use the ㎡ glyph, with "c" before it for cm².
  Instance i = UnitFractionOf(3, "cm2", "m2", 10000);
  EXPECT_EQ(i.text.at("lblFenShuChuFa03_Unit01"), "c㎡");
  EXPECT_EQ(i.text.at("lblFenShuChuFa03_Unit02"), "㎡");
  // The factor is an expected entry of its own.
  EXPECT_EQ(i.expect.at("lblFenShuChuFa03_Num03"), "10000");
  EXPECT_TRUE(JudgedRight(kind, i));
  // 30/100000 is refused.
  EXPECT_FALSE(JudgedRight(kind, i, {{"lblFenShuChuFa03_Num02", "30"}, {"lblFenShuChuFa03_Num03", "100000"}}));
  // Every pair is a true conversion; cm goes only to dm (10) or m (100).
  const std::map<std::pair<std::string, std::string>, int> factors = {
      {{"mm", "cm"}, 10},      {{"mm", "dm"}, 100},  {{"mm", "m"}, 1000},  {{"cm", "dm"}, 10},
      {{"cm", "m"}, 100},      {{"dm", "m"}, 10},    {{"m", "km"}, 1000},  {{"cm2", "dm2"}, 100},
      {{"cm2", "m2"}, 10000},  {{"dm2", "m2"}, 100}, {{"cm3", "dm3"}, 1000}, {{"dm3", "m3"}, 1000},
      {{"mL", "L"}, 1000}};
  // Every pair that UnitPairs offers for k = 0..8 carries its true factor; factors.at throws on a
  // pair not in the table, which fails the test.
  for (int k = 0; k <= 8; ++k)
    for (const UnitPair& p : UnitPairs(k)) EXPECT_EQ(factors.at({p.from, p.to}), p.f) << p.from << " " << p.to;
  OverSeeds(Kind("g5.unit_fraction"), 400, [](const Instance& i) {
    // The drawn b/f is proper and reduced.
    EXPECT_EQ(std::gcd(i.num.at("b"), i.num.at("f")), 1);
    EXPECT_LT(i.num.at("b"), i.num.at("f"));
  });
  OverSeeds(Kind("g5.division_as_fraction"), 200, [](const Instance& i) {
    // a ÷ b is drawn with a < b and coprime, so a/b is already proper and reduced.
    EXPECT_LT(i.num.at("a"), i.num.at("b"));
    EXPECT_EQ(std::gcd(i.num.at("a"), i.num.at("b")), 1);
  });
}

TEST(Grade5Page26, ProperImproperAndMixed) {
  const ExerciseKind& judge = Kind("g5.proper_or_improper");
  OverSeeds(Kind("g5.proper_or_improper"), 400, [&](const Instance& i) {
    // num never equals den.
    EXPECT_NE(i.num.at("num"), i.num.at("den"));
    bool proper = i.num.at("num") < i.num.at("den");
    // A checked radio button reads "1", an unchecked one "".
    EXPECT_EQ(i.expect.at("rbZhenFenShu"), proper ? "1" : "");
    // Both unchecked, or the other one checked: wrong.
    EXPECT_FALSE(JudgedRight(judge, i, {{"rbZhenFenShu", ""}, {"rbJiaFenShu", ""}}));
    // The other button checked is wrong.
    EXPECT_FALSE(JudgedRight(judge, i, {{"rbZhenFenShu", proper ? "" : "1"}, {"rbJiaFenShu", proper ? "1" : ""}}));
  });
  OverSeeds(Kind("g5.improper_to_mixed"), 400, [](const Instance& i) {
    // The mixed number has a whole part of at most 9 and a proper, reduced fraction part.
    EXPECT_LE(i.num.at("w"), 9);
    EXPECT_EQ(std::gcd(i.num.at("r"), i.num.at("d")), 1);
    EXPECT_LT(i.num.at("r"), i.num.at("d"));
  });
  OverSeeds(Kind("g5.mixed_to_improper"), 400, [](const Instance& i) {
    EXPECT_LT(i.num.at("r"), i.num.at("d"));
    // The improper numerator is w·d + r, e.g. 2 and 1/3 gives 7.
    EXPECT_EQ(i.expect.at("lblDaiHuaJiaFenShu_Num04"), std::to_string(i.num.at("w") * i.num.at("d") + i.num.at("r")));
  });
}

TEST(Grade5Page27, TheBlankCellOfTheTarget) {
  const ExerciseKind& kind = Kind("g5.equivalent_fraction");
  // Ascending, from 1 up to the greatest common divisor 12.
  EXPECT_EQ(CommonDivisors(24, 36), (std::vector<int>{1, 2, 3, 4, 6, 12}));
  struct Case {
    int n, d;
    bool divide;
    int c;
    bool blankDenominator;
    const char* slot;
    const char* want;
  } cases[] = {
      {24, 36, true, 3, false, "lblFenShuJiBenXingZhi_Num03", "8"},    // 3 is not the greatest divisor
      {24, 36, true, 2, true, "lblFenShuJiBenXingZhi_Num04", "18"},
      {24, 36, false, 9, false, "lblFenShuJiBenXingZhi_Num03", "216"},
  };
  for (const Case& c : cases) {
    // 24/36 ÷ 3 = 8/12 with the numerator blank gives 8; ÷ 2 = 12/18 with the denominator blank
    // gives 18; × 9 = 216/324 gives 216.
    Instance i = EquivalentOf(c.n, c.d, c.divide, c.c, c.blankDenominator);
    // Variant 1 is the blank denominator.
    EXPECT_EQ(i.variant, c.blankDenominator ? 1 : 0);
    EXPECT_EQ(i.expect.size(), 1u);
    EXPECT_EQ(i.expect.at(c.slot), c.want);
    EXPECT_TRUE(JudgedRight(kind, i));
    // The fully reduced target is wrong when c was not the greatest divisor.
    if (c.divide && c.c == 3) {
      // 24/36 reduced fully is 2/3, but the page asked for ÷ 3, so 2 is refused.
      EXPECT_FALSE(JudgedRight(kind, i, {{c.slot, "2"}}));
    }
  }
  std::set<long long> divisors;
  OverSeeds(Kind("g5.equivalent_fraction"), 400, [&](const Instance& i) {
    long long n = i.num.at("n"), d = i.num.at("d"), c = i.num.at("c");
    // The drawn fraction can always be divided.
    EXPECT_NE(std::gcd(n, d), 1);
    EXPECT_GT(c, 1);
    // divide is stored as a number: non-zero divides and zero multiplies.
    if (i.num.at("divide")) {
      EXPECT_EQ(n % c, 0);
      EXPECT_EQ(d % c, 0);
      if (c != std::gcd(n, d)) divisors.insert(c);
    } else {
      // Multiplying keeps both parts below 1000.
      EXPECT_LT(c * n, 1000);
      EXPECT_LT(c * d, 1000);
    }
  });
  // Across the draws at least one divisor below the greatest appears.
  EXPECT_FALSE(divisors.empty());  // divisors below the greatest are drawn
}

}  // namespace
}  // namespace lumadi::practice::grade5
