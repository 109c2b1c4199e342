// Grade 6's fraction multiplication: the cases that matter as tables of
// given numbers, and properties of the generators over many seeds.
#include <gtest/gtest.h>

#include <numeric>

#include "Dice.h"
#include "Grade6Kinds.h"
#include "KindTestSupport.h"

namespace lumadi::practice::grade6 {
namespace {

using testing::JudgedRight;
using testing::KindOf;
using testing::OverSeeds;

const ExerciseKind& Kind(const std::string& id) { return KindOf(AddGrade6, id); }

std::string C(const std::string& stem, int n) { return "lbl" + stem + "_Num" + (n < 10 ? "0" : "") + std::to_string(n); }

TEST(Grade6Page1, ProductLineAndReducedResult) {
  struct Case {
    bool wholeFirst;
    int a, b, c;
    std::vector<std::string> want;  // P1 P2 Q R S (factors in the task's order)
  } cases[] = {
      {false, 4, 6, 3, {"4", "3", "6", "2", "1"}},   // 12 over 6, then 2 over 1
      {false, 3, 4, 2, {"3", "2", "4", "3", "2"}},   // left improper
      {true, 4, 2, 3, {"3", "4", "2", "6", "1"}},    // over 1
      {true, 2, 9, 5, {"5", "2", "9", "10", "9"}},   // already lowest terms
  };
  for (const Case& k : cases) {
    const std::string s = k.wholeFirst ? "FShChZhSh02" : "FShChZhSh01";
    const ExerciseKind& kind = Kind(k.wholeFirst ? "g6.whole_times_fraction" : "g6.fraction_times_whole");
    Instance i = FractionTimesWholeOf(k.wholeFirst, k.a, k.b, k.c);
    SCOPED_TRACE(std::to_string(k.a) + "/" + std::to_string(k.b) + " x " + std::to_string(k.c));
    for (int n = 0; n < 5; ++n) EXPECT_EQ(i.expect.at(C(s, 4 + n)), k.want[static_cast<size_t>(n)]);
    EXPECT_TRUE(JudgedRight(kind, i));
    // The factors either way round.
    EXPECT_TRUE(JudgedRight(kind, i, {{C(s, 4), k.want[1]}, {C(s, 5), k.want[0]}}));
    // The same factor twice, an unreduced result, an open cell: wrong.
    EXPECT_FALSE(JudgedRight(kind, i, {{C(s, 5), k.want[0]}}));
    EXPECT_FALSE(JudgedRight(kind, i, {{C(s, 6), "?"}}));
    int g = std::gcd(k.a * k.c, k.b);
    if (g > 1) {
      EXPECT_FALSE(JudgedRight(kind, i, {{C(s, 7), std::to_string(k.a * k.c)}, {C(s, 8), std::to_string(k.b)}}));
    }
  }
  // The whole number after the fraction in block 1, before it in block 2;
  // the product line is one fraction with both factors over the denominator.
  using V = std::vector<std::string>;
  const ExerciseKind& first = Kind("g6.fraction_times_whole");
  EXPECT_EQ(QuestionTexts(first, FractionTimesWholeOf(false, 4, 6, 3)),
            (V{"4", "/", "6", "×", "3", "=", "?", "×", "?", "/", "?", "=", "?", "/", "?"}));
  EXPECT_EQ(RevealTexts(first, FractionTimesWholeOf(false, 4, 6, 3)),
            (V{"4", "/", "6", "×", "3", "=", "4", "×", "3", "/", "6", "=", "2", "/", "1"}));
  const ExerciseKind& second = Kind("g6.whole_times_fraction");
  EXPECT_EQ(RevealTexts(second, FractionTimesWholeOf(true, 4, 6, 3)),
            (V{"3", "×", "4", "/", "6", "=", "3", "×", "4", "/", "6", "=", "2", "/", "1"}));
}

TEST(Grade6Page1, DrawsKeepTheProductTwoDigitsAndNeverWhole) {
  for (const char* id : {"g6.fraction_times_whole", "g6.whole_times_fraction"})
    OverSeeds(Kind(id), 300, [](const Instance& i) {
      long long a = i.num.at("a"), b = i.num.at("b"), c = i.num.at("c");
      EXPECT_NE(a, b);
      EXPECT_LE(a * c, 98);
      EXPECT_NE(b, a * c);
      EXPECT_GE(std::min({a, b, c}), 1);
      EXPECT_LE(b, 99);
    });
}

TEST(Grade6Page2, PairOfPairsAndReducedResult) {
  struct Case {
    int a, b, c, d;
    std::string r, s;
  } cases[] = {{2, 3, 3, 4, "1", "2"}, {5, 7, 3, 11, "15", "77"}, {1, 2, 1, 2, "1", "4"}, {31, 32, 29, 31, "29", "32"}};
  const ExerciseKind& kind = Kind("g6.fraction_times_fraction");
  const std::string s = "FShChFSh";
  for (const Case& k : cases) {
    Instance i = FractionTimesFractionOf(k.a, k.b, k.c, k.d);
    EXPECT_EQ(i.expect.at(C(s, 9)), k.r);
    EXPECT_EQ(i.expect.at(C(s, 10)), k.s);
    EXPECT_TRUE(JudgedRight(kind, i));
    // Each pair either way round, independently.
    EXPECT_TRUE(JudgedRight(kind, i, {{C(s, 5), std::to_string(k.c)}, {C(s, 6), std::to_string(k.a)}}));
    EXPECT_TRUE(JudgedRight(kind, i, {{C(s, 7), std::to_string(k.d)}, {C(s, 8), std::to_string(k.b)}}));
    // A numerator factor in the denominator is wrong.
    EXPECT_FALSE(JudgedRight(kind, i, {{C(s, 5), std::to_string(k.b)}, {C(s, 7), std::to_string(k.a)}}));
  }
  // 2/3 × 3/4: 6 over 12 in the product line, 1 over 2 as the result.
  Instance i = FractionTimesFractionOf(2, 3, 3, 4);
  EXPECT_FALSE(JudgedRight(kind, i, {{C(s, 9), "6"}, {C(s, 10), "12"}}));
  EXPECT_EQ(RevealTexts(kind, i), (std::vector<std::string>{"2", "/", "3", "×", "3", "/", "4", "=", "2", "×", "3", "/",
                                                             "3", "×", "4", "=", "1", "/", "2"}));
}

TEST(Grade6Page2, DrawsAreProperLowestTermsWithThreeDigitProducts) {
  OverSeeds(Kind("g6.fraction_times_fraction"), 300, [](const Instance& i) {
    long long a = i.num.at("a"), b = i.num.at("b"), c = i.num.at("c"), d = i.num.at("d");
    EXPECT_LT(a, b);
    EXPECT_LT(c, d);
    EXPECT_EQ(std::gcd(a, b), 1);
    EXPECT_EQ(std::gcd(c, d), 1);
    EXPECT_LE(a * c, 998);
    EXPECT_LE(b * d, 998);
  });
}

}  // namespace
}  // namespace lumadi::practice::grade6
