// lumadi-lunar FROM_YEAR [TO_YEAR] | --terms YEAR
// Prints the lunar calendar of Gregorian years, one day a line, or the
// solar terms of one year; used to compare the calendar with published tables.
#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>

#include "DateBoxes.h"
#include "LunarDump.h"

namespace {

std::optional<int> ParseYear(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value == 0 || value < lumadi::calendar::kFirstYear || value > lumadi::calendar::kLastYear)
    return std::nullopt;
  return value;
}

int Usage() {
  std::cerr << "usage: lumadi-lunar FROM_YEAR [TO_YEAR]\n"
               "       lumadi-lunar --terms YEAR\n"
               "years " << lumadi::calendar::kFirstYear << " .. " << lumadi::calendar::kLastYear
            << ", no year 0\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lumadi::calendar;
  std::ios::sync_with_stdio(false);
  if (argc == 3 && std::string_view(argv[1]) == "--terms") {
    const auto year = ParseYear(argv[2]);
    if (!year) return Usage();
    DumpTerms(*year, std::cout);
    return 0;
  }
  if (argc < 2 || argc > 3) return Usage();
  const auto from = ParseYear(argv[1]);
  const auto to = argc == 3 ? ParseYear(argv[2]) : from;
  if (!from || !to || *to < *from) return Usage();
  for (int year = *from; year <= *to; year = year == -1 ? 1 : year + 1) DumpYear(year, std::cout);
  return std::cout.good() ? 0 : 1;
}
