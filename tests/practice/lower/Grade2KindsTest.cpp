// Grade 2: the module table, the written forms' carry, borrow and tidying
// rules, the unit style, the tables' draws and the memo texts.
#include <gtest/gtest.h>

#include "KindTestSupport.h"

#include <fstream>
#include <sstream>

#include "Dice.h"
#include "Grade2Kinds.h"
#include "TempDir.h"
#include "UnitText.h"
#include "UntIniLanguage.h"

namespace lumadi::practice {
namespace {

using testing::FirstWhere;

// Both helpers build from AddGrade2: Grade2 returns the whole registry so grade and module tables
// can be read, and Kind looks up one exercise kind by its id.
const Registry& Grade2() { return testing::RegistryOf(AddGrade2); }
const ExerciseKind& Kind(const std::string& id) { return testing::KindOf(AddGrade2, id); }


// Returns the first instance that FirstWhere accepts whose num entries equal every given key and
// value, so a test can pin a draw such as a = 60, b = 40; an empty map accepts the first instance
// offered.
Instance Draw(const std::string& id, std::map<std::string, long long> nums) {
  return FirstWhere(Kind(id), [&](const Instance& i) {
    for (const auto& [k, v] : nums)
      if (i.num.at(k) != v) return false;
    return true;
  });
}

// Normalises the entry in place before checking, so the verdict judges the tidied text and the
// caller can then inspect what tidying changed, such as a carry of "0" turned into "".
Verdict Check(const std::string& id, const Instance& inst, Entry& e) {
  Kind(id).normalise(inst, e);
  return Kind(id).check(inst, e, {});
}

// Grade 2 has 13 pages and 13 modules; several modules can share one page, as tags 3 and 4 both
// sit on page index 2, and the last page carries no kinds.
TEST(Grade2, ModuleTable) {
  const GradeDef* g = Grade2().grade(2);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->pages.size(), 13u);
  ASSERT_EQ(g->modules.size(), 13u);
  EXPECT_EQ(g->pages[3].name, "Page04_LianJiaLianJianIn100");
  EXPECT_TRUE(g->pages[12].kinds.empty());
  // One expected module: its tag, its zero-based page index, its exact caption and how many kinds
  // it lists.
  struct Row { int tag, page; const char* caption; size_t kinds; };
  const Row rows[] = {{1, 0, "长度单位换算", 2}, {3, 2, "加法笔算", 2}, {4, 2, "减法笔算", 2},
                      {5, 3, "连加、连减和加减混合", 3}, {9, 7, "九九乘法表", 1},
                      {10, 8, "表内除法(一)", 4}, {13, 11, "万以内的加法和减法(一)", 2}};
  for (const Row& r : rows) {
    const ModuleDef* m = g->module(r.tag);
    ASSERT_NE(m, nullptr) << r.tag;
    EXPECT_EQ(m->page, r.page) << r.tag;
    EXPECT_EQ(m->caption, r.caption) << r.tag;
    EXPECT_EQ(m->kinds.size(), r.kinds) << r.tag;
  }
  // Module 9 is rebuilt every time it opens; module 7 is not.
  EXPECT_TRUE(g->module(9)->alwaysRebuild);
  EXPECT_FALSE(g->module(7)->alwaysRebuild);
  // Modules 3 and 4 share a page, so each lists in shown the one written form it makes visible.
  EXPECT_EQ(g->module(3)->shown, std::vector<std::string>{"g2.written_add_100"});
  EXPECT_EQ(g->module(4)->shown, std::vector<std::string>{"g2.written_sub_100"});
  // Button names are compared as exact strings; the view test clicks index 1 to check an answer
  // and index 2 to reveal the right one.
  EXPECT_EQ(Kind("g2.written_sub_100").form(0).buttons[2], "btnJiaFaShuShiRight");
  EXPECT_EQ(Kind("g2.d2_division_add_subtract").form(0).buttons[1], "btnChuFa02_HunSuan_OK");
  EXPECT_EQ(Kind("g2.d1_division_add_subtract").form(0).buttons[1], "btnChuFa01_HunSuan_Ok");
}

// 60 + 40: the hundreds slot is shown and must hold 1; the carry slot must be
// filled, and its units carry is 0.
TEST(Grade2Written, SixtyPlusFortyNeedsHundredsAndCarry) {
  const std::string id = "g2.written_add_100";
  // 60 + 40: units 0 + 0 give 0 with carry 0; tens 6 + 4 give 10, so the tens digit is 0 and the
  // hundreds digit is 1.
  Instance inst = Draw(id, {{"a", 60}, {"b", 40}});
  // The sum reaches 100, so the hundreds result slot is not hidden.
  EXPECT_FALSE(inst.hidden.count("lblJiaShuR01"));
  // Builds an entry with the given hundreds digit and carry, and with tens and units both "0".
  auto entry = [](std::string h, std::string carry) {
    Entry e;
    e.text = {{"lblJiaShuR01", h}, {"lblJiaShuR02", "0"}, {"lblJiaShuR03", "0"}, {"lblJiaShuJinWei01", carry}};
    return e;
  };
  Entry right = entry("1", "0");
  EXPECT_TRUE(Check(id, inst, right).right);
  EXPECT_EQ(right.text["lblJiaShuJinWei01"], "") << "a 0 carry is blanked";
  // Each pair fails for its own reason: "?" leaves the hundreds or the carry unfilled, a carry of
  // 1 is false because 0 + 0 does not carry, and a hundreds digit of 0 is false.
  for (auto [h, carry] : {std::pair{"?", "0"}, {"1", "?"}, {"1", "1"}, {"0", "0"}}) {
    Entry e = entry(h, carry);
    EXPECT_FALSE(Check(id, inst, e).right) << h << " " << carry;
  }
  // The right-answer row writes neither the 0 carry nor a leading 0.
  auto texts = RevealTexts(Kind(id), inst);
  // The row lists the first operand's digits, the sign, the second operand's digits, then the
  // three result digits.
  EXPECT_EQ(texts, (std::vector<std::string>{"6", "0", "+", "4", "0", "1", "0", "0"}));
}

TEST(Grade2Written, SmallSumHidesHundredsAndBlanksTheSecondTens) {
  const std::string id = "g2.written_add_100";
  // 38 + 5 = 43: units 8 + 5 = 13 give 3 with carry 1, and tens 3 + 0 + 1 give 4; no hundreds, so
  // that slot is hidden.
  Instance inst = Draw(id, {{"a", 38}, {"b", 5}});
  EXPECT_TRUE(inst.hidden.count("lblJiaShuR01"));
  // The second number has one digit, so its tens cell is empty.
  EXPECT_EQ(inst.text.at("lblJiaShu02_01"), "");
  Entry e;
  // The hidden hundreds slot may still hold "?"; only the shown slots are judged.
  e.text = {{"lblJiaShuR01", "?"}, {"lblJiaShuR02", "4"}, {"lblJiaShuR03", "3"}, {"lblJiaShuJinWei01", "1"}};
  EXPECT_TRUE(Check(id, inst, e).right);
  e.text["lblJiaShuJinWei01"] = "0";
  EXPECT_FALSE(Check(id, inst, e).right);
}

TEST(Grade2Written, BorrowDotMustMatchTheUnitsColumn) {
  const std::string id = "g2.written_sub_100";
  struct Case { int a, b; const char* tens; const char* units; bool dot; bool right; };
  // 50 - 23 must borrow because the units 0 are below 3, so its dot is required (27). 56 - 23 does
  // not borrow, so a dot there is wrong.
  const Case cases[] = {
      {50, 23, "2", "7", false, false}, {50, 23, "2", "7", true, true},
      {56, 23, "3", "3", true, false},  {56, 23, "3", "3", false, true},
      {56, 23, "?", "3", false, false}, {56, 23, "3", "?", false, false},
      {56, 50, "0", "6", false, true},  // the 0 tens is blanked and reads as 0
  };
  for (const Case& c : cases) {
    Instance inst = Draw(id, {{"a", c.a}, {"b", c.b}});
    Entry e;
    e.text = {{"lblJianFaTwoNumsResult01", c.tens}, {"lblJianFaTwoNumsResult02", c.units},
              {"ckJianFaIn100_Jie01", c.dot ? "1" : ""}};
    EXPECT_EQ(Check(id, inst, e).right, c.right) << c.a << " - " << c.b << " dot " << c.dot;
  }
  Instance inst = Draw(id, {{"a", 50}, {"b", 23}});
  // The right-answer copy of 50 - 23 shows the dot as "1".
  EXPECT_EQ(Kind(id).reveal(inst, {}).text.at("ckJianFaIn100_Jie01R"), "1");
}

TEST(Grade2Written, ChainSumOfHundredShowsAndNeedsHundreds) {
  const std::string id = "g2.chain_add";
  // Requiring c % 10 != 0 with a total of 100 forces the units of a + b and of c to sum to exactly
  // 10, so stage 2 always carries 1; for example, ab = 63 and c = 37 give 3 + 7 = 10.
  Instance inst = FirstWhere(Kind(id), [](const Instance& i) {
    return i.num.at("a") + i.num.at("b") + i.num.at("c") == 100 && i.num.at("c") % 10 != 0;
  });
  long long a = inst.num.at("a"), b = inst.num.at("b"), c = inst.num.at("c"), ab = a + b;
  EXPECT_FALSE(inst.hidden.count("lblLJiaResult02_01"));
  Entry e;
  // Each carry is the tens part of its units sum; a stage-1 carry of 0 is written as "0" and left
  // for tidying.
  e.text = {{"lblLJinWei01", std::to_string((a % 10 + b % 10) / 10)},
            {"lblLJiaResult01_01", std::to_string(ab / 10)}, {"lblLJiaResult01_02", std::to_string(ab % 10)},
            {"lblLJinWei02", std::to_string((ab % 10 + c % 10) / 10)},
            {"lblLJiaResult02_01", "1"}, {"lblLJiaResult02_02", "0"}, {"lblLJiaResult02_03", "0"}};
  Entry right = e;
  EXPECT_TRUE(Check(id, inst, right).right);
  // Tidying writes the total to lblLianJiaResult and copies the stage-1 tens digit into the
  // stage-2 operand row.
  EXPECT_EQ(right.text["lblLianJiaResult"], "100");
  EXPECT_EQ(right.text["lblLJiaShuShi02_01_01"], std::to_string(ab / 10)) << "stage 1 is mirrored";
  EXPECT_EQ(right.text["lblLJinWei02"], "1");
  Entry noHundreds = e;
  noHundreds.text["lblLJiaResult02_01"] = "?";
  EXPECT_FALSE(Check(id, inst, noHundreds).right);
}

// Every shown slot must be filled; the hundreds slot exists only for 100.
TEST(Grade2Written, ChainSumBelowHundredNeedsNoHundreds) {
  const std::string id = "g2.chain_add";
  Instance inst = FirstWhere(Kind(id), [](const Instance& i) {
    return i.num.at("a") + i.num.at("b") + i.num.at("c") < 100;
  });
  // Below 100 the hundreds slot is hidden.
  EXPECT_TRUE(inst.hidden.count("lblLJiaResult02_01"));
  Entry e;
  e.text = Kind(id).answers(inst);
  // What the hidden slot holds does not affect the verdict.
  e.text["lblLJiaResult02_01"] = "?";
  EXPECT_TRUE(Check(id, inst, e).right);
  EXPECT_EQ(e.text["lblLianJiaResult"],
            std::to_string(inst.num.at("a") + inst.num.at("b") + inst.num.at("c")));
}

TEST(Grade2Written, ChainSubtractionBlanksLeadingZerosInSlotAndMirror) {
  const std::string id = "g2.chain_sub";
  // a - b < 10 makes the stage-1 tens digit 0; for example, 52 - 45 = 7 gives "0" and "7".
  Instance inst = FirstWhere(Kind(id), [](const Instance& i) { return i.num.at("a") - i.num.at("b") < 10; });
  Entry e;
  e.text = Kind(id).answers(inst);
  // The expected answers still hold the "0"; tidying on check blanks it both in the slot and in
  // its stage-2 mirror, while the units mirror equals the units result.
  EXPECT_EQ(e.text["lblLJResult01_01"], "0");
  EXPECT_TRUE(Check(id, inst, e).right);
  EXPECT_EQ(e.text["lblLJResult01_01"], "");
  EXPECT_EQ(e.text["lblLJBeiJianShu02_01"], "");
  EXPECT_EQ(e.text["lblLJBeiJianShu02_02"], e.text["lblLJResult01_02"]);
  EXPECT_EQ(e.text["lblLianJianResult"], std::to_string(inst.num.at("a") - inst.num.at("b") - inst.num.at("c")));
}

TEST(Grade2Written, MixedShowsTheCarryOfItsAdditionStageOnly) {
  const std::string id = "g2.mixed";
  // When s1 is 1, subtraction comes first and its sign is "-"; the stage-1 carry and the stage-2
  // borrow box are hidden, and the stage-2 addition carry is shown.
  Instance subFirst = FirstWhere(Kind(id), [](const Instance& i) { return i.num.at("s1") == 1; });
  EXPECT_TRUE(subFirst.hidden.count("lblHunHeJinWei01"));
  EXPECT_FALSE(subFirst.hidden.count("lblHunHeJinWei02"));
  EXPECT_TRUE(subFirst.hidden.count("ckHunHeJieWei02"));
  EXPECT_EQ(subFirst.text.at("lblHunHeFuHao01"), "-");
  // An addition-first draw whose units sum reaches 10 makes stage 1 carry; its stage-2 carry is
  // hidden.
  Instance addFirst = FirstWhere(Kind(id), [](const Instance& i) {
    return i.num.at("s1") == 0 && i.num.at("a") % 10 + i.num.at("b") % 10 >= 10;
  });
  EXPECT_TRUE(addFirst.hidden.count("lblHunHeJinWei02"));
  Entry e;
  e.text = Kind(id).answers(addFirst);
  // Only "1" is accepted as the stage-1 carry: "0", "" and "?" all make the otherwise right answer
  // wrong.
  for (const char* carry : {"0", "", "?"}) {
    Entry wrong = e;
    wrong.text["lblHunHeJinWei01"] = carry;
    EXPECT_FALSE(Check(id, addFirst, wrong).right) << carry;
  }
  EXPECT_TRUE(Check(id, addFirst, e).right);
}

// A result below 10 is written without a leading zero, in the answer label
// and in the cells, as chain subtraction writes it ("53 + 31 - 77 = 7").
TEST(Grade2Written, MixedWritesASmallResultWithoutLeadingZero) {
  const std::string id = "g2.mixed";
  Instance inst = FirstWhere(Kind(id), [](const Instance& i) {
    return i.num.at("s1") == 0 && i.num.at("a") + i.num.at("b") - i.num.at("c") < 10;
  });
  std::string end = std::to_string(inst.num.at("a") + inst.num.at("b") - inst.num.at("c"));
  Entry e;
  e.text = Kind(id).answers(inst);
  // The untidied answers hold "0" in the tens cell; after the check it is blanked, and
  // lblHunHeResult holds the plain result.
  EXPECT_EQ(e.text.at("lblHunHeResult02_01"), "0");
  EXPECT_TRUE(Check(id, inst, e).right);
  EXPECT_EQ(e.text.at("lblHunHeResult"), end);
  EXPECT_EQ(e.text.at("lblHunHeResult02_01"), "");
  auto texts = RevealTexts(Kind(id), inst);
  // The revealed row shows the result both at position 1 and at its end.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[1], end);
  EXPECT_EQ(texts.back(), end);
}

TEST(Grade2Written, TensAdditionAndSubtraction) {
  // 650 + 480 = 1130: tens 5 + 8 = 13 give 3 and carry 1; hundreds 6 + 4 + 1 = 11 give 1 and a
  // thousands digit of 1, and the entry has one carry slot.
  Instance add = Draw("g2.tens_add", {{"a", 650}, {"b", 480}});
  Entry e;
  e.text = {{"lblWan_JiaFa_RQianWei", "1"}, {"lblWan_JiaFa_RBaiWei", "1"}, {"lblWan_JiaFa_RShiWei", "3"},
            {"lblWan_JiaFa_RGeWei", "0"}, {"lblWan_JinWei", "1"}};
  EXPECT_TRUE(Check("g2.tens_add", add, e).right);
  e.text["lblWan_JiaFa_RQianWei"] = "?";
  EXPECT_FALSE(Check("g2.tens_add", add, e).right);

  // 120 + 340 = 460 has no thousands and no carry; the "0" written in both is blanked on check.
  Instance small = Draw("g2.tens_add", {{"a", 120}, {"b", 340}});
  Entry s;
  s.text = {{"lblWan_JiaFa_RQianWei", "0"}, {"lblWan_JiaFa_RBaiWei", "4"}, {"lblWan_JiaFa_RShiWei", "6"},
            {"lblWan_JiaFa_RGeWei", "0"}, {"lblWan_JinWei", "0"}};
  EXPECT_TRUE(Check("g2.tens_add", small, s).right);
  EXPECT_EQ(s.text["lblWan_JiaFa_RQianWei"], "");
  EXPECT_EQ(s.text["lblWan_JinWei"], "");

  // 520 - 480 = 40: tens 2 - 8 borrows, and hundreds 5 - 1 - 4 = 0 is blanked; the borrow box must
  // be "1".
  Instance sub = Draw("g2.tens_sub", {{"a", 520}, {"b", 480}});
  Entry d;
  d.text = {{"lblWan_JianFa_RBaiWei", "0"}, {"lblWan_JianFa_RShiWei", "4"}, {"lblWan_JianFa_RGeWei", "0"},
            {"ckWan_JianJie", "1"}};
  EXPECT_TRUE(Check("g2.tens_sub", sub, d).right);
  EXPECT_EQ(d.text["lblWan_JianFa_RBaiWei"], "");
  d.text["ckWan_JianJie"] = "";
  EXPECT_FALSE(Check("g2.tens_sub", sub, d).right);
  // A units slot left at "?" is wrong even though the right digit there is 0.
  d.text = {{"lblWan_JianFa_RBaiWei", "0"}, {"lblWan_JianFa_RShiWei", "4"}, {"lblWan_JianFa_RGeWei", "?"},
            {"ckWan_JianJie", "1"}};
  EXPECT_FALSE(Check("g2.tens_sub", sub, d).right) << "the units slot must be filled";
}

class Grade2Units : public ::testing::Test {
 protected:
  // Writes a ParamConfig.ini holding a LangID into the temporary directory, builds the language
  // from it and the source tree's assets, and installs it so unit names resolve through it.
  void SetUp() override {
    std::ofstream(dir_ / "ParamConfig.ini") << "[Language]\nLangID=2052\n";
    language_ = std::make_unique<TMyIniLanguage>(dir_ / "ParamConfig.ini",
                                                 std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    SetLanguage(language_.get());
  }
  // Clears the installed language so later tests do not use it after language_ is gone.
  void TearDown() override { SetLanguage(nullptr); }

  TempDir dir_;
  // Declared after dir_, so it is destroyed before dir_.
  std::unique_ptr<TMyIniLanguage> language_;
};

TEST_F(Grade2Units, ToggleRenamesUnitsButKeepsNumbers) {
  const ExerciseKind& kind = Kind("g2.length_conversion");
  // With u1 = 0 and u2 = 2 the question reads 100 厘米 = ? 米.
  Instance inst = Draw("g2.length_conversion", {{"u1", 0}, {"u2", 2}});
  EXPECT_EQ(QuestionTexts(kind, inst), (std::vector<std::string>{"100", "厘米", "=", "?", "米"}));
  // ApplyUnits changes a copy; inst keeps its own unit names, and the numbers stay the same.
  Instance standard = inst;
  ApplyUnits(standard, true);
  EXPECT_EQ(QuestionTexts(kind, standard), (std::vector<std::string>{"100", "cm", "=", "?", "m"}));
  // The last argument picks the unit style of the revealed row: false gives the Chinese names,
  // true gives cm and m.
  EXPECT_EQ(RevealTexts(kind, inst, {false}), (std::vector<std::string>{"100", "厘米", "=", "1", "米"}));
  EXPECT_EQ(RevealTexts(kind, inst, {true}), (std::vector<std::string>{"100", "cm", "=", "1", "m"}));
  EXPECT_EQ(kind.form(0).unitToggle, "ckChangDuHuanSuan_GuoJi");

  // dir = 0 and k = 3 ask grams to kilograms: 3000 克 = ? 千克.
  Instance weight = Draw("g2.weight_conversion", {{"dir", 0}, {"k", 3}});
  EXPECT_EQ(QuestionTexts(Kind("g2.weight_conversion"), weight),
            (std::vector<std::string>{"3000", "克", "=", "?", "千克"}));
}

TEST(Grade2UnitsDraws, ConversionNeverKeepsTheUnitAndEqualWeightsNeedEquals) {
  // Over seeds 1 to 300, a conversion never draws the same unit on both sides, in its number or in
  // its label.
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance i = Kind("g2.length_conversion").generate(dice);
    EXPECT_NE(i.num.at("u1"), i.num.at("u2"));
    EXPECT_NE(i.units.at("lblChangDuHuanSuan_DanWei01"), i.units.at("lblChangDuHuanSuan_DanWei02"));
  }
  // k1 = k2 = 3 draws 3000 on the left and 3 on the right, the same weight in two units, so only
  // "=" is right.
  Instance w = Draw("g2.weight_comparison", {{"dir", 0}, {"k1", 3}, {"k2", 3}});
  EXPECT_EQ(w.text.at("lblDanWeiBiJiaoNum01_ZL"), "3000");
  EXPECT_EQ(w.text.at("lblDanWeiBiJiaoNum02_ZL"), "3");
  for (const char* sign : {">", "<", "?"}) {
    Entry e;
    e.text["lblDanWeiBiJiaoFuHao_ZL"] = sign;
    EXPECT_FALSE(Kind("g2.weight_comparison").check(w, e, {}).right) << sign;
  }
  Entry eq;
  eq.text["lblDanWeiBiJiaoFuHao_ZL"] = "=";
  EXPECT_TRUE(Kind("g2.weight_comparison").check(w, eq, {}).right);
}

TEST(Grade2Tables, RepeatedAdditionTakesEitherOrderAndKeepsQuietWhenUnfilled) {
  const ExerciseKind& kind = Kind("g2.t1_repeated_addition");
  // a = 4 with b = 1 gives a one-term sum, "4"; a = 2 with b = 3 gives "2 + 2 + 2".
  Instance inst = Draw("g2.t1_repeated_addition", {{"a", 4}, {"b", 1}});
  EXPECT_EQ(inst.text.at("lblChengFa01_LianJia"), "4");
  Instance three = Draw("g2.t1_repeated_addition", {{"a", 2}, {"b", 3}});
  EXPECT_EQ(three.text.at("lblChengFa01_LianJia"), "2 + 2 + 2");
  auto check = [&](const std::string& x, const std::string& y) {
    Entry e;
    e.text = {{"lblChengFaLianJiaDaAn01", x}, {"lblChengFaLianJiaDaAn02", y}};
    return kind.check(inst, e, {});
  };
  // Either factor order is accepted, 4 and 1 or 1 and 4.
  EXPECT_TRUE(check("4", "1").right);
  EXPECT_TRUE(check("1", "4").right);
  // A filled but wrong answer is marked and gets feedback; an answer with an unfilled slot is
  // marked false without feedback.
  Verdict wrong = check("2", "2");
  EXPECT_FALSE(wrong.right);
  EXPECT_TRUE(wrong.feedback);
  Verdict open = check("4", "?");
  EXPECT_FALSE(open.right);
  EXPECT_EQ(open.marks, std::vector<bool>{false});
  EXPECT_FALSE(open.feedback) << "an unfilled slot shows the mark without cues";
}

TEST(Grade2Tables, TwoPartsAreMarkedEachAndRightOnlyTogether) {
  const ExerciseKind& kind = Kind("g2.t1_two_products");
  // A fixed seed keeps the draw the same on every run.
  Rng rng(5);
  Dice dice(rng);
  Instance inst = kind.generate(dice);
  Entry e;
  e.text = kind.answers(inst);
  e.text["lblLiangShuChengShang02"] = "?";
  Verdict v = kind.check(inst, e, {});
  // Each part is marked on its own; the verdict is right only when both parts are.
  EXPECT_EQ(v.marks, (std::vector<bool>{true, false}));
  EXPECT_FALSE(v.right);
}

// Every operator that makes the sentence true is right: 2 ? 2 = 4 takes "+"
// and "×"; the right answer shows the drawn one.
TEST(Grade2Tables, OperatorFillInAcceptsEveryTrueOperator) {
  const ExerciseKind& kind = Kind("g2.d1_operator");
  Instance inst = Draw("g2.d1_operator", {{"x", 2}, {"y", 2}, {"z", 4}, {"op", 0}});
  EXPECT_EQ(QuestionTexts(kind, inst), (std::vector<std::string>{"2", "?", "2", "=", "4"}));
  // Entries are compared as exact text: " ×" with its leading space is right, while a bare "+" is
  // wrong even though plus makes the sentence true.
  for (auto [op, right] : {std::pair{" ×", true}, {" +", true}, {" -", false}, {" ÷", false}, {"?", false}, {"+", false}}) {
    Entry e;
    e.text["lblChuFa01_FuHao"] = op;
    EXPECT_EQ(kind.check(inst, e, {}).right, right) << op;
  }
  // Only the drawn operator is revealed: op 0 reveals "+" here, op 3 reveals "÷" below.
  EXPECT_EQ(RevealTexts(kind, inst), (std::vector<std::string>{"2", "+", "2", "=", "4"}));
  // 4 ? 2 = 2: minus and divided by.
  Instance half = Draw("g2.d1_operator", {{"x", 4}, {"y", 2}, {"z", 2}, {"op", 3}});
  for (auto [op, right] : {std::pair{" ÷", true}, {" -", true}, {" +", false}, {" ×", false}}) {
    Entry e;
    e.text["lblChuFa01_FuHao"] = op;
    EXPECT_EQ(kind.check(half, e, {}).right, right) << "4" << op << " 2 = 2";
  }
  EXPECT_EQ(RevealTexts(kind, half), (std::vector<std::string>{"4", "÷", "2", "=", "2"}));
}

TEST(Grade2Tables, TableTwoAlwaysUsesSevenEightOrNine) {
  struct Line { const char* kind; const char* x; const char* y; };
  const Line lines[] = {{"g2.t2_two_products", "lblCF2_lSC01_Num01", "lblCF2_lSC01_Num02"},
                        {"g2.t2_two_products", "lblCF2_lSC02_Num01", "lblCF2_lSC02_Num02"},
                        {"g2.t2_multiply_add_subtract", "lblCF2_JC01_Num01", "lblCF2_JC01_Num02"},
                        {"g2.t2_multiply_add_subtract", "lblCF2_JC02_Num01", "lblCF2_JC02_Num02"}};
  // For each of four factor pairs and 500 seeds, the larger factor is at least 7; stoi throws if a
  // cell does not hold a number.
  for (const Line& l : lines)
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
      Rng rng(seed);
      Dice dice(rng);
      Instance i = Kind(l.kind).generate(dice);
      EXPECT_GE(std::max(std::stoi(i.text.at(l.x)), std::stoi(i.text.at(l.y))), 7) << l.kind << " " << seed;
    }
  // Multiply-subtract never goes below 0.
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance i = Kind("g2.t2_multiply_add_subtract").generate(dice);
    // The expected multiply-subtract result is read as a number and must not be below 0.
    EXPECT_GE(std::stoi(i.expect.at("lblCF2_JC_Result02")), 0);
  }
}

TEST(Grade2Tables, ZeroCanBeAskedInTableOne) {
  // Finds the draws 0 × 5 and 0 ÷ 3 and expects 0 for each.
  Instance product = FirstWhere(Kind("g2.t1_two_products"), [](const Instance& i) {
    return i.text.at("lblLiangShuCheng01_Num01") == "0" && i.text.at("lblLiangShuCheng01_Num02") == "5";
  });
  EXPECT_EQ(product.expect.at("lblLiangShuChengShang01"), "0");
  Instance division = FirstWhere(Kind("g2.d1_two_divisions"), [](const Instance& i) {
    return i.text.at("lblChuFa01_LXC02_01_Num01") == "0" && i.text.at("lblChuFa01_LXC02_01_Num02") == "3";
  });
  EXPECT_EQ(division.expect.at("lblChuFa01_Shang02"), "0");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  // getline splits on '\n'; a final newline adds no empty line.
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(Grade2Memos, ExactTexts) {
  auto six = Lines(RhymeMemoText());
  ASSERT_EQ(six.size(), 19u);
  // The six-table memo is 19 lines: a rule of 59 '=' and a line of 70 spaces enclose the rhymes,
  // then the products follow, closed by another rule.
  EXPECT_EQ(six[0], std::string(59, '='));
  EXPECT_EQ(six[1], std::string(70, ' '));
  EXPECT_EQ(six[2], "     一一得一");
  // Each entry is padded to a fixed column width, so a two-character result such as 三四十二 is
  // followed by two spaces.
  EXPECT_EQ(six[5], "     一四得四  二四得八  三四十二  四四十六");
  EXPECT_EQ(six[7], "     一六得六  二六十二  三六十八  四六二十四  五六三十    六六三十六");
  EXPECT_EQ(six[8], std::string(70, ' '));
  EXPECT_EQ(six[9], std::string(59, '='));
  EXPECT_EQ(six[11], "     1 × 1 = 1");
  EXPECT_EQ(six[16], "     1 × 6 = 6   2 × 6 = 12  3 × 6 = 18  4 × 6 = 24  5 × 6 = 30  6 × 6 = 36");
  EXPECT_EQ(six[18], std::string(59, '='));

  auto nine = Lines(NineNineMemoText());
  ASSERT_EQ(nine.size(), 25u);
  // The nine-table memo is 25 lines with 98-character rules; its columns are wider, so 三四十二 has
  // more spaces after it here than in the six-table memo.
  EXPECT_EQ(nine[0], std::string(98, '='));
  EXPECT_EQ(nine[5], "     一四得四  二四得八  三四十二     四四十六");
  EXPECT_EQ(nine[10], "     一九得九  二九十八  三九二十七  四九三十六  五九四十五   六九五十四   七九六十三   八九七十二   九九八十一");
  EXPECT_EQ(nine[14], "     1 × 1 = 1");
  EXPECT_EQ(nine[22], "     1 × 9 = 9   2 × 9 = 18  3 × 9 = 27  4 × 9 = 36  5 × 9 = 45  6 × 9 = 54  7 × 9 = 63  8 × 9 = 72  9 × 9 = 81");
  EXPECT_EQ(nine[24], std::string(98, '='));
}

}  // namespace
}  // namespace lumadi::practice
