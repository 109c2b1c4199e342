/*
 * Works out written arithmetic cell by cell on numbers held as whole digits plus a decimal scale.
 * Add and Subtract align both operands to the larger scale and derive carries or borrow marks
 * place by place. Multiply builds one partial row per digit of the factor and, for a two-digit
 * factor, the column sum of the rows. Divide first makes the divisor whole, then walks the
 * dividend from its top digit and appends zeros to continue past the point.
 */
#include "Written.h"

#include <algorithm>
#include <charconv>

namespace lumadi::practice::written {

long long Pow10(int n) {
  long long p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Example: DigitAt(4725, 2) = 4725 / 100 % 10 = 7.
int DigitAt(long long n, int place) { return static_cast<int>(n / Pow10(place) % 10); }

int DigitCount(long long n) {
  int count = 1;
  while (n >= 10) {
    n /= 10;
    ++count;
  }
  return count;
}

// The point is dropped and the digits after it give the scale: "12.50" becomes {1250, 2}. A
// leading or trailing point, a second point, a sign, an empty text or more than 17 digits gives
// nullopt.
std::optional<Number> Number::Parse(std::string_view text) {
  auto dot = text.find('.');
  std::string digits(text.substr(0, dot));
  int scale = 0;
  if (dot != std::string_view::npos) {
    std::string_view after = text.substr(dot + 1);
    digits += after;
    scale = static_cast<int>(after.size());
    if (after.empty() || dot == 0) return std::nullopt;
  }
  if (digits.empty() || digits.size() > 17) return std::nullopt;
  Number n{0, scale};
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n.digits);
  if (ec != std::errc() || end != digits.data() + digits.size() || n.digits < 0) return std::nullopt;
  return n;
}

// Example: {125, 1}.digitsAt(3) = 125 × 100 = 12500; asking for fewer places than the scale
// multiplies by 1.
long long Number::digitsAt(int places) const { return digits * Pow10(std::max(0, places - scale)); }

std::string Number::text() const {
  std::string s = std::to_string(digits);
  if (scale == 0) return s;
  // Zeros are padded in front so a digit precedes the point: {5, 2} becomes "005", then "0.05".
  if (static_cast<int>(s.size()) <= scale) s.insert(0, static_cast<size_t>(scale + 1) - s.size(), '0');
  s.insert(s.size() - static_cast<size_t>(scale), ".");
  return s;
}

int Columns::places() const { return std::max({DigitCount(top), DigitCount(second), DigitCount(result)}); }

Columns Add(Number a, Number b) {
  Columns c;
  c.scale = std::max(a.scale, b.scale);
  c.top = a.digitsAt(c.scale);
  c.second = b.digitsAt(c.scale);
  c.result = c.top + c.second;
  // One carry per digit of the result, each from the digits and the carry one place lower.
  // Example: 58 + 67 = 125 gives carry {0, 1, 1}.
  int places = DigitCount(c.result);
  c.carry.assign(static_cast<size_t>(places), 0);
  for (int p = 1; p < places; ++p)
    c.carry[static_cast<size_t>(p)] =
        (DigitAt(c.top, p - 1) + DigitAt(c.second, p - 1) + c.carry[static_cast<size_t>(p - 1)]) / 10;
  return c;
}

Columns Subtract(Number a, Number b) {
  Columns c;
  c.scale = std::max(a.scale, b.scale);
  c.top = a.digitsAt(c.scale);
  c.second = b.digitsAt(c.scale);
  c.result = c.top - c.second;
  int places = DigitCount(c.top);
  c.lends.assign(static_cast<size_t>(places), false);
  int borrow = 0;
  for (int p = 0; p + 1 < places; ++p) {
    // A borrow is needed at p when the top digit, less the borrow it already gave, is below the
    // lower digit; the mark is stored at p + 1, the place that lends. Example: 52 − 17 gives lends
    // {false, true}.
    borrow = DigitAt(c.top, p) - borrow < DigitAt(c.second, p) ? 1 : 0;
    c.lends[static_cast<size_t>(p + 1)] = borrow == 1;
  }
  return c;
}

namespace {

Partial Row(long long top, int digit, int shift) {
  Partial r;
  r.digit = digit;
  r.value = top * digit;
  r.shift = shift;
  int places = DigitCount(r.value);
  r.carry.assign(static_cast<size_t>(std::max(places, DigitCount(top))), 0);
  // Example: 47 × 6 = 282 gives carry {0, 4, 2}, since 7 × 6 = 42 and 4 × 6 + 4 = 28.
  for (size_t p = 1; p < r.carry.size(); ++p)
    r.carry[p] = (DigitAt(top, static_cast<int>(p) - 1) * digit + r.carry[p - 1]) / 10;
  return r;
}

}  // namespace

Product Multiply(Number a, Number b) {
  Product m;
  // The digits multiply as whole numbers and the scales add: 1.2 × 0.3 is 12 × 3 = 36 at scale 2,
  // which is 0.36.
  m.scale = a.scale + b.scale;
  m.top = a.digits;
  m.factor = b.digits;
  m.result = a.digits * b.digits;
  int digits = DigitCount(b.digits);
  for (int k = 0; k < digits; ++k) m.partials.push_back(Row(m.top, DigitAt(m.factor, k), k));
  // The second row is multiplied by 10 so it stands one place left in the column addition.
  if (digits == 2) m.sum = Add(Number::Whole(m.partials[0].value), Number::Whole(m.partials[1].value * 10));
  return m;
}

Division Divide(Number a, Number b, int decimals) {
  Division d;
  d.shift = b.scale;
  d.divisor = b.digits;
  // Moving the point of both numbers by the divisor's places.
  d.dividend = a.scale >= b.scale ? Number{a.digits, a.scale - b.scale} : Number{a.digitsAt(b.scale), 0};
  long long current = 0;
  bool started = false;
  // current carries the running remainder with each next digit brought down beside it.
  int top = DigitCount(d.dividend.digits) - 1;
  long long quotient = 0;
  for (int place = top; place >= 0; --place) {
    current = current * 10 + DigitAt(d.dividend.digits, place);
    // Leading quotient digits of 0 are not written, down to the units.
    if (!started && current < d.divisor && place > d.dividend.scale) continue;
    started = true;
    Step s;
    s.place = place;
    s.partial = current;
    s.quotientDigit = static_cast<int>(current / d.divisor);
    s.product = s.quotientDigit * d.divisor;
    s.remainder = current - s.product;
    quotient = quotient * 10 + s.quotientDigit;
    current = s.remainder;
    d.steps.push_back(s);
    // Going on after the dividend's last digit: a 0 is appended and brought down.
    if (place == 0 && current != 0 && d.dividend.scale < decimals) {
      d.dividend.digits *= 10;
      ++d.dividend.scale;
      // Earlier steps move up one place so they still index the grown dividend, and place is
      // raised so the loop visits the new lowest digit. Example: 1 ÷ 4 with 2 decimals gives
      // quotient digits 0, 2, 5 and quotient {25, 2}.
      for (Step& earlier : d.steps) ++earlier.place;
      ++place;
    }
    if (place > 0) d.steps.back().broughtDown = DigitAt(d.dividend.digits, place - 1);
  }
  d.quotient = {quotient, d.dividend.scale};
  d.remainder = current;
  return d;
}

}  // namespace lumadi::practice::written
