// Grade 3 oral calculation, fractions and decimals: scripted draws, the
// draws' limits, unreduced fractions, decimals judged at thousandths, and
// where the fraction pictures' parts go.
#include <gtest/gtest.h>

#include "FractionFigure.h"
#include "Grade3Kinds.h"
#include "KindTestSupport.h"

namespace lumadi::practice {
namespace {

using Texts = std::map<std::string, std::string>;

const ExerciseKind& Kind(const std::string& id) { return testing::KindOf(AddGrade3, id); }

// Every slot is filled from the map, and normalise runs before check, as it does on real entry.
// Typed forms such as "1.980" are therefore judged after the kind's own normalising.
bool Right(const std::string& id, const Instance& inst, Texts texts) {
  Entry e;
  e.text = std::move(texts);
  Kind(id).normalise(inst, e);
  return Kind(id).check(inst, e, {}).right;
}

// ---- 几分之几 ----

TEST(Grade3Oral, ReadFractionIsNotReduced) {
  const std::string num = "lblRenShiFenShuNum01", den = "lblRenShiFenShuNum02";
  struct Row {
    int shaded, parts;
    std::string n, d;
    bool right;
  };
  // The answer must be the exact shaded count over the part count: 2/4 is right only when 2 of 4
  // parts are shaded, 7/7 is never 1/1, and a "?" denominator fails.
  const Row rows[] = {
      {1, 2, "1", "2", true},  {1, 2, "2", "4", false}, {2, 4, "2", "4", true}, {2, 4, "1", "2", false},
      {7, 7, "7", "7", true},  {7, 7, "1", "1", false}, {3, 5, "3", "?", false},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Right("g3.read_fraction", grade3::ReadFractionOf(r.shaded, r.parts, false), {{num, r.n}, {den, r.d}}),
              r.right)
        << r.shaded << "/" << r.parts << " read " << r.n << "/" << r.d;
}

TEST(Grade3Oral, ReadingPictureGeometry) {
  using grade3::ReadingPicture;
  // num = den: every part shaded, circle and bar alike.
  for (bool circle : {true, false}) {
    // The third argument of ReadFractionOf chooses circle or bar, and the picture must keep that
    // choice.
    grade3::FractionPicture p = ReadingPicture(grade3::ReadFractionOf(5, 5, circle), 505, 157);
    EXPECT_EQ(p.circle, circle);
    ASSERT_EQ(p.parts.size(), 5u);
    for (const grade3::FractionPart& part : p.parts) EXPECT_TRUE(part.filled);
  }
  // The circle: a square of side 147 centred at the top, sectors of -360/den
  // degrees from 0, the first num shaded.
  grade3::FractionPicture c = ReadingPicture(grade3::ReadFractionOf(2, 8, true), 505, 157);
  // The side of the square is 157 − 10 = 147, and its x is (505 − 147) / 2 = 179.
  EXPECT_EQ(c.outline, (grade3::Box{179, 5, 147, 147}));
  ASSERT_EQ(c.parts.size(), 8u);
  EXPECT_DOUBLE_EQ(c.parts[0].start, 0);
  // With 8 parts each sector sweeps −360 / 8 = −45 degrees, so part 3 starts at 3 × −45 = −135.
  // Only parts 0 and 1 are shaded.
  EXPECT_DOUBLE_EQ(c.parts[3].start, -135);
  EXPECT_DOUBLE_EQ(c.parts[3].sweep, -45);
  EXPECT_TRUE(c.parts[1].filled);
  EXPECT_FALSE(c.parts[2].filled);
  // The bar: from (10, 40), 485 × 77, cut into den equal cells from the left.
  grade3::FractionPicture b = ReadingPicture(grade3::ReadFractionOf(1, 5, false), 505, 157);
  EXPECT_EQ(b.outline, (grade3::Box{10, 40, 485, 77}));
  // The bar's width is 505 − 2 × 10 = 485, cut into five cells of 97, so cell 1 starts at 10 + 97
  // = 107.
  EXPECT_EQ(b.parts[1].box, (grade3::Box{107, 40, 97, 77}));
  EXPECT_TRUE(b.parts[0].filled);
  EXPECT_FALSE(b.parts[1].filled);
  // Before the first exercise: 6 of 10 as a bar.
  grade3::FractionPicture first = ReadingPicture(Instance{}, 505, 157);
  ASSERT_EQ(first.parts.size(), 10u);
  EXPECT_TRUE(first.parts[5].filled);
  EXPECT_FALSE(first.parts[6].filled);
}

TEST(Grade3Oral, FillColourIsKeptWithTheExercise) {
  Instance i = testing::FirstWhere(Kind("g3.read_fraction"), [](const Instance&) { return true; });
  grade3::Rgb c = grade3::FillOf(i);
  // Each colour channel must fall between 10 and 255, and red must be the value stored in the
  // instance's figure data.
  for (int part : {c.red, c.green, c.blue}) EXPECT_TRUE(part >= 10 && part <= 255) << part;
  EXPECT_EQ(c.red, static_cast<int>(i.fig.at("red")));
}

// ---- 比较大小 (fractions) ----

TEST(Grade3Oral, CompareFractions) {
  struct Row {
    int p1, d1, p2, d2;
    std::string sign;
  };
  // Equal values with different denominators, such as 2/3 and 6/9, must compare as "=".
  const Row rows[] = {{1, 2, 2, 4, "="}, {1, 3, 1, 2, "<"}, {3, 5, 2, 5, ">"}, {2, 3, 6, 9, "="}};
  for (const Row& r : rows) {
    Instance i = grade3::CompareFractionsOf(r.p1, r.d1, r.p2, r.d2);
    EXPECT_EQ(i.expect.at("lblFenShuBiJiaoResult"), r.sign);
    EXPECT_TRUE(Right("g3.compare_fractions", i, {{"lblFenShuBiJiaoResult", r.sign}}));
    EXPECT_FALSE(Right("g3.compare_fractions", i, {{"lblFenShuBiJiaoResult", "?"}}));
  }
  // Two bars: 1/2 over 2/4, each 367 wide and 27.5 high.
  auto bars = grade3::ComparisonBars(grade3::CompareFractionsOf(1, 2, 2, 4), 407, 115);
  ASSERT_EQ(bars.size(), 2u);
  // The 115 pixels of height split into three 20-pixel gaps and two bars of (115 − 60) / 2 = 27.5.
  // This puts the second bar at 20 + 27.5 + 20 = 67.5, and the bars' width is 407 − 40 = 367.
  EXPECT_EQ(bars[0].outline, (grade3::Box{20, 20, 367, 27.5}));
  EXPECT_EQ(bars[1].outline, (grade3::Box{20, 67.5, 367, 27.5}));
  EXPECT_EQ(bars[1].parts.size(), 4u);
  EXPECT_TRUE(bars[1].parts[1].filled);
  EXPECT_FALSE(bars[1].parts[2].filled);
  EXPECT_TRUE(grade3::ComparisonBars(Instance{}, 407, 115).empty());  // nothing before the first exercise
}

// ---- 简单计算 (fractions) ----

TEST(Grade3Oral, FractionSumsStayUnreduced) {
  const ExerciseKind& k = Kind("g3.fraction_sums");
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance i = k.generate(dice);
    long long p1 = i.num.at("p1"), p2 = i.num.at("p2"), d = i.num.at("d");
    long long result = i.num.at("minus") ? p1 - p2 : p1 + p2;
    // The expected result is p1 ± p2 over the same d, never reduced, and it stays between 0 and d.
    ASSERT_TRUE(result >= 0 && result <= d) << p1 << " " << p2 << "/" << d;
    ASSERT_EQ(i.expect.at("lblFenShuJiSuanNum05"), std::to_string(result));
    ASSERT_EQ(i.expect.at("lblFenShuJiSuanNum06"), std::to_string(d));
  }
  Instance half = testing::FirstWhere(k, [](const Instance& i) {
    return i.num.at("p1") == 2 && i.num.at("p2") == 2 && i.num.at("d") == 4 && !i.num.at("minus");
  });
  // For 2/4 + 2/4, the answer 4/4 is right and the reduced 1/1 is wrong.
  EXPECT_TRUE(Right("g3.fraction_sums", half, {{"lblFenShuJiSuanNum05", "4"}, {"lblFenShuJiSuanNum06", "4"}}));
  EXPECT_FALSE(Right("g3.fraction_sums", half, {{"lblFenShuJiSuanNum05", "1"}, {"lblFenShuJiSuanNum06", "1"}}));
  // A subtraction from a numerator of 0 can only give 0, since results are never negative.
  Instance zero = testing::FirstWhere(k, [](const Instance& i) { return i.num.at("p1") == 0 && i.num.at("minus"); });
  EXPECT_EQ(zero.expect.at("lblFenShuJiSuanNum05"), "0");
}

// ---- 口算 ----

TEST(Grade3Oral, OralDrawsStayInTheirRanges) {
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    Rng rng(seed);
    // The three Dice share one Rng, so the three kinds' draws interleave on a single stream for
    // each seed.
    Dice d1(rng), d2(rng), d3(rng);
    Instance m = Kind("g3.times_tens").generate(d1);
    long long a = m.num.at("a");
    EXPECT_TRUE(a % 10 == 0 && a <= 9000 && m.num.at("b") <= 9) << a;
    Instance q = Kind("g3.divide_tens").generate(d2);
    ASSERT_EQ(q.num.at("a") % q.num.at("b"), 0);
    Instance w = Kind("g3.times_whole_tens").generate(d3);
    long long x = w.num.at("a"), y = w.num.at("b");
    // Each factor must be a whole ten or a number from 11 to 19, so 40 × 13 passes and 13 × 15
    // fails on the next line.
    bool tens = [](long long v) { return v % 10 == 0 || (v >= 11 && v <= 19); }(x);
    EXPECT_TRUE(tens && (y % 10 == 0 || (y >= 11 && y <= 19))) << x << " x " << y;
    EXPECT_FALSE(x % 10 != 0 && y % 10 != 0) << x << " x " << y;  // never two teens
  }
  Instance big = testing::FirstWhere(Kind("g3.divide_tens"), [](const Instance& i) { return i.num.at("a") == 56000; });
  // 56000 is 7 × 8000, so a divisor of 7 expects 8000 and any other divisor is taken to be 8,
  // which expects 7000.
  EXPECT_EQ(big.expect.at("lblChuFaKouSuanNum03"), big.num.at("b") == 7 ? "8000" : "7000");
}

// ---- 小数 ----

TEST(Grade3Oral, DecimalsComparedAtThousandths) {
  // x and y are in thousandths, so 500 stands for 0.5, and equal thousandths must give "=".
  Instance i = testing::FirstWhere(Kind("g3.compare_decimals"), [](const Instance& i) {
    return i.num.at("x") == 500 && i.num.at("y") == 500 && i.text.at("lblXiaoShuBiJiaoDaXiaoNum01") == "0.5";
  });
  EXPECT_EQ(i.text.at("lblXiaoShuBiJiaoDaXiaoNum02"), "0.5");  // 50 ÷ 100 is written shortest
  EXPECT_EQ(i.expect.at("lblXiaoShuBiJiaoDaXiaoResult"), "=");
}

TEST(Grade3Oral, DecimalSumsTakeHundredths) {
  const std::string slot = "lblXiaoShuJiaJianNum03";
  struct Row {
    long long r, s;
    bool minus;
    int scale;
    std::string shown, typed;
    bool right;
  };
  const Row rows[] = {
      {99, 99, false, 100, "1.98", "1.98", true}, {99, 99, false, 100, "1.98", "1.980", true},
      {99, 99, false, 100, "1.98", "1.9", false}, {99, 99, false, 100, "1.98", "?", false},
      {150, 50, true, 10, "10", "10", true},      {13, 51, false, 100, "0.64", "0.640", true},
      {25, 5, true, 10, "2", "2.0", true},
  };
  for (const Row& r : rows) {
    // DecimalSumOf takes each operand as its value over scale, so 99 over 100 is 0.99. Expected
    // answers are written shortest: 0.99 + 0.99 gives "1.98", and 15 − 5 gives "10".
    Instance i = grade3::DecimalSumOf(r.r, r.s, r.minus, r.scale);
    EXPECT_EQ(i.expect.at(slot), r.shown);
    // Trailing zeros in the typed answer are accepted, as in "1.980" and "2.0", but a truncated
    // "1.9" is not.
    EXPECT_EQ(Right("g3.decimal_sums", i, {{slot, r.typed}}), r.right) << r.shown << " typed " << r.typed;
  }
  Instance i = grade3::DecimalSumOf(99, 99, false, 100);
  EXPECT_EQ(i.text.at("lblXiaoShuJiaJianNum01"), "0.99");
  // The last revealed text is the expected sum.
  EXPECT_EQ(RevealTexts(Kind("g3.decimal_sums"), i).back(), "1.98");
}

}  // namespace
}  // namespace lumadi::practice
