#include "CalendarMath.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace lumadi::calendar {
namespace {

constexpr double kJ2000 = 2451545.0;          // JD of the time origin
constexpr double kDayZero = 2451544.5;        // JD of 2000-01-01 0h
constexpr int kGregorianStartKey = 588829;    // 15 + 31 * (10 + 12 * 1582)
constexpr double kGregorianStartJd = 2299160.5;

// ΔT by era: rows of (start year, a0, a1, a2, a3); u = 10 (y - start) /
// (next start - start). The final entry only closes the last era.
struct DeltaTRow {
  double start, a0, a1, a2, a3;
};
constexpr std::array<DeltaTRow, 21> kDeltaT = {{
    {-4000, 108371.7, -13036.8, 392.0, 0.0},
    {-500, 17201.0, -627.82, 16.17, -0.3413},
    {-150, 12200.6, -346.41, 5.403, -0.1593},
    {150, 9113.8, -328.13, -1.647, 0.0377},
    {500, 5707.5, -391.41, 0.915, 0.3145},
    {900, 2203.4, -283.45, 13.034, -0.1778},
    {1300, 490.1, -57.35, 2.085, -0.0072},
    {1600, 120.0, -9.81, -1.532, 0.1403},
    {1700, 10.2, -0.91, 0.51, -0.037},
    {1800, 13.4, -0.72, 0.202, -0.0193},
    {1830, 7.8, -1.81, 0.416, -0.0247},
    {1860, 8.3, -0.13, -0.406, 0.0292},
    {1880, -5.4, 0.32, -0.183, 0.0173},
    {1900, -2.3, 2.06, 0.169, -0.0135},
    {1920, 21.2, 1.69, -0.304, 0.0167},
    {1940, 24.2, 1.22, -0.064, 0.0031},
    {1960, 33.2, 0.51, 0.231, -0.0109},
    {1980, 51.0, 1.29, -0.026, 0.0032},
    {2000, 64.7, -1.66, 5.224, -0.2905},
    {2150, 279.4, 732.95, 429.579, 0.0158},
    {6000, 0, 0, 0, 0},
}};

int FloorToInt(double x) { return static_cast<int>(std::floor(x)); }

}  // namespace

int AstronomicalYear(int year) { return year < 0 ? year + 1 : year; }
int PreviousYear(int year) { return year == 1 ? -1 : year - 1; }
int NextYear(int year) { return year == -1 ? 1 : year + 1; }

double JulianDayOf(const CivilDate& date) {
  int y = AstronomicalYear(date.year);
  int m = date.month;
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  int b = 0;
  if (date.day + 31 * (date.month + 12 * date.year) >= kGregorianStartKey) {
    const int a = FloorToInt(y / 100.0);
    b = 2 - a + FloorToInt(a / 4.0);
  }
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + date.day + b - 1524.5;
}

CivilDate DateOfJulianDay(double jd) {
  const double z = std::floor(jd + 0.5);
  double a = z;
  if (jd >= kGregorianStartJd) {
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - std::floor(alpha / 4);
  }
  const double b = a + 1524;
  const double c = std::floor((b - 122.1) / 365.25);
  const double d = std::floor(365.25 * c);
  const double e = std::floor((b - d) / 30.6001);
  CivilDate date;
  date.day = static_cast<int>(b - d - std::floor(30.6001 * e));
  date.month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  const int astronomical = static_cast<int>(date.month > 2 ? c - 4716 : c - 4715);
  date.year = astronomical <= 0 ? astronomical - 1 : astronomical;
  return date;
}

int DayNumberOf(const CivilDate& date) {
  return static_cast<int>(std::lround(JulianDayOf(date) - kDayZero));
}

CivilDate DateOfDayNumber(int dayNumber) { return DateOfJulianDay(dayNumber + kDayZero); }

int WeekdayOf(int dayNumber) { return ((dayNumber + 6) % 7 + 7) % 7; }  // day 0 was a Saturday

int DaysInMonth(int year, int month) {
  const CivilDate first{year, month, 1};
  const CivilDate next = month == 12 ? CivilDate{NextYear(year), 1, 1} : CivilDate{year, month + 1, 1};
  return DayNumberOf(next) - DayNumberOf(first);
}

double DeltaT(double t) {
  const double y = t / 365.2425 + 2000;
  if (y < kDeltaT.front().start) {
    // Before the table: the long-term parabola of Morrison and Stephenson,
    // which the first era's polynomial itself follows closely.
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
  }
  std::size_t row = 0;
  while (row + 2 < kDeltaT.size() && kDeltaT[row + 1].start <= y) ++row;
  const DeltaTRow& r = kDeltaT[row];
  const double u = 10 * (y - r.start) / (kDeltaT[row + 1].start - r.start);
  return r.a0 + u * (r.a1 + u * (r.a2 + u * r.a3));
}

double BeijingTime(double t) {
  // Before 1929 the calendars were computed for the local mean time of the
  // Beijing meridian, 116°25′ E (UT + 7 h 45 min 40 s); from 1929-01-01 on
  // for UT + 8 h. New moons in the last minutes of a day fall on different
  // days under the two, so the published months of those years need the first.
  constexpr double kBeijingMeridian = 116.0 + 25.0 / 60;
  static const int firstDayOfZoneTime = DayNumberOf({1929, 1, 1});
  const double universal = t + 0.5 - DeltaT(t) / 86400;
  const double meanSolar = universal + kBeijingMeridian / 360;
  return meanSolar < firstDayOfZoneTime ? meanSolar : universal + 8.0 / 24;
}

int LocalDay(double t) { return FloorToInt(BeijingTime(t)); }

double LocalTimeOfDay(double t) {
  const double local = BeijingTime(t);
  return local - std::floor(local);
}

std::string FormatDate(const CivilDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::string FormatBeijingMoment(double t) {
  const double local = BeijingTime(t);
  int dayNumber = FloorToInt(local);
  long seconds = std::lround((local - dayNumber) * 86400);
  if (seconds >= 86400) {
    seconds -= 86400;
    ++dayNumber;
  }
  const CivilDate date = DateOfDayNumber(dayNumber);
  char text[48];
  std::snprintf(text, sizeof text, "%5d-%02d-%02d  %02ld:%02ld:%02ld", date.year, date.month, date.day,
                seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace lumadi::calendar
