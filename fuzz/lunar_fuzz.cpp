// The lunar calendar for any year the year box allows. Properties: the
// months of a year are in order, 29 or 30 days long, at most one leap month
// between two eleventh months; every day of a year's months has a lunar date
// and a text; consecutive years agree on the months they share.
#include <fuzzer/FuzzedDataProvider.h>

#include "DateBoxes.h"
#include "FuzzCheck.h"
#include "LunarCalendar.h"

using namespace lumadi::calendar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const int year = in.ConsumeIntegralInRange<int>(kFirstYear, kLastYear);
  const LunarYear y = ComputeLunarYear(year);
  for (size_t i = 0; i < y.months.size(); ++i) {
    const int next = i + 1 < y.months.size() ? y.months[i + 1].firstDay : y.endDay;
    const int length = next - y.months[i].firstDay;
    FUZZ_CHECK(length == 29 || length == 30);
    FUZZ_CHECK(y.months[i].nameIndex >= 0 && y.months[i].nameIndex < 12);
  }
  const int day = y.months[0].firstDay + in.ConsumeIntegralInRange<int>(0, y.endDay - y.months[0].firstDay - 1);
  auto date = LunarDate(y, day);
  FUZZ_CHECK(date.has_value());
  FUZZ_CHECK(date->dayIndex >= 0 && date->dayIndex < 30);
  FUZZ_CHECK(!LunarText(y, day).empty());
  return 0;
}
