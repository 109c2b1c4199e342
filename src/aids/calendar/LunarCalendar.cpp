#include "LunarCalendar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Astronomy.h"

namespace lumadi::calendar {

const std::array<const char*, 12> kMonthNames = {"正", "二", "三", "四", "五", "六",
                                                 "七", "八", "九", "十", "十一", "十二"};
const std::array<const char*, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const std::array<const char*, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                               "午", "未", "申", "酉", "戌", "亥"};
const std::array<const char*, 12> kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                              "马", "羊", "猴", "鸡", "狗", "猪"};
const std::array<const char*, 31> kDayNames = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十", "十一",
    "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十", "廿一", "廿二",
    "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十", "卅一"};
const std::array<const char*, 24> kSolarTerms = {
    "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑", "白露",
    "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "惊蛰"};

namespace {

using astro::jiaoCal;

constexpr double kTropicalYear = 365.242199174;
constexpr double kMeanTermGap = 30.436875;     // days between major terms
constexpr double kSynodicMonth = 29.530588853;
constexpr int kYearIndexBase = 7016;           // a multiple of 60 above 1 BC's index, keeps it positive
constexpr int kEleventhMonth = 10;             // name index of 十一月

int Mod(int a, int n) { return (a % n + n) % n; }

// The major terms from the winter solstice of Y - 2 to that of Y + 1 (37
// moments, the solstices at 0, 12, 24 and 36): the six before M[0], M[0..23]
// and the seven after M[23].
std::vector<double> MajorTermsAround(const LunarYear& data) {
  std::vector<double> terms;
  terms.reserve(37);
  for (int j = 6; j >= 1; --j) terms.push_back(jiaoCal(data.major[0] - kMeanTermGap * j, 90.0 - 30 * j, 0));
  terms.insert(terms.end(), data.major.begin(), data.major.end());
  for (int j = 1; j <= 7; ++j) terms.push_back(jiaoCal(data.major[23] + kMeanTermGap * j, 60.0 + 30 * j, 0));
  return terms;
}

// New moons from the one that begins the month holding `first` up to the
// first one after the day of `last`.
std::vector<double> NewMoonsCovering(double first, double last) {
  std::vector<double> moons;
  double moon = jiaoCal(first, 0, 1);
  if (LocalDay(moon) > LocalDay(first)) moon = jiaoCal(moon - kSynodicMonth, 0, 1);
  const int lastDay = LocalDay(last);
  const int bound = static_cast<int>((last - first) / kSynodicMonth) + 4;
  for (int i = 0; i < bound; ++i) {
    moons.push_back(moon);
    if (LocalDay(moon) > lastDay) break;
    moon = jiaoCal(moon + kSynodicMonth, 0, 1);
  }
  return moons;
}

// Index of the month (new moon) whose days hold `day`.
int MonthHolding(const std::vector<int>& firstDays, int day) {
  const auto it = std::upper_bound(firstDays.begin(), firstDays.end(), day);
  return static_cast<int>(it - firstDays.begin()) - 1;
}

struct NumberedMonth {
  int nameIndex = 0;
  bool leap = false;
  int yearIndex = 0;
};

// Numbers every month from the one holding the first solstice to the one
// before the month holding the last solstice, one solar year (岁) at a time.
std::vector<NumberedMonth> NumberMonths(const std::vector<int>& firstDays, const std::vector<double>& majorTerms) {
  std::vector<int> termDays;
  for (double t : majorTerms) termDays.push_back(LocalDay(t));
  auto holdsMajorTerm = [&](int k) {
    return std::any_of(termDays.begin(), termDays.end(),
                       [&](int d) { return firstDays[k] <= d && d < firstDays[k + 1]; });
  };

  std::vector<NumberedMonth> numbered(firstDays.size());
  for (std::size_t solstice = 0; solstice + 12 < majorTerms.size(); solstice += 12) {
    const int from = MonthHolding(firstDays, termDays[solstice]);
    const int to = MonthHolding(firstDays, termDays[solstice + 12]);
    if (from < 0 || to <= from) continue;  // cannot happen with a sane ephemeris
    int leap = -1;
    if (to - from == 13) {
      for (int k = from + 1; k < to && leap < 0; ++k)
        if (!holdsMajorTerm(k)) leap = k;
    }
    // The lunar year that begins at this 岁's 正月 is named after the civil
    // year of that 正月's first day; the months before it belong to the year before.
    int nameIndex = kEleventhMonth - 1;
    int firstOfYear = -1;
    for (int k = from; k < to; ++k) {
      numbered[k].leap = k == leap;
      if (!numbered[k].leap) nameIndex = (nameIndex + 1) % 12;
      numbered[k].nameIndex = nameIndex;
      if (nameIndex == 0 && !numbered[k].leap && firstOfYear < 0) firstOfYear = k;
    }
    const int newYear = firstOfYear >= 0 ? AstronomicalYear(DateOfDayNumber(firstDays[firstOfYear]).year)
                                         : AstronomicalYear(DateOfDayNumber(termDays[solstice]).year) + 1;
    for (int k = from; k < to; ++k)
      numbered[k].yearIndex = newYear + kYearIndexBase - (firstOfYear < 0 || k < firstOfYear ? 1 : 0);
  }
  return numbered;
}

int YearIndexOf(int lunarYear) { return AstronomicalYear(lunarYear) + kYearIndexBase; }

std::string MonthName(const NumberedMonth& m) {
  return std::string(m.leap ? "闰" : "") + kMonthNames[m.nameIndex] + "月";
}

}  // namespace

int MajorTermNameIndex(int i) { return Mod(2 * i + 6, 24); }
int MinorTermNameIndex(int i) { return Mod(2 * i + 5, 24); }

LunarYear ComputeLunarYear(int year) {
  LunarYear data;
  data.year = year;
  const int y = AstronomicalYear(year);
  // The six terms from the summer solstice of Y - 1 on.
  for (int i = 6; i < 12; ++i) {
    const double estimate = 30.4 * i + kTropicalYear * (y - 2001) - 50;
    data.major[i - 6] = jiaoCal(estimate, 30.0 * i - 90, 0);
    data.minor[i - 6] = jiaoCal(estimate, 30.0 * i - 105, 0);
  }
  // From the winter solstice of Y - 1 on.
  for (int i = 6; i < 24; ++i) {
    const double estimate = 30.4 * (i - 6) + kTropicalYear * (y - 2000) - 50;
    data.major[i] = jiaoCal(estimate, 30.0 * i - 270, 0);
    data.minor[i] = jiaoCal(estimate, 30.0 * i - 285, 0);
  }

  const std::vector<double> majorTerms = MajorTermsAround(data);
  const std::vector<double> moons = NewMoonsCovering(majorTerms.front(), majorTerms.back());
  std::vector<int> firstDays;
  for (double m : moons) firstDays.push_back(LocalDay(m));
  const std::vector<NumberedMonth> numbered = NumberMonths(firstDays, majorTerms);

  // The window starts at the new moon nearest the start of the day after M[0].
  const double target = data.major[0] + 1 - LocalTimeOfDay(data.major[0]);
  const auto nearest = std::min_element(moons.begin(), moons.end(), [target](double a, double b) {
    return std::fabs(a - target) < std::fabs(b - target);
  });
  const std::size_t start = static_cast<std::size_t>(nearest - moons.begin());
  for (std::size_t k = 0; k < data.months.size(); ++k) {
    // The covering spans three solar years, about 37 months past `start`'s
    // earliest possible place, so the window always fits inside it.
    const std::size_t at = std::min(start + k, moons.size() - 2);
    LunarMonth& month = data.months[k];
    month.newMoon = moons[at];
    month.firstDay = firstDays[at];
    month.nameIndex = numbered[at].nameIndex;
    month.leap = numbered[at].leap;
    month.yearIndex = numbered[at].yearIndex;
    month.name = MonthName(numbered[at]);
    if (month.leap) data.leapIndex = static_cast<int>(k);
  }
  data.endDay = firstDays[std::min(start + data.months.size(), moons.size() - 1)];
  return data;
}

std::optional<LunarDay> LunarDate(const LunarYear& data, int dayNumber) {
  if (dayNumber < data.months.front().firstDay || dayNumber >= data.endDay) return std::nullopt;
  int k = static_cast<int>(data.months.size()) - 1;
  while (data.months[k].firstDay > dayNumber) --k;
  const LunarMonth& month = data.months[k];
  LunarDay result;
  result.monthIndex = k;
  result.dayIndex = dayNumber - month.firstDay;
  const int astronomical = month.yearIndex - kYearIndexBase;
  result.year = astronomical <= 0 ? astronomical - 1 : astronomical;
  return result;
}

std::string StemBranchOfIndex(int yearIndex) {
  return std::string(kStems[Mod(yearIndex, 10)]) + kBranches[Mod(yearIndex, 12)];
}
std::string AnimalOfIndex(int yearIndex) { return kAnimals[Mod(yearIndex, 12)]; }

std::string StemBranchOfYear(int lunarYear) { return StemBranchOfIndex(YearIndexOf(lunarYear)); }
std::string AnimalOfYear(int lunarYear) { return AnimalOfIndex(YearIndexOf(lunarYear)); }

std::string LunarText(const LunarYear& data, int dayNumber) {
  const auto day = LunarDate(data, dayNumber);
  if (!day) return {};
  const LunarMonth& month = data.months[day->monthIndex];
  return StemBranchOfYear(day->year) + "属" + AnimalOfYear(day->year) + "[" + std::to_string(day->year) +
         "年]" + month.name +
         kDayNames[std::min<std::size_t>(day->dayIndex, kDayNames.size() - 1)];
}

}  // namespace lumadi::calendar
