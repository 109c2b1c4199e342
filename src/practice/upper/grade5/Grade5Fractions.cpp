// Grade 5, the meaning of fractions: a fraction read from a picture, a
// fraction as a division (and as a unit conversion), proper and improper
// fractions with mixed numbers, and equivalent fractions.
#include <numeric>

#include "Dice.h"
#include "FractionFigure.h"
#include "Grade5Kinds.h"
#include "KindHelpers.h"
#include "Spec.h"
#include "UpperRules.h"

namespace lumadi::practice::grade5 {

namespace {

// The name of a numbered cell with a two-digit number: Cell("X", 3) is "lblX_Num03", and Cell("X",
// 12) is "lblX_Num12".
std::string Cell(const std::string& stem, int n) { return "lbl" + stem + "_Num" + (n < 10 ? "0" : "") + Str(n); }

bool Coprime(int a, int b) { return std::gcd(a, b) == 1; }

// A group of the page: its heading line over the exercise.
FormBuilder Group(Form::Kind kind, const std::string& stem, const std::string& heading) {
  // The heading is written as a text line with a break after it and also set as the form's title.
  FormBuilder b = upper::Start(kind, "pnl" + stem, stem);
  b.text("lbl" + stem + "_Title", heading).br();
  return b.title(heading);
}

// ---- Page 24: the fraction a picture shows ----------------------------------

const std::string kPictureStem = "KanTuXieFenShu";

Form ReadFractionForm() {
  const std::string& s = kPictureStem;
  FormBuilder b = upper::Start(Form::Kind::Row, "pnl" + s, s);
  b.figure(grade3::kReadFractionFigure, "pb" + s).br();
  // The two spins, each at most 20, form the answer fraction under the picture.
  b.slot(Spin(Cell(s, 1), 20)).slot(Spin(Cell(s, 2), 20)).fraction("rz" + s + "ChuHao");
  return WithoutRightLines(b.build(), 1);
}

Instance DrawReadFraction(Dice& dice) {
  int d = dice.between(2, 20);
  // n may equal d (a whole, answered as d/d), and the fraction is not reduced.
  int n = dice.between(1, d);
  return ReadFractionOf(n, d, dice.upTo(1) == 1);
}

// ---- Page 25: fractions and division ----------------------------------------

const std::string kDivideStem = "FenShuChuFa01", kFractionStem = "FenShuChuFa02", kUnitStem = "FenShuChuFa03";

// The given a ÷ b on the left; the pupil writes it as a fraction of two spins, each at most 20.
Form DivideForm() {
  const std::string& s = kDivideStem;
  FormBuilder b = upper::Start(Form::Kind::Row, "pnl" + s, s);
  b.text(Cell(s, 1)).text("", "÷").text(Cell(s, 2)).text("", "=");
  b.slot(Spin(Cell(s, 3), 20)).slot(Spin(Cell(s, 4), 20)).fraction("rz" + s + "FenHao");
  return b.build();
}

// The inverse of DivideForm: the given fraction on the left, and the pupil writes it as a
// division.
Form FractionForm() {
  const std::string& s = kFractionStem;
  FormBuilder b = upper::Start(Form::Kind::Row, "pnl" + s, s);
  b.text(Cell(s, 1)).text(Cell(s, 2)).fraction("rz" + s + "FenHao").text("", "=");
  b.slot(Spin(Cell(s, 3), 20)).text("", "÷").slot(Spin(Cell(s, 4), 20));
  return b.build();
}

Form UnitForm() {
  const std::string& s = kUnitStem;
  FormBuilder b = upper::Start(Form::Kind::Row, "pnl" + s, s);
  b.text(Cell(s, 1)).text("lbl" + s + "_Unit01").text("", "=");
  // Both spins go to 999999, room for a denominator such as 10000.
  b.slot(Spin(Cell(s, 2), 999999)).slot(Spin(Cell(s, 3), 999999)).fraction("rz" + s + "FenHao");
  b.text("lbl" + s + "_Unit02");
  return b.build();
}

// a/b in lowest terms, a < b ≤ 20.
std::pair<int, int> DrawProper(Dice& dice) {
  while (true) {
    // b goes from 2 to 20 and a from 1 to b; a = b is never coprime for b ≥ 2, so the loop always
    // ends with a < b. For example, b = 6 and a = 4 are redrawn, while b = 6 and a = 5 are kept.
    int b = dice.between(2, 20), a = dice.between(1, b);
    if (Coprime(a, b)) return {a, b};
  }
}

// Pages 25's first two kinds share this: the answer cells expect the same a and b that are shown,
// only read the other way.
Instance DivisionPair(const std::string& stem, int a, int b) {
  Instance i;
  i.num = {{"a", a}, {"b", b}};
  i.text = {{Cell(stem, 1), Str(a)}, {Cell(stem, 2), Str(b)}};
  i.expect = {{Cell(stem, 3), Str(a)}, {Cell(stem, 4), Str(b)}};
  return i;
}

Instance DrawDivide(Dice& dice) {
  auto [a, b] = DrawProper(dice);
  return DivisionPair(kDivideStem, a, b);
}

Instance DrawFraction(Dice& dice) {
  auto [a, b] = DrawProper(dice);
  return DivisionPair(kFractionStem, a, b);
}

Instance DrawUnitFraction(Dice& dice) {
  std::vector<UnitPair> pairs = UnitPairs(dice.upTo(8));
  // Only the listed targets are drawn: every task is a true conversion.
  const UnitPair& p = pairs[static_cast<size_t>(dice.upTo(static_cast<int>(pairs.size()) - 1))];
  int b = dice.between(1, p.f - 1);
  while (!Coprime(b, p.f)) b = dice.between(1, p.f - 1);
  return UnitFractionOf(b, p.from, p.to, p.f);
}

// ---- Page 26: proper and improper fractions ---------------------------------

const std::string kJudgeStem = "PanDunZhenJia", kToMixedStem = "JiaHuaDaiFenShu", kToImproperStem = "DaiHuaJiaFenShu";

// Both answer radios share the group "ZhenJiaFenShu", so only one can be chosen.
SlotDef Radio(const std::string& name, const std::string& caption) {
  SlotDef s;
  s.name = name;
  s.input = Input::Radio;
  s.group = "ZhenJiaFenShu";
  s.text = caption;
  return s;
}

Form JudgeForm() {
  const std::string& s = kJudgeStem;
  FormBuilder b = Group(Form::Kind::Choice, s, "判断真分数和假分数  ");
  b.text(Cell(s, 1)).text(Cell(s, 2)).fraction("rz" + s + "FenHao").text("", "是");
  b.slot(Radio("rbZhenFenShu", "真分数")).slot(Radio("rbJiaFenShu", "假分数"));
  return WithoutRightLines(b.build(), 1);
}

Instance JudgeOf(int num, int den) {
  const std::string& s = kJudgeStem;
  Instance i;
  i.num = {{"num", num}, {"den", den}};
  i.text = {{Cell(s, 1), Str(num)}, {Cell(s, 2), Str(den)}};
  // Equal parts count as improper here; DrawJudge never draws them, because each branch keeps one
  // number strictly below the other.
  bool proper = num < den;
  // The chosen radio expects "1" and the other expects the empty text.
  i.expect = {{"rbZhenFenShu", proper ? "1" : ""}, {"rbJiaFenShu", proper ? "" : "1"}};
  return i;
}

Instance DrawJudge(Dice& dice) {
  // Half the draws are improper, with a numerator from 35 to 999 over a smaller denominator; the
  // rest are proper, with a denominator from 3 to 999.
  if (dice.upTo(1) == 1) {
    int num = dice.between(35, 999);
    return JudgeOf(num, dice.between(1, num - 1));
  }
  int den = dice.between(3, 999);
  return JudgeOf(dice.between(1, den - 1), den);
}

Form ToMixedForm() {
  const std::string& s = kToMixedStem;
  FormBuilder b = Group(Form::Kind::Row, s, "假分数化为带分数  ");
  b.text(Cell(s, 1)).text(Cell(s, 2)).fraction("rz" + s + "FenHao01").text("", "=");
  // The spin limits match the draw: whole part at most 9, remainder and denominator at most 99.
  b.slot(Spin(Cell(s, 3), 9)).slot(Spin(Cell(s, 4), 99)).slot(Spin(Cell(s, 5), 99)).fraction("rz" + s + "FenHao02");
  b.tool("calc", "btn" + s + "_JiSuanQi");
  return WithoutRightLines(b.build(), 1);
}

Instance DrawToMixed(Dice& dice) {
  int d = 0, r = 0;
  do {
    d = dice.between(4, 99);
    r = dice.between(1, d - 1);
  } while (!Coprime(r, d));
  int w = dice.between(1, 9);
  const std::string& s = kToMixedStem;
  Instance i;
  i.num = {{"w", w}, {"r", r}, {"d", d}};
  // Only the improper fraction is shown. For w = 2, d = 7, r = 3, the pupil sees 17/7 and is
  // expected to give 2, 3 and 7.
  i.text = {{Cell(s, 1), Str(w * d + r)}, {Cell(s, 2), Str(d)}};
  i.expect = {{Cell(s, 3), Str(w)}, {Cell(s, 4), Str(r)}, {Cell(s, 5), Str(d)}};
  return i;
}

Form ToImproperForm() {
  const std::string& s = kToImproperStem;
  FormBuilder b = Group(Form::Kind::Row, s, "带分数化为假分数  ");
  b.text(Cell(s, 1)).text(Cell(s, 2)).text(Cell(s, 3)).fraction("rz" + s + "FenHao01").text("", "=");
  b.slot(Spin(Cell(s, 4), 999)).slot(Spin(Cell(s, 5), 99)).fraction("rz" + s + "FenHao02");
  b.tool("calc", "btn" + s + "_JiSuanQi");
  return WithoutRightLines(b.build(), 1);
}

Instance DrawToImproper(Dice& dice) {
  int w = dice.between(1, 9), d = 0, r = 0;
  do {
    d = dice.between(8, 99);
    // r may reach d, but gcd(d, d) = d ≥ 8 rejects it, so r < d. The largest numerator, 9 × 99 +
    // 98 = 989, fits the 999 spin: for w = 3, r = 5, d = 8, the answer is 29/8.
    r = dice.between(1, d);
  } while (!Coprime(r, d));
  const std::string& s = kToImproperStem;
  Instance i;
  i.num = {{"w", w}, {"r", r}, {"d", d}};
  i.text = {{Cell(s, 1), Str(w)}, {Cell(s, 2), Str(r)}, {Cell(s, 3), Str(d)}};
  i.expect = {{Cell(s, 4), Str(w * d + r)}, {Cell(s, 5), Str(d)}};
  return i;
}

// ---- Page 27: equivalent fractions ------------------------------------------

const std::string kEquivalentStem = "FenShuJiBenXingZhi";

// The target's numerator or denominator is the blank cell.
Form EquivalentForm(bool blankDenominator) {
  const std::string& s = kEquivalentStem;
  // The panel name ends in "02" for the blank denominator and "01" for the blank numerator.
  FormBuilder b = upper::Start(Form::Kind::Row, "pnl" + s + (blankDenominator ? "02" : "01"), s);
  b.text(Cell(s, 1)).text(Cell(s, 2)).fraction("rz" + s + "FenHao01").text("", "=");
  if (blankDenominator) b.text(Cell(s, 3)).slot(Spin(Cell(s, 4), 999));
  else b.slot(Spin(Cell(s, 3), 999)).text(Cell(s, 4));
  b.fraction("rz" + s + "FenHao02");
  return b.build();
}

Instance DrawEquivalent(Dice& dice) {
  int n = 0, d = 0;
  // n and d are redrawn until they share a factor, so their gcd is at least 2 and a dividing
  // target always exists.
  do {
    n = dice.between(8, 240);
    d = dice.between(8, 240);
  } while (Coprime(n, d));
  bool divide = dice.upTo(1) == 1;
  int c = 0;
  if (divide) {
    std::vector<int> common = CommonDivisors(n, d);
    // Index `between(2, size) - 1` skips divisor 1 at index 0. For n = 12, d = 18 the divisors are
    // {1, 2, 3, 6}, so c is 2, 3 or 6.
    c = common[static_cast<size_t>(dice.between(2, static_cast<int>(common.size())) - 1)];
  } else {
    do c = dice.between(2, 9);
    while (c * n >= 1000 || c * d >= 1000);
  }
  return EquivalentOf(n, d, divide, c, dice.upTo(1) == 1);
}

}  // namespace

Instance ReadFractionOf(int n, int d, bool circle) {
  const std::string& s = kPictureStem;
  Instance i;
  // The numbers are kept in `num` as well as in the figure the painter reads.
  i.num = {{"n", n}, {"d", d}, {"circle", circle}};
  // The picture's own parts are the answer (6/6, not 1); painted green.
  i.fig = {{"num", n}, {"den", d}, {"circle", circle}, {"red", 0}, {"green", 128}, {"blue", 0}};
  i.expect = {{Cell(s, 1), Str(n)}, {Cell(s, 2), Str(d)}};
  return i;
}

std::vector<UnitPair> UnitPairs(int k) {
  // Each pair is {from, to, f}, f of `from` making one `to`. Any k other than 0 to 7, negatives
  // included, gives the mL-to-L pair.
  switch (k) {
    case 0: return {{"mm", "cm", 10}, {"mm", "dm", 100}, {"mm", "m", 1000}};
    case 1: return {{"cm", "dm", 10}, {"cm", "m", 100}};
    case 2: return {{"dm", "m", 10}};
    case 3: return {{"m", "km", 1000}};
    case 4: return {{"cm2", "dm2", 100}, {"cm2", "m2", 10000}};
    case 5: return {{"dm2", "m2", 100}};
    case 6: return {{"cm3", "dm3", 1000}};
    case 7: return {{"dm3", "m3", 1000}};
    default: return {{"mL", "L", 1000}};
  }
}

Instance UnitFractionOf(int b, const std::string& from, const std::string& to, int f) {
  const std::string& s = kUnitStem;
  Instance i;
  i.num = {{"b", b}, {"f", f}};
  // For b = 3, mm to cm, f = 10, this shows "3 mm = [ ]/[ ] cm", and the cells expect 3 and 10.
  i.text = {{Cell(s, 1), Str(b)},
            {"lbl" + s + "_Unit01", upper::UnitOf(from).symbol},
            {"lbl" + s + "_Unit02", upper::UnitOf(to).symbol}};
  i.expect = {{Cell(s, 2), Str(b)}, {Cell(s, 3), Str(f)}};
  return i;
}

std::vector<int> CommonDivisors(int n, int d) {
  std::vector<int> out;
  // Tries each c from 1 to the gcd, so the list ascends; when both numbers are 0 the gcd is 0 and
  // the list is empty.
  for (int c = 1; c <= std::gcd(n, d); ++c)
    if (n % c == 0 && d % c == 0) out.push_back(c);
  return out;
}

Instance EquivalentOf(int n, int d, bool divide, int c, bool blankDenominator) {
  const std::string& s = kEquivalentStem;
  // Dividing assumes c divides both numbers, as the divisors DrawEquivalent picks do. For n = 12,
  // d = 18, divide, c = 6, the target is 2/3.
  int tn = divide ? n / c : n * c, td = divide ? d / c : d * c;
  Instance i;
  // Variant 1 pairs with the blank-denominator form listed in FractionKinds' variants.
  i.variant = blankDenominator ? 1 : 0;
  i.num = {{"n", n}, {"d", d}, {"divide", divide}, {"c", c}};
  i.text = {{Cell(s, 1), Str(n)}, {Cell(s, 2), Str(d)}};
  if (blankDenominator) {
    // The target's known half is shown and the other half is expected, so exactly one of cells 3
    // and 4 is an answer.
    i.text[Cell(s, 3)] = Str(tn);
    i.expect[Cell(s, 4)] = Str(td);
  } else {
    i.text[Cell(s, 4)] = Str(td);
    i.expect[Cell(s, 3)] = Str(tn);
  }
  return i;
}

std::vector<std::unique_ptr<ExerciseKind>> FractionKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  // The kinds are pushed in page order, pages 24 to 27, eight in all.
  out.push_back(MakeKind({.id = "g5.read_fraction", .form = ReadFractionForm(), .draw = DrawReadFraction}));
  out.push_back(MakeKind({.id = "g5.division_as_fraction", .form = DivideForm(), .draw = DrawDivide}));
  out.push_back(MakeKind({.id = "g5.fraction_as_division", .form = FractionForm(), .draw = DrawFraction}));
  out.push_back(MakeKind({.id = "g5.unit_fraction", .form = UnitForm(), .draw = DrawUnitFraction}));
  out.push_back(MakeKind({.id = "g5.proper_or_improper", .form = JudgeForm(), .draw = DrawJudge}));
  out.push_back(MakeKind({.id = "g5.improper_to_mixed", .form = ToMixedForm(), .draw = DrawToMixed}));
  out.push_back(MakeKind({.id = "g5.mixed_to_improper", .form = ToImproperForm(), .draw = DrawToImproper}));
  out.push_back(MakeKind({.id = "g5.equivalent_fraction",
                          .form = EquivalentForm(false),
                          .draw = DrawEquivalent,
                          .variants = {EquivalentForm(true)}}));
  return out;
}

}  // namespace lumadi::practice::grade5
