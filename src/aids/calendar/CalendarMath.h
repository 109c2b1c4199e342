#pragma once

#include <string>

// Calendar arithmetic of the perpetual calendar: dates are Julian before
// 1582-10-15 and Gregorian from then on; years before 1 are numbered -1, -2,
// ... (there is no year 0). A day number counts days from 2000-01-01 (day 0).
// Moments t are dynamical time (TT) in days from J2000.0 (2000-01-01 12:00 TT).

namespace lumadi::calendar {

struct CivilDate {
  int year = 2000;  // never 0
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Julian Day at 0h of the date. A date with day + 31 month + 372 year below
// 588829 (before 1582-10-15) is read in the Julian calendar.
double JulianDayOf(const CivilDate& date);
// The date holding the Julian Day (Julian calendar before JD 2299160.5).
CivilDate DateOfJulianDay(double jd);

int DayNumberOf(const CivilDate& date);
CivilDate DateOfDayNumber(int dayNumber);
// 0 = Sunday .. 6 = Saturday.
int WeekdayOf(int dayNumber);
// Days of the month as it was kept: October 1582 has 21.
int DaysInMonth(int year, int month);
// The year before and after, skipping year 0.
int PreviousYear(int year);
int NextYear(int year);
// The astronomical year number (1 BC is 0, 2 BC is -1).
int AstronomicalYear(int year);

// TT minus UT in seconds for the moment t (table of polynomials by era; a
// long-term parabola before -4000).
double DeltaT(double t);

// Beijing civil time of the moment t as a day number plus a fraction of the
// day: UT + 8 h from 1929-01-01, the local mean time of the Beijing meridian
// (UT + 7 h 45 min 40 s) before.
double BeijingTime(double t);
// The Beijing day number holding the moment t.
int LocalDay(double t);
// The Beijing time of day of the moment t as a fraction 0..1.
double LocalTimeOfDay(double t);

// " 2024-02-04  16:27:07": the year right-aligned in 5 characters, the
// Beijing date and the time of day to the nearest second.
std::string FormatBeijingMoment(double t);
// "2024-02-10"
std::string FormatDate(const CivilDate& date);

}  // namespace lumadi::calendar
