#pragma once

#include <ostream>

// The text the command-line front end prints, one tab-separated line each.

namespace lumadi::calendar {

// One line per day of the Gregorian year: "2024-02-10", the lunar month's
// name ("正月", "闰四月"), the lunar day's name ("初一"), the solar term of
// the day or "-", and the day's lunar description.
void DumpYear(int year, std::ostream& out);

// The 24 solar terms of the Gregorian year from 小寒 to 冬至 with their
// Beijing date and time: "立春\t2024-02-04 16:27:07".
void DumpTerms(int year, std::ostream& out);

}  // namespace lumadi::calendar
