/*
 * Exact fraction arithmetic on a 64-bit numerator and denominator. Each operation works in
 * __int128. Reduce then moves the sign to the numerator, divides by the gcd, and returns nullopt
 * for anything outside ±INT64_MAX instead of wrapping. fromDecimal turns plain decimal text into
 * D/10^k with the 2s and 5s cancelled. decimalText prints exact terminating decimals and otherwise
 * falls back to NumText of the nearest double.
 */
#include "Rational.h"

#include "NumText.h"

#include <algorithm>
#include <limits>
#include <string>

namespace lumadi {
namespace {

using Wide = __int128;
// Used as a symmetric bound, so INT64_MIN is never stored and negation cannot overflow.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Euclid's algorithm on absolute values. Gcd(0, b) is b, so 0/den reduces to 0/1.
Wide Gcd(Wide a, Wide b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    Wide t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// Reduces num/den (den != 0) and checks that both parts fit in 64 bits.
std::optional<Rational> Reduce(Wide num, Wide den) {
  if (den == 0) return std::nullopt;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  Wide g = Gcd(num, den);
  if (g > 1) {
    num /= g;
    den /= g;
  }
  // The lower bound -kMax leaves out INT64_MIN. make then sees already reduced parts.
  if (num > kMax || num < -kMax || den > kMax) return std::nullopt;
  return Rational::make(static_cast<std::int64_t>(num), static_cast<std::int64_t>(den));
}

}  // namespace

Rational::Rational(std::int64_t whole) : num_(whole) {}

std::optional<Rational> Rational::make(std::int64_t num, std::int64_t den) {
  // INT64_MIN is refused because the negation below would overflow.
  if (den == 0 || num == std::numeric_limits<std::int64_t>::min() ||
      den == std::numeric_limits<std::int64_t>::min())
    return std::nullopt;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // The gcd never exceeds |den|, so the cast fits.
  auto g = static_cast<std::int64_t>(Gcd(num, den));
  Rational r;
  r.num_ = num / g;
  r.den_ = den / g;
  return r;
}

std::optional<Rational> Rational::fromDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  auto point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  // Rejects "", "." and a lone sign, but accepts "3." and ".5".
  if (whole.empty() && fraction.empty()) return std::nullopt;
  for (std::string_view part : {whole, fraction})
    for (char c : part)
      if (c < '0' || c > '9') return std::nullopt;
  // The value is D / 10^k, D the digits without the point. Trailing zeros
  // after the point add nothing; leading zeros add nothing to D.
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  std::string digits = std::string(whole) + std::string(fraction);
  // Strips leading zeros; find_first_not_of's npos is clamped, so an all-zero string empties and
  // gives 0 at the check below.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  // D's last digit is then not 0, so D shares 2s or 5s with 10^k, never both:
  // for the reduced fraction to fit, k <= 63 and D < 2^63 * 2^63 < 10^38.
  const std::size_t k = fraction.size();
  if (digits.empty()) return Rational(0);
  if (k > 63 || digits.size() > 38) return std::nullopt;
  Wide num = 0;
  for (char c : digits) num = num * 10 + (c - '0');
  // Example: "0.125" gives digits "125" and k = 3. 125 is odd, so twos stays 3; dividing by 5
  // three times leaves num 1 and fives 0; den becomes 2^3 = 8, giving 1/8.
  std::size_t twos = k, fives = k;
  while (twos > 0 && num % 2 == 0) num /= 2, --twos;
  while (fives > 0 && num % 5 == 0) num /= 5, --fives;
  Wide den = 1;
  // The loops stop once den passes kMax, so den cannot overflow 128 bits before the range check
  // refuses it.
  for (std::size_t n = 0; n < twos && den <= kMax; ++n) den *= 2;
  for (std::size_t n = 0; n < fives && den <= kMax; ++n) den *= 5;
  if (num > kMax || den > kMax) return std::nullopt;
  // Reduce applies the sign and the final 64-bit range check.
  return Reduce(negative ? -num : num, den);
}

// Both parts are converted to double first, so values beyond 2^53 may round.
double Rational::toDouble() const { return static_cast<double>(num_) / static_cast<double>(den_); }

std::optional<Rational> Rational::plus(const Rational& o) const {
  // a/b + c/d = (ad + cb)/bd. Each 64-bit product fits in 128 bits, and so does their sum.
  return Reduce(Wide(num_) * o.den_ + Wide(o.num_) * den_, Wide(den_) * o.den_);
}

std::optional<Rational> Rational::minus(const Rational& o) const { return plus(o.negated()); }

std::optional<Rational> Rational::times(const Rational& o) const {
  return Reduce(Wide(num_) * o.num_, Wide(den_) * o.den_);
}

std::optional<Rational> Rational::dividedBy(const Rational& o) const {
  if (o.num_ == 0) return std::nullopt;
  // den * o.num_ may be negative; Reduce moves the sign to the numerator.
  return Reduce(Wide(num_) * o.den_, Wide(den_) * o.num_);
}

Rational Rational::negated() const {
  Rational r = *this;
  r.num_ = -r.num_;
  return r;
}

std::string Rational::fractionText() const {
  std::string text = std::to_string(num_);
  if (den_ != 1) text += "/" + std::to_string(den_);
  return text;
}

std::string Rational::decimalText() const {
  if (den_ == 1) return std::to_string(num_);
  // A fraction terminates when its denominator has no prime factor but 2 and 5.
  std::int64_t rest = den_;
  int twos = 0, fives = 0;
  while (rest % 2 == 0) rest /= 2, ++twos;
  while (rest % 5 == 0) rest /= 5, ++fives;
  // 10^digits is the smallest power of ten that den divides. Example: 3/8 gives twos 3, scale
  // 1000, 1000/8 = 125, and scaled 375.
  int digits = twos > fives ? twos : fives;
  // Fractions that do not terminate, and those needing more than 18 places, use the double's text.
  if (rest != 1 || digits > 18) return NumText(toDouble());
  // num/den = num * (10^digits / den) / 10^digits, exactly.
  Wide scale = 1;
  for (int i = 0; i < digits; ++i) scale *= 10;
  Wide scaled = Wide(num_) * (scale / den_);
  bool negative = scaled < 0;
  if (negative) scaled = -scaled;
  std::string text;
  // Runs until v is 0 and text has at least digits+1 characters, which guarantees a digit before
  // the point. For 3/8 this gives "0375", and the insert below makes it "0.375".
  for (Wide v = scaled; v > 0 || text.size() <= static_cast<std::size_t>(digits); v /= 10)
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
  text.insert(text.end() - digits, '.');
  while (text.back() == '0') text.pop_back();
  std::size_t significant = 0;
  // Counting starts at the first nonzero digit and '.' never counts. Example: "0.00125" has 3
  // significant digits.
  for (char c : text) significant += (c >= '1' && c <= '9') || (significant > 0 && c == '0');
  if (significant > 15) return NumText(toDouble());
  return negative ? "-" + text : text;
}

std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
  // Cross-multiplication keeps the order because both denominators are positive; the 128-bit
  // products cannot overflow.
  return Wide(a.num_) * b.den_ <=> Wide(b.num_) * a.den_;
}

}  // namespace lumadi
