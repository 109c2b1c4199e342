#pragma once
#include <string>
#include <string_view>

namespace lumadi {

class Rational;

// The keys and display of a pocket calculator that works on whole
// expressions: the pupil types "8÷(3-8÷3)" and "=" shows 24.
class PocketCalculator {
 public:
  // Keys: "0".."9", ".", "+", "-", "×", "÷", "(", ")", "%", "e", "=", "C",
  // "Back". "%" takes the number or bracket before it as hundredths; "e"
  // after a number starts its power of ten (1e9, 2.5e-3). Anything else is
  // ignored.
  void press(std::string_view key);

  // What the display shows: the expression being typed or the last result.
  std::string display() const { return line_.empty() ? "0" : line_; }
  // The expression the last result came from, ending in " =".
  const std::string& history() const { return history_; }
  // The exact value of a result whose shown form is rounded, why "=" failed,
  // or why a key was refused.
  const std::string& note() const { return note_; }
  // True while the display shows the result of "=".
  bool showingResult() const { return showingResult_; }

  static constexpr std::size_t kMaxCharacters = 120;
  // Results with more digits than this are shown as a power of ten.
  static constexpr int kMaxShownDigits = 15;

 private:
  void append(std::string_view key);
  void equals();

  std::string line_;
  std::string history_;
  std::string note_;
  // After "=": the text an operator continues from (the fraction in brackets
  // when the shown decimal is rounded, so that 1÷3×3 stays exactly 1).
  std::string carry_;
  bool showingResult_ = false;
};

// A value as a pupil reads it: the plain decimal up to 15 digits, else
// scientific form with at most 15 significant digits, "1.5×10¹⁸", "1×10⁻¹⁶".
std::string ReadableNumber(const Rational& value);

}  // namespace lumadi
