#include "Astronomy.h"

#include <cmath>
#include <numbers>
#include <span>

namespace lumadi::astro {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180.0;
constexpr double kArcsec = 1.0 / 3600.0;  // degrees

double Wrap360(double a) {
  a = std::fmod(a, 360.0);
  return a < 0 ? a + 360.0 : a;
}
// Into (-180, 180].
double Wrap180(double a) {
  a = Wrap360(a);
  return a > 180.0 ? a - 360.0 : a;
}

// ---------------------------------------------------------------------------
// VSOP87D, Earth, truncated as in Meeus appendix III: A cos(B + C tau), with
// tau in Julian millennia from J2000.0 and A in units of 1e-8 (radians or AU).
struct VsopTerm {
  double a, b, c;
};

constexpr VsopTerm kL0[] = {
    {175347046, 0, 0},
    {3341656, 4.6692568, 6283.0758500},
    {34894, 4.62610, 12566.15170},
    {3497, 2.7441, 5753.3849},
    {3418, 2.8289, 3.5231},
    {3136, 3.6277, 77713.7715},
    {2676, 4.4181, 7860.4194},
    {2343, 6.1352, 3930.2097},
    {1324, 0.7425, 11506.7698},
    {1273, 2.0371, 529.6910},
    {1199, 1.1096, 1577.3435},
    {990, 5.233, 5884.927},
    {902, 2.045, 26.298},
    {857, 3.508, 398.149},
    {780, 1.179, 5223.694},
    {753, 2.533, 5507.553},
    {505, 4.583, 18849.228},
    {492, 4.205, 775.523},
    {357, 2.920, 0.067},
    {317, 5.849, 11790.629},
    {284, 1.899, 796.298},
    {271, 0.315, 10977.079},
    {243, 0.345, 5486.778},
    {206, 4.806, 2544.314},
    {205, 1.869, 5573.143},
    {202, 2.458, 6069.777},
    {156, 0.833, 213.299},
    {132, 3.411, 2942.463},
    {126, 1.083, 20.775},
    {115, 0.645, 0.980},
    {103, 0.636, 4694.003},
    {102, 0.976, 15720.839},
    {102, 4.267, 7.114},
    {99, 6.21, 2146.17},
    {98, 0.68, 155.42},
    {86, 5.98, 161000.69},
    {85, 1.30, 6275.96},
    {85, 3.67, 71430.70},
    {80, 1.81, 17260.15},
    {79, 3.04, 12036.46},
    {75, 1.76, 5088.63},
    {74, 3.50, 3154.69},
    {74, 4.68, 801.82},
    {70, 0.83, 9437.76},
    {62, 3.98, 8827.39},
    {61, 1.82, 7084.90},
    {57, 2.78, 6286.60},
    {56, 4.39, 14143.50},
    {56, 3.47, 6279.55},
    {52, 0.19, 12139.55},
    {52, 1.33, 1748.02},
    {51, 0.28, 5856.48},
    {49, 0.49, 1194.45},
    {41, 5.37, 8429.24},
    {41, 2.40, 19651.05},
    {39, 6.17, 10447.39},
    {37, 6.04, 10213.29},
    {37, 2.57, 1059.38},
    {36, 1.71, 2352.87},
    {36, 1.78, 6812.77},
    {33, 0.59, 17789.85},
    {30, 0.44, 83996.85},
    {30, 2.74, 1349.87},
    {25, 3.16, 4690.48},
};

constexpr VsopTerm kL1[] = {
    {628331966747, 0, 0},
    {206059, 2.678235, 6283.075850},
    {4303, 2.6351, 12566.1517},
    {425, 1.590, 3.523},
    {119, 5.796, 26.298},
    {109, 2.966, 1577.344},
    {93, 2.59, 18849.23},
    {72, 1.14, 529.69},
    {68, 1.87, 398.15},
    {67, 4.41, 5507.55},
    {59, 2.89, 5223.69},
    {56, 2.17, 155.42},
    {45, 0.40, 796.30},
    {36, 0.47, 775.52},
    {29, 2.65, 7.11},
    {21, 5.34, 0.98},
    {19, 1.85, 5486.78},
    {19, 4.97, 213.30},
    {17, 2.99, 6275.96},
    {16, 0.03, 2544.31},
    {16, 1.43, 2146.17},
    {15, 1.21, 10977.08},
    {12, 2.83, 1748.02},
    {12, 3.26, 5088.63},
    {12, 5.27, 1194.45},
    {12, 2.08, 4694.00},
    {11, 0.77, 553.57},
    {10, 1.30, 6286.60},
    {10, 4.24, 1349.87},
    {9, 2.70, 242.73},
    {9, 5.64, 951.72},
    {8, 5.30, 2352.87},
    {6, 2.65, 9437.76},
    {6, 4.67, 4690.48},
};

constexpr VsopTerm kL2[] = {
    {52919, 0, 0},
    {8720, 1.0721, 6283.0758},
    {309, 0.867, 12566.152},
    {27, 0.05, 3.52},
    {16, 5.19, 26.30},
    {16, 3.68, 155.42},
    {10, 0.76, 18849.23},
    {9, 2.06, 77713.77},
    {7, 0.83, 775.52},
    {5, 4.66, 1577.34},
    {4, 1.03, 7.11},
    {4, 3.44, 5573.14},
    {3, 5.14, 796.30},
    {3, 6.05, 5507.55},
    {3, 1.19, 242.73},
    {3, 6.12, 529.69},
    {3, 0.31, 398.15},
    {3, 2.28, 553.57},
    {2, 4.38, 5223.69},
    {2, 3.75, 0.98},
};

constexpr VsopTerm kL3[] = {
    {289, 5.844, 6283.076},
    {35, 0, 0},
    {17, 5.49, 12566.15},
    {3, 5.20, 155.42},
    {1, 4.72, 3.52},
    {1, 5.30, 18849.23},
    {1, 5.97, 242.73},
};

constexpr VsopTerm kL4[] = {
    {114, 3.142, 0},
    {8, 4.13, 6283.08},
    {1, 3.84, 12566.15},
};

constexpr VsopTerm kL5[] = {
    {1, 3.14, 0},
};

// The radius vector only scales the aberration (20.5"/R), so its leading
// terms are plenty: what is left out changes the longitude by under 0.001".
constexpr VsopTerm kR0[] = {
    {100013989, 0, 0},
    {1670700, 3.0984635, 6283.0758500},
    {13956, 3.05525, 12566.15170},
    {3084, 5.1985, 77713.7715},
    {1628, 1.1739, 5753.3849},
    {1576, 2.8469, 7860.4194},
};

constexpr VsopTerm kR1[] = {
    {103019, 1.107490, 6283.075850},
    {1721, 1.0644, 12566.1517},
    {702, 3.142, 0},
};

constexpr VsopTerm kR2[] = {
    {4359, 5.7846, 6283.0758},
};

double VsopSeries(std::span<const VsopTerm> terms, double tau) {
  double sum = 0;
  for (const VsopTerm& term : terms) sum += term.a * std::cos(term.b + term.c * tau);
  return sum;
}

// Sum over powers of tau of the series; result in units of 1e-8.
double VsopPolynomial(std::span<const std::span<const VsopTerm>> series, double tau) {
  double sum = 0;
  double power = 1;
  for (auto s : series) {
    sum += VsopSeries(s, tau) * power;
    power *= tau;
  }
  return sum;
}

double EarthRadiusVector(double tau) {
  const std::span<const VsopTerm> series[] = {kR0, kR1, kR2};
  return VsopPolynomial(series, tau) * 1e-8;
}

// ---------------------------------------------------------------------------
// Nutation in longitude (Meeus table 22.A, IAU 1980 theory), terms down to
// 0.0015"; coefficients of sin(argument) in 0.0001", constant and per century.
struct NutationTerm {
  signed char d, m, mp, f, om;
  double s0, s1;
};

constexpr NutationTerm kNutation[] = {
    {0, 0, 0, 0, 1, -171996, -174.2},
    {-2, 0, 0, 2, 2, -13187, -1.6},
    {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},
    {0, 1, 0, 0, 0, 1426, -3.4},
    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},
    {0, 0, 0, 2, 1, -386, -0.4},
    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},
    {-2, 0, 1, 0, 0, -158, 0},
    {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},
    {2, 0, 0, 0, 0, 63, 0},
    {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},
    {0, 0, -1, 0, 1, -58, -0.1},
    {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},
    {0, 0, -2, 2, 1, 46, 0},
    {2, 0, 0, 2, 2, -38, 0},
    {0, 0, 2, 2, 2, -31, 0},
    {0, 0, 2, 0, 0, 29, 0},
    {-2, 0, 1, 2, 2, 29, 0},
    {0, 0, 0, 2, 0, 26, 0},
    {-2, 0, 0, 2, 0, -22, 0},
    {0, 0, -1, 2, 1, 21, 0},
    {0, 2, 0, 0, 0, 17, -0.1},
    {2, 0, -1, 0, 1, 16, 0},
    {-2, 2, 0, 2, 2, -16, 0.1},
    {0, 1, 0, 0, 1, -15, 0},
};

// ---------------------------------------------------------------------------
// ELP-2000/82 as truncated by Meeus (table 47.A): multiples of D, M, M', F and
// the coefficient of sin(argument) in the longitude, in 1e-6 degree.
struct MoonTerm {
  signed char d, m, mp, f;
  int sl;
};

constexpr MoonTerm kMoonLongitude[] = {
    {0, 0, 1, 0, 6288774},   {2, 0, -1, 0, 1274027}, {2, 0, 0, 0, 658314},
    {0, 0, 2, 0, 213618},    {0, 1, 0, 0, -185116},  {0, 0, 0, 2, -114332},
    {2, 0, -2, 0, 58793},    {2, -1, -1, 0, 57066},  {2, 0, 1, 0, 53322},
    {2, -1, 0, 0, 45758},    {0, 1, -1, 0, -40923},  {1, 0, 0, 0, -34720},
    {0, 1, 1, 0, -30383},    {2, 0, 0, -2, 15327},   {0, 0, 1, 2, -12528},
    {0, 0, 1, -2, 10980},    {4, 0, -1, 0, 10675},   {0, 0, 3, 0, 10034},
    {4, 0, -2, 0, 8548},     {2, 1, -1, 0, -7888},   {2, 1, 0, 0, -6766},
    {1, 0, -1, 0, -5163},    {1, 1, 0, 0, 4987},     {2, -1, 1, 0, 4036},
    {2, 0, 2, 0, 3994},      {4, 0, 0, 0, 3861},     {2, 0, -3, 0, 3665},
    {0, 1, -2, 0, -2689},    {2, 0, -1, 2, -2602},   {2, -1, -2, 0, 2390},
    {1, 0, 1, 0, -2348},     {2, -2, 0, 0, 2236},    {0, 1, 2, 0, -2120},
    {0, 2, 0, 0, -2069},     {2, -2, -1, 0, 2048},   {2, 0, 1, -2, -1773},
    {2, 0, 0, 2, -1595},     {4, -1, -1, 0, 1215},   {0, 0, 2, 2, -1110},
    {3, 0, -1, 0, -892},     {2, 1, 1, 0, -810},     {4, -1, -2, 0, 759},
    {0, 2, -1, 0, -713},     {2, 2, -1, 0, -700},    {2, 1, -2, 0, 691},
    {2, -1, 0, -2, 596},     {4, 0, 1, 0, 549},      {0, 0, 4, 0, 537},
    {4, -1, 0, 0, 520},      {1, 0, -2, 0, -487},    {2, 1, 0, -2, -399},
    {0, 0, 2, -2, -381},     {1, 1, 1, 0, 351},      {3, 0, -2, 0, -340},
    {4, 0, -3, 0, 330},      {2, -1, 2, 0, 327},     {0, 2, 1, 0, -323},
    {1, 1, -1, 0, 299},      {2, 0, 3, 0, 294},
};

// Fundamental arguments of the Moon (Meeus 47.1-47.5), degrees, T in centuries.
struct MoonArguments {
  double lp, d, m, mp, f;
};

MoonArguments MoonArgumentsAt(double T) {
  const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  return {
      218.3164477 + 481267.88123421 * T - 0.0015786 * T2 + T3 / 538841.0 - T4 / 65194000.0,
      297.8501921 + 445267.1114034 * T - 0.0018819 * T2 + T3 / 545868.0 - T4 / 113065000.0,
      357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000.0,
      134.9633964 + 477198.8675055 * T + 0.0087414 * T2 + T3 / 69699.0 - T4 / 14712000.0,
      93.2720950 + 483202.0175233 * T - 0.0036539 * T2 - T3 / 3526000.0 + T4 / 863310000.0,
  };
}

// The Sun's geocentric longitude in FK5 with aberration but without
// nutation: the new-moon search compares it with the Moon's longitude, which
// also lacks nutation, so the nutation cancels and is not computed there.
double SunLongitudeWithoutNutation(double t) {
  const double tau = t / 365250.0;
  const double sunLongitude = EarthHeliocentricLongitude(t) + 180.0;
  // Conversion from the VSOP87 frame to FK5 (Meeus 25.9), in longitude only.
  const double fk5 = -0.09033 * kArcsec;
  const double aberration = -20.4898 * kArcsec / EarthRadiusVector(tau);
  return sunLongitude + fk5 + aberration;
}

// Rates (degrees per day) used as Newton derivatives; the main periodic terms
// make the step nearly exact, so a few iterations reach 0.01 s.
double SunRate(double t) {
  const double meanAnomaly = (357.5291 + 0.98560028 * t) * kDeg;
  return 0.98564736 + 0.0329 * std::cos(meanAnomaly);
}

double ElongationRate(double t) {
  const MoonArguments a = MoonArgumentsAt(t / 36525.0);
  const double moonRate = 13.176396 + 1.4343 * std::cos(a.mp * kDeg) +
                          0.2516 * std::cos((2 * a.d - a.mp) * kDeg) +
                          0.2804 * std::cos(2 * a.d * kDeg);
  return moonRate - SunRate(t);
}

// Newton's method on f(t) = 0 where f is an angle difference wrapped into
// (-180, 180]: the first step goes to the nearest root. The number of
// iterations is bounded; at the limit the best estimate so far is returned.
template <typename Difference, typename Rate>
double SolveAngle(double t0, Difference difference, Rate rate) {
  double t = t0;
  for (int i = 0; i < 20; ++i) {
    const double step = -difference(t) / rate(t);
    t += step;
    if (std::fabs(step) < 1e-7) break;  // about 0.01 s
  }
  return t;
}

}  // namespace

double NutationLongitude(double t) {
  const double T = t / 36525.0;
  const double T2 = T * T, T3 = T2 * T;
  const double d = 297.85036 + 445267.111480 * T - 0.0019142 * T2 + T3 / 189474.0;
  const double m = 357.52772 + 35999.050340 * T - 0.0001603 * T2 - T3 / 300000.0;
  const double mp = 134.96298 + 477198.867398 * T + 0.0086972 * T2 + T3 / 56250.0;
  const double f = 93.27191 + 483202.017538 * T - 0.0036825 * T2 + T3 / 327270.0;
  const double om = 125.04452 - 1934.136261 * T + 0.0020708 * T2 + T3 / 450000.0;
  double sum = 0;
  for (const NutationTerm& n : kNutation) {
    const double arg = n.d * d + n.m * m + n.mp * mp + n.f * f + n.om * om;
    sum += (n.s0 + n.s1 * T) * std::sin(arg * kDeg);
  }
  return sum * 1e-4 * kArcsec;
}

double EarthHeliocentricLongitude(double t) {
  const double tau = t / 365250.0;
  const std::span<const VsopTerm> series[] = {kL0, kL1, kL2, kL3, kL4, kL5};
  return Wrap360(VsopPolynomial(series, tau) * 1e-8 / kDeg);
}

double SunApparentLongitude(double t) {
  return Wrap360(SunLongitudeWithoutNutation(t) + NutationLongitude(t));
}

double MoonLongitude(double t) {
  const double T = t / 36525.0;
  const MoonArguments a = MoonArgumentsAt(T);
  // The eccentricity of the Earth's orbit shrinks; terms in M scale by E.
  const double e = 1 - 0.002516 * T - 0.0000074 * T * T;
  double sum = 0;
  for (const MoonTerm& term : kMoonLongitude) {
    double amplitude = term.sl;
    if (term.m == 1 || term.m == -1) amplitude *= e;
    if (term.m == 2 || term.m == -2) amplitude *= e * e;
    const double arg = term.d * a.d + term.m * a.m + term.mp * a.mp + term.f * a.f;
    sum += amplitude * std::sin(arg * kDeg);
  }
  // Action of Venus (A1), Jupiter (A2) and the Earth's flattening.
  const double a1 = 119.75 + 131.849 * T;
  const double a2 = 53.09 + 479264.290 * T;
  sum += 3958 * std::sin(a1 * kDeg) + 1962 * std::sin((a.lp - a.f) * kDeg) + 318 * std::sin(a2 * kDeg);
  return Wrap360(a.lp + sum * 1e-6);
}

double SolarLongitudeMoment(double t0, double angle) {
  return SolveAngle(
      t0, [angle](double t) { return Wrap180(SunApparentLongitude(t) - angle); }, SunRate);
}

double NewMoonNear(double t0) {
  return SolveAngle(
      t0, [](double t) { return Wrap180(MoonLongitude(t) - SunLongitudeWithoutNutation(t)); },
      ElongationRate);
}

double jiaoCal(double t0, double angle, int kind) {
  switch (kind) {
    case 0: return SolarLongitudeMoment(t0, angle);
    case 1: return NewMoonNear(t0);
    default: return t0;
  }
}

}  // namespace lumadi::astro
