#pragma once
#include <string>
#include <vector>

// What the fraction, decimal and percent tools work out and the explanation
// lines they show. Whole-number inputs are clamped to their spin edits'
// ranges; decimal inputs are taken to four decimals, as their spin edits
// hold them. A zero numerator or multiplier gives the result 0 with the
// "numerator is zero" line instead of a cancelling step.
namespace lumadi::tools {

struct Fraction {
  long long num = 0;
  long long den = 1;
  bool operator==(const Fraction&) const = default;
};

// Reduce (numerator 1..999999, denominator 2..999999).
Fraction Reduce(long long a, long long b);

struct CommonDenominatorResult {
  Fraction first, second;  // a/b and c/d rewritten over the common denominator
  std::vector<std::string> lines;
};
// Common denominator of a/b and c/d (each 1..999).
CommonDenominatorResult CommonDenominator(long long a, long long b, long long c, long long d);

// Fraction to decimal (numerator and denominator 1..999), worked exactly.
std::string FractionToDecimal(long long num, long long den);

// Decimal to fraction (0.0001..999): the reduced fraction equal to x.
Fraction DecimalToFraction(double x);

struct SumResult {
  bool refused = false;       // subtraction below zero: show `message`, change nothing
  std::string message;
  Fraction result;
  bool denominatorHidden = false;  // the result is shown as a whole number
  std::vector<std::string> lines;
};
// a/b ± c/d (numerators 0..999, denominators 1..999).
SumResult AddSubtract(long long a, long long b, long long c, long long d, bool subtract);

struct ProductResult {
  Fraction result;
  bool denominatorHidden = false;
  std::vector<std::string> lines;
};
// n/d × k (n and k 0..999, d 1..999).
ProductResult FractionTimesWhole(long long n, long long d, long long k);
// a/b × c/d (numerators 0..999, denominators 1..999), cancelled in four steps.
ProductResult FractionTimesFraction(long long a, long long b, long long c, long long d);

struct PercentDecimal {
  std::string over;    // the fraction's upper field
  std::string under;   // its lower field, "100"
  std::string result;  // the decimal or the percent number
};
// p% as a decimal (0.0001..999): 12.3 → 12.3 / 100 = 0.123.
PercentDecimal PercentToDecimal(double p);
// x as a percent (0.0001..9.9): 1.2 → 120 / 100 = 120 (%).
PercentDecimal DecimalToPercent(double x);

struct PercentFraction {
  Fraction first;    // p/100 with whole numbers: 12.5 → 125/1000
  Fraction reduced;  // 1/8
};
// p% as a fraction (0.0001..99).
PercentFraction PercentToFraction(double p);

// A decimal spin edit's value as a count of ten-thousandths.
long long TenThousandths(double x);

}  // namespace lumadi::tools
