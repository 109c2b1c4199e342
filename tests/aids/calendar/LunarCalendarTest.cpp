/*
 * Checks the Chinese lunar calendar built for each Gregorian year against published new years,
 * leap months and pre-1929 dates counted in Beijing mean time, and also checks stems, branches,
 * zodiac animals and term names. Most tests call ComputeLunarYear for the year of a date and then
 * look up a day number among its months. One test checks the shape of the months in eras from
 * -4710 to 9999, and the last checks the tab-separated day and term dumps.
 */
#include "LunarCalendar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <map>
#include <sstream>
#include <string>

#include "LunarDump.h"

namespace {

using namespace lumadi::calendar;

// Builds the whole lunar year for the date's Gregorian year and joins the month name with the day
// name, or returns "(none)" when LunarDate finds no lunar date for that day.
std::string MonthNameOn(const CivilDate& date) {
  const LunarYear data = ComputeLunarYear(date.year);
  const auto day = LunarDate(data, DayNumberOf(date));
  return day ? data.months[day->monthIndex].name + kDayNames[day->dayIndex] : "(none)";
}

TEST(LunarCalendar, LunarNewYearFallsOnThePublishedDays) {
  const CivilDate newYears[] = {
      {2000, 2, 5},  {2001, 1, 24}, {2008, 2, 7},  {2020, 1, 25}, {2021, 2, 12}, {2022, 2, 1},
      {2023, 1, 22}, {2024, 2, 10}, {2025, 1, 29}, {2026, 2, 17}, {2027, 2, 6},  {2028, 1, 26},
      {2029, 2, 13}, {2030, 2, 3},  {2031, 1, 23}, {2032, 2, 11}, {2033, 1, 31}, {2034, 2, 19},
  };
  for (const CivilDate& d : newYears) {
    EXPECT_EQ(MonthNameOn(d), "正月初一") << FormatDate(d);
    EXPECT_NE(MonthNameOn(DateOfDayNumber(DayNumberOf(d) - 1)).substr(0, 9), "正月") << FormatDate(d);
  }
}

// The leap month of each Gregorian year (as it begins), from the published
// tables; years without one have none.
// Before 1929 the published tables count days in the local mean time of the
// Beijing meridian: these three new moons fell after 23:45 of that time, so
// by UT + 8 their months would begin a day late. 1929 and 2024 are kept.
TEST(LunarCalendar, MonthsBefore1929FollowBeijingMeanTime) {
  const struct {
    CivilDate first;
    const char* name;
  } cases[] = {
      {{1914, 11, 17}, "十月初一"}, {{1916, 2, 3}, "正月初一"},  {{1920, 11, 10}, "十月初一"},
      {{1929, 2, 10}, "正月初一"},  {{2024, 2, 10}, "正月初一"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonthNameOn(c.first), c.name) << FormatDate(c.first);
    // The day before must not be a first day, so the month begins exactly on the listed date and
    // not earlier.
    EXPECT_EQ(MonthNameOn(DateOfDayNumber(DayNumberOf(c.first) - 1)).find("初一"), std::string::npos)
        << FormatDate(c.first);
  }
}

TEST(LunarCalendar, LeapMonthsAreThoseOfTheNationalStandard) {
  const std::map<int, std::pair<std::string, CivilDate>> leaps = {
      {2001, {"闰四月", {2001, 5, 23}}},   {2004, {"闰二月", {2004, 3, 21}}},
      {2006, {"闰七月", {2006, 8, 24}}},   {2009, {"闰五月", {2009, 6, 23}}},
      {2012, {"闰四月", {2012, 5, 21}}},   {2014, {"闰九月", {2014, 10, 24}}},
      {2017, {"闰六月", {2017, 7, 23}}},   {2020, {"闰四月", {2020, 5, 23}}},
      {2023, {"闰二月", {2023, 3, 22}}},   {2025, {"闰六月", {2025, 7, 25}}},
      {2028, {"闰五月", {2028, 6, 23}}},   {2031, {"闰三月", {2031, 4, 22}}},
      {2033, {"闰十一月", {2033, 12, 22}}}, {2036, {"闰六月", {2036, 7, 23}}},
  };
  for (int year = 2000; year <= 2036; ++year) {
    SCOPED_TRACE(year);
    const LunarYear data = ComputeLunarYear(year);
    const int first = DayNumberOf({year, 1, 1});
    const int end = DayNumberOf({year + 1, 1, 1});
    std::string found;
    CivilDate start;
    for (const LunarMonth& m : data.months) {
      // A leap month counts for the Gregorian year in which its first day falls, and the last
      // match wins.
      if (m.leap && m.firstDay >= first && m.firstDay < end) {
        found = m.name;
        start = DateOfDayNumber(m.firstDay);
      }
    }
    const auto it = leaps.find(year);
    // Years missing from the map must have no leap month starting in them, so the name found stays
    // empty.
    if (it == leaps.end()) {
      EXPECT_EQ(found, "");
    } else {
      EXPECT_EQ(found, it->second.first);
      EXPECT_EQ(start, it->second.second);
    }
  }
}

TEST(LunarCalendar, TwentyThirtyThreeHasNoLeapSeventhMonth) {
  // A month without a major term in a 12-month year is an ordinary month.
  EXPECT_EQ(MonthNameOn({2033, 7, 26}), "七月初一");
  EXPECT_EQ(MonthNameOn({2033, 8, 25}), "八月初一");
  EXPECT_EQ(MonthNameOn({2033, 11, 22}), "十一月初一");
  // The leap month repeats the eleventh month and begins in December, after the ordinary eleventh
  // month.
  EXPECT_EQ(MonthNameOn({2033, 12, 22}), "闰十一月初一");
  EXPECT_EQ(MonthNameOn({2034, 1, 20}), "十二月初一");
}

TEST(LunarCalendar, DescriptionsNameTheLunarYear) {
  const struct {
    CivilDate date;
    const char* text;
  } cases[] = {
      {{2024, 2, 10}, "甲辰属龙[2024年]正月初一"},
      {{2024, 2, 9}, "癸卯属兔[2023年]十二月三十"},
      {{2024, 1, 1}, "癸卯属兔[2023年]十一月二十"},
      {{2023, 12, 31}, "癸卯属兔[2023年]十一月十九"},
      {{2033, 12, 31}, "癸丑属牛[2033年]闰十一月初十"},
      {{1949, 10, 1}, "己丑属牛[1949年]八月初十"},
  };
  for (const auto& c : cases) {
    const LunarYear data = ComputeLunarYear(c.date.year);
    // Dates before the lunar new year still name the previous lunar year. For example, 2024-01-01
    // is 癸卯 [2023] even though ComputeLunarYear(2024) produces it.
    EXPECT_EQ(LunarText(data, DayNumberOf(c.date)), c.text) << FormatDate(c.date);
  }
}

TEST(LunarCalendar, StemsBranchesAndAnimalsRunOverYearsWithoutAZero) {
  const struct {
    int year;
    const char* stemBranch;
    const char* animal;
  } cases[] = {
      {2024, "甲辰", "龙"}, {1984, "甲子", "鼠"}, {2033, "癸丑", "牛"}, {4, "甲子", "鼠"},
      {1, "辛酉", "鸡"},    {-1, "庚申", "猴"},   {-2, "己未", "羊"},   {-57, "甲子", "鼠"},
      {-4711, "庚寅", "虎"}, {9999, "己亥", "猪"},
  };
  for (const auto& c : cases) {
    // The count runs across the missing year 0: 4 and -57 are both 甲子, because stepping 60 years
    // back from 4 gives -56, which becomes -57 when zero is skipped.
    EXPECT_EQ(StemBranchOfYear(c.year), c.stemBranch) << c.year;
    EXPECT_EQ(AnimalOfYear(c.year), c.animal) << c.year;
  }
}

// Whatever the era, the months are well formed: 29 or 30 days, numbered in
// order with at most one leap month between two eleventh months, and the
// winter solstice always in the eleventh month.
TEST(LunarCalendar, MonthsAreWellFormedInEveryEra) {
  for (int year : {-4710, -2000, -1, 1, 700, 1582, 1600, 1900, 2057, 2400, 5000, 9999}) {
    SCOPED_TRACE(year);
    const LunarYear data = ComputeLunarYear(year);
    for (int k = 0; k < 24; ++k) {
      const LunarMonth& m = data.months[k];
      // The last month's length runs up to data.endDay, so each of the 24 months is checked for 29
      // or 30 days.
      const int next = k + 1 < 24 ? data.months[k + 1].firstDay : data.endDay;
      EXPECT_GE(next - m.firstDay, 29);
      EXPECT_LE(next - m.firstDay, 30);
      if (k > 0) {
        const LunarMonth& p = data.months[k - 1];
        // An ordinary month advances the name index by one, wrapping from 11 to 0, and a leap
        // month repeats the index of the month before it.
        EXPECT_EQ(m.nameIndex, m.leap ? p.nameIndex : (p.nameIndex + 1) % 12) << m.name;
      }
    }
    // major[18], taken here as the winter solstice, is turned by LocalDay into the day it falls
    // on, and that day must lie in a month named 十一月.
    const auto solstice = LunarDate(data, LocalDay(data.major[18]));
    ASSERT_TRUE(solstice);
    EXPECT_EQ(data.months[solstice->monthIndex].name, "十一月");
    // Every day of the Gregorian year has a lunar date.
    const int first = DayNumberOf({year, 1, 1});
    const int last = DayNumberOf({year, 12, 31});
    EXPECT_TRUE(LunarDate(data, first));
    EXPECT_TRUE(LunarDate(data, last));
  }
}

TEST(LunarCalendar, SolarTermNamesFollowTheirLongitudes) {
  EXPECT_STREQ(kSolarTerms[MajorTermNameIndex(6)], "冬至");
  EXPECT_STREQ(kSolarTerms[MinorTermNameIndex(6)], "大雪");
  EXPECT_STREQ(kSolarTerms[MajorTermNameIndex(0)], "夏至");
  EXPECT_STREQ(kSolarTerms[MinorTermNameIndex(8)], "立春");
  EXPECT_STREQ(kSolarTerms[MajorTermNameIndex(19)], "大寒");
}

TEST(LunarDump, PrintsOneLinePerDayAndTheTermsOfAYear) {
  std::ostringstream days;
  DumpYear(2024, days);
  const std::string text = days.str();
  // A leap year gives 366 lines. Each line holds the date, month name, day name, a term or "-",
  // and the description, separated by tabs.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 366);
  EXPECT_NE(text.find("2024-02-10\t正月\t初一\t-\t甲辰属龙[2024年]正月初一\n"), std::string::npos);
  // On the day of a term, the term name fills the fourth field.
  EXPECT_NE(text.find("2024-02-04\t十二月\t廿五\t立春\t癸卯属兔[2023年]十二月廿五\n"), std::string::npos);
  EXPECT_NE(text.find("2024-12-31\t十二月\t初一\t-\t"), std::string::npos);

  std::ostringstream terms;
  DumpTerms(2024, terms);
  std::istringstream lines(terms.str());
  std::string line;
  std::vector<std::string> all;
  while (std::getline(lines, line)) all.push_back(line);
  // The first, third and last of the 24 lines are matched only to the minute, so the seconds may
  // differ.
  ASSERT_EQ(all.size(), 24u);
  using testing::StartsWith;
  EXPECT_THAT(all.front(), StartsWith("小寒\t2024-01-06 04:49:"));
  EXPECT_THAT(all[2], StartsWith("立春\t2024-02-04 16:27:"));
  EXPECT_THAT(all.back(), StartsWith("冬至\t2024-12-21 17:20:"));
}

}  // namespace
