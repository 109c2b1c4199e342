#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace lumadi {

// The bounds of a numeric edit, with the rules its property setters follow.
class NumEditLimits {
 public:
  static constexpr double kLowest = -1000000;
  static constexpr double kHighest = 1000000;

  double min() const { return min_; }
  double max() const { return max_; }
  int maxLen() const { return maxLen_; }

  // Below kLowest (or not a number) becomes kLowest, above kHighest kHighest;
  // a Min above Max lifts Max.
  void setMin(double value);
  // Above kHighest (or not a number) becomes kHighest, below kLowest kLowest;
  // a Max below Min lowers Min.
  void setMax(double value);
  // At least one character.
  void setMaxLen(int value);

 private:
  double min_ = 0;
  double max_ = 255;
  int maxLen_ = 6;
};

// A plain decimal: an optional "-", digits and at most one ".", at least one digit.
bool IsNumberText(std::string_view text);
// The value of a plain decimal; a number too large for a double gives
// ±infinity, one too small to tell from zero gives 0.
std::optional<double> NumberValue(std::string_view text);

// Whether a typed character may go into the text: digits and backspace always,
// "." and "-" only once.
bool AcceptsNumKey(char32_t key, std::string_view text);

// The text after the edit's corrections, each applied again to the corrected
// text until nothing changes: an invalid text becomes its longest start that
// is a number (as if it lost its last character until valid); leading zeros
// go (007 → 7, 00.5 → 0.5, 000 → 0); a text of two or more characters
// outside the bounds becomes the bound, as far as maxLen allows rounded
// toward the inside; the text is cut to maxLen. Limits whose corrections
// undo each other stop after a bounded number of rounds, cut to maxLen.
std::string CorrectNumText(std::string text, const NumEditLimits& limits);

}  // namespace lumadi
