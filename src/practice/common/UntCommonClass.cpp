/*
 * Implements the shared helper object. The number and text helpers depend only on their arguments.
 * The feedback cues read their switches from ParamConfig and go through whichever sound service
 * and animation sink were installed; until those are installed the cues do nothing.
 * CommonAlgorithm hands out the single instance.
 */
#include "UntCommonClass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>

#include "NumText.h"
#include "Paths.h"
#include "Rng.h"
#include "UntParamConfig.h"

namespace lumadi {
namespace {

std::int64_t Magnitude(int n) { return std::llabs(static_cast<std::int64_t>(n)); }

// The greatest common divisor of |a| and |b|; 0 only when both are 0.
std::int64_t PlainGcd(std::int64_t a, std::int64_t b) { return std::gcd(a, b); }

}  // namespace

int TCommonAlgorithm::RandomBetween(int low, int high) const { return Rng::global().between(low, high); }

int TCommonAlgorithm::RandomUpTo(int n) const { return RandomBetween(0, n); }

int TCommonAlgorithm::Gcd(int a, int b) const {
  // A first argument of 0 or below with a positive second one has no historic
  // answer: give the true common divisor (Gcd(0, b) = b).
  if (a <= 0 && b > 0) return static_cast<int>(PlainGcd(Magnitude(a), b));
  int m = std::min(a, b), big = std::max(a, b);
  // Reached only when b <= 0 or both arguments are positive; for b <= 0 the smaller argument is
  // returned unchanged.
  if (b <= 0) return m;
  // This is Euclid on positive values: Gcd(12, 18) starts with m 12 and big 18, gets remainder 6,
  // then 12 % 6 = 0, so it returns 6.
  for (;;) {
    int r = big % m;
    if (r <= 0) return m;
    big = m;
    m = r;
  }
}

std::int64_t TCommonAlgorithm::Lcm(int a, int b) const {
  if (a == 0 || b == 0) return 0;
  auto ua = static_cast<std::uint32_t>(Magnitude(a)), ub = static_cast<std::uint32_t>(Magnitude(b));
  std::uint32_t product = ua * ub;  // wraps beyond 2^32 as it always has
  // For example, Lcm(4, 6) = 24 / 2 = 12.
  return static_cast<std::int64_t>(product / std::gcd(ua, ub));
}

bool TCommonAlgorithm::AreCoprime(int a, int b) const { return Gcd(a, b) == 1; }

bool TCommonAlgorithm::IsPrime(int n) const {
  if (n < 2) return false;
  // Trial division; stopping at the square root finds the same answer as
  // going on to n/2.
  for (std::int64_t c = 2; c * c <= n; ++c)
    if (n % c == 0) return false;
  return true;
}

int TCommonAlgorithm::DivisorCount(int n) const { return static_cast<int>(Divisors(n).size()); }

std::vector<int> TCommonAlgorithm::Divisors(int n) const {
  std::vector<int> low, high;
  std::int64_t m = Magnitude(n);
  for (std::int64_t c = 1; c * c <= m; ++c) {
    if (m % c != 0) continue;
    low.push_back(static_cast<int>(c));
    // Each divisor c up to the square root brings its partner m / c, which is skipped when equal
    // to c, so 36 lists 6 once. The reversed partners keep the list ascending: 12 gives 1 2 3,
    // then 4 6 12. An n of 0 gives an empty list.
    if (c != m / c) high.push_back(static_cast<int>(m / c));
  }
  low.insert(low.end(), high.rbegin(), high.rend());
  return low;
}

std::vector<int> TCommonAlgorithm::CommonDivisors(int a, int b) const {
  std::int64_t g = PlainGcd(Magnitude(a), Magnitude(b));
  if (g == 0) return {};  // 0 and 0: every number divides both
  // The clamp is needed because |INT_MIN| as a gcd is 2^31, which int cannot hold.
  return Divisors(static_cast<int>(std::min<std::int64_t>(g, 0x7fffffff)));
}

std::vector<int> TCommonAlgorithm::PrimesUpTo(int n) const {
  std::vector<int> primes;
  // j is 64-bit so the loop still ends when n is the int maximum.
  for (std::int64_t j = 2; j <= n; ++j)
    if (IsPrime(static_cast<int>(j))) primes.push_back(static_cast<int>(j));
  return primes;
}

std::string TCommonAlgorithm::FractionText(double numerator, double denominator) const {
  // Four decimals are kept; rint rounds halves to even.
  double sn = std::rint(numerator * 10000), sd = std::rint(denominator * 10000);
  constexpr double kLimit = 9e18;
  // The negated test also sends NaN down this plain-text path.
  if (!(std::fabs(sn) < kLimit && std::fabs(sd) < kLimit)) return NumText(numerator) + "/" + NumText(denominator);
  auto n = static_cast<std::int64_t>(sn), d = static_cast<std::int64_t>(sd);
  if (d == 0) return NumText(numerator) + "/0";  // no value to reduce
  if (d < 0) n = -n, d = -d;
  std::int64_t g = PlainGcd(n, d);
  n /= g;
  // For example, 0.75 over 1 scales to 7500/10000, reduces by 2500 and gives "3/4"; 6 over 3 gives
  // 60000/30000 and prints "2"; a zero numerator reduces to 0/1 and prints "0".
  d /= g;
  return d == 1 ? std::to_string(n) : std::to_string(n) + "/" + std::to_string(d);
}

std::string TCommonAlgorithm::ChineseNumeral(int n) const {
  static const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  if (n >= 0 && n <= 10) return kDigits[n];
  return n == 100 ? "百" : "";
}

std::string TCommonAlgorithm::DecimalSeparatorText() const { return NumText(0.5).substr(1, 1); }

bool TCommonAlgorithm::IsWholeNumber(double x) const {
  if (!std::isfinite(x)) return false;
  // From 1e15 on, fifteen significant digits leave no room for a fraction,
  // whatever form the text takes.
  if (std::fabs(x) >= 1e15) return true;
  auto dot = NumText(x).find('.');
  return dot == std::string::npos || dot == 0;
}

double TCommonAlgorithm::PointDistance(TPointF p, TPointF q) const {
  long double dx = static_cast<long double>(p.X) - q.X, dy = static_cast<long double>(p.Y) - q.Y;
  // The differences are taken in long double, and each square is rounded to double before the two
  // are added.
  auto sx = static_cast<double>(dx * dx), sy = static_cast<double>(dy * dy);
  return std::sqrt(sx + sy);
}

void TCommonAlgorithm::RotatePoint(TPointF p, TPointF centre, double angle, TPointF& r) const {
  long double c = std::cos(angle), s = std::sin(angle);
  long double dx = static_cast<long double>(p.X) - centre.X, dy = static_cast<long double>(p.Y) - centre.Y;
  // The rotated offset is rounded to float before the centre is added back. For example, rotating
  // (1, 0) about the origin by π/2 gives about (0, 1), which is below the centre on screen.
  auto bx = static_cast<float>(c * dx - s * dy), by = static_cast<float>(s * dx + c * dy);
  r.X = static_cast<float>(static_cast<long double>(centre.X) + bx);
  r.Y = static_cast<float>(static_cast<long double>(centre.Y) + by);
}

void TCommonAlgorithm::PlayVoice(bool enabled, const char* file) {
  // Nothing plays when the settings switch is off or no sound service is installed; the file is
  // looked up through Paths::asset.
  if (enabled && sound_) sound_->play(Paths::asset(file));
}

void TCommonAlgorithm::AnnounceNext() { PlayVoice(ParamConfig().NextVoice, "Voice\\Next.mp3"); }

void TCommonAlgorithm::AnnounceRightAnswer() {
  PlayVoice(ParamConfig().RightAnswerVoice, "Voice\\RightAnswer.mp3");
}

void TCommonAlgorithm::MarkRight() {
  ShowResultAnimation(1);
  PlayVoice(ParamConfig().RightVoice, "Voice\\Right.mp3");
}

void TCommonAlgorithm::MarkWrong() {
  ShowResultAnimation(2);
  PlayVoice(ParamConfig().WrongVoice, "Voice\\Wrong.mp3");
}

void TCommonAlgorithm::ShowResultAnimation(int kind) {
  bool right = kind == 1;
  bool enabled = right ? ParamConfig().RightAnmt : ParamConfig().WrongAnmt;
  // The sink is given ClickPoint as it currently stands.
  if (enabled && animation_) animation_->show(right ? 1 : 2, ClickPoint);
}

TCommonAlgorithm& CommonAlgorithm() {
  // The object is created on the first call and shared by every caller from then on.
  static TCommonAlgorithm helper;
  return helper;
}

TScreenPoint ResultAnimationTopLeft(TScreenPoint click, int width, int height) {
  // For example, a 115 x 115 animation for a click at (500, 400) gets its top-left corner at (443,
  // 255).
  return {click.X - width / 2, click.Y - height - 30};
}

}  // namespace lumadi
