#pragma once

#include <array>
#include <optional>
#include <string>

#include "CalendarMath.h"

// The Chinese lunar calendar computed from the moments of solar terms and new
// moons, days counted in Beijing time. A lunar month runs from the day of one
// new moon to the day before the next. The month holding the winter solstice
// is the eleventh; when 13 new moons begin between two such months, the first
// of them holding no major term (中气) is a leap month and repeats the number
// of the month before it (the rule of GB/T 33661-2017).

namespace lumadi::calendar {

// Fixed name tables.
extern const std::array<const char*, 12> kMonthNames;   // "正" .. "十二"
extern const std::array<const char*, 10> kStems;        // "甲" .. "癸"
extern const std::array<const char*, 12> kBranches;     // "子" .. "亥"
extern const std::array<const char*, 12> kAnimals;      // "鼠" .. "猪"
extern const std::array<const char*, 31> kDayNames;     // "初一" .. "卅一"
extern const std::array<const char*, 24> kSolarTerms;   // from "春分" (0°) in 15° steps

struct LunarMonth {
  double newMoon = 0;      // moment of the new moon that begins it
  int firstDay = 0;        // its Beijing day number
  int nameIndex = 0;       // 0 = 正 .. 11 = 十二
  bool leap = false;
  int yearIndex = 0;       // stem = yearIndex % 10, branch = yearIndex % 12
  std::string name;        // "正月", "闰四月"
};

// The lunar data around Gregorian year Y, as the month drawing uses them.
struct LunarYear {
  int year = 0;
  // Major terms M[i] at solar longitude 30 i - 270 for i >= 6 (M[6] is the
  // winter solstice of Y - 1), M[0..5] the six before it from the summer
  // solstice of Y - 1; minor terms N[i] 15 degrees before M[i].
  std::array<double, 24> major{};
  std::array<double, 24> minor{};
  // The 24 months from the new moon nearest the day after M[0].
  std::array<LunarMonth, 24> months{};
  int endDay = 0;      // the day after the last of them
  int leapIndex = -1;  // the last leap month among them, or -1
};

// Solar-term name index of M[i] and N[i].
int MajorTermNameIndex(int i);
int MinorTermNameIndex(int i);

LunarYear ComputeLunarYear(int year);

struct LunarDay {
  int monthIndex = 0;   // into LunarYear::months
  int dayIndex = 0;     // 0 = 初一
  int year = 0;         // the lunar year number (no year 0): the year its 正月 began
};

// The lunar date of a Beijing day number; nothing when the day lies outside
// the months of `data`.
std::optional<LunarDay> LunarDate(const LunarYear& data, int dayNumber);

// "甲辰" and "龙" of a lunar year number.
std::string StemBranchOfYear(int lunarYear);
std::string AnimalOfYear(int lunarYear);
std::string StemBranchOfIndex(int yearIndex);
std::string AnimalOfIndex(int yearIndex);

// "甲辰属龙[2024年]正月初一"; empty outside the months of `data`.
std::string LunarText(const LunarYear& data, int dayNumber);

}  // namespace lumadi::calendar
