// Grade 3 written addition and subtraction: carries, borrow marks, tidying,
// and the two checking pages with their different stage rules.
#include <gtest/gtest.h>

#include "Dice.h"
#include "Grade3Kinds.h"

namespace lumadi::practice {
namespace {

// Built once on first use and kept for the whole run, so every test looks its kinds up in the same
// registry that AddGrade3 fills.
const Registry& Grade3() {
  static const Registry r = [] {
    Registry reg;
    AddGrade3(reg);
    return reg;
  }();
  return r;
}

// `kind` refers into the static registry, so it stays valid for as long as the page does. `inst`
// is the page's own exercise, which the tests read and pass back to the kind.
struct Page {
  const ExerciseKind& kind;
  Instance inst;
};

// Throws for an unknown id. The reference `dynamic_cast` also throws if the kind cannot take fixed
// operands. `withOperands` gives a page with the numbers chosen here rather than by the dice.
Page Make(const std::string& id, long long a, long long b) {
  const ExerciseKind* k = Grade3().kind(id);
  if (!k) throw std::runtime_error("no kind " + id);
  return {*k, dynamic_cast<const grade3::OperandKind&>(*k).withOperands(a, b)};
}

// Tidies the entry as 确定 does, then judges it.
Verdict Judge(const Page& p, std::map<std::string, std::string> texts) {
  // Normalising first matters: a carry typed as "0" or a leading zero typed as 0 is tidied just as
  // on screen, so the verdict is the one the page would show.
  Entry e;
  e.text = std::move(texts);
  p.kind.normalise(p.inst, e);
  return p.kind.check(p.inst, e, {});
}

// ---- 加法笔算 ----

const std::string kSum = "lblWanJia_Num03";

// Keys follow the page's control names: the sum's thousands, hundreds, tens and ones cells, then
// the two carry cells. "?" stands for a cell never touched. It is the default for the hundreds'
// carry, which is hidden when the second addend has no hundreds.
std::map<std::string, std::string> Addition(const std::string& th, const std::string& h, const std::string& t,
                                            const std::string& o, const std::string& carryTens,
                                            const std::string& carryHunds = "?") {
  return {{kSum + "QianWei", th}, {kSum + "BaiWei", h},           {kSum + "ShiWei", t},
          {kSum + "GeWei", o},    {"lblWanJia_JinWei02", carryTens}, {"lblWanJia_JinWei01", carryHunds}};
}

// 967 + 45: 7 + 5 = 12 carries 1 into the tens, and 6 + 4 + 1 = 11 carries into the hundreds. That
// carry cell is hidden, though. Then 9 + 1 = 10, so the answer is 1, 0, 1, 2.
TEST(Grade3Written, AdditionWithATwoDigitAddend) {
  Page p = Make("g3.written_add", 967, 45);
  EXPECT_TRUE(p.inst.hidden.count("lblWanJia_JinWei01"));  // no carry cell beside an empty hundreds
  EXPECT_EQ(p.inst.text.at("lblWanJia_Num02BaiWei"), "");
  EXPECT_TRUE(Judge(p, Addition("1", "0", "1", "2", "1")).right);
  EXPECT_FALSE(Judge(p, Addition("1", "0", "1", "2", "0")).right);  // the carry into the tens is 1
  EXPECT_FALSE(Judge(p, Addition("?", "0", "1", "2", "1")).right);
  // A two-digit entry in one cell is wrong even though 10 hundreds is the right value.
  EXPECT_FALSE(Judge(p, Addition("0", "10", "1", "2", "1")).right);
}

// 123 + 456 = 579 with no carry. Zeros typed into the carries and the thousands are accepted, then
// emptied by normalising. "?" in any of them is not accepted.
TEST(Grade3Written, AdditionCarriesAndLeadingZeroAreSetToZeroAndShownEmpty) {
  Page p = Make("g3.written_add", 123, 456);
  auto entry = Addition("0", "5", "7", "9", "0", "0");
  EXPECT_TRUE(Judge(p, entry).right);
  Entry e;
  e.text = entry;
  p.kind.normalise(p.inst, e);
  EXPECT_EQ(e.text.at("lblWanJia_JinWei01"), "");
  EXPECT_EQ(e.text.at("lblWanJia_JinWei02"), "");
  EXPECT_EQ(e.text.at(kSum + "QianWei"), "");
  // An untouched carry or thousands cell is not an answer.
  EXPECT_FALSE(Judge(p, Addition("0", "5", "7", "9", "?", "0")).right);
  EXPECT_FALSE(Judge(p, Addition("0", "5", "7", "9", "0", "?")).right);
  EXPECT_FALSE(Judge(p, Addition("?", "5", "7", "9", "0", "0")).right);
  // 567 + 456 carries twice.
  Page q = Make("g3.written_add", 567, 456);
  // 567 + 456: 7 + 6 = 13 and 6 + 5 + 1 = 12 each carry 1, and 5 + 4 + 1 = 10 gives the thousands.
  // Both carry cells must read 1.
  EXPECT_TRUE(Judge(q, Addition("1", "0", "2", "3", "1", "1")).right);
  EXPECT_FALSE(Judge(q, Addition("1", "0", "2", "3", "1", "0")).right);
}

TEST(Grade3Written, AdditionRevealWritesOnlyRealCarries) {
  Page p = Make("g3.written_add", 123, 456);
  // The reveal writes the right-answer copy into the "R" cells. A carry that did not happen, or an
  // unused thousands cell, is left empty instead of reading 0.
  Instance r = p.kind.reveal(p.inst, {});
  EXPECT_EQ(r.text.at("lblWanJia_JinWei02R"), "");
  EXPECT_EQ(r.text.at("lblWanJia_Num03QianWeiR"), "");
  EXPECT_EQ(r.text.at("lblWanJia_Num03BaiWeiR"), "5");
  Page q = Make("g3.written_add", 967, 45);
  Instance s = q.kind.reveal(q.inst, {});
  EXPECT_EQ(s.text.at("lblWanJia_JinWei02R"), "1");
  EXPECT_TRUE(s.hidden.count("lblWanJia_JinWei01R"));
  EXPECT_EQ(s.text.at("lblWanJia_Num03QianWeiR"), "1");
}

// ---- 减法笔算 ----

std::map<std::string, std::string> Subtraction(const std::string& h, const std::string& t, const std::string& o,
                                               bool tensDot, bool hundredsDot) {
  // A borrow mark is "1" when ticked and empty otherwise. `ckWanJian_JieWei01` takes the tens' dot
  // and `02` the hundreds' dot.
  const std::string d = "lblWanJian_Num03";
  return {{d + "BaiWei", h}, {d + "ShiWei", t}, {d + "GeWei", o},
          {"ckWanJian_JieWei01", tensDot ? "1" : ""}, {"ckWanJian_JieWei02", hundredsDot ? "1" : ""}};
}

// 503 - 18: the ones borrow from a zero tens, so the tens borrow from the hundreds too. Both dots
// are needed and neither one alone is enough. 530 - 81 = 449 borrows twice in the same way.
TEST(Grade3Written, SubtractionBorrowMarksMustBeExact) {
  struct Row { long long a, b; const char *h, *t, *o; bool tensDot, hundredsDot, right; };
  const Row rows[] = {
      {503, 18, "4", "8", "5", true, true, true},
      {503, 18, "4", "8", "5", false, true, false},  // the hundreds' dot alone
      {503, 18, "4", "8", "5", true, false, false},
      {456, 123, "3", "3", "3", false, false, true},
      {456, 123, "3", "3", "3", true, false, false},  // a surplus dot
      {456, 123, "3", "3", "3", false, true, false},
      {530, 81, "4", "4", "9", true, true, true},     // the tens borrows in its turn
      {105, 98, "0", "0", "7", true, true, true},     // leading zeros entered as 0
      {105, 98, "?", "0", "7", true, true, false},
      {999, 10, "9", "8", "9", false, false, true},
  };
  for (const Row& r : rows) {
    Page p = Make("g3.written_sub", r.a, r.b);
    EXPECT_EQ(Judge(p, Subtraction(r.h, r.t, r.o, r.tensDot, r.hundredsDot)).right, r.right)
        << r.a << " - " << r.b << " dots " << r.tensDot << r.hundredsDot;
  }
}

// 105 - 98 reveals only "7". In 305 - 5 = 300 the inner zeros stay. In 150 - 90 = 60 only the tens
// borrow, from the hundreds, so only the hundreds' dot shows.
TEST(Grade3Written, SubtractionRevealDropsLeadingZeros) {
  struct Row { long long a, b; const char *h, *t, *o, *tensDot, *hundredsDot; };
  const Row rows[] = {
      {105, 98, "", "", "7", "1", "1"},
      {305, 5, "3", "0", "0", "", ""},
      {150, 90, "", "6", "0", "", "1"},
  };
  for (const Row& r : rows) {
    Page p = Make("g3.written_sub", r.a, r.b);
    Instance s = p.kind.reveal(p.inst, {});
    EXPECT_EQ(s.text.at("lblWanJian_Num03BaiWeiR"), r.h) << r.a;
    EXPECT_EQ(s.text.at("lblWanJian_Num03ShiWeiR"), r.t) << r.a;
    EXPECT_EQ(s.text.at("lblWanJian_Num03GeWeiR"), r.o) << r.a;
    EXPECT_EQ(s.text.at("ckWanJian_JieWei01R"), r.tensDot) << r.a;
    EXPECT_EQ(s.text.at("ckWanJian_JieWei02R"), r.hundredsDot) << r.a;
  }
}

// ---- 加法验算: the check is judged only after a right addition ----

std::map<std::string, std::string> AddCheck(long long sum, const std::string& c1, const std::string& c2,
                                            const std::string& result, bool tensDot, bool hundredsDot) {
  // The sum is split into three digits, for example 200 into 2, 0 and 0. `c1` goes to the tens'
  // carry cell and `c2` to the hundreds'.
  std::map<std::string, std::string> m = {
      {"lblWanJiaFaJYNum01", std::to_string(sum / 100)},
      {"lblWanJiaFaJYNum02", std::to_string(sum / 10 % 10)},
      {"lblWanJiaFaJYNum03", std::to_string(sum % 10)},
      {"lblWanJYJinWei02", c1},
      {"lblWanJYJinWei01", c2},
      {"ckWanJYJieWei02", tensDot ? "1" : ""},
      {"ckWanJYJieWei01", hundredsDot ? "1" : ""},
  };
  // The result cells, hundreds first, right-aligned.
  const char* cells[] = {"lblWanJiaFaJYNum04", "lblWanJiaFaJYNum05", "lblWanJiaFaJYNum06"};
  // Right-aligned: for "91" the loop writes 9 into `Num05` and 1 into `Num06`, leaving the
  // hundreds cell unset.
  for (size_t k = 0; k < result.size(); ++k) m[cells[3 - result.size() + k]] = std::string(1, result[k]);
  return m;
}

// 109 + 91 carries into the tens and the hundreds, giving 200. The check 200 - 109 = 91 then
// borrows twice, because the tens are 0. `marks` holds the addition's verdict first and the
// check's second.
TEST(Grade3Written, AdditionCheckNeedsBothBorrowsWhenTheSumEndsInZeros) {
  Page p = Make("g3.add_check", 109, 91);
  EXPECT_TRUE(p.inst.hidden.count("lblWanJiaFaJYNum04"));  // b < 100: the result's hundreds
  EXPECT_TRUE(p.inst.hidden.count("lblNum02_01"));
  EXPECT_EQ(p.inst.text.at("lblNum04_01"), "1");  // the check subtracts a
  Verdict v = Judge(p, AddCheck(200, "1", "1", "91", true, true));
  EXPECT_TRUE(v.right);
  EXPECT_EQ(v.marks, (std::vector<bool>{true, true}));
  // The check's top row copies the sum.
  Entry e;
  e.text = AddCheck(200, "1", "1", "91", true, true);
  p.kind.normalise(p.inst, e);
  // Normalising copies the entered sum into the check's top row, so 200 reads 2 … 0 there.
  EXPECT_EQ(e.text.at("lblNum03_01"), "2");
  EXPECT_EQ(e.text.at("lblNum03_03"), "0");
  // A missing borrow on the hundreds: the addition right, its check wrong.
  v = Judge(p, AddCheck(200, "1", "1", "91", true, false));
  EXPECT_FALSE(v.right);
  EXPECT_EQ(v.marks, (std::vector<bool>{true, false}));
}

// Any fault in the sum or its carries marks both stages wrong. The check is then not judged at
// all, even though its entries here are right.
TEST(Grade3Written, AdditionCheckStopsAfterAWrongAddition) {
  Page p = Make("g3.add_check", 109, 91);
  struct Row { long long sum; const char *c1, *c2; };
  const Row wrongAdditions[] = {
      {201, "1", "1"},
      {200, "?", "1"},  // a carry cell left open
      {200, "0", "1"},  // a carry that happened, emptied
      {200, "1", "0"},
  };
  for (const Row& r : wrongAdditions) {
    Verdict v = Judge(p, AddCheck(r.sum, r.c1, r.c2, "91", true, true));
    EXPECT_FALSE(v.right);
    EXPECT_EQ(v.marks, (std::vector<bool>{false, false})) << r.sum << " " << r.c1 << r.c2;
  }
  // No carry at all: both carry cells are emptied with 0; a surplus dot is wrong here.
  Page q = Make("g3.add_check", 321, 456);
  // 321 + 456 = 777 has no carry or borrow. Carries typed as 0 are taken, but a dot where no
  // borrow happens makes it wrong.
  EXPECT_TRUE(Judge(q, AddCheck(777, "0", "0", "456", false, false)).right);
  EXPECT_FALSE(Judge(q, AddCheck(777, "0", "0", "456", true, false)).right);
  EXPECT_FALSE(Judge(q, AddCheck(777, "0", "0", "?56", false, false)).right);
}

// ---- 减法验算: both stages judged, a surplus dot not ----

std::map<std::string, std::string> SubCheck(const std::string& diff, bool tensDot, bool hundredsDot,
                                            const std::string& c1, const std::string& c2, const std::string& result) {
  // Borrow dots first, then the check's carries. The difference and the check's result each fill
  // three right-aligned cells, in the same way as AddCheck.
  std::map<std::string, std::string> m = {
      {"ckJianFaJianJieWei02", tensDot ? "1" : ""},
      {"ckJianFaJianJieWei01", hundredsDot ? "1" : ""},
      {"lblJianFaJianYanJinWei02", c1},
      {"lblJianFaJianYanJinWei01", c2},
  };
  const char* d[] = {"lblWanJianFaJianYanResult01_01", "lblWanJianFaJianYanResult01_02",
                     "lblWanJianFaJianYanResult01_03"};
  for (size_t k = 0; k < diff.size(); ++k) m[d[3 - diff.size() + k]] = std::string(1, diff[k]);
  const char* r[] = {"lblWanJianFaJianYanResult02_01", "lblWanJianFaJianYanResult02_02",
                     "lblWanJianFaJianYanResult02_03"};
  for (size_t k = 0; k < result.size(); ++k) m[r[3 - result.size() + k]] = std::string(1, result[k]);
  return m;
}

// 105 - 98 = 7. The check 7 + 98 carries on 7 + 8 = 15 and on 0 + 9 + 1 = 10, giving 105. With a
// one-digit difference, its unused cells and the matching check cells are hidden.
TEST(Grade3Written, SubtractionCheckOfAOneDigitDifference) {
  Page p = Make("g3.sub_check", 105, 98);
  for (const char* hidden : {"lblWanJianFaJianYanResult01_01", "lblWanJianFaJianYanResult01_02",
                             "lblWanJianFaJianYanNum03_01", "lblWanJianFaJianYanNum03_02",
                             "lblWanJianFaJianYanNum02_01", "lblWanJianFaJianYanNum04_01"})
    EXPECT_TRUE(p.inst.hidden.count(hidden)) << hidden;
  Verdict v = Judge(p, SubCheck("7", true, true, "1", "1", "105"));
  EXPECT_TRUE(v.right);
  EXPECT_EQ(v.marks, (std::vector<bool>{true, true}));
  // The check's carries are both 1.
  EXPECT_EQ(Judge(p, SubCheck("7", true, true, "0", "1", "105")).marks, (std::vector<bool>{true, false}));
  EXPECT_EQ(Judge(p, SubCheck("7", true, true, "1", "?", "105")).marks, (std::vector<bool>{true, false}));
  // Without the hundreds' dot the subtraction is wrong; the check stays right.
  EXPECT_EQ(Judge(p, SubCheck("7", true, false, "1", "1", "105")).marks, (std::vector<bool>{false, true}));
}

// Here the check is judged on the entered difference, not the right one, so the two marks differ.
TEST(Grade3Written, SubtractionCheckJudgesTheCheckOfAWrongDifference) {
  Page p = Make("g3.sub_check", 105, 98);
  // 8 is wrong, but 8 + 98 = 106 is a right check of it.
  Verdict v = Judge(p, SubCheck("8", true, true, "1", "1", "106"));
  EXPECT_FALSE(v.right);
  EXPECT_EQ(v.marks, (std::vector<bool>{false, true}));
}

// Unlike the addition check, a surplus dot here does not make the subtraction wrong. 333 + 123 =
// 456 carries nothing, so 0s are accepted in both carry cells.
TEST(Grade3Written, SubtractionCheckIgnoresASurplusDotAndTakesEmptiedCarries) {
  Page p = Make("g3.sub_check", 456, 123);
  Verdict v = Judge(p, SubCheck("333", true, true, "0", "0", "456"));
  EXPECT_TRUE(v.right);
  EXPECT_EQ(v.marks, (std::vector<bool>{true, true}));
  EXPECT_FALSE(Judge(p, SubCheck("333", false, false, "0", "0", "?56")).right);
  // Reveal: no carries written, no dots.
  Instance r = p.kind.reveal(p.inst, {});
  EXPECT_EQ(r.text.at("lblJianFaJianYanJinWei01R"), "");
  EXPECT_EQ(r.text.at("ckJianFaJianJieWei02R"), "");
  // The revealed check's top row copies the difference, and its result row carries the minuend
  // 456.
  EXPECT_EQ(r.text.at("lblWanJianFaJianYanNum03_01R"), "3");
  EXPECT_EQ(r.text.at("lblWanJianFaJianYanResult02_01R"), "4");
}

}  // namespace
}  // namespace lumadi::practice
