/*
 * Checks the month sheet that BuildMonthSheet lays out for a civil date. It covers the cell grid,
 * which starts at the weekday of the 1st, the lunar text and solar-term marks in each cell, and
 * the year labels. It also covers the list of 28 solar terms, clamping of the selected day, the
 * October 1582 calendar switch and the extreme years. CellOf finds a cell by its day number, so
 * most checks do not depend on where the grid starts.
 */
#include "MonthSheet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace lumadi::calendar;

// Returns the first cell that holds the given day. A day that is not in the grid yields one shared
// default-constructed DayCell instead of failing, so the lookup itself never throws and a missing
// day shows up in the comparison that follows.
const DayCell& CellOf(const MonthSheet& sheet, int day) {
  for (const DayCell& cell : sheet.cells)
    if (cell.day == day) return cell;
  static const DayCell none;
  return none;
}

TEST(MonthSheet, FebruaryTwentyTwentyFour) {
  const MonthSheet sheet = BuildMonthSheet({2024, 2, 10});
  EXPECT_EQ(sheet.firstWeekday, 4);  // a Thursday
  EXPECT_EQ(sheet.dayCount, 29);
  // Cells before the 1st hold day 0. With the 1st on weekday 4 it sits in cell 4, so the 29th
  // lands in cell 4 + 28 = 32 and cells 3 and 33 stay empty.
  EXPECT_EQ(sheet.cells[4].day, 1);
  EXPECT_EQ(sheet.cells[32].day, 29);
  EXPECT_EQ(sheet.cells[3].day, 0);
  EXPECT_EQ(sheet.cells[33].day, 0);
  EXPECT_EQ(sheet.yearLabel, "癸卯 属兔");  // the lunar year of the 1st
  EXPECT_EQ(sheet.description, "甲辰属龙[2024年]正月初一");
  // The selected 10th is at cell 4 + 9 = 13.
  EXPECT_EQ(sheet.selectedCell, 13);

  EXPECT_EQ(CellOf(sheet, 10).lunar, "正月");
  EXPECT_EQ(CellOf(sheet, 9).lunar, "除夕");
  EXPECT_EQ(CellOf(sheet, 11).lunar, "初二");
  EXPECT_EQ(CellOf(sheet, 1).lunar, "廿二");
  EXPECT_EQ(CellOf(sheet, 4).lunar, "◆立春");
  EXPECT_TRUE(CellOf(sheet, 4).solarTerm);
  EXPECT_EQ(CellOf(sheet, 19).lunar, "◆雨水");
  EXPECT_FALSE(CellOf(sheet, 5).solarTerm);
  // Sundays and Saturdays are red: 2024-02-04 and 2024-02-10.
  EXPECT_TRUE(CellOf(sheet, 4).weekend);
  EXPECT_TRUE(CellOf(sheet, 10).weekend);
  EXPECT_FALSE(CellOf(sheet, 5).weekend);
}

TEST(MonthSheet, TermListRunsFromTheGreatSnowBeforeTheYear) {
  const MonthSheet sheet = BuildMonthSheet({2024, 2, 10});
  // substr counts bytes. The two characters and the full-width colon take three UTF-8 bytes each,
  // 9 in all, and " 2023-12-07  " adds 13, which gives 22. The extra 5 bytes of the 27-byte prefix
  // hold the solstice time.
  EXPECT_EQ(sheet.terms[0].text.substr(0, 22), "大雪： 2023-12-07  ");
  EXPECT_EQ(sheet.terms[14].text.substr(0, 27), "冬至： 2023-12-22  11:27");
  EXPECT_EQ(sheet.terms[13].text.substr(0, 22), "小寒： 2025-01-05  ");
  EXPECT_EQ(sheet.terms[27].text.substr(0, 22), "大寒： 2025-01-20  ");
  // 立春 (left, third row) and 雨水 (right, third row) fall in February.
  for (int i = 0; i < 28; ++i) EXPECT_EQ(sheet.terms[i].marked, i == 2 || i == 16) << sheet.terms[i].text;
}

TEST(MonthSheet, NewYearsEveIsShownWhenItIsTheLastDayOfTheMonth) {
  // Lunar New Year 2022 was on February 1st: its eve is January 31st.
  EXPECT_EQ(CellOf(BuildMonthSheet({2022, 1, 1}), 31).lunar, "除夕");
  // The first day of a lunar month shows the month's name instead of a day number, as the 10th
  // does in the February 2024 sheet.
  EXPECT_EQ(CellOf(BuildMonthSheet({2022, 2, 1}), 1).lunar, "正月");
}

TEST(MonthSheet, TermsLandOnTheirBeijingDay) {
  // The winter solstice of 2021 came at 23:59 Beijing time on the 21st.
  const MonthSheet december = BuildMonthSheet({2021, 12, 1});
  EXPECT_EQ(CellOf(december, 21).lunar, "◆冬至");
  // The day after a term falls back to the ordinary lunar day, so the mark stays on a single cell.
  EXPECT_EQ(CellOf(december, 22).lunar, "十九");
  // The leap eleventh month of 2033 begins on December 22nd.
  EXPECT_EQ(CellOf(BuildMonthSheet({2033, 12, 1}), 22).lunar, "闰十一月");
}

TEST(MonthSheet, SelectedDayStaysWithinTheMonth) {
  // The day is lowered to the month's last day, which depends on leap years: 2024 gives 29 and
  // 2023 gives 28.
  EXPECT_EQ(ClampToMonth({2024, 2, 31}), (CivilDate{2024, 2, 29}));
  EXPECT_EQ(ClampToMonth({2023, 2, 30}), (CivilDate{2023, 2, 28}));
  EXPECT_EQ(ClampToMonth({2024, 4, 31}), (CivilDate{2024, 4, 30}));
  const MonthSheet sheet = BuildMonthSheet({2024, 2, 31});
  EXPECT_EQ(sheet.selected, (CivilDate{2024, 2, 29}));
  EXPECT_EQ(sheet.cells[sheet.selectedCell].day, 29);
}

TEST(MonthSheet, OctoberFifteenEightyTwoSkipsTheDroppedDays) {
  const MonthSheet sheet = BuildMonthSheet({1582, 10, 1});
  // October 1582 has 31 − 10 = 21 days. The 4th is followed directly by the 15th, so the 31st sits
  // 20 cells after the 1st.
  EXPECT_EQ(sheet.dayCount, 21);
  const int firstCell = sheet.firstWeekday;
  EXPECT_EQ(sheet.cells[firstCell + 3].day, 4);
  EXPECT_EQ(sheet.cells[firstCell + 4].day, 15);
  EXPECT_EQ(sheet.cells[firstCell + 20].day, 31);
}

TEST(MonthSheet, EveryMonthFillsAtTheEndsOfTheYearRange) {
  // The dates span both ends of the range and cross from year −1 to year 1.
  for (const CivilDate date : {CivilDate{-4710, 1, 1}, CivilDate{-1, 12, 31}, CivilDate{1, 1, 1},
                               CivilDate{9999, 12, 31}}) {
    const MonthSheet sheet = BuildMonthSheet(date);
    int filled = 0;
    for (const DayCell& cell : sheet.cells) {
      if (cell.day == 0) continue;
      ++filled;
      EXPECT_FALSE(cell.lunar.empty());
    }
    // Each cell with a non-zero day is counted and must carry lunar text, so the grid must hold
    // exactly dayCount filled cells.
    EXPECT_EQ(filled, sheet.dayCount) << FormatDate(date);
    EXPECT_FALSE(sheet.description.empty());
    EXPECT_FALSE(sheet.yearLabel.empty());
  }
}

}  // namespace
