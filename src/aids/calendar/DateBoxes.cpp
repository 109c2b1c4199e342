/*
 * Turns the text of a year box and a month box into a year and month in range. The filters keep
 * only digits, plus a leading minus for the year, and ParseSaturating reads those digits capped at
 * a million. NormalizeBoxes combines them: an empty year becomes 1, year 0 becomes -1, an
 * out-of-range month moves to the neighbouring year, and the year is then clamped. UpDownOfYear
 * and YearOfUpDown convert between years without a year 0 and a scale that has one.
 */
#include "DateBoxes.h"

#include <algorithm>
#include <cctype>

#include "CalendarMath.h"

namespace lumadi::calendar {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The value of the digits, saturating far above any year so that a long
// string of digits cannot overflow.
long ParseSaturating(std::string_view digits) {
  long value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) continue;
    // The cap stops value * 10 from overflowing: "99999999" stays at 1000000 once the seventh
    // digit is read.
    value = std::min(value * 10 + (c - '0'), 1'000'000L);
  }
  return value;
}

}  // namespace

std::string FilterYearText(std::string_view text) {
  std::string result;
  // Only a first-character minus is kept, so "-1-2" filters to "-12" and "1-2" to "12".
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) result.push_back('-');
  for (char c : text.substr(negative ? 1 : 0))
    if (IsDigit(c)) result.push_back(c);
  return result;
}

std::string FilterMonthText(std::string_view text) {
  std::string result;
  for (char c : text)
    if (IsDigit(c)) result.push_back(c);
  return result;
}

// For example, -1 maps to 0 and -2 to -1; YearOfUpDown reverses this.
int UpDownOfYear(int year) { return year < 0 ? year + 1 : year; }
int YearOfUpDown(int value) { return value <= 0 ? value - 1 : value; }

YearMonth NormalizeBoxes(std::string_view yearText, std::string_view monthText) {
  const std::string yearDigits = FilterYearText(yearText);
  const std::string monthDigits = FilterMonthText(monthText);
  const bool negative = !yearDigits.empty() && yearDigits.front() == '-';
  // A lone "-" counts as having no digits, so it gives year 1.
  const bool noYearDigits = yearDigits.size() == (negative ? 1u : 0u);

  long year = noYearDigits ? 1 : ParseSaturating(yearDigits) * (negative ? -1 : 1);
  // "0" or "-0" gives -1, because there is no year 0.
  if (year == 0) year = -1;
  const long month = monthDigits.empty() ? 1 : ParseSaturating(monthDigits);

  // |year| is at most a million here, so the steps below stay in range.
  YearMonth result;
  result.year = static_cast<int>(year);
  result.month = static_cast<int>(month);
  // Every month above 12 gives January of the next year, so 25 does too. NextYear skips 0, so -1
  // goes to 1.
  if (month > 12) {
    result.month = 1;
    result.year = NextYear(result.year);
  } else if (month <= 0) {
    result.month = 12;
    result.year = PreviousYear(result.year);
  }
  // Clamping comes after the year roll, so rolling past either limit is pulled back into range.
  result.year = std::clamp(result.year, kFirstYear, kLastYear);
  return result;
}

}  // namespace lumadi::calendar
