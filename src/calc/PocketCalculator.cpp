/*
 * Keeps the pocket calculator's state: the typed line, a history line, a note, a carried value and
 * whether a result is shown. It changes that state one key at a time. press dispatches: "C"
 * resets, "Back" removes a character, "=" evaluates, and other known keys go through append, which
 * checks where "e" may go and limits length. Before evaluation, equals rewrites the line so powers
 * of ten become plain decimals and each percent becomes a division by 100. The result appears in
 * readable form, with the exact fraction noted when the decimal is not exact.
 */
#include "PocketCalculator.h"

#include "Expression.h"
#include "TextCodec.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace lumadi {
namespace {

// Keys appended as typed; ")" is accepted separately in press.
constexpr std::array<std::string_view, 18> kAppendKeys = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "+", "-", "×", "÷", "(", "%", "e"};

// A power of ten beyond this cannot be held exactly anyway.
constexpr int kMaxExponent = 40;

// These keys need a left operand, so after a result they continue from it, while any other key
// starts a new line.
bool ContinuesResult(std::string_view key) {
  return key == "+" || key == "-" || key == "×" || key == "÷" || key == ")" || key == "%";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberChar(char c) { return IsDigit(c) || c == '.'; }

// Removes the last UTF-8 character.
void PopCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // UTF-8 continuation bytes (10xxxxxx) are removed first, then the lead byte, so a multi-byte key
  // such as "÷" goes in one press.
  if (!text.empty()) text.pop_back();
}

// True when the text ends in a number that has no power of ten yet, so an
// "e" may follow it.
bool EndsInPlainNumber(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0 && IsNumberChar(text[start - 1])) --start;
  // No number at the end, so an "e" cannot follow.
  if (start == text.size()) return false;
  // For example, "2e5" ends in "5" after an "e", so a second "e" is refused.
  if (start > 0 && text[start - 1] == 'e') return false;
  // "2e-5" is refused as well, but in "3-5" the sign follows a digit, so the "e" is allowed.
  return !(start > 1 && (text[start - 1] == '+' || text[start - 1] == '-') && text[start - 2] == 'e');
}

// The plain decimal of mantissa × 10^exponent ("1.5", 3 → "1500").
std::string ShiftPoint(std::string_view mantissa, int exponent) {
  const std::size_t dot = mantissa.find('.');
  std::string digits(mantissa.substr(0, dot));
  const long point = static_cast<long>(digits.size()) + exponent;
  if (dot != std::string_view::npos) digits += mantissa.substr(dot + 1);
  // For example, "2.5" with -3 gives point -2 and digits "25", so the result is "0.0025".
  if (point <= 0) return "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  if (static_cast<std::size_t>(point) >= digits.size())
    return digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  return digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
}

struct Prepared {
  std::string text;
  ExpressionError error = ExpressionError::None;
};

// Writes numbers with a power of ten ("2.5e-3") as plain decimals.
Prepared ExpandPowers(std::string_view typed) {
  Prepared out;
  std::size_t i = 0;
  while (i < typed.size()) {
    if (!IsNumberChar(typed[i])) {
      out.text += typed[i++];
      continue;
    }
    const std::size_t start = i;
    while (i < typed.size() && IsNumberChar(typed[i])) ++i;
    const std::string_view mantissa = typed.substr(start, i - start);
    // j skips the character after the mantissa, assumed to be "e"; wellFormed confirms this before
    // the value is used.
    std::size_t j = i + 1;
    const bool negative = j < typed.size() && typed[j] == '-';
    if (j < typed.size() && (typed[j] == '-' || typed[j] == '+')) ++j;
    const std::size_t digitsStart = j;
    int exponent = 0;
    for (; j < typed.size() && IsDigit(typed[j]); ++j)
      exponent = std::min(exponent * 10 + (typed[j] - '0'), kMaxExponent + 1);
    // Equal results of find and rfind mean at most one point in the mantissa.
    const bool wellFormed = i < typed.size() && typed[i] == 'e' && j > digitsStart &&
                            mantissa.find('.') == mantissa.rfind('.');
    if (!wellFormed) {
      // i stays just past the mantissa, so the next character is copied on the next pass.
      out.text += mantissa;  // a stray "e" is left for the evaluator to refuse
      continue;
    }
    // A zero mantissa is 0 whatever the exponent, so "0e999" is not an overflow.
    if (mantissa.find_first_of("123456789") == std::string_view::npos) {
      out.text += "0";
    } else if (exponent > kMaxExponent) {
      out.error = ExpressionError::Overflow;
      return out;
    } else {
      out.text += ShiftPoint(mantissa, negative ? -exponent : exponent);
    }
    i = j;
  }
  return out;
}

// Writes each "x%" as "(x÷100)", x being the number or bracket before it.
Prepared ExpandPercents(std::string text) {
  Prepared out;
  for (char c : text) {
    if (c != '%') {
      out.text += c;
      continue;
    }
    std::size_t start = out.text.size();
    // A bracket before "%" is matched back to its "(", so "(1+2)%" becomes "((1+2)÷100)".
    if (start > 0 && out.text.back() == ')') {
      int depth = 0;
      do {
        --start;
        depth += out.text[start] == ')' ? 1 : out.text[start] == '(' ? -1 : 0;
      } while (start > 0 && depth > 0);
      // An unmatched bracket counts as no operand.
      if (depth != 0) start = out.text.size();
    } else {
      while (start > 0 && IsNumberChar(out.text[start - 1])) --start;
    }
    // A "%" with no operand before it, as in "+%", is a syntax error.
    if (start == out.text.size()) {
      out.error = ExpressionError::Syntax;
      return out;
    }
    out.text.insert(start, "(");
    out.text += "÷100)";
  }
  return out;
}

ExpressionResult EvaluateTyped(std::string_view typed) {
  Prepared p = ExpandPowers(typed);
  // Powers go first, so "5e1%" becomes "50%" and then "(50÷100)".
  if (p.error == ExpressionError::None) p = ExpandPercents(std::move(p.text));
  if (p.error != ExpressionError::None) return ExpressionResult{p.error, Rational{}, 0};
  return Evaluate(p.text);
}

std::string Superscript(int n) {
  static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string plain = std::to_string(n), out;
  // For example, -12 gives "⁻¹²".
  for (char c : plain) out += c == '-' ? "⁻" : kDigits[c - '0'];
  return out;
}

}  // namespace

std::string ReadableNumber(const Rational& value) {
  const std::string plain = value.decimalText();
  // Digits as read: "0.333333333333333" has fifteen, the zero before the point is no digit of the value.
  const std::size_t start = plain.find_first_not_of('-');
  // The minus sign is skipped first, so "-0.25" counts two digits.
  int digits = plain.compare(start, 2, "0.") == 0 ? -1 : 0;
  for (char c : plain) digits += IsDigit(c);
  if (digits <= PocketCalculator::kMaxShownDigits && plain.find('e') == std::string::npos) return plain;
  char text[48];
  // Prints kMaxShownDigits significant digits in exponent form; trailing zeros are then removed,
  // so a text such as "1.5000e+20" becomes "1.5×10²⁰".
  std::snprintf(text, sizeof text, "%.*e", PocketCalculator::kMaxShownDigits - 1, value.toDouble());
  std::string mantissa = text;
  const std::size_t e = mantissa.find('e');
  const int exponent = std::atoi(mantissa.c_str() + e + 1);
  mantissa.erase(e);
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + "×10" + Superscript(exponent);
}

void PocketCalculator::press(std::string_view key) {
  bool appends = key == ")";
  // Any key that is neither listed nor handled below is ignored.
  for (std::string_view k : kAppendKeys) appends = appends || key == k;
  // Assigning a fresh object resets every member.
  if (key == "C") {
    *this = PocketCalculator{};
  } else if (key == "Back") {
    note_.clear();
    // After a result, Back edits carry_, which for an inexact result is the bracketed fraction
    // rather than the decimal shown.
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
  // After a result of 5, "+" gives "5+" while "7" starts a new line "7".
  if (showingResult_) line_ = ContinuesResult(key) ? carry_ : "";
  showingResult_ = false;
  if (key == "e" && !EndsInPlainNumber(line_)) {
    note_ = "e 跟在数后面，表示乘以 10 的几次方，如 1e9";
    return;
  }
  // Length is counted in UTF-8 characters, so "×" counts as one; a refused key leaves the line
  // unchanged.
  if (Utf8Length(line_) + Utf8Length(key) > kMaxCharacters) {
    note_ = "算式太长了，最多 " + std::to_string(kMaxCharacters) + " 个字符";
    return;
  }
  line_ += key;
}

void PocketCalculator::equals() {
  // "=" on an empty line, or while a result is shown, does nothing.
  if (showingResult_ || line_.empty()) return;
  ExpressionResult r = EvaluateTyped(line_);
  if (!r.ok()) {
    // On an error the line stays as typed for correction, and only the note changes.
    note_ = ExpressionErrorText(r.error);
    return;
  }
  history_ = line_ + " =";
  line_ = ReadableNumber(r.value);
  // The result is exact when parsing the shown decimal gives back the same rational; a rounded 1/3
  // does not, so the note shows the fraction.
  const bool exact = Rational::fromDecimal(line_) == r.value;
  note_ = exact ? "" : "= " + r.value.fractionText();
  // For inexact results, continuing uses the bracketed fraction, so later steps keep the exact
  // value.
  carry_ = exact ? line_ : "(" + r.value.fractionText() + ")";
  showingResult_ = true;
}

}  // namespace lumadi
