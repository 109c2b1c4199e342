#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Exercise.h"
#include "Rational.h"
#include "Registry.h"

namespace lumadi::practice {

// The grade-5 exercises, its 33 pages and its module table.
void AddGrade5(Registry& registry);

namespace grade5 {

// Decimal multiplication (pages 1 to 6), in page order.
std::vector<std::unique_ptr<ExerciseKind>> MultiplyKinds();
// The meaning of fractions (pages 24 to 27), in page order.
std::vector<std::unique_ptr<ExerciseKind>> FractionKinds();

// Drawn exercises for given numbers (tests, worksheets).
// Page 1: the tenths (layout A, a = 11..99) or hundredths (layout B,
// a = 111..999) number a times the digit b.
Instance DecimalTimesWholeOf(bool hundredths, int a, int b);
// Page 2: X.Y × Z.W for a = XY, b = ZW.
Instance TenthsTimesTenthsOf(int a, int b);
// Page 2, second tab: b with d1 places times a with d2 places.
Instance DecimalTimesDecimalOf(int b, int d1, int a, int d2);
// Page 3: c/10^d × b/10^e against the third number n3/10^p3, the sign by k.
Instance CompareProductOf(int c, int d, int b, int e, int k, long long n3, int p3);
// Page 4: b/10^c × a/10^d kept to `keep` places.
Instance RoundedProductOf(int b, int c, int a, int d, int keep);
// Page 5: N1 × N2 op N3 ('x', '+' or '-'); nullopt when the difference
// would be negative.
std::optional<Instance> ChainOf(char op, const Rational& n1, const Rational& n2, const Rational& n3);
// Page 6, associative law: pair k (1..13), places d, h, m, the other
// factor l, arrangement o and order s.
Instance AssociativeOf(int k, int d, int h, int m, int l, int o, int s);
// Page 6, distributive law: a/w and (100 - a)/w with K = kn/10^kp in
// arrangement f (0..7).
Instance DistributiveOf(int a, int w, int kn, int kp, int f);

// Page 24: n of d parts of a circle or a strip.
Instance ReadFractionOf(int n, int d, bool circle);
// Page 25, kind 3: b of the unit `from` written in the unit `to`, f of
// `from` making one `to`.
Instance UnitFractionOf(int b, const std::string& from, const std::string& to, int f);
// The unit pairs of page 25's kind 3 that pick `k` (0..8): {from, to, f}.
struct UnitPair {
  std::string from, to;
  int f;
};
std::vector<UnitPair> UnitPairs(int k);
// Page 27: n/d to a target found by multiplying (divide false) or dividing
// by c; the numerator blank (blankDenominator false) or the denominator.
Instance EquivalentOf(int n, int d, bool divide, int c, bool blankDenominator);
// The common divisors of n and d, 1 first.
std::vector<int> CommonDivisors(int n, int d);

}  // namespace grade5

}  // namespace lumadi::practice
