/*
 * Tests the divisibility helpers: plain arithmetic (Gcd, Lcm, Divisors, IsPrime), the text lines
 * that list factors and multiples, factor and multiple checks with their division line, the prime
 * verdict, and the step-by-step least common multiple. Inputs outside the spin edits' ranges, such
 * as 0, are expected to be clamped to a usable value rather than fail. Every expected text is
 * written in bracketed markers such as <yes> instead of wording.
 */
#include "DivisibilityTools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MarkerLanguage.h"

using namespace lumadi::tools;
using ::testing::ElementsAre;

// Each test gets its own MarkerLanguage member, built before the test body and destroyed after it.
class DivisibilityTools : public ::testing::Test {
  MarkerLanguage language_;
};

TEST_F(DivisibilityTools, Arithmetic) {
  EXPECT_EQ(Gcd(12, 18), 6);
  EXPECT_EQ(Lcm(4, 6), 12);
  // Consecutive numbers share no factor, so their lcm is the plain product 9999×9998 = 99970002.
  EXPECT_EQ(Lcm(9999, 9998), 99970002);
  EXPECT_THAT(Divisors(12), ElementsAre(1, 2, 3, 4, 6, 12));
  EXPECT_THAT(Divisors(36), ElementsAre(1, 2, 3, 4, 6, 9, 12, 18, 36));
  EXPECT_THAT(Divisors(1), ElementsAre(1));
  for (long long n : {2, 3, 5, 97, 99991, 9999991}) EXPECT_TRUE(IsPrime(n)) << n;
  // 99999 and 9999999 both have digit sums divisible by 9, so both are composite even though they
  // look like the large primes above.
  for (long long n : {0, 1, 4, 9, 49, 99999, 9999999}) EXPECT_FALSE(IsPrime(n)) << n;
}

TEST_F(DivisibilityTools, FactorsAndMultiplesLines) {
  // Every number is followed by two spaces, including the last one.
  EXPECT_EQ(FactorsLine(6), "1  2  3  6  ");
  EXPECT_EQ(FactorsLine(1), "1  ");
  EXPECT_EQ(FactorsLine(99991), "1  99991  ");
  EXPECT_EQ(FactorsLine(0), "1  ");  // clamped to the spin edit's range
  EXPECT_EQ(MultiplesLine(4, 3), "4  8  12  ");
  EXPECT_EQ(MultiplesLine(7, 3), "7  14  21  ");
  // These are the first twenty multiples, so the line starts at 1000 and ends at 20×1000 = 20000.
  EXPECT_EQ(MultiplesLine(1000, 20).substr(0, 12), "1000  2000  ");
  EXPECT_TRUE(MultiplesLine(1000, 20).ends_with("20000  "));
}

TEST_F(DivisibilityTools, FactorAndMultipleChecks) {
  // IsFactorOf(x, y) asks whether x divides y and shows y÷x. IsMultipleOf(x, y) shows x÷y.
  // Quotients that do not terminate are printed to 15 decimal places, e.g. 1÷7=0.142857142857143.
  struct Case { bool factor; long long x, y; bool yes; const char* verdict; const char* line; } cases[] = {
      {true, 3, 12, true, "<yes>", "12÷3=4   <divides>"},
      {true, 5, 12, false, "<no>", "12÷5=2.4   <not-divides>"},
      {true, 7, 1, false, "<no>", "1÷7=0.142857142857143   <not-divides>"},
      {true, 1, 1, true, "<yes>", "1÷1=1   <divides>"},
      {false, 12, 5, false, "<no>", "12÷5=2.4   <not-divides>"},
      {false, 12, 3, true, "<yes>", "12÷3=4   <divides>"},
      {false, 2, 3, false, "<no>", "2÷3=0.666666666666667   <not-divides>"},
      {false, 12, 0, true, "<yes>", "12÷1=12   <divides>"},  // clamped: never a division by zero
  };
  for (auto c : cases) {
    DivisionCheck r = c.factor ? IsFactorOf(c.x, c.y) : IsMultipleOf(c.x, c.y);
    EXPECT_EQ(r.yes, c.yes) << c.x << " " << c.y;
    EXPECT_EQ(r.verdict, c.verdict) << c.x << " " << c.y;
    EXPECT_EQ(r.line, c.line);
  }
}

// Both 1 and 0 get the third verdict, <neither>.
TEST_F(DivisibilityTools, PrimeVerdictHasAThirdTextForOne) {
  struct Case { long long n; const char* want; } cases[] = {
      {2, "<prime>"}, {3, "<prime>"}, {9999991, "<prime>"}, {4, "<composite>"},
      {9999999, "<composite>"}, {1, "<neither>"}, {0, "<neither>"},
  };
  for (auto c : cases) EXPECT_EQ(PrimeVerdict(c.n), c.want) << c.n;
}

TEST_F(DivisibilityTools, GreatestCommonDivisor) {
  EXPECT_EQ(GcdText(12, 18), "6");
  EXPECT_EQ(GcdText(1, 99999), "1");
  EXPECT_EQ(GcdText(99999, 99999), "99999");
}

// The explanation works as product, then gcd, then product÷gcd, with " " lines between the steps.
// For 12 and 18: 216, then 6, then 216÷6=36.
TEST_F(DivisibilityTools, LeastCommonMultipleExplained) {
  LcmExplanation e = LeastCommonMultiple(12, 18);
  EXPECT_EQ(e.hint, "<lcm-of 12 18>");
  EXPECT_EQ(e.result, "36");
  EXPECT_THAT(e.lines, ElementsAre("<product 12 18>12×18=216", " ", "<gcd 12 18>6", " ",
                                   "<lcm-rule 12 18>216÷6=36."));
  e = LeastCommonMultiple(9999, 9998);
  EXPECT_EQ(e.result, "99970002");
  EXPECT_EQ(e.lines[0], "<product 9999 9998>9999×9998=99970002");
  EXPECT_EQ(e.lines[4], "<lcm-rule 9999 9998>99970002÷1=99970002.");
  // For equal numbers the gcd is the number itself, so 49÷7 gives back 7.
  e = LeastCommonMultiple(7, 7);
  EXPECT_THAT(e.lines, ElementsAre("<product 7 7>7×7=49", " ", "<gcd 7 7>7", " ", "<lcm-rule 7 7>49÷7=7."));
}
