/*
 * Turns doubles into decimal text that does not depend on the locale. NumText gives at most 15
 * significant digits with trailing zeros dropped, and switches to an "E+" exponent only when the
 * magnitude is 1e15 or more. FixedText starts from NumText's text and rounds those decimal digits
 * by hand, not the binary value. Both take their digits from snprintf's exponent formats and only
 * place the point themselves.
 */
#include "NumText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lumadi {

std::string NumText(double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  // Also catches -0.0, so the sign of a negative zero never shows.
  if (x == 0) return "0";
  if (std::fabs(x) >= 1e15) {
    char buf[40];
    // Example: 1.5e20 prints as "1.50000000000000E+20", the mantissa trims to "1.5", atoi("+20")
    // gives 20, and the result is "1.5E+20".
    std::snprintf(buf, sizeof buf, "%.14E", x);
    std::string s = buf;
    auto e = s.find('E');
    std::string mant = s.substr(0, e), exp = s.substr(e + 1);
    while (mant.back() == '0') mant.pop_back();
    if (mant.back() == '.') mant.pop_back();
    int ev = std::atoi(exp.c_str());
    return mant + "E+" + std::to_string(ev);
  }
  // 15 significant digits as d.dddddddddddddd E exp, then placed by hand.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", x);
  std::string s = buf;
  bool neg = s[0] == '-';
  if (neg) s.erase(0, 1);
  auto e = s.find('e');
  int exp = std::atoi(s.c_str() + e + 1);
  // The point character at index 1 is skipped by position, whatever the locale prints there.
  // Example: 0.00125 gives "1.25000000000000e-03", digits "125" and exp -3, so the exp < 0 branch
  // yields "0." plus two zeros plus "125".
  std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  if (exp < 0) {
    out = "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
  } else if (static_cast<size_t>(exp) + 1 >= digits.size()) {
    // Example: 1200 gives digits "12" and exp 3; 4 >= 2, so two zeros are appended, giving "1200".
    out = digits + std::string(static_cast<size_t>(exp) + 1 - digits.size(), '0');
  } else {
    // Example: 12.5 gives digits "125" and exp 1, giving "12" + "." + "5".
    out = digits.substr(0, static_cast<size_t>(exp) + 1) + "." + digits.substr(static_cast<size_t>(exp) + 1);
  }
  return neg ? "-" + out : out;
}

std::string FixedText(double x, int decimals) {
  if (decimals < 0) decimals = 0;
  // Round the 15-digit decimal text, not the binary value, so 2.675 with two
  // decimals gives 2.68 as a pupil expects.
  std::string t = NumText(x);
  // Exponent text, as well as NAN, INF and -INF (all contain an N), is left to printf's own
  // rounding.
  if (t.find_first_of("EN") != std::string::npos) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    return buf;
  }
  bool neg = t[0] == '-';
  if (neg) t.erase(0, 1);
  auto dot = t.find('.');
  std::string ip = dot == std::string::npos ? t : t.substr(0, dot);
  std::string fp = dot == std::string::npos ? "" : t.substr(dot + 1);
  // Only the first dropped digit decides. Example: 2.675 with 2 decimals gives fp "675"; fp[2] is
  // '5', so up is true; all is "267", which becomes "268" and then "2.68".
  bool up = fp.size() > static_cast<size_t>(decimals) && fp[static_cast<size_t>(decimals)] >= '5';
  fp.resize(static_cast<size_t>(decimals), '0');
  std::string all = ip + fp;
  if (up) {
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[static_cast<size_t>(i)] == '9') all[static_cast<size_t>(i--)] = '0';
    if (i < 0) all.insert(all.begin(), '1'); else ++all[static_cast<size_t>(i)];
  }
  std::string out = all.substr(0, all.size() - static_cast<size_t>(decimals));
  if (decimals > 0) out += "." + all.substr(all.size() - static_cast<size_t>(decimals));
  // A negative value that rounds to all zeros loses its sign. Example: -0.001 with 2 decimals
  // gives "0.00".
  if (neg && out.find_first_not_of("0.") != std::string::npos) out = "-" + out;
  return out;
}

}  // namespace lumadi
