// Grade 3, written addition and subtraction within 1000 (竖式), and both with
// their check (验算) worked as a second column calculation beside the first.
#include "ColumnForm.h"
#include "Dice.h"
#include "Grade3Kinds.h"

namespace lumadi::practice::grade3 {

namespace {

using namespace column;
using written::Number;

// Rows of a written calculation: borrow marks above the top number, the two
// numbers, the small carries, the bar, the result. A check lies to the right
// of its calculation, from column kCheck on.
enum Row { kBorrowRow = 0, kTopRow = 1, kSecondRow = 2, kCarryRow = 3, kBarRow = 4, kResultRow = 5 };
constexpr int kCellWidth = 34;
constexpr int kCheck = 5;

long long A(const Instance& i) { return i.num.at("a"); }
long long B(const Instance& i) { return i.num.at("b"); }
written::Columns Sum(long long x, long long y) { return written::Add(Number::Whole(x), Number::Whole(y)); }
written::Columns Difference(long long x, long long y) {
  return written::Subtract(Number::Whole(x), Number::Whole(y));
}

// The two numbers of a calculation, right-aligned on column `last`, with the
// sign left of the second at column `first`.
void Numbers(FormBuilder& b, int first, int last, const Names& top, const std::string& sign, const char* text,
             const Names& second) {
  Given(b, kTopRow, last, top);
  Sign(b, kSecondRow, first, sign, text);
  Given(b, kSecondRow, last, second);
}

// The check's bar and result, the two stage pictures <pictures>1 and
// <pictures>2, and the buttons <buttons>_Next, _OK, _RightAnswer.
Form FinishCheck(FormBuilder& b, const Names& result, const std::string& pictures, const std::string& buttons) {
  Bar(b, kBarRow, kCheck, kCheck + 3);
  Entered(b, kResultRow, kCheck + 3, result);
  b.picture(pictures + "1").picture(pictures + "2");
  b.buttons(buttons + "_Next", buttons + "_OK", buttons + "_RightAnswer");
  return Finish(b, kCellWidth);
}

// An instance of a and b with their digits written into `top` and `second`.
Instance Operands(long long a, long long b, const Names& top, const Names& second) {
  Instance i;
  i.num = {{"a", a}, {"b", b}};
  PutDigits(i, a, top);
  PutDigits(i, b, second);
  return i;
}

constexpr Rows kRows{kBorrowRow, kTopRow, kSecondRow, kCarryRow, kBarRow, kResultRow};

// ---- Pages 4 and 5: written addition and subtraction -----------------------

const Calculation kAdd{"pnlWanJia",
                       {"lblWanJia_Num01BaiWei", "lblWanJia_Num01ShiWei", "lblWanJia_Num01GeWei"},
                       {"lblWanJia_Num02BaiWei", "lblWanJia_Num02ShiWei", "lblWanJia_Num02GeWei"},
                       {"lblWanJia_Num03QianWei", "lblWanJia_Num03BaiWei", "lblWanJia_Num03ShiWei",
                        "lblWanJia_Num03GeWei"},
                       {"lblWanJia_JinWei02", "lblWanJia_JinWei01"},
                       {},
                       true,
                       "lblWanJia_JiaHao",
                       "imgWanJiaFaResult",
                       {"btnWanJia_Next", "btnWanJia_OK", "btnWanJia_RightAnswer"}};

const Calculation kSub{"pnlWanJian",
                       {"lblWanJian_Num01BaiWei", "lblWanJian_Num01ShiWei", "lblWanJian_Num01GeWei"},
                       {"lblWanJian_Num02BaiWei", "lblWanJian_Num02ShiWei", "lblWanJian_Num02GeWei"},
                       {"lblWanJian_Num03BaiWei", "lblWanJian_Num03ShiWei", "lblWanJian_Num03GeWei"},
                       {},
                       {"ckWanJian_JieWei01", "ckWanJian_JieWei02"},
                       false,
                       "lblWanJian_JianHao",
                       "imgWanJianFaResult",
                       {"btnWanJian_Next", "btnWanJian_OK", "btnWanJian_Right"}};

// No carry cell beside an empty hundreds.
Instance AddOperands(long long a, long long b) {
  Instance i = CalculationDraw(kAdd, a, b);
  if (b < 100) i.hidden.insert(kAdd.carries[1]);
  return i;
}

Instance SubOperands(long long a, long long b) { return CalculationDraw(kSub, a, b); }

// ---- Page 6: addition with its check (sum − first addend) -------------------

namespace add_check {
const Names kA = {"lblNum01_01", "lblNum01_02", "lblNum01_03"};
const Names kB = {"lblNum02_01", "lblNum02_02", "lblNum02_03"};
const Names kSum = {"lblWanJiaFaJYNum01", "lblWanJiaFaJYNum02", "lblWanJiaFaJYNum03"};
const Names kTop = {"lblNum03_01", "lblNum03_02", "lblNum03_03"};
const Names kSubtrahend = {"lblNum04_01", "lblNum04_02", "lblNum04_03"};
const Names kResult = {"lblWanJiaFaJYNum04", "lblWanJiaFaJYNum05", "lblWanJiaFaJYNum06"};
const Names kCarries = {"lblWanJYJinWei02", "lblWanJYJinWei01"};
const Names kMarks = {"ckWanJYJieWei02", "ckWanJYJieWei01"};

Form MakeForm() {
  FormBuilder b(Form::Kind::Grid, "pnlWanJiaFaJianYan");
  b.keepSpinValues();  // the spin edits keep their digits for the next exercise
  Numbers(b, 0, 3, kA, "lblFuHao01", "+", kB);
  b.cellSlot(kCarryRow, 1, CarrySlot(kCarries[1])).cellSlot(kCarryRow, 2, CarrySlot(kCarries[0]));
  Bar(b, kBarRow, 0, 3);
  Entered(b, kResultRow, 3, kSum, kTop);
  b.cellSlot(kBorrowRow, kCheck + 1, BorrowSlot(kMarks[1])).cellSlot(kBorrowRow, kCheck + 2, BorrowSlot(kMarks[0]));
  Numbers(b, kCheck, kCheck + 3, kTop, "lblFuHao02", "-", kSubtrahend);
  return FinishCheck(b, kResult, "imgWanJFJYResult0", "btnWanJianYan");
}

Instance WithOperands(long long a, long long b) {
  Instance i = Operands(a, b, kA, kB);
  long long s = a + b;
  PutDigits(i, a, kSubtrahend);
  for (const std::string& n : kTop) i.text[n] = "?";
  ExpectDigits(i, s, kSum);
  ExpectCarries(i, Sum(a, b), kCarries);
  ExpectDigits(i, b, kResult);
  ExpectMarks(i, Difference(s, a), kMarks);
  if (b < 100) i.hidden.insert({kB[0], kResult[0]});
  return i;
}
}  // namespace add_check

// ---- Page 7: subtraction with its check (difference + subtrahend) -----------

namespace sub_check {
const Names kA = {"lblWanJianFaJianYanNum01_01", "lblWanJianFaJianYanNum01_02", "lblWanJianFaJianYanNum01_03"};
const Names kB = {"lblWanJianFaJianYanNum02_01", "lblWanJianFaJianYanNum02_02", "lblWanJianFaJianYanNum02_03"};
const Names kDiff = {"lblWanJianFaJianYanResult01_01", "lblWanJianFaJianYanResult01_02",
                     "lblWanJianFaJianYanResult01_03"};
const Names kTop = {"lblWanJianFaJianYanNum03_01", "lblWanJianFaJianYanNum03_02", "lblWanJianFaJianYanNum03_03"};
const Names kAddend = {"lblWanJianFaJianYanNum04_01", "lblWanJianFaJianYanNum04_02",
                       "lblWanJianFaJianYanNum04_03"};
const Names kResult = {"lblWanJianFaJianYanResult02_01", "lblWanJianFaJianYanResult02_02",
                       "lblWanJianFaJianYanResult02_03"};
const Names kMarks = {"ckJianFaJianJieWei02", "ckJianFaJianJieWei01"};
const Names kCarries = {"lblJianFaJianYanJinWei02", "lblJianFaJianYanJinWei01"};

Form MakeForm() {
  FormBuilder b(Form::Kind::Grid, "pnlWanJianFaJianYan");
  b.cellSlot(kBorrowRow, 1, BorrowSlot(kMarks[1])).cellSlot(kBorrowRow, 2, BorrowSlot(kMarks[0]));
  Numbers(b, 0, 3, kA, "lblWanJianFaJianYanFuHao01", "-", kB);
  Bar(b, kBarRow, 0, 3);
  Entered(b, kResultRow, 3, kDiff, kTop);
  Numbers(b, kCheck, kCheck + 3, kTop, "lblWanJianFaJianYanFuHao02", "+", kAddend);
  b.cellSlot(kCarryRow, kCheck + 1, CarrySlot(kCarries[1])).cellSlot(kCarryRow, kCheck + 2, CarrySlot(kCarries[0]));
  return FinishCheck(b, kResult, "imgWanJianFaJianYanResult0", "btnWanJianFaJianYan");
}

Instance WithOperands(long long a, long long b) {
  Instance i = Operands(a, b, kA, kB);
  long long d = a - b;
  PutDigits(i, b, kAddend);
  for (const std::string& n : kTop) i.text[n] = "?";
  ExpectDigits(i, d, kDiff);
  // The leading places of a short difference are hidden in both grids and
  // read as 0.
  if (d < 100) i.hidden.insert({kDiff[0], kTop[0]});
  if (d < 10) i.hidden.insert({kDiff[1], kTop[1]});
  if (b < 100) i.hidden.insert({kB[0], kAddend[0]});
  // A mark the subtraction does not need is not judged when set.
  ExpectMarks(i, Difference(a, b), kMarks);
  for (const std::string& m : kMarks)
    if (i.expect[m].empty()) i.optional.insert(m);
  ExpectCarries(i, Sum(d, b), kCarries);
  ExpectDigits(i, a, kResult);
  return i;
}

// The check adds b to the top row, which copies the difference the pupil
// wrote: its carries and sum follow from that difference, right or not.
bool CheckRight(const Instance& i, const Entry& e) {
  long long top = ShownValue(i, e, kDiff);
  written::Columns c = Sum(top, B(i));
  for (size_t k = 0; k < kCarries.size(); ++k)
    if (!Filled(e, kCarries[k]) || DigitOf(e, kCarries[k]) != (k + 1 < c.carry.size() ? c.carry[k + 1] : 0))
      return false;
  return AllFilled(i, e, kResult) && Filled(e, kDiff[2]) && ValueOf(e, kResult) == c.result;
}
}  // namespace sub_check

}  // namespace

// Pages 4-6 keep their spin edits' digits for the next exercise.
static Form Kept(Form f) {
  f.keepSpinValues = true;
  return f;
}

std::vector<std::unique_ptr<ExerciseKind>> WrittenKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  // A "0" carry and a leading "0" thousands are not written.
  out.push_back(MakeKind({.id = "g3.written_add",
                          .form = Kept(CalculationForm(kAdd, kRows, kCellWidth)),
                          .draw = [](Dice& dice) {
                            int a = dice.between(100, 999), b = dice.between(10, 999);
                            return AddOperands(a, b);
                          },
                          .check = {.lines = {CalculationRight(kAdd)}},
                          .tidy = {BlankZeros({kAdd.carries[0], kAdd.carries[1], kAdd.result[0]})},
                          .operands = AddOperands}));
  // Leading zeros of the difference are not written.
  out.push_back(MakeKind({.id = "g3.written_sub",
                          .form = Kept(CalculationForm(kSub, kRows, kCellWidth)),
                          .draw = [](Dice& dice) {
                            int a = dice.between(100, 999), b = dice.between(10, a);
                            return SubOperands(a, b);
                          },
                          .check = {.lines = {CalculationRight(kSub)}},
                          .tidy = {BlankLeadingZeros(kSub.result)},
                          .operands = SubOperands}));
  // The addition must be right before its check is judged; a carry of 0 is
  // not written; the check's top row copies the sum.
  Form addCheck = add_check::MakeForm();
  out.push_back(MakeKind(
      {.id = "g3.add_check",
       .form = addCheck,
       .draw = [](Dice& dice) {
         int a = dice.between(100, 900), b = dice.between(10, 999 - a);
         return add_check::WithOperands(a, b);
       },
       .check = {.lines = {check::All({RowIs(add_check::kSum, [](const Instance& i) { return A(i) + B(i); }),
                                       CarriesRight(add_check::kCarries)}),
                           check::All({RowIs(add_check::kResult, B), MarksRight(add_check::kMarks)})},
                 .stopAtWrongLine = true},
       .tidy = {BlankZeros(add_check::kCarries), CopyMirrors(addCheck)},
       .operands = add_check::WithOperands}));
  // Both stages are judged, each with its own picture; a surplus borrow mark
  // is not judged.
  Form subCheck = sub_check::MakeForm();
  out.push_back(MakeKind(
      {.id = "g3.sub_check",
       .form = subCheck,
       .draw = [](Dice& dice) {
         int a = dice.between(100, 999), b = dice.between(10, a);
         return sub_check::WithOperands(a, b);
       },
       .check = {.lines = {check::All({RowIs(sub_check::kDiff, [](const Instance& i) { return A(i) - B(i); }),
                                       MarksRight(sub_check::kMarks)}),
                           check::That(sub_check::CheckRight)}},
       .tidy = {BlankZeros(sub_check::kCarries), CopyMirrors(subCheck)},
       .operands = sub_check::WithOperands}));
  return out;
}

}  // namespace lumadi::practice::grade3
