#include "PocketCalculator.h"

#include <gtest/gtest.h>
#include <sstream>

using lumadi::PocketCalculator;

namespace {
// Presses the keys of a blank-separated script.
PocketCalculator Press(const std::string& script) {
  PocketCalculator calc;
  std::istringstream keys(script);
  for (std::string key; keys >> key;) calc.press(key);
  return calc;
}
}  // namespace

TEST(PocketCalculator, KeySequences) {
  struct Case { const char* keys; const char* display; const char* history; const char* note; } cases[] = {
      {"", "0", "", ""},
      {"1 2 + 3", "12+3", "", ""},
      {"1 2 + 3 =", "15", "12+3 =", ""},
      {"8 ÷ ( 3 - 8 ÷ 3 ) =", "24", "8÷(3-8÷3) =", ""},
      {"1 ÷ 3 =", "0.333333333333333", "1÷3 =", "= 1/3"},
      {"1 ÷ 3 = × 3 =", "1", "(1/3)×3 =", ""},        // continues from the exact fraction
      {"1 ÷ 4 = + 1 =", "1.25", "0.25+1 =", ""},
      {"2 + 3 = 7", "7", "2+3 =", ""},                 // a digit after a result starts afresh
      {"2 + 3 = Back", "", "2+3 =", ""},                // Back edits the result: "5" loses its digit
      {"1 2 × Back Back", "1", "", ""},
      {"1 + =", "1+", "", "算式有误"},
      {"5 ÷ 0 =", "5÷0", "", "除数不能为0"},
      {"5 ÷ 0 = Back 2 =", "2.5", "5÷2 =", ""},
      {"1 + 2 = C", "0", "", ""},
      {"= =", "0", "", ""},
      {"? x 1", "1", "", ""}};
  for (auto c : cases) {
    PocketCalculator calc = Press(c.keys);
    std::string display = c.display[0] ? c.display : "0";
    EXPECT_EQ(calc.display(), display) << c.keys;
    EXPECT_EQ(calc.history(), c.history) << c.keys;
    EXPECT_EQ(calc.note(), c.note) << c.keys;
  }
}

TEST(PocketCalculator, LineLengthIsBounded) {
  PocketCalculator calc;
  for (std::size_t i = 0; i < PocketCalculator::kMaxCharacters + 10; ++i) calc.press("×");
  EXPECT_EQ(calc.display().size(), PocketCalculator::kMaxCharacters * std::string("×").size());
  // A full line says why it takes no more.
  EXPECT_EQ(calc.note(), "算式太长了，最多 120 个字符");
  calc.press("Back");
  EXPECT_EQ(calc.note(), "");
}

// Large and small results read by their size; the exact value follows in the note.
TEST(PocketCalculator, PowersOfTenAndPercent) {
  struct Case { const char* keys; const char* display; const char* note; } cases[] = {
      {"1 0 0 0 0 0 0 0 0 0 × 1 0 0 0 0 0 0 0 0 0 =", "1×10¹⁸", "= 1000000000000000000"},
      {"1 e 9 × 1 e 9 =", "1×10¹⁸", "= 1000000000000000000"},
      {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 =", "123456789012345", ""},
      {"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 =", "1.23456789012346×10¹⁵", "= 1234567890123456"},
      {"1 ÷ 1 e 1 6 =", "1×10⁻¹⁶", "= 1/10000000000000000"},
      {"1 ÷ 3 e 7 =", "3.33333333333333×10⁻⁸", "= 1/30000000"},
      {"- 2 e 1 7 =", "-2×10¹⁷", "= -200000000000000000"},
      {"2 . 5 e - 3 =", "0.0025", ""},
      {"1 . 5 e + 2 =", "150", ""},
      {"0 e 9 9 =", "0", ""},
      {"1 e 9 9 =", "1e99", "数太大了"},
      {"1 e =", "1e", "算式有误"},
      {"e", "0", "e 跟在数后面，表示乘以 10 的几次方，如 1e9"},
      {"1 e 5 e", "1e5", "e 跟在数后面，表示乘以 10 的几次方，如 1e9"},
      {"1 e - e", "1e-", "e 跟在数后面，表示乘以 10 的几次方，如 1e9"},
      {"5 0 % =", "0.5", ""},
      {"2 ÷ 5 0 % =", "4", ""},
      {"( 1 + 1 ) % =", "0.02", ""},
      {"1 0 0 + 1 0 % =", "100.1", ""},
      {"5 0 % % =", "0.005", ""},
      {"5 0 = % =", "0.5", ""},        // % continues from a result
      {"% =", "%", "算式有误"},
      {"1 + % =", "1+%", "算式有误"}};
  for (auto c : cases) {
    PocketCalculator calc = Press(c.keys);
    EXPECT_EQ(calc.display(), c.display) << c.keys;
    EXPECT_EQ(calc.note(), c.note) << c.keys;
  }
  // Going on from a result shown as a power of ten uses its exact value.
  PocketCalculator calc = Press("1 e 1 8 = - 1 =");
  EXPECT_EQ(calc.note(), "= 999999999999999999");
}
