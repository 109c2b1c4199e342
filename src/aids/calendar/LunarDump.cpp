/*
 * Prints the plain-text views of one Gregorian year, each built from a single ComputeLunarYear
 * result. DumpYear walks every day number from January 1 up to the next January 1 and writes one
 * tab-separated line for each day that LunarDate can place. DumpTerms writes the year's twelve
 * minor and twelve major terms in date order.
 */
#include "LunarDump.h"

#include <algorithm>
#include <string>

#include "CalendarMath.h"
#include "LunarCalendar.h"

namespace lumadi::calendar {
namespace {

// The name of the solar term falling on the day, or "-".
const char* TermOfDay(const LunarYear& data, int dayNumber) {
  // Scans all 24 indices of both arrays, including M[0..5] and N[0..5] from the year before, and
  // returns the first term whose Beijing day matches.
  for (int i = 0; i < 24; ++i) {
    if (LocalDay(data.major[i]) == dayNumber) return kSolarTerms[MajorTermNameIndex(i)];
    if (LocalDay(data.minor[i]) == dayNumber) return kSolarTerms[MinorTermNameIndex(i)];
  }
  return "-";
}

}  // namespace

void DumpYear(int year, std::ostream& out) {
  const LunarYear data = ComputeLunarYear(year);
  const int first = DayNumberOf({year, 1, 1});
  const int end = DayNumberOf({NextYear(year), 1, 1});
  for (int day = first; day < end; ++day) {
    const auto lunar = LunarDate(data, day);
    // Days outside the 24 computed months are skipped rather than printed as empty lines.
    if (!lunar) continue;
    out << FormatDate(DateOfDayNumber(day)) << '\t' << data.months[lunar->monthIndex].name << '\t'
        << kDayNames[std::min<std::size_t>(lunar->dayIndex, kDayNames.size() - 1)] << '\t'
        << TermOfDay(data, day) << '\t' << LunarText(data, day) << '\n';
  }
}

void DumpTerms(int year, std::ostream& out) {
  const LunarYear data = ComputeLunarYear(year);
  // 小寒 of the year is N[7]; then M[7] 大寒, N[8] 立春, ... up to M[18] 冬至.
  for (int i = 7; i <= 18; ++i) {
    // The minor term is written before the major term at each index, so N[7] 小寒 comes before M[7]
    // 大寒 and the output follows date order.
    for (bool major : {false, true}) {
      const double moment = major ? data.major[i] : data.minor[i];
      const int name = major ? MajorTermNameIndex(i) : MinorTermNameIndex(i);
      std::string when = FormatBeijingMoment(moment);
      // FormatBeijingMoment pads as in " 2024-02-04  16:27:07". Dropping the leading spaces and
      // then collapsing the first double space gives "2024-02-04 16:27:07". The replace needs that
      // double space to be present.
      when.erase(0, when.find_first_not_of(' '));
      when.replace(when.find("  "), 2, " ");
      out << kSolarTerms[name] << '\t' << when << '\n';
    }
  }
}

}  // namespace lumadi::calendar
