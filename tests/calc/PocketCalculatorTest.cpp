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
}
