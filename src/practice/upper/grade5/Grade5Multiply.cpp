// Grade 5, multiplying with decimals: a decimal times a digit and a decimal
// times a decimal written in columns, a product compared with a number, a
// product kept to some places, chains of two operations, and the
// associative and distributive laws as shortcuts.
#include <array>

#include "ColumnForm.h"
#include "Dice.h"
#include "Grade5Kinds.h"
#include "KindHelpers.h"
#include "Spec.h"
#include "UpperRules.h"

namespace lumadi::practice::grade5 {

namespace {

using namespace column;
using upper::Decimal;

// The column width passed to Finish for every grid on these pages.
constexpr int kCellWidth = 48;

// lbl<stem>_Num<from> … lbl<stem>_Num<to>.
Names Cells(const std::string& stem, int from, int to) {
  // For example, Cells("S", 9, 11) gives lblS_Num09, lblS_Num10 and lblS_Num11; it gives nothing
  // when `from` > `to`.
  Names out;
  for (int n = from; n <= to; ++n) out.push_back("lbl" + stem + "_Num" + (n < 10 ? "0" : "") + Str(n));
  return out;
}

std::string Named(const std::string& stem, const std::string& what, int n) {
  return "lbl" + stem + "_" + what + (n < 10 ? "0" : "") + Str(n);
}

// A fixed decimal point on the left edge of column `col`.
void Point(FormBuilder& b, int row, int col, const std::string& name) {
  // The point is a text cell with the Point role, not a slot the pupil fills.
  b.cellText(row, col, name, ".").role(CellRole::Point);
}

// Draws in lo..hi until the number is not a whole ten.
int NotTens(Dice& dice, int lo, int hi) {
  // Redraws any multiple of 10, so the last digit is never 0; 40, for example, is drawn again.
  int v = dice.between(lo, hi);
  while (v % 10 == 0) v = dice.between(lo, hi);
  return v;
}

// The digits of a row the pupil fills; a leading 0 is hidden (and read as 0).
void ExpectRow(Instance& i, long long value, const Names& cells) {
  ExpectDigits(i, value, cells);
  // The first cell hides when the value has fewer digits than there are cells: with three cells
  // and 84, 84 < 100, so the first cell hides.
  if (value < Pow10(static_cast<int>(cells.size()) - 1)) i.hidden.insert(cells[0]);
}

// ---- Page 1: a decimal times a digit, in two layouts ------------------------

std::string TimesWholeStem(bool hundredths) { return hundredths ? "XShChZhSh02" : "XShChZhSh01"; }

// The top number's cells, the digit's, the product's.
struct TimesWholeCells {
  Names top, digit, product;
};
TimesWholeCells TimesWholeNames(bool hundredths) {
  std::string stem = TimesWholeStem(hundredths);
  int n = hundredths ? 3 : 2;
  // Tenths use top cells 1–2, digit 3 and product 4–6; hundredths use top cells 1–3, digit 4 and
  // product 5–8. The product has one more cell than the top number, since 999 × 9 = 8991.
  return {Cells(stem, 1, n), Cells(stem, n + 1, n + 1), Cells(stem, n + 2, 2 * n + 2)};
}

Form TimesWholeForm(bool hundredths) {
  std::string stem = TimesWholeStem(hundredths);
  TimesWholeCells c = TimesWholeNames(hundredths);
  int last = hundredths ? 4 : 3, places = hundredths ? 2 : 1;
  FormBuilder b = upper::Start(Form::Kind::Grid, hundredths ? "JvPanel12" : "JvPanel11", stem);
  Given(b, 0, last, c.top);
  // Both layouts put the point at column 3: with last = 3 it stands before one digit, and with
  // last = 4 before two.
  Point(b, 0, last - places + 1, Named(stem, "Point", 1));
  Sign(b, 1, 0, "", "×");
  Given(b, 1, last, c.digit);
  Bar(b, 2, 0, last);
  Entered(b, 3, last, c.product);
  Point(b, 3, last - places + 1, Named(stem, "Point", 2));
  return Finish(b, kCellWidth);
}

Instance DrawTimesWhole(Dice& dice) {
  bool hundredths = dice.upTo(1) == 1;
  // The top number has two digits for tenths and three for hundredths, never ending in 0.
  int a = hundredths ? NotTens(dice, 111, 999) : NotTens(dice, 11, 99);
  return DecimalTimesWholeOf(hundredths, a, dice.between(1, 9));
}

// ---- Page 2: a decimal times a decimal, with partial products ---------------

const std::string kTenthsStem = "XShChXSh01", kDecimalsStem = "XShChXSh02";

// The point markers of a sum row: marker k lies between result digits k and k + 1.
Names Markers(const std::string& stem, int count) {
  Names out;
  for (int k = 1; k <= count; ++k) out.push_back(Named(stem, "Point", k));
  return out;
}

void PlaceMarkers(FormBuilder& b, const std::string& stem, int row, int first, int count) {
  // Markers fill consecutive columns from `first`, all in the group named by the stem.
  int col = first;
  for (const std::string& m : Markers(stem, count)) {
    SlotDef s;
    s.name = m;
    s.input = Input::PointMarker;
    s.group = stem;
    b.cellSlot(row, col++, s);
  }
}

// The marker `at` (1-based) carries the point, the others none.
void ExpectPoint(Instance& i, const Names& markers, int at) {
  // With three markers and at = 2, the markers expect "", "." and "".
  for (size_t k = 0; k < markers.size(); ++k) i.expect[markers[k]] = static_cast<int>(k) + 1 == at ? "." : "";
}

Form TenthsForm() {
  const std::string& s = kTenthsStem;
  FormBuilder b = upper::Start(Form::Kind::Grid, "pnlXShChXSh01", s);
  Given(b, 0, 4, Cells(s, 1, 2));
  Point(b, 0, 4, Named(s, "Dot", 1));
  Sign(b, 1, 0, "", "×");
  Given(b, 1, 4, Cells(s, 3, 4));
  Point(b, 1, 4, Named(s, "Dot", 2));
  Bar(b, 2, 0, 4);
  // Row 3 is the first partial product; row 4, one column further left, is the second; row 6 is
  // their sum, with three point markers from column 2.
  Entered(b, 3, 4, Cells(s, 5, 7));
  Entered(b, 4, 3, Cells(s, 8, 10));
  Bar(b, 5, 0, 4);
  Entered(b, 6, 4, Cells(s, 11, 14));
  PlaceMarkers(b, s, 6, 2, 3);
  return Finish(b, kCellWidth);
}

Instance DrawTenths(Dice& dice) {
  // Each factor is read as tenths, so 23 stands for 2.3.
  int a = NotTens(dice, 11, 99);
  int b = NotTens(dice, 11, 99);
  return TenthsTimesTenthsOf(a, b);
}

Form DecimalsForm() {
  const std::string& s = kDecimalsStem;
  FormBuilder b = upper::Start(Form::Kind::Grid, "pnlXShChXSh02", s);
  // Both point cells are placed; DecimalTimesDecimalOf hides the one its place count does not use.
  Given(b, 0, 5, Cells(s, 1, 3));
  Point(b, 0, 4, Named(s, "Dot", 1));  // two places: 3.12
  Point(b, 0, 5, Named(s, "Dot", 2));  // one place: 31.2
  Sign(b, 1, 0, "", "×");
  Given(b, 1, 5, Cells(s, 4, 6));
  Point(b, 1, 4, Named(s, "Dot", 3));  // 0.25
  Point(b, 1, 5, Named(s, "Dot", 4));  // 2.5
  Bar(b, 2, 0, 5);
  Entered(b, 3, 5, Cells(s, 7, 10));
  Entered(b, 4, 4, Cells(s, 11, 14));
  Bar(b, 5, 0, 5);
  // A product below 1 shows its leading 0 as a given digit.
  b.cellText(6, 1, "lbl" + s + "_Zero", "0").role(CellRole::Given);
  // The sum has five cells and four markers starting at column 2.
  Entered(b, 6, 5, Cells(s, 15, 19));
  PlaceMarkers(b, s, 6, 2, 4);
  return Finish(b, kCellWidth);
}

Instance DrawDecimals(Dice& dice) {
  // The top factor has three digits and the lower one two, neither ending in 0, and each has one
  // or two places.
  int b = NotTens(dice, 111, 999);
  int a = NotTens(dice, 11, 99);
  int d1 = dice.between(1, 2), d2 = dice.between(1, 2);
  return DecimalTimesDecimalOf(b, d1, a, d2);
}

// ---- Page 3: a product compared with a number -------------------------------

const std::string kCompareStem = "XSCXSBiJiaoDaXiao";
const std::string kCompareSign = "lblXSCXSBiJiaoDaXiaoBiJiaoHao";
const std::string kComparePocket = "frmXSCXSBiJiaoDaXiaoJiSuanQi";

Form CompareForm() {
  const std::string& s = kCompareStem;
  FormBuilder b = upper::Start(Form::Kind::Row, "pnl" + s, s);
  b.text("lbl" + s + "Num01").text("", "×").text("lbl" + s + "Num02");
  // The pupil fills the comparison sign from a symbol slot.
  b.slot(SymbolSlot(kCompareSign, "pmBiJiaoDaXiao")).text("lbl" + s + "Num03").br();
  b.tool("pocket", kComparePocket);
  return b.build();
}

Instance DrawCompare(Dice& dice) {
  int c = 0, b = 0;
  do {
    c = dice.between(11, 9999);
    b = dice.between(11, 9999);
  } while (c * b > 9999);
  int d = dice.between(1, 2), e = dice.between(1, 2);
  // k picks the expected sign. With 0, n3 is the product at the same places, so the answer is "=".
  // With 1 or 2, a smaller number at the same places gives ">". Otherwise n3 is the product plus
  // 10 to 99 at no more places, which gives "<". For c = 12, d = 1, b = 34, e = 2, the product 408
  // gives 0.408, and k = 3 with n3 = 458, p3 = 2 shows 4.58.
  int k = dice.upTo(4), p = c * b;
  if (k == 0) return CompareProductOf(c, d, b, e, k, p, d + e);
  if (k <= 2) return CompareProductOf(c, d, b, e, k, dice.between(11, p - 1), d + e);
  long long n3 = p + dice.between(10, 99);
  return CompareProductOf(c, d, b, e, k, n3, dice.between(1, d + e));
}

// ---- Page 4: a product kept to some places ----------------------------------

const std::string kRoundStem = "XShChXShuJinSiZhi";
const std::string kRoundAnswer = "lblXShChXShuJinSiZhiNum03";
const std::string kRoundKeep = "lblXShChXShuJinSiZhiBaoLiuXiaoShu";
constexpr std::array<const char*, 7> kKeepKeys = {"BaoLiuZhengShu",    "BaoLiuYiWeiXiaoShu", "BaoLiuLiangWeiXiaoShu",
                                                  "BaoLiuSanWeiXiaoShu", "BaoLiuSiWeiXiaoShu", "BaoLiuWuWeiXiaoShu",
                                                  "BaoLiuLiuWeiXiaoShu"};

Form RoundForm() {
  const std::string& s = kRoundStem;
  FormBuilder b = upper::Start(Form::Kind::Row, "pnl" + s, s);
  b.text(kRoundKeep, "保留一位小数").br();
  b.text("lbl" + s + "Num01").text("", "×").text("lbl" + s + "Num02").text("", "≈");
  b.slot(upper::KeypadSlot(kRoundAnswer, 10));
  return WithoutRightLines(b.build(), 1);
}

Instance DrawRound(Dice& dice) {
  int b = 0, a = 0;
  do {
    b = dice.between(11, 9999);
    a = dice.between(11, 9999);
  } while (b * a >= 99999);
  int c = dice.between(1, 2), d = dice.between(1, 2);
  // `keep` is at most c + d + 2 = 6, the last index of kKeepKeys.
  return RoundedProductOf(b, c, a, d, dice.between(0, c + d + 2));
}

// ---- Page 5: two operations in a chain --------------------------------------

struct Chain {
  char op;
  const char* stem;
  const char* sign;
  const char* id;
};
constexpr std::array<Chain, 3> kChains = {{{'x', "XSLianCheng", "×", "g5.chain_times"},
                                           {'+', "XSChengJia", "+", "g5.chain_plus"},
                                           {'-', "XSChengJian", "-", "g5.chain_minus"}}};

const Chain& ChainFor(char op) {
  // An unknown op falls back to the × chain, the first entry.
  for (const Chain& c : kChains)
    if (c.op == op) return c;
  return kChains[0];
}

// For example, the × chain's box 'A' is "cxXSLianChengA".
std::string ChainCell(const Chain& c, char which) { return std::string("cx") + c.stem + which; }

Form ChainForm(const Chain& c) {
  std::string s = c.stem;
  FormBuilder b = upper::Start(Form::Kind::Row, "pnl" + s, s);
  // The first line is the task; the pupil then writes the product and the third number, and on the
  // last line the result.
  b.text("lbl" + s + "Num01").text("", "×").text("lbl" + s + "Num02").text("", c.sign).text("lbl" + s + "Num03").br();
  b.text("", "=").slot(upper::CalcEditSlot(ChainCell(c, 'A'))).text("", c.sign);
  b.slot(upper::CalcEditSlot(ChainCell(c, 'B'))).br();
  b.text("", "=").slot(upper::CalcEditSlot(ChainCell(c, 'C')));
  return b.build();
}

Rational DrawNumber(Dice& dice) {
  // Gives 1 to 999 at one or two places, so from 0.01 to 99.9.
  int k = dice.between(1, 999);
  return Decimal(k, dice.between(1, 2));
}

Instance DrawChain(Dice& dice, char op) {
  // A difference that would be negative draws the whole line again (no
  // third number can be small enough when the product is below 0.01).
  while (true) {
    Rational n1 = DrawNumber(dice), n2 = DrawNumber(dice), n3 = DrawNumber(dice);
    if (auto i = ChainOf(op, n1, n2, n3)) return *i;
  }
}

Rule ChainRight(const Chain& c) {
  return check::All({upper::AtFourPlaces(ChainCell(c, 'A')), upper::AtFourPlaces(ChainCell(c, 'B')),
                     upper::AtFourPlaces(ChainCell(c, 'C'))});
}

// ---- Page 6: the associative and distributive laws --------------------------

constexpr double kShortcutTop = 999.99;
const std::string kLawStem1 = "XSJianBian01", kLawStem2 = "XSJianBian02";

// Every shortcut box is a decimal spin up to 999.99 at two places.
SlotDef LawBox(const std::string& name) { return upper::DecimalSpin(name, kShortcutTop, 2); }

std::string LawCell(const std::string& stem, int n) { return Cells(stem, n, n)[0]; }

// = (P1 op P2) × R, = Q × R2, = F, the boxes numbered from `first`.
void LawLines(FormBuilder& b, const std::string& stem, int first, const char* op) {
  // Fills six boxes numbered `first` to `first + 5`, three lines in the order the comment above
  // gives.
  b.text("", "=").text("", "(").slot(LawBox(LawCell(stem, first))).text("", op);
  b.slot(LawBox(LawCell(stem, first + 1))).text("", ")").text("", "×").slot(LawBox(LawCell(stem, first + 2))).br();
  b.text("", "=").slot(LawBox(LawCell(stem, first + 3))).text("", "×").slot(LawBox(LawCell(stem, first + 4))).br();
  b.text("", "=").slot(LawBox(LawCell(stem, first + 5)));
}

Form AssociativeForm() {
  const std::string& s = kLawStem1;
  FormBuilder b = upper::Start(Form::Kind::Row, "pnl" + s, s);
  b.text(LawCell(s, 1)).text("", "×").text(LawCell(s, 2)).text("", "×").text(LawCell(s, 3)).br();
  LawLines(b, s, 4, "×");
  return b.title("简便计算：乘法结合律").build();
}

Form DistributiveForm() {
  const std::string& s = kLawStem2;
  FormBuilder b = upper::Start(Form::Kind::Row, "pnl" + s, s);
  b.text(LawCell(s, 1)).text("", "×").text(LawCell(s, 2)).text("", "+").text(LawCell(s, 3)).text("", "×");
  b.text(LawCell(s, 4)).br();
  LawLines(b, s, 5, "+");
  return b.title("简便计算：乘法分配律").build();
}

Instance DrawShortcut(Dice& dice) {
  if (dice.upTo(1) == 0) {
    // k starts at 1, so the first pair entry is never drawn.
    int k = dice.between(1, 13), d = dice.between(1, 2), h = dice.between(1, 2);
    while (d + h > 3) h = dice.between(1, 2);
    // The other factor has two places only when the pair has two in all.
    int m = d + h == 2 ? dice.between(1, 2) : 1;
    int l = NotTens(dice, 11, 99);
    int o = dice.upTo(1), s = dice.upTo(1);
    return AssociativeOf(k, d, h, m, l, o, s);
  }
  int a = dice.between(1, 99);
  int w = static_cast<int>(Pow10(dice.between(1, 2)));
  int kn = dice.between(99, 899), kp = dice.between(1, 2);
  // f from upTo(7) indexes the eight arrangements in DistributiveOf.
  return DistributiveOf(a, w, kn, kp, dice.upTo(7));
}

// Each box at four places; the pair in either order.
Rule LawRight(const std::string& stem, int first) {
  return check::All({upper::PairAtFourPlaces(LawCell(stem, first), LawCell(stem, first + 1)),
                     upper::AtFourPlaces(LawCell(stem, first + 2)), upper::AtFourPlaces(LawCell(stem, first + 3)),
                     upper::AtFourPlaces(LawCell(stem, first + 4)), upper::AtFourPlaces(LawCell(stem, first + 5))});
}

}  // namespace

Instance DecimalTimesWholeOf(bool hundredths, int a, int b) {
  TimesWholeCells c = TimesWholeNames(hundredths);
  Instance i;
  i.variant = hundredths ? 1 : 0;
  i.num = {{"a", a}, {"b", b}};
  PutDigits(i, a, c.top);
  PutDigits(i, b, c.digit);
  // For a = 47, b = 6 in tenths, the product cells expect 282, read as 28.2 at the fixed point.
  ExpectRow(i, static_cast<long long>(a) * b, c.product);
  return i;
}

Instance TenthsTimesTenthsOf(int a, int b) {
  const std::string& s = kTenthsStem;
  Instance i;
  i.num = {{"a", a}, {"b", b}};
  PutDigits(i, a, Cells(s, 1, 2));
  PutDigits(i, b, Cells(s, 3, 4));
  ExpectRow(i, a * (b % 10), Cells(s, 5, 7));
  // The second partial product is a times b's tens digit. For 2.3 × 4.5, the partials are 115 and
  // 92 (the 92 with its first cell hidden), and the sum 1035 reads as 10.35.
  ExpectRow(i, a * (b / 10), Cells(s, 8, 10));
  Names sum = Cells(s, 11, 14), markers = Markers(s, 3);
  ExpectRow(i, a * b, sum);
  // Two places: the point between the second and third digits.
  ExpectPoint(i, markers, 2);
  // A sum such as 12 × 13 = 156 hides its leading cell, so the marker before it hides too, leaving
  // 1.56.
  if (i.hidden.count(sum[0])) i.hidden.insert(markers[0]);
  return i;
}

Instance DecimalTimesDecimalOf(int b, int d1, int a, int d2) {
  const std::string& s = kDecimalsStem;
  Instance i;
  i.num = {{"b", b}, {"d1", d1}, {"a", a}, {"d2", d2}};
  PutDigits(i, b, Cells(s, 1, 3));
  // The second number's extra "0" cell shows 0.25 as a two-place number; for one place it is
  // hidden below, and the number reads 2.5.
  i.text[LawCell(s, 4)] = "0";
  PutDigits(i, a, Cells(s, 5, 6));
  // d1 = 1 hides Dot 1, the two-place point, leaving Dot 2; d2 works the same way for Dots 3 and
  // 4.
  i.hidden.insert(Named(s, "Dot", d1 == 1 ? 1 : 2));
  i.hidden.insert(Named(s, "Dot", d2 == 1 ? 3 : 4));
  if (d2 == 1) i.hidden.insert(LawCell(s, 4));
  ExpectRow(i, b * (a % 10), Cells(s, 7, 10));
  ExpectRow(i, b * (a / 10), Cells(s, 11, 14));
  Names sum = Cells(s, 15, 19), markers = Markers(s, 4);
  ExpectRow(i, b * a, sum);
  int t = d1 + d2;
  ExpectPoint(i, markers, 5 - t);  // t = 2: digits 3-4, t = 3: 2-3, t = 4: 1-2
  // Four places below 1 (3.12 × 0.25 = 0.7800): the leading 0 is given and
  // the point goes after it; otherwise a leading 0 hides with its marker.
  bool zeroGiven = i.hidden.count(sum[0]) && t == 4;
  if (!zeroGiven) i.hidden.insert("lbl" + s + "_Zero");
  // For example, 7800 at t = 3 hides the given 0 and, with the leading cell hidden, also marker 1,
  // so the sum reads 7.800 through marker 2.
  if (i.hidden.count(sum[0]) && !zeroGiven) i.hidden.insert(markers[0]);
  return i;
}

Instance CompareProductOf(int c, int d, int b, int e, int k, long long n3, int p3) {
  const std::string& s = kCompareStem;
  // Each number is its digits over a power of ten: c = 408, d = 3 stands for 0.408.
  Rational x = Decimal(c, d), y = Decimal(b, e), z = Decimal(n3, p3);
  Instance i;
  i.num = {{"c", c}, {"d", d}, {"b", b}, {"e", e}, {"k", k}, {"n3", n3}, {"p3", p3}};
  i.text = {{"lbl" + s + "Num01", upper::Text(x)},
            {"lbl" + s + "Num02", upper::Text(y)},
            {"lbl" + s + "Num03", upper::Text(z)},
            {kComparePocket, upper::CalculatorCaption()}};
  // The sign compares exact rationals, so k itself only decides the draw; the expected sign is
  // always the comparison.
  Rational product = *x.times(y);
  i.expect[kCompareSign] = product > z ? ">" : product < z ? "<" : "=";
  return i;
}

Instance RoundedProductOf(int b, int c, int a, int d, int keep) {
  const std::string& s = kRoundStem;
  Rational x = Decimal(b, c), y = Decimal(a, d);
  Instance i;
  i.num = {{"b", b}, {"c", c}, {"a", a}, {"d", d}, {"keep", keep}};
  i.text = {{"lbl" + s + "Num01", upper::Text(x)},
            {"lbl" + s + "Num02", upper::Text(y)},
            {kRoundKeep, upper::Lang(kKeepKeys[static_cast<size_t>(keep)])}};
  // The expected text is the exact product passed to upper::Fixed at `keep` places.
  i.expect[kRoundAnswer] = upper::Fixed(*x.times(y), keep);
  return i;
}

std::optional<Instance> ChainOf(char op, const Rational& n1, const Rational& n2, const Rational& n3) {
  const Chain& c = ChainFor(op);
  Rational a = *n1.times(n2);
  // Only a difference that would be below zero is refused; a third number equal to the product
  // gives 0.
  if (op == '-' && n3 > a) return std::nullopt;
  Rational result = op == 'x' ? *a.times(n3) : op == '+' ? *a.plus(n3) : *a.minus(n3);
  Instance i;
  std::string s = c.stem;
  i.text = {{"lbl" + s + "Num01", upper::Text(n1)},
            {"lbl" + s + "Num02", upper::Text(n2)},
            {"lbl" + s + "Num03", upper::Text(n3)}};
  // Box A expects the product, box B the third number itself, and box C the result: for 1.2 × 0.5
  // + 3.4, these are 0.6, 3.4 and 4.
  upper::Expect(i, ChainCell(c, 'A'), a);
  upper::Expect(i, ChainCell(c, 'B'), n3);
  upper::Expect(i, ChainCell(c, 'C'), result);
  return i;
}

Instance AssociativeOf(int k, int d, int h, int m, int l, int o, int s) {
  static const std::array<std::pair<int, int>, 14> kPairs = {{{25, 4},
                                                              {25, 4},
                                                              {25, 8},
                                                              {75, 4},
                                                              {125, 4},
                                                              {175, 4},
                                                              {140, 5},
                                                              {160, 5},
                                                              {180, 5},
                                                              {250, 4},
                                                              {40, 25},
                                                              {25, 4},
                                                              {25, 4},
                                                              {25, 4}}};
  // k indexes kPairs; entries 0 and 11 to 13 repeat {25, 4}. For k = 2, d = 1, h = 2, the pair is
  // 2.5 and 0.08, whose product is 0.2.
  auto [c, b] = kPairs[static_cast<size_t>(k)];
  Rational t = Decimal(c, d), u = Decimal(b, h), other = Decimal(l, m);
  if (s == 1) std::swap(t, u);  // the pair's order in the task
  // o puts the other factor second (o = 0) or first; the pair's two factors always come last, in
  // the order set by s.
  std::array<Rational, 3> shown = o == 0 ? std::array<Rational, 3>{t, other, u} : std::array<Rational, 3>{other, t, u};
  const std::string& stem = kLawStem1;
  Instance i;
  i.num = {{"k", k}, {"d", d}, {"h", h}, {"m", m}, {"l", l}, {"o", o}, {"s", s}};
  for (int n = 0; n < 3; ++n) i.text[LawCell(stem, n + 1)] = upper::Text(shown[static_cast<size_t>(n)]);
  Rational pair = *t.times(u);
  // The expected boxes follow the pair's order after the swap; LawRight accepts the pair in either
  // order anyway.
  upper::Expect(i, LawCell(stem, 4), t);
  upper::Expect(i, LawCell(stem, 5), u);
  upper::Expect(i, LawCell(stem, 6), other);
  upper::Expect(i, LawCell(stem, 7), pair);
  upper::Expect(i, LawCell(stem, 8), other);
  // With the other factor l = 37, m = 1, so 3.7, the last box expects 0.2 × 3.7 = 0.74.
  upper::Expect(i, LawCell(stem, 9), *pair.times(other));
  return i;
}

Instance DistributiveOf(int a, int w, int kn, int kp, int f) {
  // x + y is 100 / w, which is 10 for w = 10 and 1 for w = 100. For a = 37, w = 10 the numbers are
  // 3.7 and 6.3, and with K = 245 at two places, 2.45, the answer is 24.5.
  Rational x = *Rational::make(a, w), y = *Rational::make(100 - a, w), k = Decimal(kn, kp);
  // Each arrangement uses X and Y once and K twice, so the task is always X × K + Y × K in some
  // order; rows 0 and 3 are the same.
  static const std::array<std::array<char, 4>, 8> kOrders = {{{'X', 'K', 'K', 'Y'},
                                                              {'K', 'X', 'K', 'Y'},
                                                              {'X', 'K', 'Y', 'K'},
                                                              {'X', 'K', 'K', 'Y'},
                                                              {'K', 'Y', 'X', 'K'},
                                                              {'Y', 'K', 'X', 'K'},
                                                              {'Y', 'K', 'K', 'X'},
                                                              {'K', 'Y', 'K', 'X'}}};
  const std::string& stem = kLawStem2;
  Instance i;
  // Variant 1 selects DistributiveForm, and the combined rule in MultiplyKinds judges it by law2.
  i.variant = 1;
  i.num = {{"a", a}, {"w", w}, {"kn", kn}, {"kp", kp}, {"f", f}};
  for (int n = 0; n < 4; ++n) {
    char which = kOrders[static_cast<size_t>(f)][static_cast<size_t>(n)];
    i.text[LawCell(stem, n + 1)] = upper::Text(which == 'X' ? x : which == 'Y' ? y : k);
  }
  Rational sum = *x.plus(y);
  upper::Expect(i, LawCell(stem, 5), x);
  upper::Expect(i, LawCell(stem, 6), y);
  upper::Expect(i, LawCell(stem, 7), k);
  upper::Expect(i, LawCell(stem, 8), sum);
  upper::Expect(i, LawCell(stem, 9), k);
  upper::Expect(i, LawCell(stem, 10), *k.times(sum));
  return i;
}

std::vector<std::unique_ptr<ExerciseKind>> MultiplyKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  out.push_back(MakeKind({.id = "g5.decimal_times_whole",
                          .form = TimesWholeForm(false),
                          .draw = DrawTimesWhole,
                          .variants = {TimesWholeForm(true)}}));
  out.push_back(MakeKind({.id = "g5.tenths_times_tenths", .form = TenthsForm(), .draw = DrawTenths}));
  out.push_back(MakeKind({.id = "g5.decimal_times_decimal", .form = DecimalsForm(), .draw = DrawDecimals}));
  // About one pair in 1,500 has a product of at most 9999.
  out.push_back(MakeKind({.id = "g5.compare_product", .form = CompareForm(), .draw = DrawCompare, .drawBudget = 60000}));
  // About one pair in 110 has a product below 99999.
  out.push_back(MakeKind({.id = "g5.rounded_product", .form = RoundForm(), .draw = DrawRound, .drawBudget = 20000}));
  // One kind per chain, each capturing its op for DrawChain and judged by its own ChainRight.
  for (const Chain& c : kChains)
    out.push_back(MakeKind({.id = c.id,
                            .form = ChainForm(c),
                            .draw = [op = c.op](Dice& dice) { return DrawChain(dice, op); },
                            .check = {.lines = {ChainRight(c)}},
                            .drawBudget = 3000}));
  // The type drawn decides which laws' boxes are judged.
  Rule law1 = LawRight(kLawStem1, 4), law2 = LawRight(kLawStem2, 5);
  // The loose names of both rules are joined, so the combined rule carries those of either law.
  std::vector<std::string> loose = law1.loose;
  loose.insert(loose.end(), law2.loose.begin(), law2.loose.end());
  Rule byType{[law1, law2](const Instance& i, const Entry& e, const Context& c) {
                // Variant 0 is judged by the associative rule; any other variant is judged by the
                // distributive one.
                return (i.variant == 0 ? law1 : law2).judge(i, e, c);
              },
              loose};
  out.push_back(MakeKind({.id = "g5.shortcut",
                          .form = AssociativeForm(),
                          .draw = DrawShortcut,
                          .check = {.lines = {byType}},
                          .variants = {DistributiveForm()}}));
  return out;
}

}  // namespace lumadi::practice::grade5
