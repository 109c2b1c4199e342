#include "PocketCalculator.h"

#include "Expression.h"
#include "TextCodec.h"

#include <array>

namespace lumadi {
namespace {

constexpr std::array<std::string_view, 16> kAppendKeys = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "+", "-", "×", "÷", "("};

bool ContinuesResult(std::string_view key) {
  return key == "+" || key == "-" || key == "×" || key == "÷" || key == ")";
}

// Removes the last UTF-8 character.
void PopCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void PocketCalculator::press(std::string_view key) {
  bool appends = key == ")";
  for (std::string_view k : kAppendKeys) appends = appends || key == k;
  if (key == "C") {
    *this = PocketCalculator{};
  } else if (key == "Back") {
    note_.clear();
    if (showingResult_) line_ = carry_;
    showingResult_ = false;
    PopCharacter(line_);
  } else if (key == "=") {
    equals();
  } else if (appends) {
    append(key);
  }
}

void PocketCalculator::append(std::string_view key) {
  note_.clear();
  if (showingResult_) line_ = ContinuesResult(key) ? carry_ : "";
  showingResult_ = false;
  if (Utf8Length(line_) >= kMaxCharacters) return;
  line_ += key;
}

void PocketCalculator::equals() {
  if (showingResult_ || line_.empty()) return;
  ExpressionResult r = Evaluate(line_);
  if (!r.ok()) {
    note_ = ExpressionErrorText(r.error);
    return;
  }
  history_ = line_ + " =";
  line_ = r.value.decimalText();
  bool exact = Rational::fromDecimal(line_) == r.value;
  note_ = exact ? "" : "= " + r.value.fractionText();
  carry_ = exact ? line_ : "(" + r.value.fractionText() + ")";
  showingResult_ = true;
}

}  // namespace lumadi
