#include "Astronomy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CalendarMath.h"

namespace {

using namespace lumadi::astro;
using lumadi::calendar::CivilDate;
using lumadi::calendar::DayNumberOf;
using lumadi::calendar::FormatBeijingMoment;

constexpr double kJ2000 = 2451545.0;
constexpr double kArcsec = 1.0 / 3600;
constexpr double kMinute = 1.0 / 1440;

double AngleGap(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360.0 - d);
}

// Worked examples of Meeus, "Astronomical Algorithms" (2nd ed.).
TEST(Astronomy, MatchesTheWorkedExamplesOfTheTheory) {
  // Example 25.b, 1992 October 13.0 TD: the truncated VSOP87 gives
  // L = 19.907372 degrees and the apparent longitude 199 54' 21.818".
  const double t25 = 2448908.5 - kJ2000;
  EXPECT_NEAR(EarthHeliocentricLongitude(t25), 19.907372, 2e-6);
  EXPECT_NEAR(SunApparentLongitude(t25), 199 + 54.0 / 60 + 21.818 / 3600, 0.05 * kArcsec);
  // Example 22.a, 1987 April 10.0 TD: nutation in longitude -3.788".
  EXPECT_NEAR(NutationLongitude(2446895.5 - kJ2000), -3.788 * kArcsec, 0.01 * kArcsec);
  // Example 47.a, 1992 April 12.0 TD: the Moon's geocentric longitude 133.162655.
  EXPECT_NEAR(MoonLongitude(2448724.5 - kJ2000), 133.162655, 2e-6);
}

// Moments in Beijing time (UT + 8 h) from the published tables, rounded to
// the minute.
struct PublishedMoment {
  const char* what;
  double angle;  // solar longitude, or -1 for a new moon
  CivilDate date;
  int hour, minute;
};

class PublishedMoments : public testing::TestWithParam<PublishedMoment> {};

TEST_P(PublishedMoments, AgreeWithinAMinute) {
  const PublishedMoment& p = GetParam();
  const double localDay = DayNumberOf(p.date) + (p.hour * 60 + p.minute) / 1440.0;
  // A rough guess a few days off, as the calendar passes.
  const double guess = localDay - 0.5 - 8.0 / 24 + 3.7;
  const double t = p.angle < 0 ? jiaoCal(guess, 0, 1) : jiaoCal(guess, p.angle, 0);
  const double found = lumadi::calendar::BeijingTime(t);
  EXPECT_NEAR(found, localDay, 1.0 * kMinute) << p.what << " found " << FormatBeijingMoment(t);
}

INSTANTIATE_TEST_SUITE_P(
    Published, PublishedMoments,
    testing::Values(
        PublishedMoment{"March equinox 2000", 0, {2000, 3, 20}, 15, 35},
        PublishedMoment{"June solstice 2000", 90, {2000, 6, 21}, 9, 48},
        PublishedMoment{"September equinox 2000", 180, {2000, 9, 23}, 1, 27},
        PublishedMoment{"December solstice 2000", 270, {2000, 12, 21}, 21, 37},
        PublishedMoment{"winter solstice 2021, just before midnight", 270, {2021, 12, 21}, 23, 59},
        PublishedMoment{"beginning of spring 2024", 315, {2024, 2, 4}, 16, 27},
        PublishedMoment{"March equinox 2024", 0, {2024, 3, 20}, 11, 6},
        PublishedMoment{"June solstice 2024", 90, {2024, 6, 21}, 4, 51},
        PublishedMoment{"September equinox 2024", 180, {2024, 9, 22}, 20, 44},
        PublishedMoment{"winter solstice 2024", 270, {2024, 12, 21}, 17, 20},
        PublishedMoment{"new moon 2000-01-06 18:14 UT", -1, {2000, 1, 7}, 2, 14},
        PublishedMoment{"new moon 2009-07-22 02:35 UT (eclipse)", -1, {2009, 7, 22}, 10, 35},
        PublishedMoment{"new moon 2017-08-21 18:30 UT (eclipse)", -1, {2017, 8, 22}, 2, 30},
        PublishedMoment{"new moon 2024-02-09 22:59 UT", -1, {2024, 2, 10}, 6, 59},
        PublishedMoment{"new moon 2024-04-08 18:21 UT (eclipse)", -1, {2024, 4, 9}, 2, 21}));

// An independent check of the new moons: Meeus ch. 49 sums periodic terms
// over the mean lunation instead of solving for the longitudes (its own
// error is below 17 s). The two agree within half a minute from 1600 to 2400.
double PhaseSeriesNewMoon(int k) {
  const double T = k / 1236.85, T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  const double jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * T2 - 0.000000150 * T3 + 0.00000000073 * T4;
  const double e = 1 - 0.002516 * T - 0.0000074 * T2;
  const double r = 3.14159265358979323846 / 180;
  const double m = r * (2.5534 + 29.10535670 * k - 0.0000014 * T2 - 0.00000011 * T3);
  const double mp = r * (201.5643 + 385.81693528 * k + 0.0107582 * T2 + 0.00001238 * T3 - 0.000000058 * T4);
  const double f = r * (160.7108 + 390.67050284 * k - 0.0016118 * T2 - 0.00000227 * T3 + 0.000000011 * T4);
  const double om = r * (124.7746 - 1.56375588 * k + 0.0020672 * T2 + 0.00000215 * T3);
  double c = -0.40720 * sin(mp) + 0.17241 * e * sin(m) + 0.01608 * sin(2 * mp) + 0.01039 * sin(2 * f) +
             0.00739 * e * sin(mp - m) - 0.00514 * e * sin(mp + m) + 0.00208 * e * e * sin(2 * m) -
             0.00111 * sin(mp - 2 * f) - 0.00057 * sin(mp + 2 * f) + 0.00056 * e * sin(2 * mp + m) -
             0.00042 * sin(3 * mp) + 0.00042 * e * sin(m + 2 * f) + 0.00038 * e * sin(m - 2 * f) -
             0.00024 * e * sin(2 * mp - m) - 0.00017 * sin(om) - 0.00007 * sin(mp + 2 * m) +
             0.00004 * sin(2 * mp - 2 * f) + 0.00004 * sin(3 * m) + 0.00003 * sin(mp + m - 2 * f) +
             0.00003 * sin(2 * mp + 2 * f) - 0.00003 * sin(mp + m + 2 * f) + 0.00003 * sin(mp - m + 2 * f) -
             0.00002 * sin(mp - m - 2 * f) - 0.00002 * sin(3 * mp + m) + 0.00002 * sin(4 * mp);
  const double planets[14][3] = {
      {299.77, 0.107408, 325}, {251.88, 0.016321, 165}, {251.83, 26.651886, 164}, {349.42, 36.412478, 126},
      {84.66, 18.206239, 110}, {141.74, 53.303771, 62}, {207.14, 2.453732, 60},   {154.84, 7.306860, 56},
      {34.52, 27.261239, 47},  {207.19, 0.121824, 42}, {291.34, 1.844379, 40},   {161.72, 24.198154, 37},
      {239.56, 25.513099, 35}, {331.55, 3.592518, 23}};
  for (int i = 0; i < 14; ++i) {
    const double a = planets[i][0] + planets[i][1] * k - (i == 0 ? 0.009173 * T2 : 0);
    c += planets[i][2] * 1e-6 * sin(r * a);
  }
  return jde + c - kJ2000;
}

TEST(Astronomy, NewMoonsAgreeWithTheIndependentPhaseSeries) {
  // Example 49.a: the new moon of 1977 February, JDE 2443192.65118.
  ASSERT_NEAR(PhaseSeriesNewMoon(-283) + kJ2000, 2443192.65118, 1e-5);
  for (int k = -4950; k <= 4950; k += 3) {  // 1600 .. 2400
    const double expected = PhaseSeriesNewMoon(k);
    ASSERT_NEAR(jiaoCal(expected + 5, 0, 1), expected, 0.5 * kMinute) << "lunation " << k;
  }
}

TEST(Astronomy, FindsTheNearestSolutionAndTakesAnglesModulo360) {
  const double winter2023 = jiaoCal(8700, 270, 0);
  // From 170 days before or after, the same solstice is the nearest one.
  EXPECT_NEAR(jiaoCal(winter2023 - 170, 270, 0), winter2023, 1e-6);
  EXPECT_NEAR(jiaoCal(winter2023 + 170, -90, 0), winter2023, 1e-6);
  EXPECT_NEAR(jiaoCal(winter2023 + 200, 630, 0), winter2023 + 365.2422, 0.02);

  const double moon = jiaoCal(winter2023, 0, 1);
  EXPECT_LT(std::fabs(moon - winter2023), 15.0);
  EXPECT_NEAR(jiaoCal(moon + 12, 0, 1), moon, 1e-6);
  EXPECT_NEAR(jiaoCal(moon + 18, 0, 1) - moon, 29.5, 0.5);
  EXPECT_EQ(jiaoCal(123.0, 0, 7), 123.0);
}

// Far from the present the series are less exact but the solutions stay
// solutions: the Sun is at the angle and the Moon at the Sun.
TEST(Astronomy, StaysConsistentAcrossTheWholeYearRange) {
  for (int year : {-4712, -3000, -1000, 0, 1000, 1600, 2400, 5000, 9999}) {
    const double t0 = (year - 2000) * 365.2422;
    SCOPED_TRACE(year);
    for (double angle : {0.0, 105.0, 270.0, 345.0}) {
      const double t = jiaoCal(t0, angle, 0);
      EXPECT_LT(std::fabs(t - t0), 190.0);
      EXPECT_LT(AngleGap(SunApparentLongitude(t), angle), 0.01 * kArcsec);
    }
    const double moon = jiaoCal(t0, 0, 1);
    EXPECT_LT(std::fabs(moon - t0), 16.0);
    EXPECT_LT(AngleGap(MoonLongitude(moon), SunApparentLongitude(moon) - NutationLongitude(moon)), 0.5 * kArcsec);
  }
}

}  // namespace
