/*
 * Computes the factor, multiple, prime, gcd and lcm answers together with their display texts.
 * Each public tool function clamps its inputs to its spin edit's range, then builds its text from
 * number strings and texts of the XiaoXue05 language section. The two yes/no checks share
 * CheckDivides and differ only in which number is divided.
 */
#include "DivisibilityTools.h"

#include <algorithm>
#include <numeric>

#include "ToolText.h"
#include "UntIniLanguage.h"

namespace lumadi::tools {

namespace {
const std::string kTimes = "×";
const std::string kDivide = "÷";
std::string N(long long v) { return std::to_string(v); }

DivisionCheck CheckDivides(long long dividend, long long divisor) {
  DivisionCheck c;
  // Every call site clamps the divisor to at least 1 before calling, so this modulo never divides
  // by zero.
  c.yes = dividend % divisor == 0;
  c.verdict = LangText("XiaoXue05", c.yes ? "ShiStr" : "BuShiStr");
  c.line = N(dividend) + kDivide + N(divisor) + "=" + QuotientText(dividend, divisor) + "   " +
           LangText("XiaoXue05", c.yes ? "KeYiZhengChu" : "BuKeYiZhengChu");
  return c;
}
}  // namespace

long long Gcd(long long a, long long b) { return std::gcd(a, b); }

long long Lcm(long long a, long long b) { return std::lcm(a, b); }

bool IsPrime(long long n) {
  if (n < 2) return false;
  // c <= n / c stands for c*c <= n without forming the product, so n = 49 tries 2 through 7.
  for (long long c = 2; c <= n / c; ++c)
    if (n % c == 0) return false;
  return true;
}

std::vector<long long> Divisors(long long n) {
  std::vector<long long> low, high;
  // Divisors come in pairs c and n/c. For 36, low collects 1,2,3,4,6 and high collects 36,18,12,9.
  // The pair 6 and 6 is stored once, and high is appended reversed so the whole list ascends.
  for (long long c = 1; c <= n / c; ++c) {
    if (n % c != 0) continue;
    low.push_back(c);
    if (c != n / c) high.push_back(n / c);
  }
  low.insert(low.end(), high.rbegin(), high.rend());
  return low;
}

std::string FactorsLine(long long x) {
  std::string line;
  for (long long d : Divisors(std::clamp(x, 1LL, 99999LL))) line += N(d) + "  ";
  return line;
}

std::string MultiplesLine(long long x, long long y) {
  x = std::clamp(x, 1LL, 1000LL);
  y = std::clamp(y, 1LL, 20LL);
  std::string line;
  for (long long i = 1; i <= y; ++i) line += N(x * i) + "  ";
  return line;
}

DivisionCheck IsFactorOf(long long x, long long y) {
  return CheckDivides(std::clamp(y, 1LL, 99999LL), std::clamp(x, 1LL, 99999LL));
}

DivisionCheck IsMultipleOf(long long x, long long y) {
  return CheckDivides(std::clamp(x, 1LL, 99999LL), std::clamp(y, 1LL, 99999LL));
}

std::string PrimeVerdict(long long n) {
  n = std::clamp(n, 1LL, 9999999LL);
  if (n == 1) return LangText("frameZhiShuHeHeShu", "isFeiZhiFeiHe");
  return LangText("frameZhiShuHeHeShu", IsPrime(n) ? "isZhiShu" : "isHeShu");
}

std::string GcdText(long long a, long long b) {
  return N(Gcd(std::clamp(a, 1LL, 99999LL), std::clamp(b, 1LL, 99999LL)));
}

LcmExplanation LeastCommonMultiple(long long x, long long y) {
  x = std::clamp(x, 1LL, 9999LL);
  y = std::clamp(y, 1LL, 9999LL);
  // With x and y at most 9999 the product fits easily, and m equals p / g, as the last explanation
  // line shows.
  long long g = Gcd(x, y), m = Lcm(x, y), p = x * y;
  LcmExplanation e;
  e.hint = LangFormat("XiaoXue05", "ZXGongBeiShuShi01", {x, y});
  e.result = N(m);
  e.lines = {
      LangFormat("XiaoXue05", "LiangShuChengJi", {x, y}) + N(x) + kTimes + N(y) + "=" + N(p),
      " ",
      LangFormat("XiaoXue05", "GongYinShuShi03", {x, y}) + N(g),
      " ",
      LangFormat("XiaoXue05", "ZXGongBeiShuShi", {x, y}) + N(p) + kDivide + N(g) + "=" + N(m) + ".",
  };
  return e;
}

}  // namespace lumadi::tools
