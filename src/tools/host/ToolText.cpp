#include "ToolText.h"

#include <cctype>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "UntIniLanguage.h"

namespace lumadi::tools {

namespace {
// A wider field in a language file is a mistake (or an attack): it is narrowed.
constexpr int kMaxWidth = 64;
}  // namespace

std::string FormatTemplate(std::string_view templ, std::initializer_list<long long> args) {
  const std::vector<long long> values(args);
  std::string out;
  size_t next = 0;
  size_t i = 0;
  while (i < templ.size()) {
    if (templ[i] != '%') {
      out += templ[i++];
      continue;
    }
    if (i + 1 < templ.size() && templ[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    // %[index:][-][width]kind
    size_t j = i + 1;
    // A digit run, saturating instead of overflowing; -1 when there is none.
    auto number = [&](size_t& at) {
      size_t start = at;
      long long value = 0;
      for (; at < templ.size() && std::isdigit(static_cast<unsigned char>(templ[at])); ++at)
        value = std::min<long long>(value * 10 + (templ[at] - '0'), std::numeric_limits<int>::max());
      return at > start ? static_cast<int>(value) : -1;
    };
    size_t index = next;
    size_t save = j;
    int explicitIndex = number(j);
    if (explicitIndex >= 0 && j < templ.size() && templ[j] == ':') {
      index = static_cast<size_t>(explicitIndex);
      ++j;
    } else {
      j = save;
    }
    bool left = j < templ.size() && templ[j] == '-';
    if (left) ++j;
    int width = std::min(number(j), kMaxWidth);
    char kind = j < templ.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(templ[j]))) : '\0';
    if ((kind != 'd' && kind != 's' && kind != 'u') || index >= values.size()) {
      size_t end = kind ? j + 1 : j;
      out.append(templ.substr(i, end - i));
      i = end;
      continue;
    }
    std::string text = std::to_string(values[index]);
    if (width > 0 && text.size() < static_cast<size_t>(width)) {
      std::string pad(static_cast<size_t>(width) - text.size(), ' ');
      text = left ? text + pad : pad + text;
    }
    out += text;
    next = index + 1;
    i = j + 1;
  }
  return out;
}

std::string LangFormat(std::string_view section, std::string_view key, std::initializer_list<long long> args) {
  return FormatTemplate(LangText(section, key), args);
}

std::string QuotientText(long long num, long long den) {
  if (den == 0) return "0";
  bool negative = (num < 0) != (den < 0);
  // Magnitudes in unsigned arithmetic: -LLONG_MIN does not fit a long long.
  auto magnitude = [](long long v) {
    return v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  };
  unsigned long long n = magnitude(num), d = magnitude(den);
  std::string whole = std::to_string(n / d);
  // The remainder times ten may pass 2^64 when d is large.
  unsigned __int128 rem = n % d;
  constexpr size_t kSignificant = 15;
  size_t significant = whole == "0" ? 0 : whole.size();
  std::string frac;
  // One digit beyond the fifteenth decides the rounding. The leading zeros of
  // a small quotient are bounded by the digits of d.
  while (rem != 0 && significant <= kSignificant && frac.size() < 64) {
    rem *= 10;
    char digit = static_cast<char>('0' + rem / d);
    rem %= d;
    frac += digit;
    if (significant > 0 || digit != '0') ++significant;
  }
  if (significant > kSignificant) {
    // Round at the fifteenth significant digit, which may lie in the whole
    // part: the digits after it become zeros there and go from the fraction.
    std::string all = whole + frac;
    size_t cut = all.find_first_not_of('0') + kSignificant;
    bool up = all[cut] >= '5';
    for (size_t k = cut; k < all.size(); ++k) all[k] = '0';
    if (up) {
      size_t k = cut;
      while (k > 0 && all[k - 1] == '9') all[--k] = '0';
      if (k == 0) all.insert(all.begin(), '1');
      else ++all[k - 1];
    }
    size_t wholeLength = all.size() - frac.size();
    whole = all.substr(0, wholeLength);
    frac = all.substr(wholeLength);
  }
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  std::string out = frac.empty() ? whole : whole + "." + frac;
  if (negative && out != "0") out = "-" + out;
  return out;
}

}  // namespace lumadi::tools
