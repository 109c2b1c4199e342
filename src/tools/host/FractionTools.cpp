/*
 * Works out the results and explanation lines for the fraction, decimal and percent tools, with no
 * state shared between calls. Each function first clamps its inputs to the ranges of the spin
 * edits that feed it, then computes in long long with Gcd and Lcm from the divisibility tools.
 * Explanation lines come from language templates filled by FormatTemplate, and decimals are
 * written by QuotientText. The views read the returned structs and write them into their displays
 * and memos.
 */
#include "FractionTools.h"

#include <algorithm>
#include <cmath>

#include "DivisibilityTools.h"
#include "ToolText.h"
#include "UntIniLanguage.h"

namespace lumadi::tools {

namespace {
const std::string kTimes = "×";
std::string N(long long v) { return std::to_string(v); }
std::string Over(long long num, long long den) { return N(num) + "/" + N(den); }
std::string X5(std::string_view key) { return LangText("XiaoXue05", key); }
std::string X6(std::string_view key) { return LangText("XiaoXue06", key); }
// Numerators may be 0, but denominators are held to at least 1, so the later divisions never
// divide by zero.
long long Numerator(long long v) { return std::clamp(v, 0LL, 999LL); }
long long Denominator(long long v) { return std::clamp(v, 1LL, 999LL); }

// "x和y的最大公因数是g" + ",  " + "约分后得：" — the opening of a cancelling line.
std::string CancelLead(long long x, long long y, long long g, const std::string& blanks) {
  return FormatTemplate(X6("ZuiDaGongYueShu"), {x, y, g}) + "," + blanks + X6("LiangShuYueFenDe");
}

// Divides both parts by their greatest common divisor: 6/8 has g = 2 and gives 3/4.
Fraction ReduceBy(long long num, long long den) {
  long long g = Gcd(num, den);
  return {num / g, den / g};
}
}  // namespace

// Rounding to the nearest whole count removes binary error, so 12.3 gives 123000.
long long TenThousandths(double x) { return std::llround(x * 10000.0); }

Fraction Reduce(long long a, long long b) {
  // The lower bounds 1 and 2 keep both parts non-zero: 12/18 becomes 2/3.
  return ReduceBy(std::clamp(a, 1LL, 999999LL), std::clamp(b, 2LL, 999999LL));
}

CommonDenominatorResult CommonDenominator(long long a, long long b, long long c, long long d) {
  // Numerators are clamped like denominators, to 1..999, so this tool never sees a zero numerator.
  a = Denominator(a), b = Denominator(b), c = Denominator(c), d = Denominator(d);
  long long l = Lcm(b, d);
  // l is a multiple of both denominators, so dividing first is exact and keeps products small: 1/4
  // and 1/6 give l = 12, A = 3 and C = 2.
  long long A = l / b * a, C = l / d * c;
  CommonDenominatorResult r{{A, l}, {C, l}, {}};
  r.lines = {FormatTemplate(X5("LiangFenShuFenMuGB"), {b, d, l}), " ",
             FormatTemplate(X5("FenShiTongFen"), {a, b, A, l, c, d, C, l})};
  return r;
}

std::string FractionToDecimal(long long num, long long den) {
  // A numerator of 0 is raised to 1 here; 3/4 gives "0.75".
  return QuotientText(Denominator(num), Denominator(den));
}

Fraction DecimalToFraction(double x) {
  // The bounds 1..9990000 are 0.0001..999 in ten-thousandths; 0.35 gives 3500/10000, then 7/20.
  return ReduceBy(std::clamp(TenThousandths(x), 1LL, 9990000LL), 10000);
}

SumResult AddSubtract(long long a, long long b, long long c, long long d, bool subtract) {
  a = Numerator(a), b = Denominator(b), c = Numerator(c), d = Denominator(d);
  SumResult s;
  // Cross-multiplying compares c/d with a/b without division, and 999 × 999 cannot overflow. Equal
  // fractions are not refused and reach the zero result.
  if (subtract && c * b > a * d) {
    s.refused = true;
    s.message = X5("JianFaError");
    return s;
  }
  const std::string op = subtract ? "-" : "+";
  auto combine = [&](long long x, long long y) { return subtract ? x - y : x + y; };
  auto& lines = s.lines;
  long long r, den;
  if (b == d) {
    // Same denominator: 1/5 + 2/5 combines the numerators directly to 3/5.
    r = combine(a, c), den = b;
    lines.push_back(X5(subtract ? "TongFenMuXiangJian" : "TongFenMuXiangJia") + Over(a, b) + op + Over(c, d) + "=" +
                    Over(r, b));
    lines.push_back(" ");
  } else {
    // 1/4 + 1/6 gives den = 12, A = 3, C = 2 and r = 5 (or 1 when subtracting).
    den = Lcm(b, d);
    long long A = den / b * a, C = den / d * c;
    r = combine(A, C);
    lines.push_back(FormatTemplate(X5("FenMuGongBeiShu"), {b, d, den}));
    lines.push_back(" ");
    lines.push_back(X5("FenShiTongFenWei") + Over(A, den) + op + Over(C, den));
    lines.push_back(" ");
    lines.push_back(X5(subtract ? "TongFenMuXiangJian1" : "TongFenMuXiangJia1") + Over(r, den));
    lines.push_back(" ");
  }
  // A zero result returns before Gcd, with the denominator hidden.
  if (r == 0) {
    s.result = {0, den};
    s.denominatorHidden = true;
    lines.push_back(X5("FenZiWeiLing"));
    return s;
  }
  long long q = Gcd(r, den);
  s.result = {r / q, den / q};
  // 1/4 + 1/4 gives r = 2 over 4 and q = 2, so the line reduces it to 1/2. When q is 1 no
  // reduction line is added.
  if (q > 1) {
    if (b == d) {
      // Only this branch hides the denominator when it cancels to 1, as 1/2 + 1/2 = 1 does.
      s.denominatorHidden = s.result.den == 1;
      lines.push_back(X5("DeShuFongYueShu") + N(q) + ",  " + X5("YueFenDe") +
                      (s.denominatorHidden ? N(s.result.num) : Over(s.result.num, s.result.den)));
    } else {
      lines.push_back(X5("YueFenDe") + Over(s.result.num, s.result.den));
    }
  }
  return s;
}

ProductResult FractionTimesWhole(long long n, long long d, long long k) {
  n = Numerator(n), d = Denominator(d), k = Numerator(k);
  ProductResult p;
  p.lines = {N(n) + "/" + N(d) + " " + kTimes + N(k) + " = " + N(n) + kTimes + N(k) + "/" + N(d) + ";", " "};
  // A zero result keeps the default {0, 1}.
  if (n == 0 || k == 0) {
    p.denominatorHidden = true;
    p.lines.push_back(X5("FenZiWeiLing"));
    return p;
  }
  p.result = ReduceBy(n * k, d);
  p.denominatorHidden = p.result.den == 1;
  // A fraction ends with a period; a whole number is written alone.
  const std::string r = p.denominatorHidden ? N(p.result.num) : Over(p.result.num, p.result.den) + ".";
  // n is cancelled against d first, then k against what remains of d (f). For 4/6 × 3: e = 2, f =
  // 3 and g = 3, giving two cancelling lines and the answer 2.
  long long e = Gcd(n, d), f = d / e, g = Gcd(k, f);
  if (e > 1) {
    p.lines.push_back(CancelLead(n, d, e, "  ") + N(n / e) + kTimes + N(k) + "/" + N(f) + ";");
    p.lines.push_back("");
    p.lines.push_back(g > 1 ? CancelLead(k, f, g, "  ") + r : X6("FenZiLiangShuXiangChengDe") + r);
  } else if (g > 1) {
    p.lines.push_back(CancelLead(k, f, g, "  ") + r);
  } else {
    p.lines.push_back(p.denominatorHidden ? r : X6("FenZiLiangShuXiangChengDe") + r);
  }
  return p;
}

ProductResult FractionTimesFraction(long long a, long long b, long long c, long long d) {
  a = Numerator(a), b = Denominator(b), c = Numerator(c), d = Denominator(d);
  ProductResult p;
  p.lines = {Over(a, b) + kTimes + Over(c, d) + "=" + N(a) + kTimes + N(c) + "/" + N(b) + kTimes + N(d) + ";"};
  // A zero result keeps the default {0, 1}.
  if (a == 0 || c == 0) {
    p.denominatorHidden = true;
    p.lines.insert(p.lines.end(), {" ", X5("FenZiWeiLing"), " ", X6("JiDaAn") + "0"});
    return p;
  }
  // Four fixed cancelling steps: each pair, then the product written after it.
  long long a1 = a, b1 = b, c1 = c, d1 = d;
  auto step = [&](long long& x, long long& y) {
    long long px = x, py = y, g = Gcd(x, y);
    x /= g, y /= g;
    if (g > 1)
      p.lines.insert(p.lines.end(), {" ", CancelLead(px, py, g, " ") + N(a1) + kTimes + N(c1) + "/" + N(b1) + kTimes +
                                              N(d1) + ";"});
  };
  // The pairs are cancelled in a fixed order: a with b, a with d, c with b, c with d. A divisor
  // taken out later never brings back a common factor, so the product below is already in lowest
  // terms. For 2/9 × 3/4 the second and third steps leave 1 × 1 / 3 × 2 = 1/6.
  step(a1, b1);
  step(a1, d1);
  step(c1, b1);
  step(c1, d1);
  p.result = {a1 * c1, b1 * d1};
  p.denominatorHidden = p.result.den == 1;
  p.lines.push_back(" ");
  p.lines.push_back(X6("JiDaAn") + (p.denominatorHidden ? N(p.result.num) : Over(p.result.num, p.result.den)));
  return p;
}

PercentDecimal PercentToDecimal(double p) {
  long long v = std::clamp(TenThousandths(p), 1LL, 9990000LL);
  // 12.3 gives v = 123000, the upper field "12.3" and the result "0.123".
  return {QuotientText(v, 10000), "100", QuotientText(v, 1000000)};
}

PercentDecimal DecimalToPercent(double x) {
  // The bound 99000 is 9.9; 1.2 gives v = 12000, so both fields read "120".
  long long v = std::clamp(TenThousandths(x), 1LL, 99000LL);
  return {QuotientText(v, 100), "100", QuotientText(v, 100)};
}

PercentFraction PercentToFraction(double p) {
  long long v = std::clamp(TenThousandths(p), 1LL, 990000LL);
  // Drop the ten-thousandths' trailing zeros: 12.5 → 125 over 10 × 100.
  long long scale = 10000;
  while (scale > 1 && v % 10 == 0) v /= 10, scale /= 10;
  Fraction first{v, scale * 100};
  return {first, ReduceBy(first.num, first.den)};
}

}  // namespace lumadi::tools
