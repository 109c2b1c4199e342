/*
 * Checks the record's pure helpers one by one: the mastery verdict, the median answer time, the
 * choice of weakest modules, CSV text and the JSON codec for Instance and Entry. Most checks are
 * tables of cases run against one helper. The last test draws from every exercise kind of every
 * grade to show each drawn Instance comes back from JSON unchanged.
 */
#include <gtest/gtest.h>

#include "AllGrades.h"
#include "AnswerRecord.h"
#include "Dice.h"

using namespace lumadi::practice;

namespace {
// Defaults give a right, unaided answer of 5 seconds, so R(false) is a plain wrong one and R(true,
// true) a right one given after the answer was shown.
RecentAnswer R(bool right = true, bool revealed = false, double seconds = 5) { return {right, revealed, seconds}; }
std::vector<RecentAnswer> Streak(size_t n, RecentAnswer a = R()) { return std::vector<RecentAnswer>(n, a); }
}  // namespace

TEST(AnswerRecord, MasteredAfterTwentyDoneAndTheLastTenRightUnaided) {
  // The lists are newest first: withOld appends `older` wrong answers behind the newest ones, so
  // they raise the count without touching the ten that decide.
  auto withOld = [](std::vector<RecentAnswer> newest, size_t older) {
    for (size_t i = 0; i < older; ++i) newest.push_back(R(false));
    return newest;
  };
  // Nine right answers and then a wrong one, which is the tenth newest.
  std::vector<RecentAnswer> wrongTenthLast = Streak(9);
  wrongTenthLast.push_back(R(false));
  std::vector<RecentAnswer> revealedOnce = Streak(10);
  // One of the ten newest was right only after the answer was revealed.
  revealedOnce[4] = R(true, true);
  const struct {
    const char* name;
    long long done;
    std::vector<RecentAnswer> newest;
    bool mastered;
  } cases[] = {
      {"20 done, last 10 right", 20, withOld(Streak(10), 10), true},
      {"19 done, all right", 19, Streak(19), false},
      {"many done, tenth newest wrong", 300, withOld(wrongTenthLast, 10), false},
      {"many done, newest wrong", 300, withOld({R(false)}, 19), false},
      {"a right answer after 正确答案 is not mastery", 40, withOld(revealedOnce, 10), false},
      {"fewer than ten known", 25, Streak(9), false},
  };
  // The done count is passed apart from the list. 19 fails even when all are right, and 25 done
  // with only 9 answers known fails too, so mastery needs at least 20 done and ten newest answers
  // that are all right and unrevealed.
  for (const auto& c : cases) EXPECT_EQ(IsMastered(c.done, c.newest), c.mastered) << c.name;
}

TEST(AnswerRecord, TypicalTimeIsTheMedian) {
  // An empty list gives 0 rather than failing.
  EXPECT_EQ(TypicalSeconds({}), 0);
  // Wrong answers count too. Sorted, 2, 4, 100 has middle 4, so the slow 100 does not pull it up.
  EXPECT_EQ(TypicalSeconds({R(true, false, 4), R(true, false, 100), R(false, false, 2)}), 4);
  // With an even count the middle two are averaged: 2, 4, 6, 100 gives (4 + 6) / 2 = 5.
  EXPECT_EQ(TypicalSeconds({R(true, false, 4), R(true, false, 100), R(false, false, 2), R(true, false, 6)}), 5);
}

TEST(AnswerRecord, WeakestAreTheLeastRightOfTheModulesDoneEnough) {
  // Positional fields: grade, tag, done, right, then two more, and last the mastered flag.
  std::vector<ModuleProgress> modules = {
      {1, 3, 10, 9, 0, 0, false},  // 90 %
      {1, 4, 4, 0, 0, 0, false},   // too few to judge
      {2, 5, 30, 12, 0, 0, false}, // 40 %
      {2, 6, 25, 24, 0, 0, true},  // mastered
      {3, 1, 5, 2, 0, 0, false},   // 40 %, fewer done than 2/5
      {3, 2, 8, 1, 0, 0, false},   // 12.5 %
  };
  std::vector<std::pair<int, int>> order;
  for (const auto& m : Weakest(modules, 3)) order.emplace_back(m.grade, m.tag);
  // The result is the lowest share right first. The two 40 % modules are ordered by more done
  // first (30 before 5). 4 done is too few while 5 is enough, the mastered module is left out, and
  // only three are returned.
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{3, 2}, {2, 5}, {3, 1}}));
}

TEST(AnswerRecord, CsvOpensWithChineseAndQuotesWhatNeedsIt) {
  // The text starts with the UTF-8 byte order mark and ends each row with CRLF. A field holding a
  // comma, a quote or a newline is quoted, inner quotes are doubled, and a newline inside a field
  // stays a bare LF.
  EXPECT_EQ(CsvText({{"年级", "模块"}, {"1", "a,b"}, {"say \"hi\"", "two\nlines"}}),
            "\xEF\xBB\xBF年级,模块\r\n1,\"a,b\"\r\n\"say \"\"hi\"\"\",\"two\nlines\"\r\n");
}

TEST(AnswerRecord, InstanceCodecKeepsEveryFieldAndRefusesDamage) {
  Instance i;
  i.variant = 1;
  // -9000000000 lies outside 32 bits, so this checks that numbers keep all 64 bits.
  i.num = {{"a", -9000000000LL}, {"b", 7}};
  i.text = {{"lblQ", "3 × 4 = "}, {"lblUnit", "厘米"}};
  i.expect = {{"lblAns", "12"}};
  i.hidden = {"lblHint", "imgR"};
  // 1e-7 checks that a very small double is not rounded away.
  i.fig = {{"angle", 0.1}, {"r", 1e-7}};
  // A negative fraction and a whole number check both forms of Rational.
  i.exact = {{"x", *lumadi::Rational::make(-3, 4)}, {"y", lumadi::Rational(5)}};
  i.optional = {"lblCarry1"};
  i.units = {{"lblUnit", "XiaoXue02/cm"}};
  i.maxLen = {{"lblAns", 3}};
  auto back = InstanceFromJson(InstanceToJson(i));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, i);
  // The leading space in " ×" must be kept.
  Entry e{{{"lblAns", "?"}, {"lblSym", " ×"}}};
  auto entryBack = EntryFromJson(EntryToJson(e));
  ASSERT_TRUE(entryBack);
  EXPECT_EQ(entryBack->text, e.text);
  // Each of these is rejected: empty text, a cut-off object, an array, a string where a number
  // belongs, a zero denominator, an unreadable fraction and a string variant.
  for (const char* damaged : {"", "{", "[1,2]", "{\"num\":{\"a\":\"x\"}}", "{\"exact\":{\"x\":\"1/0\"}}",
                              "{\"exact\":{\"x\":\"abc\"}}", "{\"variant\":\"one\"}"})
    EXPECT_FALSE(InstanceFromJson(damaged)) << damaged;
  // An object without the Entry's own fields is refused as well.
  for (const char* damaged : {"", "[]", "{\"a\":1}"}) EXPECT_FALSE(EntryFromJson(damaged)) << damaged;
}

// Every exercise the program draws comes back from the record exactly as it
// was drawn, so 再练一次 shows the same exercise (a field added to Instance
// and left out of the codec fails here for the kinds that use it).
TEST(AnswerRecord, EveryKindsInstancesSurviveTheRecord) {
  for (const auto& kind : AllExercises().kinds()) {
    // A fresh Rng with a fixed seed for each kind makes a kind's draws repeatable and independent
    // of the kinds before it. The draw number in the message pins down a failure.
    lumadi::Rng rng;
    rng.seedWide(2026);
    for (int n = 0; n < 20; ++n) {
      // Each Dice wraps the same rng, so the 20 draws differ.
      Dice dice(rng);
      Instance inst;
      try {
        inst = kind->generate(dice);
      } catch (const DrawBudgetExceeded&) {
        continue;
      }
      auto back = InstanceFromJson(InstanceToJson(inst));
      ASSERT_TRUE(back) << kind->id();
      ASSERT_EQ(*back, inst) << kind->id() << " draw " << n;
    }
  }
}
