/*
 * Pins two text helpers. FormatTemplate fills %-placeholders in a language text from a list of
 * integers, and QuotientText prints n/d with at most fifteen significant digits. The cases fix
 * which placeholder forms are filled: kinds d, D, s and u, a width, left alignment, and an index
 * followed by a colon. They also fix how %% becomes %, and that anything that cannot be filled is
 * left as written.
 */
#include "ToolText.h"

#include <gtest/gtest.h>

#include <climits>

using lumadi::tools::FormatTemplate;
using lumadi::tools::QuotientText;

TEST(FormatTemplate, FillsPlaceholdersInOrder) {
  // After an indexed placeholder, a plain one takes the next index: %1:d takes 2, %0:d takes 1,
  // and the final %d takes index 1 again, giving 2.
  struct Case { const char* templ; std::initializer_list<long long> args; const char* want; } cases[] = {
      {"%d和%d的积：", {12, 18}, "12和18的积："},
      {"%d/%d = %d/%d，%d/%d = %d/%d", {3, 5, 9, 15, 2, 3, 10, 15}, "3/5 = 9/15，2/3 = 10/15"},
      {"no placeholders", {1, 2}, "no placeholders"},
      {"%s and %u", {-4, 7}, "-4 and 7"},
      {"100%% of %d", {5}, "100% of 5"},
      {"%1:d before %0:d then %d", {1, 2}, "2 before 1 then 2"},
      {"[%3d|%-3d]", {7, 8}, "[  7|8  ]"},
      {"%D upper", {9}, "9 upper"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTemplate(c.templ, c.args), c.want) << c.templ;
}

TEST(FormatTemplate, KeepsWhatItCannotFill) {
  // Unfilled placeholders are copied as they stand, so a faulty language text still shows where
  // its number belongs.
  struct Case { const char* templ; std::initializer_list<long long> args; const char* want; } cases[] = {
      {"%d and %d", {1}, "1 and %d"},          // too few arguments
      {"%f %x %d", {3}, "%f %x 3"},            // kinds that take no integer
      {"ends in %", {1}, "ends in %"},
      {"%5:d", {1}, "%5:d"},                   // index out of range
      {"%-", {1}, "%-"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTemplate(c.templ, c.args), c.want) << c.templ;
}

TEST(QuotientText, ExactToFifteenSignificantDigits) {
  struct Case { long long n, d; const char* want; } cases[] = {
      {1, 3, "0.333333333333333"},   // fifteen 3s
      {2, 3, "0.666666666666667"},
      {1, 8, "0.125"},
      {1, 2, "0.5"},
      {12, 5, "2.4"},
      {12, 3, "4"},
      {0, 7, "0"},
      {10, 3, "3.33333333333333"},
      {999, 7, "142.714285714286"},
      {1, 999, "0.001001001001001"},
      {1, 1000000, "0.000001"},
      {123, 1000000, "0.000123"},
      {9999999, 10000000, "0.9999999"},
      {999999999999999, 1000, "999999999999.999"},
      {9999999999999995, 10000, "1000000000000"},   // the carry runs through the whole part
      {-1, 3, "-0.333333333333333"},
      {5, 0, "0"},
  };
  // The fifteenth significant digit is rounded: 999/7 = 142.714285714285714... becomes
  // 142.714285714286. Trailing zeros and a bare point are dropped, as 12/3 gives 4. A zero divisor
  // gives 0.
  for (auto c : cases) EXPECT_EQ(QuotientText(c.n, c.d), c.want) << c.n << "/" << c.d;
}

// Language files come from outside: a huge width is narrowed to 64, digit runs
// beyond int neither overflow nor allocate.
TEST(FormatTemplate, HugeWidthsAndIndexesAreHarmless) {
  // The width 2000000000 is cut to 64, so the field is 63 blanks followed by the single digit.
  EXPECT_EQ(FormatTemplate("[%2000000000d]", {7}), "[" + std::string(63, ' ') + "7]");
  EXPECT_EQ(FormatTemplate("[%-99999999999999999999d]", {7}), "[7" + std::string(63, ' ') + "]");
  // An index too long for an int, or 4294967296 (2^32), which would wrap to 0 in 32 bits, counts
  // as out of range and stays unfilled.
  EXPECT_EQ(FormatTemplate("%99999999999999999999:d", {7}), "%99999999999999999999:d");
  EXPECT_EQ(FormatTemplate("%4294967296:d", {7}), "%4294967296:d");
}

TEST(QuotientText, WholePartsBeyondFifteenDigitsAndTheExtremes) {
  struct Case { long long n, d; const char* want; } cases[] = {
      {1234567890123456789, 1, "1234567890123460000"},
      {-1234567890123456789, 1, "-1234567890123460000"},
      {9223372036854775807, 1, "9223372036854780000"},
      {LLONG_MIN, 1, "-9223372036854780000"},
      {1, LLONG_MIN, "-0.00000000000000000010842021724855"},
      {LLONG_MIN, LLONG_MIN, "1"},
      {LLONG_MIN, -1, "9223372036854780000"},
  };
  for (auto c : cases) EXPECT_EQ(QuotientText(c.n, c.d), c.want) << c.n << "/" << c.d;
}
