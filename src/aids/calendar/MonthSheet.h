#pragma once

#include <array>
#include <string>

#include "CalendarMath.h"
#include "LunarCalendar.h"

// What the calendar window shows for one Gregorian month: 37 day cells in
// rows of seven (Sunday first), the year label, the description of the
// selected day and the list of 28 solar terms. The window only paints this.

namespace lumadi::calendar {

struct DayCell {
  int day = 0;            // day of the month; 0 = an empty cell
  int dayNumber = 0;      // days from 2000-01-01
  std::string lunar;      // "初五", "正月", "闰四月", "除夕", "◆立春"
  bool weekend = false;   // Sunday or Saturday column: red text
  bool solarTerm = false; // the lunar text names a solar term
};

struct TermLabel {
  std::string text;       // "立春： 2024-02-04  16:27:07"
  bool marked = false;    // the term falls in the month shown
};

struct MonthSheet {
  static constexpr int kCells = 37;
  static constexpr int kTermRows = 14;

  CivilDate selected;     // the shown month is selected.year / selected.month
  int firstWeekday = 0;   // 0 = Sunday
  int dayCount = 0;
  std::string yearLabel;  // "甲辰 属龙"
  std::string description;
  std::array<DayCell, kCells> cells{};
  // Left column (minor terms N[6..19]) then right column (major terms M[6..19]).
  std::array<TermLabel, 2 * kTermRows> terms{};
  int selectedCell = -1;  // index into cells
};

// The selected day is kept within the month (the 31st becomes the 29th of a
// February).
CivilDate ClampToMonth(CivilDate date);

MonthSheet BuildMonthSheet(const LunarYear& data, CivilDate selected);
MonthSheet BuildMonthSheet(CivilDate selected);

}  // namespace lumadi::calendar
