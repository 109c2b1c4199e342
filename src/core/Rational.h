#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumadi {

// An exact fraction num/den in lowest terms with den > 0, both 64-bit.
// Arithmetic never wraps: a result that does not fit comes back empty, so a
// caller can report an overflow instead of a wrong number. The numerator never
// holds INT64_MIN, which keeps negation safe.
class Rational {
 public:
  constexpr Rational() = default;
  Rational(std::int64_t whole);  // whole must not be INT64_MIN

  // num/den reduced; empty when den is 0 or a part does not fit.
  static std::optional<Rational> make(std::int64_t num, std::int64_t den);
  // Plain decimal text such as "12", "0.25", ".5", "3.", "-1.5" (no exponent).
  // Empty when the text is not such a number or its exact value does not fit.
  static std::optional<Rational> fromDecimal(std::string_view text);

  std::int64_t num() const { return num_; }
  std::int64_t den() const { return den_; }
  bool isInteger() const { return den_ == 1; }
  bool isZero() const { return num_ == 0; }
  double toDouble() const;

  std::optional<Rational> plus(const Rational& other) const;
  std::optional<Rational> minus(const Rational& other) const;
  std::optional<Rational> times(const Rational& other) const;
  // Empty on division by zero as well as on overflow.
  std::optional<Rational> dividedBy(const Rational& other) const;
  Rational negated() const;

  // "3/4", "-2", "0".
  std::string fractionText() const;
  // The exact decimal when the fraction terminates within 15 significant
  // digits, otherwise the shortest general text of its nearest double.
  std::string decimalText() const;

  friend bool operator==(const Rational&, const Rational&) = default;
  friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);

 private:
  std::int64_t num_ = 0;
  std::int64_t den_ = 1;
};

}  // namespace lumadi
