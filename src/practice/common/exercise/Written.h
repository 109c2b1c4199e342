#pragma once
// Written arithmetic (竖式) worked place by place: what every cell of an
// addition, subtraction, multiplication or long division holds — digits,
// carries, borrows, partial products, quotient digits, each step's product
// and remainder, the digit brought down, and where the decimal point sits.
// Pages lay these out; checks compare the pupil's cells with them.
//
// Places count from the lowest written digit (index 0). A row with `scale`
// decimal places has its point between index `scale` and `scale - 1`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumadi::practice::written {

// A non-negative number as written: its digits read as a whole number and
// how many of them stand after the point. 12.5 = {125, 1}.
struct Number {
  long long digits = 0;
  int scale = 0;

  static Number Whole(long long n) { return {n, 0}; }
  // "12.5", "0.99", "1000"; nullopt for anything else.
  static std::optional<Number> Parse(std::string_view text);
  // The same value with `places` decimal places (never fewer than it has).
  long long digitsAt(int places) const;
  // "12.5"; trailing zeros after the point are kept ("10.00").
  std::string text() const;
  friend bool operator==(const Number&, const Number&) = default;
};

// 10^n.
long long Pow10(int n);
// The digit of a whole number at index `place` (0 = lowest).
int DigitAt(long long n, int place);
// How many digits n has (1 for 0).
int DigitCount(long long n);

// a + b or a − b in columns. All rows share `scale` decimal places.
struct Columns {
  int scale = 0;
  long long top = 0, second = 0, result = 0;  // digits of each row at `scale`
  // Addition: carry[p] is what place p receives from place p − 1 (0 or 1;
  // carry[0] = 0). One entry per place of the result.
  std::vector<int> carry;
  // Subtraction: lends[p] is set when place p of the top row lends 1 to
  // place p − 1, the borrow mark written above it. One entry per place of
  // the top row.
  std::vector<bool> lends;

  int places() const;  // places of the widest row
  Number value() const { return {result, scale}; }
};
Columns Add(Number a, Number b);
// a ≥ b.
Columns Subtract(Number a, Number b);

// One row of a multiplication: the top number times one digit of the factor,
// written `shift` places to the left.
struct Partial {
  int digit = 0;
  long long value = 0;
  int shift = 0;
  std::vector<int> carry;  // carry[p]: what place p of this row receives
};

struct Product {
  int scale = 0;  // decimal places of the product
  long long top = 0, factor = 0, result = 0;
  std::vector<Partial> partials;  // one per digit of the factor, lowest first
  // The partial products added (two-digit factors): rows partials[0] and
  // partials[1] shifted.
  std::optional<Columns> sum;
  Number value() const { return {result, scale}; }
};
// A factor of one or two digits.
Product Multiply(Number a, Number b);

// One step of a long division: the number divided, the quotient digit written
// above place `place` of the dividend, its product and the remainder, then
// the digit brought down beside the remainder (-1 after the last step).
struct Step {
  int place = 0;
  long long partial = 0;
  int quotientDigit = 0;
  long long product = 0;
  long long remainder = 0;
  int broughtDown = -1;
};

struct Division {
  // The point of both numbers moved `shift` places so the divisor is whole
  // (7.2 ÷ 0.24 is written 720 ÷ 24); zeros appended to the dividend to go on
  // after its point are counted in its scale.
  int shift = 0;
  Number dividend;
  long long divisor = 0;
  Number quotient;  // same scale as the dividend
  long long remainder = 0;
  std::vector<Step> steps;
};
// Goes on after the point until the remainder is 0 or the quotient has
// `decimals` decimal places; b > 0.
Division Divide(Number a, Number b, int decimals = 0);

}  // namespace lumadi::practice::written
