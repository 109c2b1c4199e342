#include <gtest/gtest.h>

#include <string>

#include "RunCommand.h"

namespace {
using CliRun = CommandRun;

// Runs lumadi-exercises with the arguments; stdout and stderr together.
CliRun Exercises(const std::string& args) { return RunCommand(std::string(EXERCISES_BINARY) + " " + args); }

// The --list output names the module with at least one exercise.
bool ListedWithKinds(const std::string& list, int grade, int tag) {
  std::string row = "{\"grade\":" + std::to_string(grade) + ",\"tag\":" + std::to_string(tag) + ",";
  size_t at = list.find(row);
  if (at == std::string::npos) return false;
  std::string line = list.substr(at, list.find('\n', at) - at);
  return line.find("\"kinds\":[]") == std::string::npos;
}
}  // namespace

// Numbers that do not fit are refused with a message, never cut to fit.
TEST(ExercisesCli, OutOfRangeArgumentsAreRefused) {
  for (const char* args : {"--grade 4294967297 --tag 1", "--grade 1 --tag 4294967297", "--grade 1 --tag 1 --count -1",
                           "--grade 1 --tag 1 --seed -1", "--grade 1 --tag 1 --seed 18446744073709551616",
                           "--grade 1 --tag 1 --count 99999999999999999999"}) {
    CliRun r = Exercises(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.out.find("is not a number it can use"), std::string::npos) << args << ": " << r.out;
  }
}

TEST(ExercisesCli, SeedsUseAllSixtyFourBits) {
  CliRun low = Exercises("--grade 1 --tag 1 --count 20 --seed 0");
  CliRun wide = Exercises("--grade 1 --tag 1 --count 20 --seed 4294967296");
  CliRun again = Exercises("--grade 1 --tag 1 --count 20 --seed 4294967296");
  ASSERT_EQ(low.code, 0) << low.out;
  ASSERT_EQ(wide.code, 0) << wide.out;
  EXPECT_NE(low.out, wide.out);
  EXPECT_EQ(wide.out, again.out);
}

// Grade 3's written and oral pages are listed, and an exercise of several
// layouts names the layout drawn; its cells come in reading order.
TEST(ExercisesCli, Grade3LayoutsAreNamed) {
  CliRun list = Exercises("--list");
  ASSERT_EQ(list.code, 0);
  for (int tag : {8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24}) EXPECT_TRUE(ListedWithKinds(list.out, 3, tag)) << tag;
  CliRun division = Exercises("--grade 3 --tag 17 --count 60 --seed 5");
  ASSERT_EQ(division.code, 0);
  for (int l = 1; l <= 6; ++l) EXPECT_NE(division.out.find("\"layout\":" + std::to_string(l)), std::string::npos) << l;
  CliRun oral = Exercises("--grade 3 --tag 11 --count 3 --seed 5");
  EXPECT_EQ(oral.out.find("\"layout\""), std::string::npos);
  // 用竖式计算: the division across the top, the quotient cell, divisor and
  // dividend, the product, the remainder.
  CliRun remainder = Exercises("--grade 3 --tag 8 --count 1 --seed 5");
  EXPECT_NE(remainder.out.find("\"question\":[\""), std::string::npos);
  EXPECT_NE(remainder.out.find("\"÷\""), std::string::npos);
}

// Grade 5's decimal and fraction pages are listed with their exercises; a
// written form's point markers and a chain's calculator edits come with
// their answers.
TEST(ExercisesCli, Grade5PagesAreListed) {
  CliRun list = Exercises("--list");
  ASSERT_EQ(list.code, 0);
  for (int tag : {1, 2, 3, 4, 5, 6, 24, 25, 26, 27}) EXPECT_TRUE(ListedWithKinds(list.out, 5, tag)) << tag;
  CliRun tenths = Exercises("--grade 5 --tag 2 --count 1 --seed 3");
  ASSERT_EQ(tenths.code, 0);
  EXPECT_NE(tenths.out.find("\"lblXShChXSh01_Point02\":\".\""), std::string::npos) << tenths.out;
  CliRun chains = Exercises("--grade 5 --tag 5 --count 1 --seed 3");
  ASSERT_EQ(chains.code, 0);
  for (const char* edit : {"cxXSLianChengC", "cxXSChengJiaC", "cxXSChengJianC"})
    EXPECT_NE(chains.out.find(edit), std::string::npos) << edit;
  CliRun shortcut = Exercises("--grade 5 --tag 6 --count 40 --seed 3");
  EXPECT_NE(shortcut.out.find("\"layout\":1"), std::string::npos);
  EXPECT_NE(shortcut.out.find("\"layout\":2"), std::string::npos);
}

// Grade 4's modules are listed; the protractor page prints the angle it
// draws, the one its answer expects.
TEST(ExercisesCli, GradeFourListedAndTheAnglePrinted) {
  CliRun list = Exercises("--list");
  ASSERT_EQ(list.code, 0) << list.out;
  for (const char* module : {R"("grade":4,"tag":1,"caption":"比较大小")", R"("grade":4,"tag":2,"caption":"角的度量")",
                             R"("grade":4,"tag":7,"caption":"笔算","kinds":["g4.long_division_one_digit")"})
    EXPECT_NE(list.out.find(module), std::string::npos) << module;
  CliRun angle = Exercises("--grade 4 --tag 2 --count 30 --seed 3");
  ASSERT_EQ(angle.code, 0) << angle.out;
  size_t lines = 0;
  for (size_t at = angle.out.find("\"figure\""); at != std::string::npos; at = angle.out.find("\"figure\"", at + 1)) {
    size_t end = angle.out.find('\n', at);
    std::string line = angle.out.substr(angle.out.rfind('\n', at) + 1, end - angle.out.rfind('\n', at) - 1);
    size_t a = line.find("\"angle\":");
    size_t answer = line.find("\"lblJiaoDuLiang\":\"");
    ASSERT_NE(a, std::string::npos) << line;
    ASSERT_NE(answer, std::string::npos) << line;
    std::string drawn = line.substr(a + 8, line.find_first_of(",.}", a + 8) - a - 8);
    std::string expected = line.substr(answer + 18, line.find('"', answer + 18) - answer - 18);
    EXPECT_EQ(drawn, expected) << line;
    ++lines;
  }
  EXPECT_EQ(lines, 30u);
}

// Grade 6's fraction multiplication is listed; page 1 prints both blocks'
// exercises with the product line's cells.
TEST(ExercisesCli, Grade6PagesAreListed) {
  CliRun list = Exercises("--list");
  ASSERT_EQ(list.code, 0);
  for (int tag : {1, 2}) EXPECT_TRUE(ListedWithKinds(list.out, 6, tag)) << tag;
  EXPECT_FALSE(ListedWithKinds(list.out, 6, 9));
  CliRun whole = Exercises("--grade 6 --tag 1 --count 1 --seed 3");
  ASSERT_EQ(whole.code, 0);
  for (const char* cell : {"lblFShChZhSh01_Num06", "lblFShChZhSh02_Num08"})
    EXPECT_NE(whole.out.find(cell), std::string::npos) << cell;
}
