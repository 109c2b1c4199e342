// Grade 4, written calculations by a two-digit number: a three-digit number
// times a two-digit one with its two partial products, and long division by a
// two-digit divisor with a one-digit or a two-digit quotient. Leading zeros of
// a row are hidden cells that need no entry.
#include <array>

#include "ColumnForm.h"
#include "Dice.h"
#include "Grade4Kinds.h"

namespace lumadi::practice::grade4 {

namespace {

using namespace column;
using written::Number;

constexpr int kCellWidth = 43;  // the bracket's four columns are about its 171 pixels

Names Cells(const std::string& stem, std::initializer_list<int> numbers) {
  Names out;
  for (int n : numbers) out.push_back(stem + (n < 10 ? "0" : "") + Str(n));
  return out;
}

// ---- Page 5: three-digit × two-digit ----------------------------------------

namespace product {
const std::string kStem = "lblLSCFBiSuanNum";
const Names kA = {kStem + "0", kStem + "1", kStem + "2"};
const Names kM = {kStem + "3", kStem + "4"};
const Names kFirst = Cells(kStem, {1, 2, 3, 4});    // a × ones(m)
const Names kSecond = Cells(kStem, {5, 6, 7, 8});   // a × tens(m), one place left
const Names kResult = Cells(kStem, {9, 10, 11, 12, 13});

// Columns: the sign, then ten-thousands to ones.
Form MakeForm() {
  FormBuilder b(Form::Kind::Grid, "JvPanel5");
  Given(b, 0, 5, kA);
  Sign(b, 1, 0, "", "×");
  Given(b, 1, 5, kM);
  Bar(b, 2, 0, 5);
  Entered(b, 3, 5, kFirst);
  Entered(b, 4, 4, kSecond);
  Bar(b, 5, 0, 5);
  Entered(b, 6, 5, kResult);
  b.picture("imgLSCFBiSuanResult").buttons("btnLSCFBiSuan_Next", "btnLSCFBiSuan_OK", "btnLSCFBiSuan_RightAnswer");
  return Finish(b, kCellWidth);
}

Instance WithOperands(long long a, long long m) {
  Instance i;
  i.num = {{"a", a}, {"b", m}};
  PutDigits(i, a, kA);
  PutDigits(i, m, kM);
  written::Product p = written::Multiply(Number::Whole(a), Number::Whole(m));
  long long first = p.partials.at(0).value, second = p.partials.at(1).value;
  ExpectDigits(i, first, kFirst);
  ExpectDigits(i, second, kSecond);
  ExpectDigits(i, p.result, kResult);
  HideLeadingZeros(i, first, kFirst);
  HideLeadingZeros(i, second, kSecond);
  HideLeadingZeros(i, p.result, kResult);
  return i;
}
}  // namespace product

// ---- Page 7: long division ---------------------------------------------------
// Columns: the divisor's tens and ones, the bracket's curve, then the
// dividend's hundreds, tens and ones.

// One long-division tab: its grid, result picture and buttons (the tabs
// keep their own spellings of the buttons' names).
Form DivisionForm(const std::string& panel, const Division& layout, const std::string& picture,
                  const std::array<std::string, 3>& buttons) {
  FormBuilder b(Form::Kind::Grid, panel);
  DivisionCells(b, layout, 0, 0);
  b.picture(picture).buttons(buttons[0], buttons[1], buttons[2]);
  return Finish(b, kCellWidth);
}

namespace one_digit {
const std::string kStem = "lblBiSuanChuFa1Num";
const Division kLayout{Cells(kStem, {2, 3}),
                       Cells(kStem, {4, 5, 6}),
                       Cells(kStem, {1}),
                       {{0, Cells(kStem, {7, 8, 9}), Cells(kStem, {10, 11}), "", "RzBiSuanChuFa1DengHao"}},
                       "imgBiSuanChuFa1ChuHao"};

Form MakeForm() {
  return DivisionForm("pnlBiSuanChuFa1", kLayout, "imgBiSuanChuFa1Result",
                      {"btnBiSuanChuFa1_Next", "btnBiSuanChuFa1_OK", "BtnBiSuanChuFa1_RightAnswer"});
}

// n ÷ d in one step: the product and the remainder lose their leading zeros.
Instance WithOperands(long long n, long long d) {
  Instance i = DivisionDraw(kLayout, n, d);
  const written::Step s = written::Divide(Number::Whole(n), Number::Whole(d)).steps.at(0);
  HideLeadingZeros(i, s.product, kLayout.steps[0].product);
  HideLeadingZeros(i, s.remainder, kLayout.steps[0].remainder);
  return i;
}

// Kind 3 (one in four) leaves a remainder. No one-digit multiple of 11 has
// three digits and 108 is the only one of 12, so either divisor becomes 12
// over 108.
Instance Draw(Dice& dice) {
  int kind = dice.upTo(3), d = dice.between(11, 99), n = 108;
  if (d <= 12) {
    d = 12;
  } else {
    int k = dice.between(1, 9);
    while (k * d < 101) k = dice.between(1, 9);
    n = k * d;
  }
  if (kind == 3) n += dice.between(1, d - 1);
  return WithOperands(n, d);
}
}  // namespace one_digit

namespace two_digit {
const std::string kStem = "lblBiSuanChuFa2Num";
// The first step divides the hundreds and tens; its remainder with the ones
// brought down is the second step's number.
const Division kLayout{Cells(kStem, {3, 4}),
                       Cells(kStem, {5, 6, 7}),
                       Cells(kStem, {1, 2}),
                       {{1, Cells(kStem, {8, 9}), Cells(kStem, {10, 11}), kStem + "12", "RzBiSuanChuFa2DengHao01"},
                        {0, Cells(kStem, {13, 14, 15}), Cells(kStem, {16, 17}), "", "RzBiSuanChuFa2DengHao02"}},
                       "imgBiSuanChuFa2ChuHao"};

Form MakeForm() {
  return DivisionForm("pnlBiSuanChuFa2", kLayout, "imgBiSuanChuFa2Result",
                      {"BtnBiSuanChuFa2_Next", "BtnBiSuanChuFa2_OK", "BtnBiSuanChuFa2_RightAnswer"});
}

// Leading zeros of the three rows under the first step are hidden: the
// first remainder with its brought-down ones, the second product, the last
// remainder.
Instance WithOperands(long long n, long long d) {
  Instance i = DivisionDraw(kLayout, n, d);
  written::Division w = written::Divide(Number::Whole(n), Number::Whole(d));
  const written::Step& second = w.steps.at(1);
  Names firstRemainder = kLayout.steps[0].remainder;
  firstRemainder.push_back(kLayout.steps[0].broughtDown);
  HideLeadingZeros(i, second.partial, firstRemainder);
  HideLeadingZeros(i, second.product, kLayout.steps[1].product);
  HideLeadingZeros(i, second.remainder, kLayout.steps[1].remainder);
  return i;
}

// The upper bound of a quotient over d: c × d stays within three digits.
int QuotientBound(int d) {
  if (d > 60) return 14;
  if (d > 50) return 16;
  if (d > 40) return 20;
  if (d > 30) return 25;
  if (d > 20) return 34;
  return 52;
}

// A quotient c of two digits whose first step leaves a remainder (its first
// product is not the whole of the hundreds and tens); a drawn 88 becomes 89.
Instance Draw(Dice& dice) {
  int kind = dice.upTo(3), d = dice.between(11, 90);
  if (d == 88) d = 89;
  auto unfit = [d](int c) { return c * d > 998 || (c * d / 10) % d == 0; };
  int c = 11;
  if (d > 70 && d <= 80) {
    c = dice.between(11, 12);
    while (unfit(c)) c = dice.between(11, 12);
  } else if (d <= 70) {
    c = dice.between(11, QuotientBound(d));
    while (unfit(c)) c = dice.between(11, QuotientBound(d));
  }
  int n = c * d;
  if (kind == 3) {
    n = c * d + dice.between(1, d - 1);
    while (n > 998) n = c * d + dice.between(1, d - 1);
  }
  return WithOperands(n, d);
}
}  // namespace two_digit

}  // namespace

std::vector<std::unique_ptr<ExerciseKind>> WrittenKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  // a of three digits and m of two, neither ending in 0: every cell is judged
  // except the hidden leading zeros.
  out.push_back(MakeKind({.id = "g4.written_multiplication",
                          .form = product::MakeForm(),
                          .draw = [](Dice& dice) {
                            int a = dice.between(101, 999);
                            while (a % 10 == 0) a = dice.between(101, 999);
                            int m = dice.between(11, 99);
                            while (m % 10 == 0) m = dice.between(11, 99);
                            return product::WithOperands(a, m);
                          },
                          .operands = product::WithOperands}));
  out.push_back(MakeKind({.id = "g4.long_division_one_digit",
                          .form = one_digit::MakeForm(),
                          .draw = one_digit::Draw,
                          .operands = one_digit::WithOperands}));
  out.push_back(MakeKind({.id = "g4.long_division_two_digit",
                          .form = two_digit::MakeForm(),
                          .draw = two_digit::Draw,
                          .operands = two_digit::WithOperands}));
  return out;
}

}  // namespace lumadi::practice::grade4
