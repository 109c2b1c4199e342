// Grade 4, tags 1 to 7: scripted draws of the edges that matter (equal large
// numbers, the largest oral product, hidden leading cells of the written
// forms, the divisors the long-division draws must handle) and the rules
// each draw keeps over many seeds.
#include <gtest/gtest.h>

#include "Grade4Kinds.h"
#include "KindTestSupport.h"
#include "Spec.h"

namespace lumadi::practice {
namespace {

using testing::FirstWhere;

// Looks the kind up among those AddGrade4 registers, through testing::KindOf; every helper below
// goes through it, so each call sees the same registered kind.
const ExerciseKind& Kind(const std::string& id) { return testing::KindOf(AddGrade4, id); }

Instance WithOperands(const std::string& id, long long a, long long b) {
  // The reference dynamic_cast throws std::bad_cast when the kind is not an OperandKind, so only
  // kinds that take fixed operands can be scripted this way.
  return dynamic_cast<const OperandKind&>(Kind(id)).withOperands(a, b);
}

// The entry tidied as 确定 does, judged.
bool Right(const std::string& id, const Instance& inst, std::map<std::string, std::string> texts) {
  Entry e;
  e.text = std::move(texts);
  // Normalising must come before check, because check judges the tidied entry; without it, texts
  // the button would accept could be judged wrong.
  Kind(id).normalise(inst, e);
  // The third argument is left empty, and only the verdict's right flag is returned.
  return Kind(id).check(inst, e, {}).right;
}

// Every shown slot with its expected text, `changes` applied.
std::map<std::string, std::string> Answers(const std::string& id, const Instance& inst,
                                           const std::map<std::string, std::string>& changes = {}) {
  std::map<std::string, std::string> out;
  // Hidden slots are left out, so the map holds exactly what a pupil is asked for; expect.at
  // throws if a shown slot has no expected text.
  for (const SlotDef& s : Kind(id).form(inst).answerSlots)
    if (!inst.hidden.count(s.name)) out[s.name] = inst.expect.at(s.name);
  // Changes go in last, so they replace a shown slot's text or add a slot that was not there.
  for (const auto& [k, v] : changes) out[k] = v;
  return out;
}

// For each pair the right sign must pass, and every other sign must fail, "?" included.
TEST(Grade4Numbers, LargeNumbersCompareBySign) {
  struct Case {
    long long a, b;
    const char* sign;
  };
  // The pairs cover two equal nine-digit numbers, five digits against nine, and nine digits
  // against eight.
  for (const Case& c : {Case{123456789, 123456789, "="}, Case{10000, 999999999, "<"}, Case{999999999, 99999999, ">"}}) {
    Instance i = WithOperands("g4.large_numbers", c.a, c.b);
    SCOPED_TRACE(c.a);
    const std::string slot = "lblDaShuBiJiaoDaXiaoFuHao";
    EXPECT_TRUE(Right("g4.large_numbers", i, {{slot, c.sign}}));
    for (const char* other : {">", "=", "<", "?"}) {
      // The right sign is skipped, so only wrong texts are expected to fail.
      if (std::string(other) == c.sign) continue;
      EXPECT_FALSE(Right("g4.large_numbers", i, {{slot, other}})) << other;
    }
  }
}

TEST(Grade4Numbers, OralEdges) {
  // 990 × 9 in either order gives 8910, within the spin range.
  Instance big = FirstWhere(Kind("g4.oral_multiplication"),
                            [](const Instance& i) { return i.num.at("x") * i.num.at("y") == 8910; });
  // The product slot expects the plain decimal text, with no digit grouping.
  EXPECT_EQ(big.expect.at("lblKouSuanChengFaNum03"), "8910");
  EXPECT_TRUE(Right("g4.oral_multiplication", big, {{"lblKouSuanChengFaNum03", "8910"}}));
  // 100 ÷ 10 = 10; the answer is compared as text, "?" is wrong.
  Instance hundred = FirstWhere(Kind("g4.oral_division"), [](const Instance& i) { return i.num.at("x") == 100 && i.num.at("y") == 10; });
  EXPECT_EQ(hundred.text.at("lblKouSuanChuFaNum02"), "10");
  EXPECT_TRUE(Right("g4.oral_division", hundred, {{"lblKouSuanChuFaNum03", "10"}}));
  EXPECT_FALSE(Right("g4.oral_division", hundred, {{"lblKouSuanChuFaNum03", "?"}}));
}

TEST(Grade4Numbers, OralDrawsKeepTheirRules) {
  // Each seed gets its own Rng and Dice, so a failing seed can be replayed alone; both kinds draw
  // from the one Dice, multiplication first.
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance m = Kind("g4.oral_multiplication").generate(dice);
    // The operands are sorted because the one-digit factor may come first or second.
    long long a = std::max(m.num.at("x"), m.num.at("y")), b = std::min(m.num.at("x"), m.num.at("y"));
    EXPECT_TRUE(b >= 1 && b <= 9) << seed;
    // The larger factor is two-digit or a whole ten from 100 to 990; with the smaller at most 9,
    // the largest product is 990 × 9 = 8910.
    EXPECT_TRUE((a >= 10 && a <= 99) || (a % 10 == 0 && a >= 100 && a <= 990)) << seed;
    Instance d = Kind("g4.oral_division").generate(dice);
    long long dividend = d.num.at("x"), divisor = d.num.at("y");
    // The divisor is a whole ten from 10 to 90 and divides the dividend exactly, as in 100 ÷ 10.
    EXPECT_TRUE(divisor % 10 == 0 && divisor >= 10 && divisor <= 90) << seed;
    EXPECT_EQ(dividend % divisor, 0) << seed;
    EXPECT_LE(dividend, 1000) << seed;
  }
}

// ---- written multiplication ----

const std::string kMul = "g4.written_multiplication";

TEST(Grade4Written, OneHundredAndOneTimesElevenHidesItsLeadingCells) {
  // In 101 × 11 both partial products are 101 (the second one place left) and the product is 1111;
  // partial rows have four cells and the product row five, so each row's spare leading cell is
  // hidden and expects "0".
  Instance i = WithOperands(kMul, 101, 11);
  for (const char* hidden : {"lblLSCFBiSuanNum01", "lblLSCFBiSuanNum05", "lblLSCFBiSuanNum09"}) {
    EXPECT_TRUE(i.hidden.count(hidden)) << hidden;
    EXPECT_EQ(i.expect.at(hidden), "0") << hidden;
  }
  std::map<std::string, std::string> rows = {
      {"lblLSCFBiSuanNum02", "1"}, {"lblLSCFBiSuanNum03", "0"}, {"lblLSCFBiSuanNum04", "1"},
      {"lblLSCFBiSuanNum06", "1"}, {"lblLSCFBiSuanNum07", "0"}, {"lblLSCFBiSuanNum08", "1"},
      {"lblLSCFBiSuanNum10", "1"}, {"lblLSCFBiSuanNum11", "1"}, {"lblLSCFBiSuanNum12", "1"},
      {"lblLSCFBiSuanNum13", "1"}};
  // The equality shows that the three hidden cells are not asked for and that no other slot is.
  EXPECT_EQ(Answers(kMul, i), rows);
  EXPECT_TRUE(Right(kMul, i, rows));
  // One wrong middle digit, and then "?", each fail the whole entry.
  rows["lblLSCFBiSuanNum07"] = "1";
  EXPECT_FALSE(Right(kMul, i, rows));
  rows["lblLSCFBiSuanNum07"] = "?";
  EXPECT_FALSE(Right(kMul, i, rows));
  // The right-answer grid hides them too.
  Instance r = Kind(kMul).reveal(i, {});
  // The reveal grid's cells carry an "R" suffix and keep the instance's hiding.
  EXPECT_TRUE(r.hidden.count("lblLSCFBiSuanNum09R"));
  EXPECT_EQ(r.text.at("lblLSCFBiSuanNum13R"), "1");
}

TEST(Grade4Written, PartialProductsTable) {
  struct Case {
    long long a, m;
    const char *first, *second, *product;  // the shown cells, highest first
  };
  const Case cases[] = {{883, 84, "3532", "7064", "74172"}, {286, 43, "858", "1144", "12298"},
                        {999, 99, "8991", "8991", "98901"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    Instance i = WithOperands(kMul, c.a, c.m);
    // Joins the expected texts of the shown cells from..to in order, so a hidden leading cell
    // drops out of the number.
    auto row = [&](int from, int to) {
      std::string s;
      for (int k = from; k <= to; ++k) {
        // Cell names pad the index to two digits: 5 gives Num05, 13 gives Num13.
        std::string n = "lblLSCFBiSuanNum" + std::string(k < 10 ? "0" : "") + std::to_string(k);
        if (!i.hidden.count(n)) s += i.expect.at(n);
      }
      return s;
    };
    // Cells 1–4 hold the ones partial product, 5–8 the tens one and 9–13 the product: 883 × 4 =
    // 3532, 883 × 8 = 7064, 3532 + 70640 = 74172; 286 × 3 = 858 leaves its leading cell hidden.
    EXPECT_EQ(row(1, 4), c.first);
    EXPECT_EQ(row(5, 8), c.second);
    EXPECT_EQ(row(9, 13), c.product);
  }
}

// ---- long division ----

const std::string kOne = "g4.long_division_one_digit";
const std::string kTwo = "g4.long_division_two_digit";

TEST(Grade4Written, OneDigitQuotientDraws) {
  // These are set when the draws reach a divisor of 12 and an inexact division, so the 3000 seeds
  // are shown to cover both.
  bool sawTwelve = false, sawRemainder = false;
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance i = Kind(kOne).generate(dice);
    long long n = i.num.at("n"), d = i.num.at("r");
    SCOPED_TRACE(seed);
    EXPECT_TRUE(n >= 100 && n <= 999) << n;
    EXPECT_TRUE(d >= 12 && d <= 99) << d;  // a drawn 11 becomes 12
    EXPECT_LE(n / d, 9);
    EXPECT_GE(n / d, 1);
    // The quotient cell expects the integer quotient, e.g. 250 ÷ 26 gives "9".
    EXPECT_EQ(i.expect.at("lblBiSuanChuFa1Num01"), std::to_string(n / d));
    if (d == 12) {
      // With divisor 12 the dividend runs from 12 × 9 = 108 to 12 × 10 − 1 = 119, so the quotient
      // is 9.
      EXPECT_TRUE(n >= 108 && n <= 119) << n;
      sawTwelve = true;
    }
    sawRemainder = sawRemainder || n % d != 0;
  }
  EXPECT_TRUE(sawTwelve);
  EXPECT_TRUE(sawRemainder);
}

TEST(Grade4Written, OneDigitQuotientHidesLeadingZeros) {
  struct Case {
    long long n, d;
    bool productHundreds, remainderTens;  // shown?
  };
  for (const Case& c : {Case{108, 12, true, false}, Case{119, 12, true, true}, Case{195, 39, true, false},
                        Case{150, 99, false, true}, Case{250, 26, true, true}}) {
    SCOPED_TRACE(c.n);
    Instance i = WithOperands(kOne, c.n, c.d);
    // Cell 07 is the product's hundreds and cell 10 the remainder's tens: 150 ÷ 99 = 1 r 51 has
    // product 99, so 07 is hidden and 10 shown; 108 ÷ 12 = 9 r 0 shows 07 and hides 10.
    EXPECT_EQ(!i.hidden.count("lblBiSuanChuFa1Num07"), c.productHundreds);
    EXPECT_EQ(!i.hidden.count("lblBiSuanChuFa1Num10"), c.remainderTens);
    EXPECT_TRUE(Right(kOne, i, Answers(kOne, i)));
    // q % 9 + 1 never equals q for q from 1 to 9 (9 gives 1, the rest q + 1), so this is always a
    // wrong quotient.
    EXPECT_FALSE(Right(kOne, i, Answers(kOne, i, {{"lblBiSuanChuFa1Num01", std::to_string(c.n / c.d % 9 + 1)}})));
  }
}

TEST(Grade4Written, TwoDigitQuotientDraws) {
  int ninety = 0;
  for (std::uint32_t seed = 1; seed <= 4000; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance i = Kind(kTwo).generate(dice);
    long long n = i.num.at("n"), d = i.num.at("r"), c = n / d;
    SCOPED_TRACE(seed);
    // Divisors run from 11 to 90 with 88 never drawn, and the quotient always has two digits.
    EXPECT_TRUE(d >= 11 && d <= 90 && d != 88) << d;
    EXPECT_TRUE(c >= 10 && c <= 99) << c;
    EXPECT_LE(n, 998);
    // A divisor of 90 forces quotient 11 and a remainder of at most 8, so the dividend is 990 to
    // 998, within the 998 bound.
    if (d == 90) {
      ++ninety;
      EXPECT_EQ(c, 11);
      EXPECT_LE(n % d, 8);
    }
    // Right answer right, every digit read off the cells.
    EXPECT_TRUE(Right(kTwo, i, Answers(kTwo, i)));
  }
  // At least one of the 4000 seeds must reach the 90 case.
  EXPECT_GT(ninety, 0);
}

TEST(Grade4Written, TwoDigitQuotientRowsOfEachLength) {
  // 580 ÷ 45: the first remainder with the ones brought down is 130 (its
  // hundreds shown), the second product 90 (its hundreds hidden), 40 left.
  Instance i = WithOperands(kTwo, 580, 45);
  // Quotient 12 is in 01–02, the first product 45 in 08–09, 130 in 10–12, 90 in 14–15 and the
  // remainder 40 in 16–17: 58 − 45 = 13, bring down 0, then 130 − 90 = 40.
  std::map<std::string, std::string> want = {
      {"lblBiSuanChuFa2Num01", "1"}, {"lblBiSuanChuFa2Num02", "2"}, {"lblBiSuanChuFa2Num08", "4"},
      {"lblBiSuanChuFa2Num09", "5"}, {"lblBiSuanChuFa2Num10", "1"}, {"lblBiSuanChuFa2Num11", "3"},
      {"lblBiSuanChuFa2Num12", "0"}, {"lblBiSuanChuFa2Num14", "9"}, {"lblBiSuanChuFa2Num15", "0"},
      {"lblBiSuanChuFa2Num16", "4"}, {"lblBiSuanChuFa2Num17", "0"}};
  EXPECT_EQ(Answers(kTwo, i), want);
  EXPECT_FALSE(i.hidden.count("lblBiSuanChuFa2Num10"));
  EXPECT_TRUE(i.hidden.count("lblBiSuanChuFa2Num13"));
  EXPECT_TRUE(Right(kTwo, i, want));
  // A "?" in a shown hundreds cell fails even with everything else right.
  want["lblBiSuanChuFa2Num10"] = "?";
  EXPECT_FALSE(Right(kTwo, i, want));
  // 224 ÷ 11 = 20 r 4: the first step leaves nothing, so the next row is the
  // ones alone, the second product a lone 0, the remainder one digit.
  Instance small = WithOperands(kTwo, 224, 11);
  // 22 − 22 = 0, so the first remainder row keeps only cell 12 (the 4 brought down); 11 × 0 fills
  // cell 15 alone and 4 − 0 leaves cell 17.
  for (const char* hidden : {"lblBiSuanChuFa2Num10", "lblBiSuanChuFa2Num11", "lblBiSuanChuFa2Num13",
                             "lblBiSuanChuFa2Num14", "lblBiSuanChuFa2Num16"})
    EXPECT_TRUE(small.hidden.count(hidden)) << hidden;
  EXPECT_EQ(small.expect.at("lblBiSuanChuFa2Num12"), "4");
  EXPECT_EQ(small.expect.at("lblBiSuanChuFa2Num15"), "0");
  EXPECT_EQ(small.expect.at("lblBiSuanChuFa2Num17"), "4");
}

// ---- angles ----

TEST(Grade4Angles, ClassesByAngle) {
  struct Case {
    int kind;  // the draw's angle range
    const char* caption;
  };
  auto angle = [](const Instance& i) { return i.num.at("angle"); };
  for (const Case& c : {Case{1, "锐角"}, Case{2, "直角"}, Case{3, "钝角"}, Case{4, "平角"}, Case{5, "周角"}}) {
    Instance i = FirstWhere(Kind("g4.angle_class"), [&](const Instance& x) {
      long long a = angle(x);
      // Class numbers: under 90 is 1, exactly 90 is 2, under 180 is 3, exactly 180 is 4, and
      // anything larger is 5.
      int k = a < 90 ? 1 : a == 90 ? 2 : a < 180 ? 3 : a == 180 ? 4 : 5;
      return k == c.kind;
    });
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(i.expect.at("lblJiaoFenLei"), c.caption);
    EXPECT_TRUE(Right("g4.angle_class", i, {{"lblJiaoFenLei", c.caption}}));
    // An acute angle is tried as obtuse, and every other class as acute.
    EXPECT_FALSE(Right("g4.angle_class", i, {{"lblJiaoFenLei", c.kind == 1 ? "钝角" : "锐角"}}));
    EXPECT_FALSE(Right("g4.angle_class", i, {{"lblJiaoFenLei", "?"}}));
  }
}

TEST(Grade4Angles, DrawsStayInRange) {
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance m = Kind("g4.angle_measure").generate(dice);
    EXPECT_TRUE(m.num.at("angle") >= 0 && m.num.at("angle") <= 180);
    EXPECT_TRUE(m.num.at("turn") >= 0 && m.num.at("turn") <= 360);
    // This is the summed channel distance between the background and tool colours, which must
    // exceed 20.
    double apart = std::abs(m.fig.at("backRed") - m.fig.at("toolRed")) +
                   std::abs(m.fig.at("backGreen") - m.fig.at("toolGreen")) +
                   std::abs(m.fig.at("backBlue") - m.fig.at("toolBlue"));
    EXPECT_GT(apart, 20) << seed;
    // The class draw uses the same Dice right after the measure draw.
    Instance c = Kind("g4.angle_class").generate(dice);
    long long a = c.num.at("angle");
    // Class angles skip 81–89, 91–99 and 161–179.
    EXPECT_TRUE((a >= 20 && a <= 80) || a == 90 || (a >= 100 && a <= 160) || a == 180 || a == 360) << a;
  }
  // An angle of 0 expects 0.
  Instance zero = FirstWhere(Kind("g4.angle_measure"), [](const Instance& i) { return i.num.at("angle") == 0; });
  // FirstWhere keeps drawing until the angle is 0; the answer "0" must be accepted and "?"
  // rejected.
  EXPECT_TRUE(Right("g4.angle_measure", zero, {{"lblJiaoDuLiang", "0"}}));
  EXPECT_FALSE(Right("g4.angle_measure", zero, {{"lblJiaoDuLiang", "?"}}));
}

}  // namespace
}  // namespace lumadi::practice
