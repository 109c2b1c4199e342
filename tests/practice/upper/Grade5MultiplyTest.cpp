// Grade 5's decimal multiplication pages: scripted draws of the cases that
// matter, as tables, and properties of the generators over many seeds.
#include <gtest/gtest.h>

#include "Dice.h"
#include "Grade5Kinds.h"
#include "KindTestSupport.h"

namespace lumadi::practice::grade5 {
namespace {

using testing::KindOf;

const ExerciseKind& Kind(const std::string& id) { return KindOf(AddGrade5, id); }

// The right answers with some slots changed.
Entry RightWith(const ExerciseKind& kind, const Instance& inst, const std::map<std::string, std::string>& changes = {}) {
  Entry e;
  e.text = kind.answers(inst);
  for (const auto& [slot, text] : changes) e.text[slot] = text;
  return e;
}

bool Judged(const ExerciseKind& kind, const Instance& inst, const Entry& e) { return kind.check(inst, e, {}).right; }

TEST(Grade5Page1, LeadingZeroHiddenAndTrailingZerosEntered) {
  const ExerciseKind& kind = Kind("g5.decimal_times_whole");
  struct Case {
    bool hundredths;
    int a, b;
    std::vector<std::string> digits;  // the product's cells, the hidden one included
    std::string product;              // the product as the rows show it
  } cases[] = {
      {false, 11, 5, {"0", "5", "5"}, "5.5"},
      {false, 25, 5, {"1", "2", "5"}, "12.5"},
      {true, 225, 4, {"0", "9", "0", "0"}, "9.00"},
      {true, 999, 9, {"8", "9", "9", "1"}, "89.91"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    Instance i = DecimalTimesWholeOf(c.hundredths, c.a, c.b);
    EXPECT_EQ(i.variant, c.hundredths ? 1 : 0);
    const Form& f = kind.form(i);
    std::vector<std::string> product;
    for (const SlotDef& s : f.answerSlots) product.push_back(i.expect.at(s.name));
    EXPECT_EQ(product, c.digits);
    EXPECT_EQ(i.hidden.count(f.answerSlots[0].name), c.digits[0] == "0" ? 1u : 0u);
    EXPECT_TRUE(Judged(kind, i, RightWith(kind, i)));
    // 9.00 is entered digit by digit: a blank for a 0 is not the digit.
    Entry blank = RightWith(kind, i, {{f.answerSlots.back().name, "?"}});
    EXPECT_FALSE(Judged(kind, i, blank));
    auto question = QuestionTexts(kind, i);
    EXPECT_NE(std::find(question.begin(), question.end(), "."), question.end());
  }
}

TEST(Grade5Page2, TenthsNeedThePointBetweenTheSecondAndThirdDigits) {
  const ExerciseKind& kind = Kind("g5.tenths_times_tenths");
  Instance i = TenthsTimesTenthsOf(25, 34);  // 2.5 × 3.4 = 8.50
  const std::string m1 = "lblXShChXSh01_Point01", m2 = "lblXShChXSh01_Point02", m3 = "lblXShChXSh01_Point03";
  struct Case {
    const char* what;
    std::map<std::string, std::string> markers;
    bool right;
  } cases[] = {
      {"no marker", {{m1, ""}, {m2, ""}, {m3, ""}}, false},
      {"first marker", {{m1, "."}, {m2, ""}, {m3, ""}}, false},
      {"last marker", {{m1, ""}, {m2, ""}, {m3, "."}}, false},
      {"second marker", {{m1, ""}, {m2, "."}, {m3, ""}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Judged(kind, i, RightWith(kind, i, c.markers)), c.right) << c.what;
  // 1.1 × 1.1 = 1.21: the leading cell and the first marker are hidden.
  Instance small = TenthsTimesTenthsOf(11, 11);
  EXPECT_TRUE(small.hidden.count("lblXShChXSh01_Num11"));
  EXPECT_TRUE(small.hidden.count(m1));
  EXPECT_TRUE(Judged(kind, small, RightWith(kind, small)));
}

TEST(Grade5Page2, FourPlacesPutThePointAfterTheFirstDigitAboveAndBelowTenThousand) {
  const ExerciseKind& kind = Kind("g5.decimal_times_decimal");
  const std::string zero = "lblXShChXSh02_Zero", lead = "lblXShChXSh02_Num15";
  struct Case {
    int b, d1, a, d2;
    int marker;       // the marker that must show "."
    bool zeroGiven;   // the leading 0 is shown as a given digit
    bool leadHidden;  // the leading cell is not the pupil's
  } cases[] = {
      {312, 2, 25, 2, 1, true, true},     // 3.12 × 0.25 = 0.7800
      {999, 2, 99, 2, 1, false, false},   // 9.99 × 0.99 = 9.8901
      {312, 1, 25, 2, 2, false, true},    // 31.2 × 0.25 = 7.800
      {312, 1, 25, 1, 3, false, true},    // 31.2 × 2.5 = 78.00
      {999, 1, 99, 1, 3, false, false},   // 99.9 × 9.9 = 989.01
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.b) + " x " + std::to_string(c.a));
    Instance i = DecimalTimesDecimalOf(c.b, c.d1, c.a, c.d2);
    for (int m = 1; m <= 4; ++m)
      EXPECT_EQ(i.expect.at("lblXShChXSh02_Point0" + std::to_string(m)), m == c.marker ? "." : "");
    EXPECT_EQ(i.hidden.count(zero) == 0, c.zeroGiven);
    EXPECT_EQ(i.hidden.count(lead) == 1, c.leadHidden);
    // The required marker is never hidden, so the right answer can be given.
    EXPECT_FALSE(i.hidden.count("lblXShChXSh02_Point0" + std::to_string(c.marker)));
    EXPECT_TRUE(Judged(kind, i, RightWith(kind, i)));
    // The second factor: Y.Z hides its 0 cell, 0.YZ shows it.
    EXPECT_EQ(i.hidden.count("lblXShChXSh02_Num04") == 1, c.d2 == 1);
  }
}

TEST(Grade5Page3, TheSignFollowsTheDraw) {
  const ExerciseKind& kind = Kind("g5.compare_product");
  const std::string sign = "lblXSCXSBiJiaoDaXiaoBiJiaoHao";
  // 1.2 × 0.34 = 0.408 against 0.408, 0.4, 0.508.
  struct Case {
    int k;
    long long n3;
    int p3;
    const char* want;
  } cases[] = {{0, 408, 3, "="}, {1, 400, 3, ">"}, {3, 508, 3, "<"}, {4, 418, 1, "<"}};
  for (const Case& c : cases) {
    Instance i = CompareProductOf(12, 1, 34, 2, c.k, c.n3, c.p3);
    for (const char* s : {">", "=", "<"})
      EXPECT_EQ(Judged(kind, i, RightWith(kind, i, {{sign, s}})), std::string(s) == c.want) << c.k << " " << s;
  }
  // Over many draws the sign agrees with k: "=" only for k = 0.
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance i = kind.generate(dice);
    long long k = i.num.at("k");
    EXPECT_EQ(i.expect.at(sign), k == 0 ? "=" : k <= 2 ? ">" : "<") << seed;
    EXPECT_LE(i.num.at("c") * i.num.at("b"), 9999);
  }
}

TEST(Grade5Page4, TheProductKeptToItsPlaces) {
  const ExerciseKind& kind = Kind("g5.rounded_product");
  const std::string answer = "lblXShChXShuJinSiZhiNum03";
  struct Case {
    int b, c, a, d, keep;
    const char* want;
  } cases[] = {
      {123, 2, 21, 1, 4, "2.5830"},  // more places than the product has
      {123, 2, 21, 1, 0, "3"},       // no point
      {123, 2, 21, 1, 2, "2.58"},
      {1235, 2, 1, 2, 1, "0.1"},     // 0.1235
      {125, 2, 1, 1, 2, "0.13"},     // 0.125: the half goes up
  };
  for (const Case& c : cases) {
    Instance i = RoundedProductOf(c.b, c.c, c.a, c.d, c.keep);
    EXPECT_EQ(i.expect.at(answer), c.want);
    EXPECT_TRUE(Judged(kind, i, RightWith(kind, i)));
  }
  Instance i = RoundedProductOf(123, 2, 3, 1, 1);  // 0.369 → 0.4
  EXPECT_FALSE(Judged(kind, i, RightWith(kind, i, {{answer, "0.40"}})));
  EXPECT_FALSE(Judged(kind, i, RightWith(kind, i, {{answer, ".4"}})));
}

TEST(Grade5Page5, ChainsAreComputedExactly) {
  auto d = [](const char* t) { return *Rational::fromDecimal(t); };
  // 8.33 × 0.23 × 69.5 = 133.15505 exactly (the double is 133.15505000000002).
  std::optional<Instance> times = ChainOf('x', d("8.33"), d("0.23"), d("69.5"));
  ASSERT_TRUE(times);
  const ExerciseKind& kind = Kind("g5.chain_times");
  EXPECT_EQ(times->expect.at("cxXSLianChengC"), "133.15505");
  for (const char* typed : {"133.15505", "133.1551", "133.15505000"})
    EXPECT_TRUE(Judged(kind, *times, RightWith(kind, *times, {{"cxXSLianChengC", typed}}))) << typed;
  EXPECT_FALSE(Judged(kind, *times, RightWith(kind, *times, {{"cxXSLianChengC", "133.155"}})));
  EXPECT_FALSE(Judged(kind, *times, RightWith(kind, *times, {{"cxXSLianChengA", "0"}})));

  // N1·N2 = 0.005 is below every third number: no 乘减 task of it.
  EXPECT_FALSE(ChainOf('-', d("0.05"), d("0.1"), d("0.01")));
  std::optional<Instance> equal = ChainOf('-', d("0.5"), d("0.2"), d("0.1"));
  ASSERT_TRUE(equal);
  EXPECT_EQ(equal->expect.at("cxXSChengJianC"), "0");

  const ExerciseKind& minus = Kind("g5.chain_minus");
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance i = minus.generate(dice);
    EXPECT_GE(i.exact.at("cxXSChengJianC"), Rational(0)) << seed;
  }
}

TEST(Grade5Page6, LawsAcceptThePairEitherWay) {
  const ExerciseKind& kind = Kind("g5.shortcut");
  // 0.25 × 3.7 × 4 (pair 1 of 25 and 4, d = 2, h = 0... here h = 1: 0.4).
  Instance assoc = AssociativeOf(1, 2, 1, 1, 37, 0, 0);  // 0.25 × 3.7 × 0.4
  EXPECT_EQ(assoc.variant, 0);
  EXPECT_EQ(assoc.expect.at("lblXSJianBian01_Num04"), "0.25");
  EXPECT_EQ(assoc.expect.at("lblXSJianBian01_Num05"), "0.4");
  EXPECT_EQ(assoc.expect.at("lblXSJianBian01_Num07"), "0.1");
  EXPECT_EQ(assoc.expect.at("lblXSJianBian01_Num09"), "0.37");
  struct Case {
    const char* what;
    std::map<std::string, std::string> changes;
    bool right;
  } cases[] = {
      {"as revealed", {}, true},
      {"pair reversed", {{"lblXSJianBian01_Num04", "0.4"}, {"lblXSJianBian01_Num05", "0.25"}}, true},
      {"other factor in a pair box", {{"lblXSJianBian01_Num04", "3.7"}, {"lblXSJianBian01_Num06", "0.25"}}, false},
      {"a box open", {{"lblXSJianBian01_Num08", "?"}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Judged(kind, assoc, RightWith(kind, assoc, c.changes)), c.right) << c.what;
  // The pair in its order in the task: u × A × t reveals u first.
  Instance swapped = AssociativeOf(10, 1, 2, 1, 37, 0, 1);  // 0.25 × 3.7 × 4
  EXPECT_EQ(swapped.text.at("lblXSJianBian01_Num01"), "0.25");
  EXPECT_EQ(swapped.expect.at("lblXSJianBian01_Num04"), "0.25");

  // 0.3 × 8.9 + 8.9 × 0.7: S1, S2 either way; F = K × 1.
  Instance dist = DistributiveOf(30, 100, 89, 1, 0);
  EXPECT_EQ(dist.variant, 1);
  EXPECT_EQ(dist.expect.at("lblXSJianBian02_Num08"), "1");
  EXPECT_EQ(dist.expect.at("lblXSJianBian02_Num10"), "8.9");
  EXPECT_TRUE(Judged(kind, dist, RightWith(kind, dist, {{"lblXSJianBian02_Num05", "0.7"}, {"lblXSJianBian02_Num06", "0.3"}})));
  EXPECT_FALSE(Judged(kind, dist, RightWith(kind, dist, {{"lblXSJianBian02_Num05", "0.7"}})));
  // K up to 89.9 times 10: the boxes reach 899.
  Instance big = DistributiveOf(30, 10, 899, 1, 7);
  EXPECT_EQ(big.expect.at("lblXSJianBian02_Num10"), "899");
  const SlotDef& box = kind.form(big).answerSlots.back();
  EXPECT_GE(box.top, 899);
}

}  // namespace
}  // namespace lumadi::practice::grade5
