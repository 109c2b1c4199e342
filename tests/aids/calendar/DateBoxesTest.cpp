/*
 * Checks the text helpers behind the year and month boxes. They turn typed pairs into a valid year
 * and month, filter typed characters, and map years to an up-down counter with no gap at year
 * zero.
 */
#include "DateBoxes.h"

#include <gtest/gtest.h>

#include "CalendarMath.h"

namespace {

using namespace lumadi::calendar;

TEST(DateBoxes, NormalizesTheTypedYearAndMonth) {
  const struct {
    const char* year;
    const char* month;
    YearMonth expected;
  } cases[] = {
      {"2024", "2", {2024, 2}},
      {"2024", "13", {2025, 1}},     // past December: January of the next year
      {"2024", "0", {2023, 12}},     // before January: December of the year before
      {"0", "5", {-1, 5}},           // there is no year 0
      {"1", "0", {-1, 12}},
      {"-1", "13", {1, 1}},
      {"", "", {1, 1}},              // empty boxes read 1
      {"-", "7", {1, 7}},
      {"20a24", "1x2", {2024, 12}},  // stray characters are dropped
      {"99999", "5", {9999, 5}},
      {"9999", "13", {9999, 1}},
      {"-4710", "0", {-4710, 12}},
      {"-4800", "3", {-4710, 3}},
      {"-99999999999999999999", "99999999999999", {-4710, 1}},
  };
  // Carrying comes before clamping. For example, 9999 with month 13 carries to year 10000, which
  // is clamped back to 9999 with month 1.
  for (const auto& c : cases) {
    EXPECT_EQ(NormalizeBoxes(c.year, c.month), c.expected) << '"' << c.year << "\" \"" << c.month << '"';
  }
}

TEST(DateBoxes, FiltersTypedText) {
  EXPECT_EQ(FilterYearText("-12a3"), "-123");
  EXPECT_EQ(FilterYearText("1-2"), "12");
  EXPECT_EQ(FilterYearText("--5"), "-5");
  EXPECT_EQ(FilterYearText("年"), "");
  EXPECT_EQ(FilterMonthText("-1２2"), "12");
}

TEST(DateBoxes, UpDownCountsThroughTheMissingYearZero) {
  EXPECT_EQ(UpDownOfYear(-1), 0);
  EXPECT_EQ(UpDownOfYear(1), 1);
  // Negative years shift up by one and positive years stay as they are: -1 becomes 0 and -4710
  // becomes -4709, so consecutive counter values never skip a year.
  EXPECT_EQ(UpDownOfYear(kFirstYear), -4709);
  EXPECT_EQ(YearOfUpDown(0), -1);
  EXPECT_EQ(YearOfUpDown(-4709), kFirstYear);
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    if (year == 0) continue;
    ASSERT_EQ(YearOfUpDown(UpDownOfYear(year)), year);
    ASSERT_EQ(YearOfUpDown(UpDownOfYear(year) + 1), NextYear(year));
  }
}

}  // namespace
