// The written-arithmetic engine: digits, carries, borrows, partial products,
// long-division steps and the decimal point, as tables of worked cases.
#include <gtest/gtest.h>

#include "Written.h"

namespace lumadi::practice::written {
namespace {

// Parses a table literal and throws instead of returning an empty optional, so a malformed entry
// fails the test outright rather than being dereferenced.
Number N(const char* text) {
  auto n = Number::Parse(text);
  if (!n) throw std::runtime_error(std::string("not a number: ") + text);
  return *n;
}

TEST(Written, NumbersParseAndWriteWithTheirPoint) {
  // A Number is an integer of digits plus a count of places after the point: "12.5" is {125, 1},
  // and text() writes the places back, so {1000, 2} gives "10.00".
  EXPECT_EQ(N("12.5"), (Number{125, 1}));
  EXPECT_EQ(N("0.99"), (Number{99, 2}));
  EXPECT_EQ(N("1000"), (Number{1000, 0}));
  EXPECT_EQ((Number{1000, 2}).text(), "10.00");
  EXPECT_EQ((Number{7, 2}).text(), "0.07");
  // Rejects empty text, a point with no digit on one side, two points, a sign, letters and an
  // 18-digit string.
  for (const char* bad : {"", ".", "1.", ".5", "1.2.3", "-3", "a1", "123456789012345678"})
    EXPECT_FALSE(Number::Parse(bad)) << bad;
}

TEST(Written, AdditionCarriesPlaceByPlace) {
  struct Row { const char *a, *b, *sum; std::vector<int> carry; };
  // carry[p] is the carry into place p, counted from the lowest place: 967 + 45 gives 7+5=12, then
  // 6+4+1=11, then 9+1=10, so 1 reaches the tens, hundreds and thousands.
  const Row rows[] = {
      {"967", "45", "1012", {0, 1, 1, 1}},
      {"123", "456", "579", {0, 0, 0}},
      {"0.99", "0.99", "1.98", {0, 1, 1}},
      {"12.5", "0.75", "13.25", {0, 0, 1, 0}},
  };
  for (const Row& r : rows) {
    Columns c = Add(N(r.a), N(r.b));
    EXPECT_EQ(c.value().text(), r.sum) << r.a << " + " << r.b;
    EXPECT_EQ(c.carry, r.carry) << r.a << " + " << r.b;
  }
}

TEST(Written, SubtractionMarksEveryPlaceThatLends) {
  // lends[p]: place p of the top number lends to place p - 1.
  struct Row { const char *a, *b, *difference; std::vector<bool> lends; };
  // For 503 - 18 the tens hold 0, so the hundreds lend to the tens before the tens can lend to the
  // ones; the ones never lend.
  const Row rows[] = {
      {"503", "18", "485", {false, true, true}},
      {"105", "98", "7", {false, true, true}},
      {"1000", "1", "999", {false, true, true, true}},
      {"456", "123", "333", {false, false, false}},
      {"530", "81", "449", {false, true, true}},
      {"2.5", "0.75", "1.75", {false, true, true}},
  };
  for (const Row& r : rows) {
    Columns c = Subtract(N(r.a), N(r.b));
    EXPECT_EQ(c.value(), N(r.difference)) << r.a << " - " << r.b;
    EXPECT_EQ(c.lends, r.lends) << r.a << " - " << r.b;
  }
}

TEST(Written, MultiplicationByOneAndTwoDigits) {
  // A one-digit multiplier gives a single partial and no sum to add.
  Product one = Multiply(N("100"), N("1"));
  EXPECT_EQ(one.value(), N("100"));
  ASSERT_EQ(one.partials.size(), 1u);
  EXPECT_EQ(one.partials[0].carry, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(one.sum);

  Product two = Multiply(N("40"), N("25"));
  EXPECT_EQ(two.value(), N("1000"));
  ASSERT_EQ(two.partials.size(), 2u);
  EXPECT_EQ(two.partials[0].value, 200);  // 40 × 5
  // 0 × 5 carries nothing; 4 × 5 = 20 carries 2 into the hundreds.
  EXPECT_EQ(two.partials[0].carry, (std::vector<int>{0, 0, 2}));
  EXPECT_EQ(two.partials[1].value, 80);  // 40 × 2, one place to the left
  EXPECT_EQ(two.partials[1].shift, 1);
  ASSERT_TRUE(two.sum);
  EXPECT_EQ(two.sum->result, 1000);
  // Adding 200 and 800 (80 shifted one place): the hundreds 2 + 8 = 10 carry 1 into the thousands.
  EXPECT_EQ(two.sum->carry, (std::vector<int>{0, 0, 0, 1}));

  Product carries = Multiply(N("97"), N("8"));
  // 7 × 8 = 56 carries 5; 9 × 8 + 5 = 77 carries 7.
  EXPECT_EQ(carries.partials[0].carry, (std::vector<int>{0, 5, 7}));

  // The point of a product: as many places as both factors together.
  Product point = Multiply(N("12.5"), N("0.8"));
  EXPECT_EQ(point.scale, 2);
  EXPECT_EQ(point.value().text(), "10.00");
  // 125 × 8: 5 × 8 = 40 carries 4, 2 × 8 + 4 = 20 carries 2, 1 × 8 + 2 = 10 carries 1.
  EXPECT_EQ(point.partials[0].carry, (std::vector<int>{0, 4, 2, 1}));
}

TEST(Written, LongDivisionStepByStep) {
  struct Row {
    const char *a, *b;
    int decimals;
    const char* quotient;
    long long remainder;
    std::vector<Step> steps;  // place, partial, quotient digit, product, remainder, brought down
  };
  // For 956 ÷ 8: 9 gives digit 1, product 8, remainder 1, then 5 is brought down; 15 gives 1 with
  // remainder 7 and 6 brought down; 76 gives 9 with remainder 4, and -1 marks that nothing is left
  // to bring down.
  const Row rows[] = {
      {"956", "8", 0, "119", 4, {{2, 9, 1, 8, 1, 5}, {1, 15, 1, 8, 7, 6}, {0, 76, 9, 72, 4, -1}}},
      {"1001", "7", 0, "143", 0, {{2, 10, 1, 7, 3, 0}, {1, 30, 4, 28, 2, 1}, {0, 21, 3, 21, 0, -1}}},
      // The point of both moves two places: 720 ÷ 24.
      {"7.2", "0.24", 0, "30", 0, {{1, 72, 3, 72, 0, 0}, {0, 0, 0, 0, 0, -1}}},
      // Going on after the point: 3 ÷ 4 = 0.75.
      {"3", "4", 2, "0.75", 0, {{2, 3, 0, 0, 3, 0}, {1, 30, 7, 28, 2, 0}, {0, 20, 5, 20, 0, -1}}},
  };
  for (const Row& r : rows) {
    Division d = Divide(N(r.a), N(r.b), r.decimals);
    SCOPED_TRACE(std::string(r.a) + " ÷ " + r.b);
    EXPECT_EQ(d.quotient, N(r.quotient));
    EXPECT_EQ(d.remainder, r.remainder);
    ASSERT_EQ(d.steps.size(), r.steps.size());
    for (size_t k = 0; k < r.steps.size(); ++k) {
      const Step &got = d.steps[k], &want = r.steps[k];
      EXPECT_EQ(got.place, want.place) << "step " << k;
      EXPECT_EQ(got.partial, want.partial) << "step " << k;
      EXPECT_EQ(got.quotientDigit, want.quotientDigit) << "step " << k;
      EXPECT_EQ(got.product, want.product) << "step " << k;
      EXPECT_EQ(got.remainder, want.remainder) << "step " << k;
      EXPECT_EQ(got.broughtDown, want.broughtDown) << "step " << k;
    }
  }
  // The divisor's two places shift both numbers two places, so the long division runs on the whole
  // numbers 720 and 24.
  Division moved = Divide(N("7.2"), N("0.24"));
  EXPECT_EQ(moved.shift, 2);
  EXPECT_EQ(moved.dividend, N("720"));
  EXPECT_EQ(moved.divisor, 24);
  // A dividend with more places than the divisor keeps its point: 1.25 ÷ 0.5 = 12.5 ÷ 5.
  Division kept = Divide(N("1.25"), N("0.5"), 1);
  // The shift follows the divisor's one place only, so the dividend keeps one place of its own.
  EXPECT_EQ(kept.dividend, N("12.5"));
  EXPECT_EQ(kept.quotient, N("2.5"));
}

}  // namespace
}  // namespace lumadi::practice::written
