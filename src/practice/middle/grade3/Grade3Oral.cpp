// Grade 3, oral calculation with whole tens, hundreds and thousands, a first
// look at fractions (read from a picture, compared, added and subtracted
// with one denominator) and at decimals (compared, added and subtracted).
#include <algorithm>

#include "Dice.h"
#include "FormBuilder.h"
#include "FractionFigure.h"
#include "Grade3Kinds.h"
#include "KindHelpers.h"
#include "Spec.h"

namespace lumadi::practice::grade3 {

namespace {

// The three buttons <stem>_Next, _OK, _RightAnswer and the result picture.
FormBuilder Start(const std::string& panel, const std::string& picture, const std::string& stem) {
  // The panel is laid out as a row, and the result picture and the three buttons are added first,
  // so every form built from this helper begins with them before the caller adds its own items.
  FormBuilder b(Form::Kind::Row, panel);
  b.picture(picture).buttons(stem + "_Next", stem + "_OK", stem + "_RightAnswer");
  return b;
}

// "a op b = ?": the operands' labels, the sign (named or decoration), the slot.
struct OralRow {
  // a, b and answer.name are the label and slot names that Oral keys text and expectations by;
  // sign is the sign label's name, left empty in all three oral rows, and signText is the sign
  // shown.
  std::string panel, a, sign, signText, b, picture, stem;
  SlotDef answer;
};

Form OralForm(const OralRow& r) {
  FormBuilder b = Start(r.panel, r.picture, r.stem);
  // The "=" label has no name, so no instance's text map can address it and it always shows "=".
  b.text(r.a).text(r.sign, r.signText).text(r.b).text("", "=").slot(r.answer);
  return b.build();
}

Instance Oral(const OralRow& r, long long a, long long b, long long answer) {
  Instance i;
  // The raw operands are kept as numbers under the fixed keys "a" and "b", their text goes to the
  // operand labels, and the answer is expected as a string under the slot's name.
  i.num = {{"a", a}, {"b", b}};
  i.text[r.a] = Str(a);
  i.text[r.b] = Str(b);
  i.expect[r.answer.name] = Str(answer);
  return i;
}

// ---- Page 11: whole tens, hundreds or thousands × one digit -----------------

const OralRow kTimesTens{"pnlDuoChengYiK",       "lblDuoChengYiKNum01", "", "×", "lblDuoChengYiKNum02",
                         "imgDuoWeiChengYiWeiKResult", "btnDuoChengYiK", Spin("lblDuoChengYiKNum03", 9999999)};

Instance TimesTens(Dice& dice) {
  int d = dice.between(1, 9);
  // k is at most 3, so a is d tens, hundreds or thousands: d = 7 and k = 2 give a = 700, and b = 6
  // then asks 700 × 6 = 4200.
  int k = std::min(3, dice.between(1, 4));  // thousands half the time
  long long a = d * Pow10(k);
  int b = dice.between(1, 9);
  return Oral(kTimesTens, a, b, a * b);
}

// ---- Page 16: exact division of whole tens, hundreds, thousands -------------

const OralRow kDivideTens{"pnlChuFaKouSuan",    "lblChuFaKouSuanNum01", "", "÷", "lblChuFaKouSuanNum02",
                          "imgChuFaKouSuanNum", "btnChuFaKouSuan",      Spin("lblChuFaKouSuanNum03", 999999)};

Instance DivideTens(Dice& dice) {
  int x = dice.between(1, 9), b = dice.between(1, 9), k = dice.upTo(3);
  // a is built as a multiple of b, so the division is always exact and its answer is x·10^k: x =
  // 4, b = 6, k = 2 give 2400 ÷ 6 = 400.
  long long a = x * b * Pow10(k);
  return Oral(kDivideTens, a, b, a / b);
}

// ---- Page 18: whole tens or hundreds with whole tens or 11..19 --------------

const OralRow kTimesWholeTens{"pnlLSXC", "lblLSXCNum01", "", "×", "lblLSXCNum02", "imgLSXCResult", "btnLSXC",
                              Spin("lblLSXCNum03", 9999999)};

Instance TimesWholeTens(Dice& dice) {
  // kind picks one of four factor pairs and side picks their order; kind 3 with side 1, for
  // instance, asks 14 × 300 = 4200 instead of 300 × 14.
  int kind = dice.upTo(3), side = dice.upTo(1);
  auto tens = [&] { return dice.between(1, 9) * 10; };
  auto hundreds = [&] { return dice.between(1, 9) * 100; };
  auto teen = [&] { return dice.between(11, 19); };
  // The larger factor (hundreds, or tens against a teen) stands first on side 0.
  long long x = 0, y = 0;
  switch (kind) {
    case 0: x = tens(), y = tens(); break;
    case 1: x = tens(), y = teen(); break;
    case 2: x = hundreds(), y = tens(); break;
    default: x = hundreds(), y = teen(); break;
  }
  if (side == 1 && kind != 0) std::swap(x, y);
  return Oral(kTimesWholeTens, x, y, x * y);
}

// ---- Page 13: the fraction a circle or a bar shows --------------------------

SlotDef Part(const std::string& name) { return Spin(name, 20); }

Form ReadFractionForm() {
  FormBuilder b = Start("pnlRenShiFenShu", "imgRenShiFenShuResult", "btnRenShiFenShu");
  b.figure(kReadFractionFigure, "pbRenShiFenShu").br();
  b.slot(Part("lblRenShiFenShuNum01")).slot(Part("lblRenShiFenShuNum02")).fraction("rzRenShiFenShuChuHao");
  return WithoutRightLines(b.build(), 1);
}

Instance ReadFraction(Dice& dice) {
  // num may reach den, so the figure can be wholly filled, as in 5/5; circle set to 1 asks for a
  // circle instead of a bar.
  int den = dice.between(2, 20), num = dice.between(1, den), circle = dice.upTo(1);
  // ReadFractionOf is kept separate from the drawing so that an instance can be built from chosen
  // parts without the dice.
  Instance i = ReadFractionOf(num, den, circle == 1);
  DrawFill(dice, i);
  return i;
}

// ---- Page 14: two fractions compared, each drawn as a bar -------------------

const char* const kFractionSymbol = "lblFenShuBiJiaoResult";

Form CompareFractionsForm() {
  FormBuilder b = Start("pnlFenShuBiJiao", "imgFenShuBiJiaoResult", "btnFenShuBiJiao");
  b.figure(kCompareFractionFigure, "pbFenShuBiJiao").br();
  b.text("lblFenShuBiJiaoNum01").text("lblFenShuBiJiaoNum02").fraction("rzsprtrFenShuBiJiaoChuHao01");
  b.slot(SymbolSlot(kFractionSymbol, "pmDaXiao"));
  b.text("lblFenShuBiJiaoNum03").text("lblFenShuBiJiaoNum04").fraction("rzsprtrFenShuBiJiaoChuHao02");
  return WithoutRightLines(b.build(), 1);
}

Instance CompareFractions(Dice& dice) {
  bool differ = dice.upTo(1) == 1;
  // Each numerator stays below its denominator, so both fractions are proper and never zero.
  int d1 = dice.between(2, 10), p1 = dice.between(1, d1 - 1);
  // With differ set, d2 is redrawn until it differs from d1, and the loop ends because 2..10 holds
  // other values. Without it both fractions share d1 and p2 may equal p1, which asks for "=".
  int d2 = d1;
  if (differ)
    while (d2 == d1) d2 = dice.between(2, 10);
  int p2 = dice.between(1, d2 - 1);
  Instance i = CompareFractionsOf(p1, d1, p2, d2);
  DrawFill(dice, i);
  return i;
}

// ---- Page 15: two fractions of one denominator added or subtracted ----------

Form FractionSumsForm() {
  FormBuilder b = Start("pnlFenShuJiSuan", "imgFenShuJiSuanResult", "btnFenShuJiSuan");
  b.text("lblFenShuJiSuanNum01").text("lblFenShuJiSuanNum02").fraction("FenShuJiSuanFenHao01");
  b.text("lblFenShuJiSuanFuHao", "+");
  b.text("lblFenShuJiSuanNum03").text("lblFenShuJiSuanNum04").fraction("FenShuJiSuanFenHao02");
  b.text("", "=");
  b.slot(Spin("lblFenShuJiSuanNum05", 99)).slot(Spin("lblFenShuJiSuanNum06", 99)).fraction("FenShuJiSuanFenHao03");
  return b.build();
}

Instance FractionSums(Dice& dice) {
  bool minus = dice.upTo(1) == 1;
  int d = dice.between(2, 20);
  int p1 = dice.upTo(d);
  // For a subtraction p2 is no larger than p1, so the difference never falls below zero. For an
  // addition it is no larger than d − p1, so the sum's numerator stays within d: with d = 8 and p1
  // = 5, p2 is at most 3, giving at most 8/8.
  int p2 = minus ? dice.upTo(p1) : dice.upTo(d - p1);
  Instance i;
  // minus is kept among the numbers as 0 or 1 beside the sign label's text, so the instance
  // records whether it is a sum or a difference.
  i.num = {{"p1", p1}, {"p2", p2}, {"d", d}, {"minus", minus}};
  i.text = {{"lblFenShuJiSuanNum01", Str(p1)}, {"lblFenShuJiSuanNum02", Str(d)},
            {"lblFenShuJiSuanFuHao", minus ? "-" : "+"},
            {"lblFenShuJiSuanNum03", Str(p2)}, {"lblFenShuJiSuanNum04", Str(d)}};
  // Not reduced: 2/4 + 2/4 is 4/4.
  i.expect = {{"lblFenShuJiSuanNum05", Str(minus ? p1 - p2 : p1 + p2)}, {"lblFenShuJiSuanNum06", Str(d)}};
  return i;
}

// ---- Page 23: two decimals compared ------------------------------------------

const char* const kDecimalSymbol = "lblXiaoShuBiJiaoDaXiaoResult";

// k tenths or hundredths (shortest text) and its value in thousandths.
struct Decimal {
  std::string text;
  long long thousandths;
};
Decimal DrawDecimal(Dice& dice) {
  // The same k gives tenths or hundredths: with k = 7, scale 10 gives 0.7 worth 700 thousandths,
  // and scale 100 gives 0.07 worth 70.
  int k = dice.between(1, 99);
  int scale = dice.upTo(1) == 0 ? 10 : 100;
  return {Rational::make(k, scale)->decimalText(), k * (1000 / scale)};
}

Form CompareDecimalsForm() {
  FormBuilder b = Start("pnlXiaoShuBiJiaoDaXiao", "imgXiaoShuBiJiaoDaXiaoResult", "btnXiaoShuBiJiaoDaXiao");
  b.text("lblXiaoShuBiJiaoDaXiaoNum01").slot(SymbolSlot(kDecimalSymbol, "pmDaXiao")).text("lblXiaoShuBiJiaoDaXiaoNum02");
  return b.build();
}

Instance CompareDecimals(Dice& dice) {
  Decimal x = DrawDecimal(dice), y = DrawDecimal(dice);
  Instance i;
  // Both decimals are compared in thousandths, one integer scale for tenths and hundredths: 0.7 is
  // 700 and 0.65 is 650, so 0.7 is larger even though its text is shorter.
  i.num = {{"x", x.thousandths}, {"y", y.thousandths}};
  i.text = {{"lblXiaoShuBiJiaoDaXiaoNum01", x.text}, {"lblXiaoShuBiJiaoDaXiaoNum02", y.text}};
  // The expected entry is CompareSign's sign, to be picked from the pmDaXiao menu that AddGrade3
  // defines with >, = and <.
  i.expect[kDecimalSymbol] = CompareSign(x.thousandths, y.thousandths);
  return i;
}

// ---- Page 24: decimals of the same places added or subtracted ---------------

const char* const kDecimalAnswer = "lblXiaoShuJiaJianNum03";

// The answer spin edit steps by tenths but takes hundredths typed in:
// 0.99 + 0.99 = 1.98.
SlotDef DecimalAnswer() {
  // Setting these fields after Spin turns the plain spin slot into a decimal one; the largest
  // value drawn is 9.9 + 9.9 = 19.8.
  SlotDef s = Spin(kDecimalAnswer, 999);
  s.input = Input::DecSpin;
  s.decimals = 2;
  s.step = 0.1;
  return s;
}

Form DecimalSumsForm() {
  FormBuilder b = Start("pnlXiaoShuJiaJian", "imgXiaoShuJiaJian_Result", "btnXiaoShuJiaJian");
  b.text("lblXiaoShuJiaJianNum01").text("lblXiaoShuJiaJianFuHao", "+").text("lblXiaoShuJiaJianNum02");
  b.text("", "=").slot(DecimalAnswer());
  return b.build();
}

}  // namespace

// ReadFraction calls this after drawing the parts. The same three values go into num and fig, and
// den is expected as typed, unreduced.
Instance ReadFractionOf(int num, int den, bool circle) {
  Instance i;
  i.num = {{"num", num}, {"den", den}, {"circle", circle}};
  i.fig = {{"num", num}, {"den", den}, {"circle", circle}};
  // Not reduced: the picture's own parts are the answer.
  i.expect = {{"lblRenShiFenShuNum01", Str(num)}, {"lblRenShiFenShuNum02", Str(den)}};
  return i;
}

// Like ReadFractionOf, this builds an instance from given parts, and CompareFractions calls it
// with drawn ones; the labels show each part unreduced.
Instance CompareFractionsOf(int p1, int d1, int p2, int d2) {
  Instance i;
  i.num = {{"p1", p1}, {"d1", d1}, {"p2", p2}, {"d2", d2}};
  i.fig = {{"p1", p1}, {"d1", d1}, {"p2", p2}, {"d2", d2}};
  i.text = {{"lblFenShuBiJiaoNum01", Str(p1)}, {"lblFenShuBiJiaoNum02", Str(d1)},
            {"lblFenShuBiJiaoNum03", Str(p2)}, {"lblFenShuBiJiaoNum04", Str(d2)}};
  // p1/d1 against p2/d2 without rounding: p1·d2 against p2·d1.
  i.expect["lblFenShuBiJiaoResult"] = CompareSign(static_cast<long long>(p1) * d2, static_cast<long long>(p2) * d1);
  return i;
}

Instance DecimalSumOf(long long r, long long s, bool minus, int scale) {
  // Both operands share one scale, so they have the same number of places. The result is computed
  // exactly as a Rational and stored in exact as well as in expect's text.
  Rational a = *Rational::make(r, scale), b = *Rational::make(s, scale);
  Rational result = *(minus ? a.minus(b) : a.plus(b));
  Instance i;
  i.num = {{"r", r}, {"s", s}, {"minus", minus}, {"scale", scale}};
  i.text = {{"lblXiaoShuJiaJianNum01", a.decimalText()},
            {"lblXiaoShuJiaJianFuHao", minus ? "-" : "+"},
            {"lblXiaoShuJiaJianNum02", b.decimalText()}};
  // For example, r = s = 99 with scale 100 gives 0.99 + 0.99, and 1.98 is expected.
  i.expect[kDecimalAnswer] = result.decimalText();
  i.exact[kDecimalAnswer] = result;
  return i;
}

namespace {

Instance DecimalSums(Dice& dice) {
  bool minus = dice.upTo(1) == 1;
  long long r = 0, s = 0;
  if (minus) {
    // For a subtraction r is s plus a further 1..99, so r is always greater than s and r can reach
    // 198: s = 30 and r = 75 with scale 10 give 7.5 − 3.0 = 4.5.
    s = dice.between(1, 99);
    r = dice.between(1, 99) + s;
  } else {
    r = dice.between(1, 99);
    s = dice.between(1, 99);
  }
  // One scale, tenths or hundredths, serves both operands, keeping their places the same.
  return DecimalSumOf(r, s, minus, dice.upTo(1) == 0 ? 10 : 100);
}

}  // namespace

std::vector<std::unique_ptr<ExerciseKind>> OralKinds() {
  // Each id pushed here is one that a topic row in the grade-3 table lists for its page.
  std::vector<std::unique_ptr<ExerciseKind>> out;
  out.push_back(MakeKind({.id = "g3.times_tens", .form = OralForm(kTimesTens), .draw = TimesTens}));
  out.push_back(MakeKind({.id = "g3.read_fraction", .form = ReadFractionForm(), .draw = ReadFraction}));
  out.push_back(MakeKind({.id = "g3.compare_fractions", .form = CompareFractionsForm(), .draw = CompareFractions}));
  out.push_back(MakeKind({.id = "g3.fraction_sums", .form = FractionSumsForm(), .draw = FractionSums}));
  out.push_back(MakeKind({.id = "g3.divide_tens", .form = OralForm(kDivideTens), .draw = DivideTens}));
  out.push_back(MakeKind({.id = "g3.times_whole_tens", .form = OralForm(kTimesWholeTens), .draw = TimesWholeTens}));
  out.push_back(MakeKind({.id = "g3.compare_decimals", .form = CompareDecimalsForm(), .draw = CompareDecimals}));
  // Judged at thousandths: 1.980 is 1.98.
  out.push_back(MakeKind({.id = "g3.decimal_sums",
                          .form = DecimalSumsForm(),
                          .draw = DecimalSums,
                          .check = {.lines = {check::Scaled(kDecimalAnswer, 3)}}}));
  return out;
}

}  // namespace lumadi::practice::grade3
