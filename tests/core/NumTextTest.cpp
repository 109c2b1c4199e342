/*
 * Checks number-to-text formatting. NumText gives up to 15 significant digits without trailing
 * zeros and writes 1e15 as "1E+15", while small values stay plain decimals. FixedText gives a
 * fixed number of decimals, rounding halves away from zero. Neither uses the locale's decimal
 * separator.
 */
#include "NumText.h"

#include <gtest/gtest.h>
#include <clocale>

using lumadi::FixedText;
using lumadi::NumText;

TEST(NumText, ShortestGeneralDecimal) {
  struct Case { double x; const char* want; } cases[] = {
      {0, "0"}, {-0.0, "0"}, {1, "1"}, {-3, "-3"}, {0.5, "0.5"}, {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"}, {2.0 / 3, "0.666666666666667"}, {123456789012345, "123456789012345"},
      {100, "100"}, {12.5, "12.5"}, {0.00005, "0.00005"}, {0.000001234, "0.000001234"},
      {3.14 * 4, "12.56"}, {1e15, "1E+15"}, {-2.5e-7, "-0.00000025"}};
  for (auto c : cases) EXPECT_EQ(NumText(c.x), c.want) << c.x;
}

TEST(NumText, IgnoresTheLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  // If the German locale exists, its comma must not appear; without it the check is skipped and
  // only the restore runs.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    EXPECT_EQ(NumText(2.5), "2.5");
    EXPECT_EQ(FixedText(2.5, 2), "2.50");
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(FixedText, RoundsHalvesAwayFromZero) {
  // 2.675 is stored as a double slightly below 2.675, yet must give "2.68". -0.004 rounds to
  // "0.00" with no minus sign.
  struct Case { double x; int d; const char* want; } cases[] = {
      {2.675, 2, "2.68"}, {2.665, 2, "2.67"}, {-2.675, 2, "-2.68"}, {0.5, 0, "1"}, {1.5, 0, "2"},
      {2.5, 0, "3"}, {9.995, 2, "10.00"}, {-0.004, 2, "0.00"}, {3.14159, 3, "3.142"}, {7, 1, "7.0"}};
  for (auto c : cases) EXPECT_EQ(FixedText(c.x, c.d), c.want) << c.x << " " << c.d;
}
