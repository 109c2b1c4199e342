/*
 * Tests the grade-1 exercise kinds that AddGrade1 registers: the module and page table, the shape
 * of each answer slot, how single answers are judged, and how generators draw their numbers. Each
 * generated instance comes from a fresh Rng and Dice seeded with a loop counter, so every run sees
 * the same draws. The range and frequency tests sweep thousands of seeds and need the extremes, or
 * every case, to turn up. The addition and subtraction table text is checked line by line against
 * fixed 14-character cells.
 */
#include <gtest/gtest.h>

#include "KindTestSupport.h"

#include <map>
#include <sstream>

#include "Dice.h"
#include "Grade1Kinds.h"

namespace lumadi::practice {
namespace {

using testing::FirstWhere;

const Registry& Grade1() { return testing::RegistryOf(AddGrade1); }
const ExerciseKind& Kind(const std::string& id) { return testing::KindOf(AddGrade1, id); }


// Writes the answer into the first answer slot of this instance's form only and returns the
// overall verdict under an empty context, so any other slots stay unwritten.
bool Right(const ExerciseKind& kind, const Instance& inst, const std::string& answer) {
  Entry e;
  e.text[kind.form(inst).answerSlots.at(0).name] = answer;
  return kind.check(inst, e, {}).right;
}

TEST(Grade1, ModuleTableMatchesTheCatalog) {
  const GradeDef* g = Grade1().grade(1);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->pages.size(), 25u);
  EXPECT_EQ(g->modules.size(), 25u);
  struct Row { int tag, page; const char* caption; const char* ok; };
  const Row rows[] = {
      {1, 0, "比较大小", "btnXiaoShuBiJiaoDaXiao_OK"},
      {4, 12, "三数加法运算", "btnSanJia1_5_OK"},
      {7, 22, "加减法表", ""},
      {14, 16, "两数减法运算", "btnLiangJia1_5_Next5"},
      {21, 21, "三数减法运算", "btnLiangJia1_5_Next2"},
      {24, 11, "加法运算", "btnLiangXiangJia1_100_OK"},
      {25, 18, "减法运算", "btnLiangJian1_100_OK"},
  };
  for (const Row& r : rows) {
    const ModuleDef* m = g->module(r.tag);
    ASSERT_NE(m, nullptr) << r.tag;
    EXPECT_EQ(m->page, r.page) << r.tag;
    EXPECT_EQ(m->caption, r.caption) << r.tag;
    // buttons[1] of the first form is the button whose name the row's last column gives; the table
    // module, tag 7, has an empty name there.
    EXPECT_EQ(Grade1().kind(m->kinds.at(0))->form(0).buttons[1], r.ok) << r.tag;
  }
  // The grade has 25 modules, so tag 26 finds none.
  EXPECT_EQ(g->module(26), nullptr);
  EXPECT_EQ(g->pages[4].name, "Page04_ShuFenJie1_5");
  EXPECT_FALSE(g->pages[22].whiteBack);
  EXPECT_TRUE(g->pages[21].whiteBack);
}

TEST(Grade1, SlotRangesAndNames) {
  struct Row { const char* kind; const char* slot; const char* editor; int hi; bool onLeave; };
  const Row rows[] = {
      {"g1.compare.5", "lblDaXiaoBiJiaoResult1_5", "", 0, false},
      {"g1.compare.100", "lblBiJiaoDaXiao1_100FuHao", "", 0, false},
      {"g1.add3.5", "lblJiaFaSanHe1_5", "edtJiaFaSanHe", 5, true},
      {"g1.add3.10", "lblSanXiangJia6_10Result", "edtSanXiangJia6_10Result", 10, false},
      {"g1.decompose.20", "lblShuFenJie11_20Result", "edtShuFenJie11_20Result", 20, false},
      {"g1.sub2.100", "lblLiangXiangJian1_100Result", "edtLiangXiangJian1_100Result", 100, false},
  };
  for (const Row& r : rows) {
    const SlotDef& s = Kind(r.kind).form(0).answerSlots.at(0);
    EXPECT_EQ(s.name, r.slot);
    EXPECT_EQ(s.editor, r.editor);
    // hi is compared only for spin inputs, so the 0 in the compare rows is never checked.
    if (s.input == Input::IntSpin) {
      EXPECT_EQ(s.hi, r.hi) << r.kind;
    }
    EXPECT_EQ(s.writeOnLeave, r.onLeave) << r.kind;
  }
}

TEST(Grade1, CompareEqualNeedsEquals) {
  for (const char* id : {"g1.compare.5", "g1.compare.100"}) {
    const ExerciseKind& k = Kind(id);
    Instance i = FirstWhere(k, [](const Instance& x) { return x.num.at("a") == x.num.at("b"); });
    EXPECT_TRUE(Right(k, i, "="));
    EXPECT_FALSE(Right(k, i, ">"));
    EXPECT_FALSE(Right(k, i, "<"));
    EXPECT_FALSE(Right(k, i, "?"));
    Instance less = FirstWhere(k, [](const Instance& x) { return x.num.at("a") < x.num.at("b"); });
    EXPECT_TRUE(Right(k, less, "<"));
    EXPECT_FALSE(Right(k, less, ">"));
  }
}

TEST(Grade1, DecomposeTotalZeroAcceptsOnlyZero) {
  for (const char* id : {"g1.decompose.5", "g1.decompose.100"}) {
    const ExerciseKind& k = Kind(id);
    Instance i = FirstWhere(k, [](const Instance& x) { return x.num.at("T") == 0; });
    EXPECT_TRUE(Right(k, i, "0"));
    EXPECT_FALSE(Right(k, i, "1"));
    // With a total of 0, every revealed value is 0 as well.
    EXPECT_EQ(RevealTexts(k, i), (std::vector<std::string>{"0", "0", "0"}));
  }
}

TEST(Grade1, DecomposeTotalsStayInTheirRange) {
  struct Row { const char* id; int lo, hi; };
  for (const Row& r : {Row{"g1.decompose.5", 0, 5}, Row{"g1.decompose.10", 6, 10},
                       Row{"g1.decompose.20", 11, 20}, Row{"g1.decompose.100", 0, 100}}) {
    // seen is an ordered map, so its first and last keys are the smallest and largest totals
    // drawn; requiring them to equal lo and hi shows that both ends can be reached within 3000
    // seeds.
    std::map<long long, int> seen;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
      Rng rng(seed);
      Dice dice(rng);
      Instance i = Kind(r.id).generate(dice);
      long long t = i.num.at("T"), p = i.num.at("P");
      ASSERT_GE(t, r.lo);
      ASSERT_LE(t, r.hi);
      // The part P never exceeds the total T.
      ASSERT_LE(p, t);
      ++seen[t];
    }
    EXPECT_EQ(seen.begin()->first, r.lo) << r.id;
    EXPECT_EQ(seen.rbegin()->first, r.hi) << r.id;
  }
}

TEST(Grade1, ThreeNumberSubtractionCanBeAllZero) {
  const ExerciseKind& k = Kind("g1.sub3.5");
  Instance i = FirstWhere(k, [](const Instance& x) { return x.num.at("a") == 0; });
  // Question texts run operand, sign, operand, sign, operand, "=", then "?" for the open slot.
  EXPECT_EQ(QuestionTexts(k, i), (std::vector<std::string>{"0", "-", "0", "-", "0", "=", "?"}));
  EXPECT_TRUE(Right(k, i, "0"));
}

TEST(Grade1, TwoNumberAdditionSwapsOnlyWhereAllowed) {
  auto swaps = [](const char* id) {
    int swapped = 0;
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
      Rng rng(seed);
      Dice dice(rng);
      const ExerciseKind& k = Kind(id);
      Instance i = k.generate(dice);
      auto q = QuestionTexts(k, i);
      // A draw counts as swapped when the first operand shown is not a; the small ranges must
      // never swap, while the two larger ones must swap in more than 400 of 2000 draws.
      if (q[0] != std::to_string(i.num.at("a"))) ++swapped;
    }
    return swapped;
  };
  EXPECT_EQ(swaps("g1.add2.5"), 0);
  EXPECT_EQ(swaps("g1.add2.10"), 0);
  EXPECT_GT(swaps("g1.add2.20"), 400);
  EXPECT_GT(swaps("g1.add2.100"), 400);
}

TEST(Grade1, ThreeAddendsAppearInAllSixOrdersEquallyOften) {
  const ExerciseKind& k = Kind("g1.add3.20");
  // (k, order) -> the addends shown, as indices into x1, x2, x3.
  const std::map<std::pair<int, int>, std::array<int, 3>> shown = {
      {{1, 2}, {1, 2, 3}}, {{1, 3}, {1, 3, 2}}, {{2, 2}, {2, 1, 3}},
      {{2, 3}, {2, 3, 1}}, {{3, 2}, {3, 1, 2}}, {{3, 3}, {3, 2, 1}}};
  std::map<std::pair<int, int>, int> count;
  const int n = 30000;
  for (int seed = 1; seed <= n; ++seed) {
    Rng rng(static_cast<std::uint32_t>(seed));
    Dice dice(rng);
    Instance i = k.generate(dice);
    // k and order pick one of six layouts; the map above says which of x1, x2 and x3 is shown
    // first, second and third.
    auto key = std::make_pair(static_cast<int>(i.num.at("k")), static_cast<int>(i.num.at("order")));
    auto q = QuestionTexts(k, i);
    const auto& idx = shown.at(key);
    // Operands sit at even positions 0, 2 and 4, between the signs.
    for (int j = 0; j < 3; ++j)
      ASSERT_EQ(q[static_cast<size_t>(2 * j)], std::to_string(i.num.at("x" + std::to_string(idx[static_cast<size_t>(j)]))));
    ++count[key];
  }
  ASSERT_EQ(count.size(), 6u);
  // Each of the six layouts should come up about 30000 / 6 = 5000 times, give or take 400.
  for (const auto& [key, c] : count) EXPECT_NEAR(c, n / 6, 400) << key.first << "," << key.second;
}

TEST(Grade1, SumsAndDifferencesStayWithinTheRange) {
  for (const char* id : {"g1.add2.10", "g1.add3.10", "g1.sub2.10", "g1.sub3.10", "g1.add2.100"}) {
    const ExerciseKind& k = Kind(id);
    // The bound is the first answer slot's hi, so every answer must fit the control that takes it.
    int hi = k.form(0).answerSlots[0].hi;
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
      Rng rng(seed);
      Dice dice(rng);
      Instance i = k.generate(dice);
      // Reads the first answer text in the map's key order as an integer.
      int v = std::stoi(k.answers(i).begin()->second);
      ASSERT_GE(v, 0) << id;
      ASSERT_LE(v, hi) << id;
    }
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(Grade1, TableUpToFive) {
  auto lines = Lines(AddSubTableText(5));
  // Five addition lines, three separator lines, then five subtraction lines.
  ASSERT_EQ(lines.size(), 5u + 3u + 5u);
  EXPECT_EQ(lines[0], "1  + 1  = 2   ");
  // Each cell is 14 characters wide, so row n holds n cells: "5  + 1  = 6   " fills exactly 14.
  EXPECT_EQ(lines[4], "5  + 1  = 6   5  + 2  = 7   5  + 3  = 8   5  + 4  = 9   5  + 5  = 10  ");
  EXPECT_EQ(lines[5], std::string(76, ' '));
  EXPECT_EQ(lines[6], std::string(76, '#'));
  EXPECT_EQ(lines[7], std::string(77, ' '));
  // Subtraction rows run from the largest sum down and, within a row, from the largest subtrahend
  // down.
  EXPECT_EQ(lines[8], "5  - 5  = 0   5  - 4  = 1   5  - 3  = 2   5  - 2  = 3   5  - 1  = 4   ");
  EXPECT_EQ(lines[12], "1  - 1  = 0   ");
  // The table box is rebuilt with the same text.
  EXPECT_EQ(AddSubTableText(5), AddSubTableText(5));
}

TEST(Grade1, TableUpToTwenty) {
  auto lines = Lines(AddSubTableText(20));
  ASSERT_EQ(lines.size(), 20u + 3u + 20u);
  // The last addition row holds 20 cells: 20 × 14 = 280 characters.
  EXPECT_EQ(lines[19].size(), 20u * 14u);
  EXPECT_EQ(lines[19].substr(0, 28), "20 + 1  = 21  20 + 2  = 22  ");
  EXPECT_EQ(lines[19].substr(19 * 14), "20 + 20 = 40  ");
  EXPECT_EQ(lines[20].size(), 301u);
  EXPECT_EQ(lines[21], std::string(301, '#'));
  EXPECT_EQ(lines[22].size(), 302u);
  EXPECT_EQ(lines[23].substr(0, 28), "20 - 20 = 0   20 - 19 = 1   ");
  EXPECT_EQ(Lines(AddSubTableText(10))[9].substr(0, 14), "10 + 1  = 11  ");
}

TEST(Grade1, TablePageShowsTheTableText) {
  const ExerciseKind& k = Kind("g1.table.10");
  Rng rng(1);
  Dice dice(rng);
  Instance i = k.generate(dice);
  // Building the table page draws nothing from the dice.
  EXPECT_EQ(dice.draws(), 0);
  EXPECT_EQ(i.text.at("RichEdit2"), AddSubTableText(10));
}

}  // namespace
}  // namespace lumadi::practice
