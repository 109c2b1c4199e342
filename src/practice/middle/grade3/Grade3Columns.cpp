// Grade 3, written multiplication and long division (竖式): division with a
// remainder, multiplication by one digit, long division in six layouts and
// two-digit by two-digit multiplication in two layouts. Every spin edit
// keeps its digit for the next exercise.
#include <array>
#include <stdexcept>
#include <utility>

#include "ColumnForm.h"
#include "Dice.h"
#include "Grade3Kinds.h"

namespace lumadi::practice::grade3 {

namespace {

using namespace column;
using written::DigitAt;

// The cell width given to Finish for every form built here.
constexpr int kCellWidth = 38;

// Draws with `draw` until `ok` holds.
template <typename Draw, typename Ok>
int Until(Draw draw, Ok ok) {
  // Draws once, then redraws until ok accepts. The loop never gives up, so every ok passed in must
  // be met by some possible draw.
  int v = draw();
  while (!ok(v)) v = draw();
  return v;
}

Form Kept(FormBuilder& b) {
  // This is set before Finish, so the built form carries the setting.
  b.keepSpinValues();
  return Finish(b, kCellWidth);
}

void Buttons(FormBuilder& b, const std::string& stem, const std::string& ok) {
  // Example: stem btnX with ok "_OK" gives btnX_Next, btnX_OK and btnX_RightAnswer. The remainder
  // page passes "_Next_OK" instead.
  b.buttons(stem + "_Next", stem + ok, stem + "_RightAnswer");
}

// ---- Page 8: two digits ÷ one digit with a remainder ------------------------

namespace remainder {

const Division kLayout{{"lblYuShuChuFaChuShu01"},
                       {"lblYuShuChuFaNum01_01", "lblYuShuChuFaNum01_02"},
                       {"lblYuShuChuFaShang01"},
                       {{0, {"lblYuShuChuFaNum02_01", "lblYuShuChuFaNum02_02"}, {"lblYuShuChuFaYuShu01"}, "",
                         "rzsprtrlblYuShuChuFaDengHao01"}},
                       "imgYuShuChuFa"};
// Stems of the top row's quotient and remainder labels. The answer slots named with 01 are
// mirrored onto them below.
const std::string kQuotient = "lblYuShuChuFaShang", kRemainder = "lblYuShuChuFaYuShu";

Form MakeForm() {
  FormBuilder b(Form::Kind::Grid, "pnlYuShuChuFa");
  // The division written across the top; its quotient and remainder copy
  // the columns' cells as the pupil fills them.
  b.cellText(0, 0, "lblYuShuChuFa01").cellText(0, 1, "", "÷").cellText(0, 2, "lblYuShuChuFa02");
  // The "……" cell takes columns 5 and 6, so the remainder label sits in column 7.
  b.cellText(0, 3, "", "=").cellText(0, 4, kQuotient).cellText(0, 5, "", "……", 2).cellText(0, 7, kRemainder);
  DivisionCells(b, kLayout, 1, 2);
  b.picture("imgYuShuChuResult");
  Buttons(b, "btnYuShuChuFa", "_Next_OK");
  Form f = Kept(b);
  // slotIndex finds the answer slot by name. mirrors names the top-row label that copies it, which
  // CopyMirrors in the kind's tidy step relies on.
  f.answerSlots[static_cast<size_t>(f.slotIndex("lblYuShuChuFaShang01"))].mirrors = {kQuotient};
  f.answerSlots[static_cast<size_t>(f.slotIndex("lblYuShuChuFaYuShu01"))].mirrors = {kRemainder};
  // Only the right-answer grid is changed. The pupil's grid keeps the bracket token that
  // DivisionCells gave it.
  for (GridCell& c : f.rightCells)
    if (c.role == CellRole::Bracket) c.tok.name = "imgChuHaoR";
  return f;
}

Instance WithOperands(long long n, long long r) {
  Instance i = DivisionDraw(kLayout, n, r);
  i.text["lblYuShuChuFa01"] = Str(n);
  i.text["lblYuShuChuFa02"] = Str(r);
  // A one-digit product is written in the ones cell only.
  if (r * (n / r) <= 9) i.hidden.insert(kLayout.steps[0].product[0]);
  return i;
}

Instance Draw(Dice& dice) {
  int n = dice.between(10, 81);
  // n / r ≤ 9 keeps the quotient to one digit. r = 9 always passes, since 81 / 9 = 9, so the loop
  // ends; n = 81 allows r = 9 only.
  int r = Until([&] { return dice.between(2, 9); }, [&](int v) { return n / v <= 9; });
  return WithOperands(n, r);
}

}  // namespace remainder

// ---- Page 12: two or three digits × one digit -------------------------------

namespace by_one {

// kA[0] is the hundreds cell, hidden for a two-digit multiplicand.
const Names kA = {"lblDuoChengYiBiNum01_01", "lblDuoChengYiBiNum01_02", "lblDuoChengYiBiNum01_03"};
const Names kB = {"lblDuoChengYiBiNum02_01"};
// Thousands first: kProduct[0] is hidden below 1000 and kProduct[1] below 100.
const Names kProduct = {"lblDuoChengYiBiNum03_01", "lblDuoChengYiBiNum03_02", "lblDuoChengYiBiNum03_03",
                        "lblDuoChengYiBiNum03_04"};
// By place: into the tens, into the hundreds.
const Names kCarries = {"lblDuoChengYiBiJinWei01", "lblDuoChengYiBiJinWei02"};

// Rows: the multiplicand, × and the multiplier, the carries, the bar, the product.
Form MakeForm() {
  FormBuilder b(Form::Kind::Grid, "pnlDuoChengYiBi");
  Given(b, 0, 4, kA);
  Sign(b, 1, 0, "lblDuoChengYiBiChengHao", "×");
  Given(b, 1, 4, kB);
  // The hundreds carry goes in column 2 and the tens carry in column 3, matching the order of
  // kCarries.
  b.cellSlot(2, 2, CarrySlot(kCarries[1])).cellSlot(2, 3, CarrySlot(kCarries[0]));
  Bar(b, 3, 0, 4, "rzDuoChengYiBiDengHao");
  Entered(b, 4, 4, kProduct);
  b.picture("imgDuoChengYiBiResult");
  Buttons(b, "btnDuoChengYiBi", "_OK");
  return Kept(b);
}

Instance WithOperands(long long a, long long m) {
  Instance i;
  i.num = {{"a", a}, {"b", m}};
  PutDigits(i, a, kA);
  PutDigits(i, m, kB);
  long long p = a * m;
  ExpectDigits(i, p, kProduct);
  // A one-digit multiplier has one partial. Its carry[1] is expected in the tens carry cell and
  // carry[2] in the hundreds one; when the carry list is shorter, the cell expects 0.
  const written::Partial row = written::Multiply(written::Number::Whole(a), written::Number::Whole(m)).partials[0];
  for (size_t k = 0; k < kCarries.size(); ++k)
    i.expect[kCarries[k]] = Str(k + 1 < row.carry.size() ? row.carry[k + 1] : 0);
  // A two-digit a has no hundreds digit and no carry into the hundreds to show.
  if (a < 100) i.hidden.insert({kA[0], kCarries[1]});
  // Examples: 12 × 3 = 36 hides the thousands and hundreds cells; 150 × 4 = 600 hides only the
  // thousands.
  if (p < 1000) i.hidden.insert(kProduct[0]);
  if (p < 100) i.hidden.insert(kProduct[1]);
  return i;
}

}  // namespace by_one

// ---- Page 17: long division by one digit in six layouts ---------------------

namespace long_division {

// The cell names of layout l: lblChuFaBiSuan0l_NumNN.
Names Cells(int l, std::initializer_list<int> numbers) {
  Names out;
  for (int n : numbers)
    out.push_back("lblChuFaBiSuan0" + Str(l) + "_Num" + (n < 10 ? "0" : "") + Str(n));
  return out;
}
std::string Cell(int l, int number) { return Cells(l, {number})[0]; }

const std::array<Division, 6>& Layouts() {
  // Built once, on the first call. layouts[l − 1] is layout l. In layouts 3 to 5 every step but
  // the last has an extra cell, Cell(l, n), after its two name lists.
  static const std::array<Division, 6> layouts = {{
      {Cells(1, {3}), Cells(1, {1, 2}), Cells(1, {6}), {{0, Cells(1, {4, 5}), Cells(1, {7})}}},
      {Cells(2, {3}), Cells(2, {1, 2}), Cells(2, {4, 7}), {{1, Cells(2, {5}), Cells(2, {6})}}},
      {Cells(3, {3}),
       Cells(3, {1, 2}),
       Cells(3, {4, 8}),
       {{1, Cells(3, {5}), Cells(3, {6}), Cell(3, 7)}, {0, Cells(3, {9, 10}), Cells(3, {11})}}},
      {Cells(4, {4}),
       Cells(4, {5, 6, 7}),
       Cells(4, {1, 2, 3}),
       {{2, Cells(4, {8}), Cells(4, {9}), Cell(4, 10)},
        {1, Cells(4, {11, 12}), Cells(4, {13}), Cell(4, 14)},
        {0, Cells(4, {15, 16}), Cells(4, {17})}}},
      {Cells(5, {3}),
       Cells(5, {4, 5, 6}),
       Cells(5, {1, 2}),
       {{1, Cells(5, {7, 8}), Cells(5, {9}), Cell(5, 10)}, {0, Cells(5, {11, 12}), Cells(5, {13})}}},
      {Cells(6, {3}), Cells(6, {4, 5, 6}), Cells(6, {1, 2}), {{1, Cells(6, {7, 8}), Cells(6, {9})}}},
  }};
  return layouts;
}

// Layouts 1 and 2 name their spin edits edtChuFaBiSuan0l_NN.
SlotDef EditorFor(int l, SlotDef s) {
  // Example: slot lblChuFaBiSuan02_Num05 gets editor edtChuFaBiSuan02_05, taken from the name's
  // last two characters. Layouts 3 to 6 keep the editor that Finish gave them.
  if (l <= 2) s.editor = "edtChuFaBiSuan0" + Str(l) + "_" + s.name.substr(s.name.size() - 2);
  return s;
}

Form MakeForm(int l) {
  const std::string id = "0" + Str(l);
  FormBuilder b(Form::Kind::Grid, "jvpnl" + Str(l));
  DivisionCells(b, Layouts()[static_cast<size_t>(l - 1)], 0, 0);
  b.picture("imgChuFaBiSuan" + id + "_Result");
  Buttons(b, "btnChuFaBiSuan", "_OK");
  Form f = Kept(b);
  // The editors are renamed after Finish, on the built form's answer slots.
  for (SlotDef& s : f.answerSlots) s = EditorFor(l, s);
  return f;
}

// n ÷ r drawn by the rules of layout l (1..6).
std::pair<int, int> DrawLayout(Dice& dice, int l) {
  auto between = [&](int lo, int hi) { return dice.between(lo, hi); };
  switch (l) {
    case 1: {
      int r = between(2, 9);
      // n is a multiple of r with a one-digit quotient and at least two digits; r = 4 gives 12 to
      // 36. Since r ≥ 2, 9 × r ≥ 18, so a passing draw exists.
      int n = Until([&] { return between(1, 9) * r; }, [](int v) { return v >= 10; });
      // An amount below r is added, so the quotient stays the same and only a remainder may
      // appear.
      if (dice.upTo(1) == 1) n += dice.upTo(r - 1);  // a remainder may appear
      return {n, r};
    }
    case 2: {
      int r = between(2, 5);
      // t is a one-digit multiple of r, so t × 10 divides exactly and the quotient ends in 0.
      // Example: r = 3, t = 6 gives 60 ÷ 3 = 20.
      int t = Until([&] { return between(2, 10); }, [&](int v) { return v % r == 0 && v <= 9; });
      return {t * 10, r};
    }
    case 3: {
      if (dice.upTo(1) == 1) {
        int r = between(2, 8);
        // The tens digit is above r and not a multiple of it, so the first step leaves a
        // remainder; the ones digit is free. Example: r = 3, n = 74 gives 74 ÷ 3 = 24 remainder 2.
        int t = Until([&] { return between(r + 1, 9); }, [&](int v) { return v % r != 0; });
        return {t * 10 + dice.upTo(9), r};
      }
      // A two-digit quotient, no remainder.
      for (;;) {
        int r = between(2, 8), n = between(10, 99);
        // Example: r = 3, n = 72 passes because 7 > 3, 7 % 3 = 1 and 72 % 3 = 0; the result is 24.
        if (r < n / 10 && (n / 10) % r != 0 && n % r == 0) return {n, r};
      }
    }
    case 4: {
      int r = between(2, 8);
      // h, t and o are the hundreds, tens and ones digits. h > r leaves a remainder after the
      // hundreds step, and the tens step (h % r)·10 + t leaves remainder c ≠ 0.
      int h = Until([&] { return between(r + 1, 9); }, [&](int v) { return v % r != 0; });
      int t = Until([&] { return between(0, 9); }, [&](int v) { return ((h % r) * 10 + v) % r != 0; });
      int c = ((h % r) * 10 + t) % r;
      bool remains = dice.upTo(1) == 1;
      // remains decides whether the ones step c·10 + o leaves a remainder. Example: r = 3, h = 5,
      // t = 0 gives c = 20 % 3 = 2, and o = 1 then makes 21, so 501 ÷ 3 = 167 exactly.
      int o = Until([&] { return between(0, 9); }, [&](int v) { return ((c * 10 + v) % r != 0) == remains; });
      return {h * 100 + t * 10 + o, r};
    }
    case 5: {
      int r = between(3, 9);
      // A value from 2 to r that is not divisible by r is below r, so the hundreds digit gives no
      // quotient digit and the quotient has two digits. Example: r = 7, h = 3.
      int h = Until([&] { return between(2, r); }, [&](int v) { return v % r != 0; });
      int t = Until([&] { return between(0, 9); }, [&](int v) { return (h * 10 + v) % r != 0; });
      int c = (h * 10 + t) % r;
      // Half the time o is free. Otherwise o is drawn so the ones step c·10 + o divides exactly,
      // which is always possible because r ≤ 9.
      int o = dice.upTo(1) == 1 ? between(0, 9)
                                : Until([&] { return between(0, 9); }, [&](int v) { return (c * 10 + v) % r == 0; });
      return {h * 100 + t * 10 + o, r};
    }
    default: {
      int r = between(2, 9);
      // p is a multiple of r with at least two digits, so p × 10 divides exactly. Example: r = 6,
      // p = 18 gives 180 ÷ 6 = 30.
      int p = Until([&] { return between(2, 9) * r; }, [](int v) { return v >= 10; });
      return {p * 10, r};
    }
  }
}

}  // namespace long_division

// ---- Page 19: two digits × two digits in two layouts ------------------------

namespace by_two {

struct Layout {
  int l;
  int firstDigits;  // the first partial product's cells (A × ones(M))
};

std::string Name(int l, const std::string& rest) { return "lblLSXCBiSuan0" + Str(l) + "_" + rest; }
Names Cells(int l, int from, int count) {
  Names out;
  // Example: Cells(2, 8, 3) gives lblLSXCBiSuan02_Num08, lblLSXCBiSuan02_Num09 and
  // lblLSXCBiSuan02_Num10.
  for (int k = from; k < from + count; ++k) out.push_back(Name(l, std::string(k < 10 ? "Num0" : "Num") + Str(k)));
  return out;
}

Names A(int l) { return Cells(l, 1, 2); }
Names M(int l) { return Cells(l, 3, 2); }
// By place: into the tens (ones(A) × ones(M)), into the hundreds (ones(A) × tens(M)).
Names Carries(int l) { return {Name(l, "JinWei02"), Name(l, "JinWei01")}; }
Names First(const Layout& y) { return Cells(y.l, 5, y.firstDigits); }
Names Second(const Layout& y) { return Cells(y.l, 5 + y.firstDigits, 2); }
// The cell numbers run on from one group to the next. Layout 1 has the first partial at 5–6, the
// second at 7–8 and the product at 9–12; layout 2 has 5–7, 8–9 and 10–13.
Names Product(const Layout& y) { return Cells(y.l, 7 + y.firstDigits, 4); }

constexpr std::array<Layout, 2> kLayouts{{{1, 2}, {2, 3}}};

// Rows: A, × M, the carries, a bar, the two partial products, a bar, the
// product; columns: the sign, thousands, hundreds, tens, ones.
Form MakeForm(const Layout& y) {
  FormBuilder b(Form::Kind::Grid, "jvpnlLSXCBiSuan0" + Str(y.l));
  Given(b, 0, 4, A(y.l));
  Sign(b, 1, 0, "", "×");
  Given(b, 1, 4, M(y.l));
  Names carries = Carries(y.l);
  b.cellSlot(2, 2, CarrySlot(carries[1])).cellSlot(2, 3, CarrySlot(carries[0]));
  Bar(b, 3, 0, 4);
  Entered(b, 4, 4, First(y));
  // The second partial ends in column 3, the tens column, one place left of the first partial's
  // ones column.
  Entered(b, 5, 3, Second(y));
  Bar(b, 6, 0, 4);
  Entered(b, 7, 4, Product(y));
  b.picture("imgLSXCBiSuan0" + Str(y.l) + "_Result");
  b.buttons("btnLSXCBiSuan01_Next", "btnLSXCBiSuan01_OK", "btnLSXCBiSuan01_RightAnswer");
  return Kept(b);
}

Instance WithOperands(const Layout& y, long long a, long long m) {
  Instance i;
  i.variant = y.l - 1;
  i.num = {{"a", a}, {"b", m}};
  PutDigits(i, a, A(y.l));
  PutDigits(i, m, M(y.l));
  written::Product p = written::Multiply(written::Number::Whole(a), written::Number::Whole(m));
  Names carries = Carries(y.l);
  // For each partial, the carry at index 1 is expected in the carry cell that Carries lists at the
  // same position.
  for (size_t k = 0; k < 2; ++k) i.expect[carries[k]] = Str(p.partials[k].carry.at(1));
  ExpectDigits(i, p.partials[0].value, First(y));
  ExpectDigits(i, p.partials[1].value, Second(y));
  ExpectDigits(i, p.result, Product(y));
  // A product below 1000 hides its thousands cell, as in 23 × 14 = 322.
  if (p.result < 1000) i.hidden.insert(Product(y)[0]);
  return i;
}

// The layout follows from the first partial product's digits.
Instance Operands(long long a, long long m) {
  // Examples: for 34 × 13, 34 × 3 = 102 ≥ 100, so layout index 1 is used; for 21 × 14, 21 × 4 =
  // 84, so index 0 is used.
  return WithOperands(kLayouts[a * (m % 10) >= 100 ? 1 : 0], a, m);
}

Instance Draw(Dice& dice) {
  auto between = [&](int lo, int hi) { return dice.between(lo, hi); };
  // Layout 0 draws a with a nonzero ones digit, then m2 with a·m2 < 100, which m2 = 1 always
  // meets. Layout 1 draws m2 first, then a with a·m2 ≥ 100, which a = 99 meets. Either way the
  // layout agrees with Operands' rule.
  int layout = dice.upTo(1);
  int a = 0, m2 = 0;
  if (layout == 0) {
    a = Until([&] { return between(10, 99); }, [](int v) { return v % 10 != 0; });
    m2 = Until([&] { return between(1, 9); }, [&](int v) { return a * v < 100; });
  } else {
    m2 = between(2, 9);
    a = Until([&] { return between(11, 99); }, [&](int v) { return v * m2 >= 100; });
  }
  // m1 keeps a × m1 to two digits so the second partial fits its two cells. m1 = 1 always passes.
  int m1 = Until([&] { return between(1, 9); }, [&](int v) { return a * v < 100; });
  // Layout 1 draws the tens of the multiplier before its ones.
  return WithOperands(kLayouts[static_cast<size_t>(layout)], a, m1 * 10 + m2);
}

// Every shown cell filled; the carries ("0" emptied) and every row right.
Rule Right(const Layout& y) {
  // Rows are recomputed from num "a" and "b". Example: a = 34, b = 13 expects 102, 34 and 442.
  return check::All({CarriesRight(Carries(y.l)), RowIs(First(y), [](const Instance& i) { return i.num.at("a") * (i.num.at("b") % 10); }),
                     RowIs(Second(y), [](const Instance& i) { return i.num.at("a") * (i.num.at("b") / 10); }),
                     RowIs(Product(y), [](const Instance& i) { return i.num.at("a") * i.num.at("b"); })});
}

}  // namespace by_two

}  // namespace

std::vector<std::unique_ptr<ExerciseKind>> ColumnKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  // The top row copies the quotient and the remainder.
  Form remainderForm = remainder::MakeForm();
  // The same Form value feeds both the kind and CopyMirrors, so tidy copies the mirrors set in
  // remainder::MakeForm.
  out.push_back(MakeKind({.id = "g3.remainder_division",
                          .form = remainderForm,
                          .draw = remainder::Draw,
                          .tidy = {CopyMirrors(remainderForm)},
                          .operands = remainder::WithOperands}));
  // A carry of 0 is entered as "0" and shown empty.
  out.push_back(MakeKind(
      {.id = "g3.times_one_digit",
       .form = by_one::MakeForm(),
       .draw = [](Dice& dice) {
         // a ranges over two- and three-digit multiplicands; WithOperands hides the unused
         // hundreds cells for two-digit ones.
         int a = dice.between(10, 999), b = dice.between(1, 9);
         return by_one::WithOperands(a, b);
       },
       .check = {.lines = {check::All({RowIs(by_one::kProduct, [](const Instance& i) { return i.num.at("a") * i.num.at("b"); }),
                                       CarriesRight(by_one::kCarries)})}},
       .tidy = {BlankZeros(by_one::kCarries)},
       .operands = by_one::WithOperands}));
  // Each layout has its own cells; every cell, zeros included, is judged.
  std::vector<Form> layouts;
  // Layout 1's form becomes the kind's form, and layouts 2 to 6 follow in order as variants.
  // LongDivision records variant = layout − 1.
  for (int l = 2; l <= 6; ++l) layouts.push_back(long_division::MakeForm(l));
  out.push_back(MakeKind({.id = "g3.long_division",
                          .form = long_division::MakeForm(1),
                          .draw = [](Dice& dice) {
                            // The layout is drawn first, then numbers that suit its rules.
                            int l = dice.between(1, 6);
                            auto [n, r] = long_division::DrawLayout(dice, l);
                            return LongDivision(l, n, r);
                          },
                          .variants = layouts}));
  out.push_back(MakeKind({.id = "g3.times_two_digits",
                          .form = by_two::MakeForm(by_two::kLayouts[0]),
                          .draw = by_two::Draw,
                          .check = {.lines = {check::That([rules = std::array<Rule, 2>{
                                                               by_two::Right(by_two::kLayouts[0]),
                                                               by_two::Right(by_two::kLayouts[1])}](
                                                               const Instance& i, const Entry& e) {
                            // The instance's variant picks the rule: 1 selects layout 2's cell
                            // names, any other value selects layout 1's.
                            return rules[i.variant == 1 ? 1 : 0].judge(i, e, {});
                          })}},
                          .tidy = {BlankZeros(by_two::Carries(1)), BlankZeros(by_two::Carries(2))},
                          .operands = by_two::Operands,
                          .variants = {by_two::MakeForm(by_two::kLayouts[1])}}));
  return out;
}

Instance LongDivision(int layout, long long n, long long r) {
  // A layout outside 1..6 throws instead of indexing past the array.
  if (layout < 1 || layout > 6) throw std::logic_error("no long-division layout " + Str(layout));
  Instance i = DivisionDraw(long_division::Layouts()[static_cast<size_t>(layout - 1)], n, r);
  i.variant = layout - 1;
  return i;
}

}  // namespace lumadi::practice::grade3
