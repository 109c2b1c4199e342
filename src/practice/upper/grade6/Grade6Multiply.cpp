// Grade 6, fraction multiplication: a fraction times a whole number (two
// blocks, the whole number after or before the fraction) and a fraction times
// a fraction. The pupil writes the product line (the factors over the
// denominator, in either order) and the result reduced by the greatest common
// divisor, left improper or over 1 when it is so.
#include <numeric>

#include "Dice.h"
#include "Grade6Kinds.h"
#include "KindHelpers.h"
#include "Spec.h"
#include "UpperRules.h"

namespace lumadi::practice::grade6 {

namespace {

std::string Cell(const std::string& stem, int n) { return "lbl" + stem + "_Num" + (n < 10 ? "0" : "") + Str(n); }

// ---- Page 1: a fraction times a whole number --------------------------------

const std::string kWholeStems[2] = {"FShChZhSh01", "FShChZhSh02"};
const std::string kWholeHeadings[2] = {"分数乘整数", "整数乘分数"};

// Cells: 1 a, 2 b, 3 c (the task); 4 and 5 the product's factors, 6 its
// denominator; 7 and 8 the result.
Form WholeForm(bool wholeFirst) {
  const std::string& s = kWholeStems[wholeFirst ? 1 : 0];
  FormBuilder b = upper::Start(Form::Kind::Row, "pnl" + s, s);
  b.title(kWholeHeadings[wholeFirst ? 1 : 0]);
  if (wholeFirst) b.text(Cell(s, 3)).text("", "×");
  b.text(Cell(s, 1)).text(Cell(s, 2)).fraction("rz" + s + "FenHao01");
  if (!wholeFirst) b.text("", "×").text(Cell(s, 3));
  b.text("", "=");
  b.slot(upper::KeypadSlot(Cell(s, 4), 2)).text("", "×").slot(upper::KeypadSlot(Cell(s, 5), 2)).group(3);
  b.slot(upper::KeypadSlot(Cell(s, 6), 2)).fraction("rz" + s + "FenHao02").text("", "=");
  b.slot(upper::KeypadSlot(Cell(s, 7), 2)).slot(upper::KeypadSlot(Cell(s, 8), 2)).fraction("rz" + s + "FenHao03");
  b.tool("window:frmFenShuChengZhengShuFuZhuTool", "btn" + s + "_FuZhuTool");
  b.tool("calc", wholeFirst ? "btnFShChZhSh02_JiSuanQi" : "btnFenShuChengZhengShu_JiSuanQi");
  return b.build();
}

Checking WholeCheck(bool wholeFirst) {
  const std::string& s = kWholeStems[wholeFirst ? 1 : 0];
  return {.lines = {check::All({check::OrderFree({Cell(s, 4), Cell(s, 5)}),
                                check::Exact({Cell(s, 6), Cell(s, 7), Cell(s, 8)})})}};
}

Instance DrawWhole(Dice& dice, bool wholeFirst) {
  int a = 0, b = 0, c = 0;
  do {
    a = dice.between(1, 99);
    b = dice.between(1, 99);
    c = dice.between(1, 99);
  } while (b == a || a * c > 98 || b == a * c);
  return FractionTimesWholeOf(wholeFirst, a, b, c);
}

// ---- Page 2: a fraction times a fraction ------------------------------------

const std::string kFractionStem = "FShChFSh";

// Cells: 1 a, 2 b, 3 c, 4 d (the task); 5 and 6 the numerator's factors,
// 7 and 8 the denominator's; 9 and 10 the result.
Form FractionForm() {
  const std::string& s = kFractionStem;
  FormBuilder b = upper::Start(Form::Kind::Row, "pnl" + s, s);
  b.title("分数乘分数");
  b.text(Cell(s, 1)).text(Cell(s, 2)).fraction("rz" + s + "FenHao01").text("", "×");
  b.text(Cell(s, 3)).text(Cell(s, 4)).fraction("rz" + s + "FenHao02").text("", "=");
  b.slot(upper::KeypadSlot(Cell(s, 5), 2)).text("", "×").slot(upper::KeypadSlot(Cell(s, 6), 2)).group(3);
  b.slot(upper::KeypadSlot(Cell(s, 7), 2)).text("", "×").slot(upper::KeypadSlot(Cell(s, 8), 2)).group(3);
  b.fraction("rz" + s + "FenHao03").text("", "=");
  b.slot(upper::KeypadSlot(Cell(s, 9), 3)).slot(upper::KeypadSlot(Cell(s, 10), 3)).fraction("rz" + s + "FenHao04");
  b.tool("window:frmFenShuChengFenShuTool", "btnFShChFSh_FuZhuTool");
  b.tool("calc", "btnFShChFSh_JiSuanQi");
  return b.build();
}

Checking FractionCheck() {
  const std::string& s = kFractionStem;
  return {.lines = {check::All({check::OrderFree({Cell(s, 5), Cell(s, 6)}), check::OrderFree({Cell(s, 7), Cell(s, 8)}),
                                check::Exact({Cell(s, 9), Cell(s, 10)})})}};
}

Instance DrawFraction(Dice& dice) {
  int a = 0, b = 0, c = 0, d = 0;
  do {
    a = dice.between(1, 98);
    b = dice.between(a + 1, 99);
    c = dice.between(1, 98);
    d = dice.between(c + 1, 99);
  } while (a * c > 998 || b * d > 998 || std::gcd(a, b) != 1 || std::gcd(c, d) != 1);
  return FractionTimesFractionOf(a, b, c, d);
}

}  // namespace

Instance FractionTimesWholeOf(bool wholeFirst, int a, int b, int c) {
  const std::string& s = kWholeStems[wholeFirst ? 1 : 0];
  int g = std::gcd(a * c, b);
  Instance i;
  i.num = {{"a", a}, {"b", b}, {"c", c}};
  i.text = {{Cell(s, 1), Str(a)}, {Cell(s, 2), Str(b)}, {Cell(s, 3), Str(c)}};
  // The right answer names the factors in the order of the task.
  i.expect = {{Cell(s, 4), Str(wholeFirst ? c : a)},
              {Cell(s, 5), Str(wholeFirst ? a : c)},
              {Cell(s, 6), Str(b)},
              {Cell(s, 7), Str(a * c / g)},
              {Cell(s, 8), Str(b / g)}};
  return i;
}

Instance FractionTimesFractionOf(int a, int b, int c, int d) {
  const std::string& s = kFractionStem;
  int g = std::gcd(a * c, b * d);
  Instance i;
  i.num = {{"a", a}, {"b", b}, {"c", c}, {"d", d}};
  i.text = {{Cell(s, 1), Str(a)}, {Cell(s, 2), Str(b)}, {Cell(s, 3), Str(c)}, {Cell(s, 4), Str(d)}};
  i.expect = {{Cell(s, 5), Str(a)},         {Cell(s, 6), Str(c)},         {Cell(s, 7), Str(b)},
              {Cell(s, 8), Str(d)},         {Cell(s, 9), Str(a * c / g)}, {Cell(s, 10), Str(b * d / g)}};
  return i;
}

std::vector<std::unique_ptr<ExerciseKind>> MultiplyKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  for (bool wholeFirst : {false, true})
    out.push_back(MakeKind({.id = wholeFirst ? "g6.whole_times_fraction" : "g6.fraction_times_whole",
                            .form = WholeForm(wholeFirst),
                            .draw = [wholeFirst](Dice& dice) { return DrawWhole(dice, wholeFirst); },
                            .check = WholeCheck(wholeFirst),
                            .drawBudget = 1500}));
  out.push_back(MakeKind({.id = "g6.fraction_times_fraction",
                          .form = FractionForm(),
                          .draw = DrawFraction,
                          .check = FractionCheck(),
                          .drawBudget = 6000}));
  return out;
}

}  // namespace lumadi::practice::grade6
