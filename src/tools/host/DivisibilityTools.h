#pragma once
#include <string>
#include <vector>

// What the factor, multiple, prime, greatest-common-divisor and
// least-common-multiple tools work out and the explanation lines they show.
// Inputs are the whole numbers of their spin edits; every function first
// clamps them to those ranges, so nothing here divides by zero.
namespace lumadi::tools {

long long Gcd(long long a, long long b);   // 0 when both are 0
long long Lcm(long long a, long long b);   // 0 when either is 0
bool IsPrime(long long n);                  // false for n < 2
std::vector<long long> Divisors(long long n);

// "X的所有因数：" (X 1..99999): every divisor followed by two blanks.
std::string FactorsLine(long long x);
// "X的Y个倍数：" (X 1..1000, Y 1..20): X×1 … X×Y, each followed by two blanks.
std::string MultiplesLine(long long x, long long y);

struct DivisionCheck {
  bool yes = false;
  std::string verdict;  // the "ShiStr" or "BuShiStr" text
  std::string line;     // "12÷5=2.4   " + divides / does not divide
};
// "X是不是Y的因数：" (both 1..99999): does x divide y?
DivisionCheck IsFactorOf(long long x, long long y);
// "X是不是Y的倍数：" (both 1..99999): does y divide x?
DivisionCheck IsMultipleOf(long long x, long long y);

// The prime tool's verdict for n (1..9999999): prime, composite, or, for 1,
// neither.
std::string PrimeVerdict(long long n);

// The greatest-common-divisor tool (both 1..99999).
std::string GcdText(long long a, long long b);

struct LcmExplanation {
  std::string hint;    // "12和18的最小公倍数是："
  std::string result;  // "36"
  std::vector<std::string> lines;
};
// The least-common-multiple tool (both 1..9999).
LcmExplanation LeastCommonMultiple(long long x, long long y);

}  // namespace lumadi::tools
