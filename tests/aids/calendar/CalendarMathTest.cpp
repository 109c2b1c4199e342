#include "CalendarMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace lumadi::calendar;

struct JdCase {
  CivilDate date;
  double jd;
};

TEST(CalendarMath, JulianDaysOfKnownDates) {
  // Meeus ch. 7 and the calendar switch: 1582-10-04 (Julian) is followed by
  // 1582-10-15 (Gregorian). Years before 1 have no year 0: -1001 is the
  // astronomical year -1000, -4713 the year -4712.
  const JdCase cases[] = {
      {{2000, 1, 1}, 2451544.5},  {{1987, 1, 27}, 2446822.5}, {{1988, 1, 27}, 2447187.5},
      {{1600, 1, 1}, 2305447.5},  {{1582, 10, 15}, 2299160.5}, {{1582, 10, 4}, 2299159.5},
      {{837, 4, 10}, 2026871.5},  {{333, 1, 27}, 1842712.5},   {{-1001, 7, 12}, 1356000.5},
      {{-4713, 1, 1}, -0.5},      {{-1, 12, 31}, 1721422.5},   {{1, 1, 1}, 1721423.5},
  };
  for (const JdCase& c : cases) {
    SCOPED_TRACE(FormatDate(c.date));
    EXPECT_DOUBLE_EQ(JulianDayOf(c.date), c.jd);
    EXPECT_EQ(DateOfJulianDay(c.jd), c.date);
  }
}

TEST(CalendarMath, DayNumbersRunWithoutGapsOverTheWholeRange) {
  const int first = DayNumberOf({-4712, 1, 1});
  const int last = DayNumberOf({9999, 12, 31});
  CivilDate previous = DateOfDayNumber(first - 1);
  for (int day = first; day <= last; ++day) {
    const CivilDate date = DateOfDayNumber(day);
    ASSERT_EQ(DayNumberOf(date), day) << FormatDate(date);
    ASSERT_NE(date.year, 0);
    const bool nextDay = date.year == previous.year && date.month == previous.month && date.day == previous.day + 1;
    const bool nextMonth = date.day == 1 && (date.month == previous.month + 1 || (date.month == 1 && previous.month == 12));
    const bool calendarSwitch = date == CivilDate{1582, 10, 15};
    ASSERT_TRUE(nextDay || nextMonth || calendarSwitch) << FormatDate(previous) << " -> " << FormatDate(date);
    previous = date;
  }
}

TEST(CalendarMath, WeekdaysAndMonthLengths) {
  EXPECT_EQ(WeekdayOf(DayNumberOf({2000, 1, 1})), 6);
  EXPECT_EQ(WeekdayOf(DayNumberOf({2024, 2, 10})), 6);
  EXPECT_EQ(WeekdayOf(DayNumberOf({1582, 10, 4})), 4);
  EXPECT_EQ(WeekdayOf(DayNumberOf({1582, 10, 15})), 5);
  EXPECT_EQ(WeekdayOf(DayNumberOf({1949, 10, 1})), 6);

  struct Length { int year, month, days; };
  for (const Length& l : {Length{2024, 2, 29}, Length{2023, 2, 28}, Length{1900, 2, 28}, Length{2000, 2, 29},
                          Length{1500, 2, 29}, Length{1582, 10, 21}, Length{-1, 2, 29}, Length{-1, 12, 31},
                          Length{2024, 12, 31}, Length{2024, 4, 30}}) {
    EXPECT_EQ(DaysInMonth(l.year, l.month), l.days) << l.year << "-" << l.month;
  }
  EXPECT_EQ(NextYear(-1), 1);
  EXPECT_EQ(PreviousYear(1), -1);
}

TEST(CalendarMath, DeltaTFollowsItsTableAndExtendsBeforeIt) {
  auto at = [](double year) { return DeltaT((year - 2000) * 365.2425); };
  EXPECT_NEAR(at(2000), 64.7, 1e-9);
  EXPECT_NEAR(at(1900), -2.3, 1e-9);
  EXPECT_NEAR(at(1600), 120.0, 1e-9);
  EXPECT_NEAR(at(-4000), 108371.7, 1e-6);
  EXPECT_NEAR(at(2024), 74.2, 0.1);
  // Before the table the long-term parabola takes over, joining the first era
  // within a few seconds and growing into the past.
  EXPECT_NEAR(at(-4000.001), at(-4000), 10.0);
  EXPECT_GT(at(-4500), at(-4000));
  EXPECT_GT(at(-4713), at(-4500));
  EXPECT_TRUE(std::isfinite(at(-4713)));
  EXPECT_TRUE(std::isfinite(at(10000)));
}

TEST(CalendarMath, BeijingDaysAndTimes) {
  // t = 0 is 2000-01-01 12:00 TT, which is 11:58:55.3 UT, 19:58:55.3 Beijing.
  EXPECT_EQ(LocalDay(0), 0);
  EXPECT_NEAR(LocalTimeOfDay(0) * 86400, (19 * 60 + 58) * 60 + 55.3, 1e-3);
  EXPECT_EQ(FormatBeijingMoment(0), " 2000-01-01  19:58:55");
  // 4:01:04.7 later it is 2000-01-02 00:00:00; 23:59:59.7 rounds up into the
  // next day.
  const double midnight = (4 * 3600 + 64.7) / 86400.0;
  EXPECT_EQ(LocalDay(midnight + 1e-8), 1);
  EXPECT_EQ(LocalDay(midnight - 1e-8), 0);
  EXPECT_EQ(FormatBeijingMoment(midnight - 0.3 / 86400), " 2000-01-02  00:00:00");
  EXPECT_EQ(FormatBeijingMoment(midnight - 0.7 / 86400), " 2000-01-01  23:59:59");
  // Before 1929 the day is the Beijing meridian's mean solar day, 14 min 20 s
  // behind UT + 8; the change comes at 1929-01-01 00:00.
  const double t1928 = JulianDayOf({1928, 6, 1}) - 2451545.0;
  const double offset = BeijingTime(t1928) - (t1928 + 0.5 - DeltaT(t1928) / 86400);
  EXPECT_NEAR(offset * 86400, (7 * 60 + 45) * 60 + 40, 1e-3);
  const double t1929 = JulianDayOf({1929, 6, 1}) - 2451545.0;
  EXPECT_NEAR((BeijingTime(t1929) - (t1929 + 0.5 - DeltaT(t1929) / 86400)) * 86400, 8 * 3600, 1e-3);
  // Negative years sit right-aligned in five characters.
  const double t = JulianDayOf({-1, 3, 1}) - 2451545.0;
  EXPECT_EQ(FormatBeijingMoment(t).substr(0, 12), "   -1-03-01 ");
}

}  // namespace
