#pragma once
#include <string>
#include <string_view>

namespace lumadi {

// The keys and display of a pocket calculator that works on whole
// expressions: the pupil types "8÷(3-8÷3)" and "=" shows 24.
class PocketCalculator {
 public:
  // Keys: "0".."9", ".", "+", "-", "×", "÷", "(", ")", "=", "C", "Back".
  // Anything else is ignored.
  void press(std::string_view key);

  // What the display shows: the expression being typed or the last result.
  std::string display() const { return line_.empty() ? "0" : line_; }
  // The expression the last result came from, ending in " =".
  const std::string& history() const { return history_; }
  // The exact fraction of a result whose decimal is rounded, or why "=" failed.
  const std::string& note() const { return note_; }
  // True while the display shows the result of "=".
  bool showingResult() const { return showingResult_; }

  static constexpr std::size_t kMaxCharacters = 120;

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

}  // namespace lumadi
