/*
 * Builds the MonthSheet the calendar window paints for one Gregorian month. It clamps the selected
 * date, fills the 28 term rows from N[6..19] and M[6..19], and then lays the month's days into
 * cells starting at the weekday column of the 1st. Each day gets a lunar label, which may be
 * replaced by a solar term. The one-argument BuildMonthSheet first computes the LunarYear of the
 * selected year.
 */
#include "MonthSheet.h"

#include <algorithm>

namespace lumadi::calendar {
namespace {

int FirstDayOfNextMonth(int year, int month) {
  // For December the next month is January of NextYear(year), so the day count of December still
  // comes from a first-of-month difference.
  return DayNumberOf(month == 12 ? CivilDate{NextYear(year), 1, 1} : CivilDate{year, month + 1, 1});
}

std::string TermText(int nameIndex, double moment) {
  return std::string(kSolarTerms[nameIndex]) + "：" + FormatBeijingMoment(moment);
}

bool IsNewYearsDay(const LunarYear& data, int dayNumber) {
  const auto day = LunarDate(data, dayNumber);
  // Only a 初一 can be the lunar new year, and only when its month is a non-leap 正月. A day outside
  // the computed months is never treated as one.
  if (!day || day->dayIndex != 0) return false;
  const LunarMonth& month = data.months[day->monthIndex];
  return month.nameIndex == 0 && !month.leap;
}

// Puts the solar term falling on the cell's day, if any, into the cell and
// marks it in the term list. Only terms near the month are looked at.
void MarkSolarTerm(const LunarYear& data, int month, DayCell& cell, MonthSheet& sheet) {
  // Month m's terms sit near N[6+m] and M[6+m], so a window of month+4 to month+10 is scanned. For
  // February that is indices 6 to 12.
  for (int i = std::max(0, month + 4); i <= std::min(23, month + 10); ++i) {
    for (bool major : {false, true}) {
      const double moment = major ? data.major[i] : data.minor[i];
      if (LocalDay(moment) != cell.dayNumber) continue;
      const int name = major ? MajorTermNameIndex(i) : MinorTermNameIndex(i);
      cell.lunar = std::string("◆") + kSolarTerms[name];
      cell.solarTerm = true;
      // Only indices 6 to 19 have a row in the list. A term at 20 to 23 still labels its cell but
      // marks no row.
      if (i >= 6 && i < 6 + MonthSheet::kTermRows)
        sheet.terms[(major ? MonthSheet::kTermRows : 0) + i - 6].marked = true;
    }
  }
}

}  // namespace

CivilDate ClampToMonth(CivilDate date) {
  date.month = std::clamp(date.month, 1, 12);
  // The last day is the day before the next month's first, so for February 2024 a day of 31 clamps
  // to 29.
  const CivilDate last = DateOfDayNumber(FirstDayOfNextMonth(date.year, date.month) - 1);
  date.day = std::clamp(date.day, 1, last.day);
  return DateOfDayNumber(DayNumberOf(date));
}

MonthSheet BuildMonthSheet(const LunarYear& data, CivilDate selected) {
  MonthSheet sheet;
  sheet.selected = ClampToMonth(selected);
  const int year = sheet.selected.year;
  const int month = sheet.selected.month;

  // Row r pairs N[6+r] in the left half of terms with M[6+r] in the right half, kTermRows entries
  // later.
  for (int i = 0; i < MonthSheet::kTermRows; ++i) {
    sheet.terms[i].text = TermText(MinorTermNameIndex(6 + i), data.minor[6 + i]);
    sheet.terms[MonthSheet::kTermRows + i].text = TermText(MajorTermNameIndex(6 + i), data.major[6 + i]);
  }

  const int first = DayNumberOf({year, month, 1});
  sheet.dayCount = FirstDayOfNextMonth(year, month) - first;
  sheet.firstWeekday = WeekdayOf(first);
  // The label names the lunar year of the month's 1st, so a January sheet shows the year that is
  // still running before 正月. It stays empty if the 1st lies outside the months.
  if (const auto firstLunar = LunarDate(data, first)) {
    const int yearIndex = data.months[firstLunar->monthIndex].yearIndex;
    sheet.yearLabel = StemBranchOfIndex(yearIndex) + " 属" + AnimalOfIndex(yearIndex);
  }
  const int selectedDay = DayNumberOf(sheet.selected);
  sheet.description = LunarText(data, selectedDay);
  // Example: the 1st falls on Thursday (4) and the 10th is selected, giving 4 + 9 = 13, which is
  // row 1, column 6 (Saturday).
  sheet.selectedCell = sheet.firstWeekday + selectedDay - first;

  // The 37 cells are always enough, since the largest index is 6 + 30 = 36.
  for (int offset = 0; offset < sheet.dayCount; ++offset) {
    const int index = sheet.firstWeekday + offset;
    DayCell& cell = sheet.cells[index];
    cell.dayNumber = first + offset;
    const auto lunar = LunarDate(data, cell.dayNumber);
    // Cells past this point keep day 0, which the window paints as empty.
    if (!lunar) break;  // outside the computed months: the rest stays empty
    cell.day = DateOfDayNumber(cell.dayNumber).day;
    // Columns 0 and 6 are Sunday and Saturday.
    cell.weekend = index % 7 == 0 || index % 7 == 6;
    // 除夕 is tested first, so it wins over the day's own name. It holds when the next day is a
    // non-leap 正月初一.
    if (IsNewYearsDay(data, cell.dayNumber + 1))
      cell.lunar = "除夕";
    else if (lunar->dayIndex == 0)
      cell.lunar = data.months[lunar->monthIndex].name;
    else
      cell.lunar = kDayNames[std::min<std::size_t>(lunar->dayIndex, kDayNames.size() - 1)];
    // This runs last, so a term falling on the day overwrites whatever lunar text was set above.
    MarkSolarTerm(data, month, cell, sheet);
  }
  return sheet;
}

MonthSheet BuildMonthSheet(CivilDate selected) {
  return BuildMonthSheet(ComputeLunarYear(selected.year), selected);
}

}  // namespace lumadi::calendar
