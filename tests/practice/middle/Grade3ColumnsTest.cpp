// Grade 3 written multiplication and long division: the draws' limits, the
// expected cells of scripted divisions and products, "0" carries, and the
// layouts the long division and the two-digit product are drawn in.
#include <gtest/gtest.h>

#include <set>

#include "Grade3Kinds.h"
#include "KindTestSupport.h"

namespace lumadi::practice {
namespace {

using Texts = std::map<std::string, std::string>;

const ExerciseKind& Kind(const std::string& id) { return testing::KindOf(AddGrade3, id); }

Instance Operands(const std::string& id, long long a, long long b) {
  return dynamic_cast<const OperandKind&>(Kind(id)).withOperands(a, b);
}

// Tidies the entry as 确定 does, then judges it.
Verdict Judge(const std::string& id, const Instance& inst, Texts texts, Entry* tidied = nullptr) {
  Entry e;
  e.text = std::move(texts);
  Kind(id).normalise(inst, e);
  if (tidied) *tidied = e;
  return Kind(id).check(inst, e, {});
}

// The expected texts of the named cells, in the order given.
std::vector<std::string> Expected(const Instance& i, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& n : names) out.push_back(i.expect.count(n) ? i.expect.at(n) : "-");
  return out;
}

// ---- 用竖式计算: two digits ÷ one digit, one-digit quotient ----------------

TEST(Grade3Columns, RemainderDivisionCells) {
  const std::string p = "lblYuShuChuFa";
  struct Row {
    long long n, r;
    std::vector<std::string> cells;  // quotient, product tens, ones, remainder
    bool tensShown;
  };
  const Row rows[] = {
      {10, 6, {"1", "0", "6", "4"}, false},
      {81, 9, {"9", "8", "1", "0"}, true},
      {49, 7, {"7", "4", "9", "0"}, true},
  };
  for (const Row& row : rows) {
    Instance i = Operands("g3.remainder_division", row.n, row.r);
    EXPECT_EQ(Expected(i, {p + "Shang01", p + "Num02_01", p + "Num02_02", p + "YuShu01"}), row.cells) << row.n;
    EXPECT_EQ(!i.hidden.count(p + "Num02_01"), row.tensShown) << row.n;
    EXPECT_EQ(i.text.at(p + "01"), std::to_string(row.n));
    EXPECT_EQ(i.text.at(p + "02"), std::to_string(row.r));
  }
  // 10 ÷ 6 with the tens cell hidden: the ones cell alone holds the product.
  Instance i = Operands("g3.remainder_division", 10, 6);
  Entry tidied;
  Texts right = {{p + "Shang01", "1"}, {p + "Num02_02", "6"}, {p + "YuShu01", "4"}};
  EXPECT_TRUE(Judge("g3.remainder_division", i, right, &tidied).right);
  // The top row copies the quotient and the remainder.
  EXPECT_EQ(tidied.text.at("lblYuShuChuFaShang"), "1");
  EXPECT_EQ(tidied.text.at("lblYuShuChuFaYuShu"), "4");
  right[p + "YuShu01"] = "?";
  EXPECT_FALSE(Judge("g3.remainder_division", i, right).right);
}

TEST(Grade3Columns, RemainderDivisionQuotientHasOneDigit) {
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance i = Kind("g3.remainder_division").generate(dice);
    long long n = i.num.at("n"), r = i.num.at("r");
    ASSERT_TRUE(n >= 10 && n <= 81 && r >= 2 && r <= 9) << n << " / " << r;
    ASSERT_LE(n / r, 9) << n << " / " << r;  // 81 ÷ 8 is never drawn
  }
}

// ---- 笔算: × one digit with carries ------------------------------------------

TEST(Grade3Columns, TimesOneDigitCarriesAreEnteredAsZero) {
  const std::string c = "lblDuoChengYiBiJinWei", n = "lblDuoChengYiBiNum03_";
  struct Row {
    long long a, b;
    std::string carryTens, carryHunds, th, h, t, o;
    bool right;
  };
  const Row rows[] = {
      {100, 1, "0", "0", "?", "1", "0", "0", true},
      {100, 1, "?", "0", "?", "1", "0", "0", false},  // a carry left at "?"
      {100, 1, "0", "?", "?", "1", "0", "0", false},
      {100, 1, "1", "0", "?", "1", "0", "0", false},
      {99, 9, "8", "?", "?", "8", "9", "1", true},   // no carry into the hundreds cell to fill
      {99, 9, "8", "?", "?", "8", "9", "2", false},
      {567, 8, "5", "5", "4", "5", "3", "6", true},
      {567, 8, "5", "4", "4", "5", "3", "6", false},
  };
  for (const Row& r : rows) {
    Instance i = Operands("g3.times_one_digit", r.a, r.b);
    Texts t = {{c + "01", r.carryTens}, {c + "02", r.carryHunds}, {n + "01", r.th},
               {n + "02", r.h},         {n + "03", r.t},          {n + "04", r.o}};
    EXPECT_EQ(Judge("g3.times_one_digit", i, t).right, r.right) << r.a << " x " << r.b << " " << r.carryTens;
  }
  // 99 × 9: three product cells, no hundreds in the multiplicand, no carry into the hundreds.
  Instance i = Operands("g3.times_one_digit", 99, 9);
  for (const std::string& hidden : {n + "01", c + "02", std::string("lblDuoChengYiBiNum01_01")})
    EXPECT_TRUE(i.hidden.count(hidden)) << hidden;
  EXPECT_FALSE(i.hidden.count(n + "02"));
  // The "0" carries are shown empty, in the answer and in the right-answer copy.
  Instance hundred = Operands("g3.times_one_digit", 100, 1);
  Entry tidied;
  Judge("g3.times_one_digit", hundred, {{c + "01", "0"}, {c + "02", "0"}}, &tidied);
  EXPECT_EQ(tidied.text.at(c + "01"), "");
  EXPECT_EQ(tidied.text.at(c + "02"), "");
  Instance shown = Kind("g3.times_one_digit").reveal(hundred, {});
  EXPECT_EQ(shown.text.at(c + "01R"), "");
  EXPECT_EQ(shown.text.at(n + "02R"), "1");
}

// ---- 笔算除法: long division in six layouts ----------------------------------

std::vector<std::string> LayoutCells(int l, std::initializer_list<int> numbers) {
  std::vector<std::string> out;
  for (int n : numbers) out.push_back("lblChuFaBiSuan0" + std::to_string(l) + "_Num" + (n < 10 ? "0" : "") + std::to_string(n));
  return out;
}

TEST(Grade3Columns, LongDivisionCellByCell) {
  struct Row {
    int layout;
    long long n, r;
    std::initializer_list<int> cells;
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      // quotient 1 1 9; 8, 1, 5; 0 8, 7, 6; 7 2, 4.
      {4, 956, 8, {1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
       {"1", "1", "9", "8", "1", "5", "0", "8", "7", "6", "7", "2", "4"}},
      {1, 10, 5, {6, 4, 5, 7}, {"2", "1", "0", "0"}},
      {1, 59, 7, {6, 4, 5, 7}, {"8", "5", "6", "3"}},
      {2, 40, 4, {4, 7, 5, 6}, {"1", "0", "4", "0"}},
      {2, 80, 4, {4, 7, 5, 6}, {"2", "0", "8", "0"}},
      {3, 75, 3, {4, 8, 5, 6, 7, 9, 10, 11}, {"2", "5", "6", "1", "5", "1", "5", "0"}},
      {5, 256, 3, {1, 2, 7, 8, 9, 10, 11, 12, 13}, {"8", "5", "2", "4", "1", "6", "1", "5", "1"}},
      {6, 240, 8, {1, 2, 7, 8, 9}, {"3", "0", "2", "4", "0"}},
  };
  for (const Row& row : rows) {
    Instance i = grade3::LongDivision(row.layout, row.n, row.r);
    EXPECT_EQ(i.variant, row.layout - 1);
    std::vector<std::string> names = LayoutCells(row.layout, row.cells);
    EXPECT_EQ(Expected(i, names), row.expected) << row.n << " / " << row.r;
    // Right cell by cell, zeros included; one cell left "?" is wrong.
    Texts right;
    for (size_t k = 0; k < names.size(); ++k) right[names[k]] = row.expected[k];
    EXPECT_TRUE(Judge("g3.long_division", i, right).right) << row.n;
    Texts open = right;
    open[names.back()] = "?";
    EXPECT_FALSE(Judge("g3.long_division", i, open).right) << row.n;
  }
  // The two-cell product 08 keeps its 0: left empty it is wrong.
  Instance i = grade3::LongDivision(4, 956, 8);
  Texts t;
  for (const auto& [name, text] : i.expect) t[name] = text;
  t[LayoutCells(4, {11})[0]] = "";
  EXPECT_FALSE(Judge("g3.long_division", i, t).right);
  // A division the layout was not made for is refused.
  EXPECT_THROW(grade3::LongDivision(4, 356, 8), std::logic_error);
}

TEST(Grade3Columns, LongDivisionDrawsFitTheirLayout) {
  std::set<int> seen;
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance i = Kind("g3.long_division").generate(dice);  // a draw off its layout would throw
    long long n = i.num.at("n"), r = i.num.at("r");
    int l = i.variant + 1;
    seen.insert(l);
    long long q = n / r;
    switch (l) {
      case 1: EXPECT_TRUE(n >= 10 && q <= 9 && r * q >= 10) << n << " / " << r; break;
      case 2: EXPECT_TRUE(n % 10 == 0 && n <= 90 && n % r == 0 && q >= 10) << n << " / " << r; break;
      case 3: EXPECT_TRUE(n <= 99 && q >= 10 && (n / 10) % r != 0) << n << " / " << r; break;
      case 4: EXPECT_TRUE(q >= 100 && (n / 100) % r != 0 && (n / 10) % r != 0) << n << " / " << r; break;
      case 5: EXPECT_TRUE(n >= 100 && q >= 10 && q <= 99 && (n / 10) % r != 0) << n << " / " << r; break;
      case 6: EXPECT_TRUE(n % 10 == 0 && q % 10 == 0 && q >= 10 && q <= 90 && n % r == 0) << n << " / " << r; break;
    }
  }
  EXPECT_EQ(seen.size(), 6u);
}

// ---- 笔算乘法: two digits × two digits ---------------------------------------

TEST(Grade3Columns, TwoDigitProducts) {
  auto cell = [](int l, const std::string& rest) { return "lblLSXCBiSuan0" + std::to_string(l) + "_" + rest; };
  // 40 × 25: layout 2 (40 × 5 has three digits), product 1000.
  Instance i = Operands("g3.times_two_digits", 40, 25);
  EXPECT_EQ(i.variant, 1);
  EXPECT_FALSE(i.hidden.count(cell(2, "Num10")));
  EXPECT_EQ(Expected(i, {cell(2, "JinWei02"), cell(2, "JinWei01"), cell(2, "Num05"), cell(2, "Num06"),
                         cell(2, "Num07"), cell(2, "Num08"), cell(2, "Num09"), cell(2, "Num10"), cell(2, "Num11"),
                         cell(2, "Num12"), cell(2, "Num13")}),
            (std::vector<std::string>{"0", "0", "2", "0", "0", "8", "0", "1", "0", "0", "0"}));
  Texts right;
  for (const auto& [name, text] : i.expect) right[name] = text;
  Entry tidied;
  EXPECT_TRUE(Judge("g3.times_two_digits", i, right, &tidied).right);
  EXPECT_EQ(tidied.text.at(cell(2, "JinWei01")), "");  // a "0" carry is emptied
  right[cell(2, "JinWei01")] = "?";
  EXPECT_FALSE(Judge("g3.times_two_digits", i, right).right);
  // 23 × 14: layout 1, no thousands; the carries 1 (3 × 4) and 0 (3 × 1).
  Instance j = Operands("g3.times_two_digits", 23, 14);
  EXPECT_EQ(j.variant, 0);
  EXPECT_TRUE(j.hidden.count(cell(1, "Num09")));
  EXPECT_EQ(Expected(j, {cell(1, "JinWei02"), cell(1, "JinWei01"), cell(1, "Num05"), cell(1, "Num06"),
                         cell(1, "Num07"), cell(1, "Num08"), cell(1, "Num10"), cell(1, "Num11"), cell(1, "Num12")}),
            (std::vector<std::string>{"1", "0", "9", "2", "2", "3", "3", "2", "2"}));
  // Both layouts are drawn, each with partial products of its digits.
  std::set<int> seen;
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    Rng rng(seed);
    Dice dice(rng);
    Instance d = Kind("g3.times_two_digits").generate(dice);
    long long a = d.num.at("a"), m = d.num.at("b");
    seen.insert(d.variant);
    EXPECT_LT(a * (m / 10), 100) << a << " x " << m;
    EXPECT_EQ(a * (m % 10) >= 100, d.variant == 1) << a << " x " << m;
  }
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace lumadi::practice
