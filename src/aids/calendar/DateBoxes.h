#pragma once

#include <string>
#include <string_view>

// The rules of the calendar's year and month boxes. The visible year box
// skips year 0; the up-down control behind it counts through 0, so its value
// is the visible year plus one for years before 1.

namespace lumadi::calendar {

constexpr int kFirstYear = -4710;
constexpr int kLastYear = 9999;

struct YearMonth {
  int year = 2000;
  int month = 1;
  friend bool operator==(const YearMonth&, const YearMonth&) = default;
};

// Keeps a leading "-" and the digits of a typed year.
std::string FilterYearText(std::string_view text);
// Keeps the digits of a typed month.
std::string FilterMonthText(std::string_view text);

// The up-down value behind a visible year and back.
int UpDownOfYear(int year);
int YearOfUpDown(int value);

// Reads both boxes: empty boxes read 1, year 0 reads -1, a month above 12 is
// January of the next year and one below 1 December of the year before; the
// year is then kept within kFirstYear .. kLastYear.
YearMonth NormalizeBoxes(std::string_view yearText, std::string_view monthText);

}  // namespace lumadi::calendar
