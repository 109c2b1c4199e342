#include "NumEditRules.h"

#include "NumText.h"
#include "TextCodec.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lumadi {
namespace {

void PopCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

std::string WithoutLeadingZeros(const std::string& text) {
  std::size_t first = text.find_first_not_of('0');
  if (first == std::string::npos) return "0";
  if (text[first] == '.') return text.substr(first - 1);
  return text.substr(first);
}

// A bound as the edit shows it: the longest text of at most maxLen
// characters that stays within the bounds, rounded toward their inside
// (2/3 as "0.6666", never the 17 characters of its full text, which reads
// back a hair above 2/3). When no such text exists, the bound's text cut to
// maxLen.
std::string BoundText(double bound, bool upper, const NumEditLimits& limits) {
  const std::size_t maxLen = static_cast<std::size_t>(limits.maxLen());
  auto fits = [&](const std::string& t) {
    auto v = NumberValue(t);
    return Utf8Length(t) <= maxLen && v && *v >= limits.min() && *v <= limits.max();
  };
  std::string exact = NumText(bound);
  if (fits(exact)) return exact;
  for (int decimals = 15; decimals >= 0; --decimals) {
    double scale = std::pow(10.0, decimals);
    double inside = (upper ? std::floor(bound * scale) : std::ceil(bound * scale)) / scale;
    std::string t = NumText(inside);
    if (fits(t)) return t;
  }
  while (Utf8Length(exact) > maxLen) PopCharacter(exact);
  return exact;
}

// The longest start of the text that is a number (what dropping its last
// character again and again leaves), or "" when none is.
std::string LongestNumberStart(std::string text) {
  while (!text.empty() && !IsNumberText(text)) PopCharacter(text);
  return text;
}

// One round: the first rule that changes the text decides it.
std::string CorrectOnce(std::string text, const NumEditLimits& limits) {
  std::size_t length = Utf8Length(text);
  if (!IsNumberText(text)) return LongestNumberStart(std::move(text));
  if (length > 1 && text.front() == '0') {
    std::string trimmed = WithoutLeadingZeros(text);
    if (trimmed != text) return trimmed;
  }
  if (length > 1) {
    double value = NumberValue(text).value_or(0);
    if (value > limits.max()) return BoundText(limits.max(), true, limits);
    if (value < limits.min()) return BoundText(limits.min(), false, limits);
  }
  while (Utf8Length(text) > static_cast<std::size_t>(limits.maxLen())) PopCharacter(text);
  return text;
}

}  // namespace

void NumEditLimits::setMin(double value) {
  if (!(value >= kLowest)) value = kLowest;
  if (value > kHighest) value = kHighest;
  min_ = value;
  if (min_ > max_) max_ = min_;
}

void NumEditLimits::setMax(double value) {
  if (!(value <= kHighest)) value = kHighest;
  if (value < kLowest) value = kLowest;
  max_ = value;
  if (max_ < min_) min_ = max_;
}

void NumEditLimits::setMaxLen(int value) { maxLen_ = value < 1 ? 1 : value; }

bool IsNumberText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  int digits = 0, points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') ++digits;
    else if (c == '.') ++points;
    else return false;
  }
  return digits > 0 && points <= 1;
}

std::optional<double> NumberValue(std::string_view text) {
  if (!IsNumberText(text)) return std::nullopt;
  double value = 0;
  // from_chars reads the sign itself but not a text that starts with "." after it.
  std::string padded(text);
  if (padded.front() == '.') padded.insert(padded.begin(), '0');
  if (padded.rfind("-.", 0) == 0) padded.insert(padded.begin() + 1, '0');
  auto [end, error] = std::from_chars(padded.data(), padded.data() + padded.size(), value);
  if (end != padded.data() + padded.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Too many digits for a double: huge (a non-zero digit before the point) or next to nothing.
    bool negative = padded.front() == '-';
    std::string_view whole = std::string_view(padded).substr(negative ? 1 : 0);
    whole = whole.substr(0, whole.find('.'));
    bool huge = whole.find_first_not_of('0') != std::string_view::npos;
    value = huge ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
  }
  if (error != std::errc{}) return std::nullopt;
  return value;
}

bool AcceptsNumKey(char32_t key, std::string_view text) {
  if (key == '.') return text.find('.') == std::string_view::npos;
  if (key == '-') return text.find('-') == std::string_view::npos;
  return key == '\b' || (key >= '0' && key <= '9');
}

std::string CorrectNumText(std::string text, const NumEditLimits& limits) {
  constexpr int kRounds = 64;
  for (int round = 0; round < kRounds; ++round) {
    std::string next = CorrectOnce(text, limits);
    if (next == text) return text;
    text = std::move(next);
  }
  while (Utf8Length(text) > static_cast<std::size_t>(limits.maxLen())) PopCharacter(text);
  return text;
}

}  // namespace lumadi
