// Grade 3, written addition and subtraction within 1000 (竖式), and both with
// their check (验算) worked as a second column calculation beside the first.
#include "ColumnForm.h"
#include "Dice.h"
#include "Grade3Kinds.h"

namespace lumadi::practice::grade3 {

namespace {

using namespace column;
using Names = std::vector<std::string>;

std::string Str(long long v) { return std::to_string(v); }
int Ones(long long x) { return static_cast<int>(x % 10); }
int Tens(long long x) { return static_cast<int>(x / 10 % 10); }
int Hunds(long long x) { return static_cast<int>(x / 100 % 10); }

// Rows of a written calculation: borrow marks above the top number, the two
// numbers, the small carries, the bar, the result. A check lies to the right
// of its calculation, from column kCheck on.
enum Row { kBorrowRow = 0, kTopRow = 1, kSecondRow = 2, kCarryRow = 3, kBarRow = 4, kResultRow = 5 };
constexpr int kCellWidth = 34;
constexpr int kCheck = 5;

// The digits of n, highest place first, as the expected texts of `names`
// (leading zeros as "0": the pupil enters them and the tidying blanks them).
void Expect(Instance& i, long long n, const Names& names) {
  long long p = 1;
  for (size_t k = 1; k < names.size(); ++k) p *= 10;
  for (const std::string& name : names) {
    i.expect[name] = Str(n / p % 10);
    p /= 10;
  }
}

std::string Flag(bool set) { return set ? "1" : ""; }

bool AllFilled(const Instance& inst, const Entry& e, const Names& names) {
  for (const std::string& n : names)
    if (!inst.hidden.count(n) && !Filled(e, n)) return false;
  return true;
}

// A carry cell that must hold exactly `carry`: "1", or empty for none.
bool CarryIs(const Entry& e, const std::string& name, int carry) {
  return Filled(e, name) && DigitOf(e, name) == carry;
}

// The value of the shown cells, hidden ones reading as 0.
long long ShownValue(const Instance& inst, const Entry& e, const Names& names) {
  long long v = 0;
  for (const std::string& n : names) v = v * 10 + (inst.hidden.count(n) ? 0 : DigitOf(e, n));
  return v;
}

// Places the digit labels of a number, right-aligned on column `last`.
void Number(FormBuilder& b, int row, int last, const Names& names) {
  int col = last - static_cast<int>(names.size()) + 1;
  for (const std::string& n : names) b.cellText(row, col++, n);
}

// Places digit slots, right-aligned on column `last`; `mirrors` (when given)
// copy them live, one per slot.
void Digits(FormBuilder& b, int row, int last, const Names& names, const Names& mirrors = {}) {
  int col = last - static_cast<int>(names.size()) + 1;
  for (size_t k = 0; k < names.size(); ++k) {
    SlotDef s = DigitSlot(names[k]);
    if (!mirrors.empty()) s.mirrors = {mirrors[k]};
    b.cellSlot(row, col++, s);
  }
}

void Bar(FormBuilder& b, int first, int last) { b.cellFigure(kBarRow, first, "column.bar", last - first + 1); }

Form Finish(FormBuilder& b) {
  Form f = b.cellWidth(kCellWidth).build();
  f.column = true;
  return f;
}

Verdict Marks(std::vector<bool> marks, bool right) {
  Verdict v;
  v.marks = std::move(marks);
  v.right = right;
  return v;
}

// ---- Page 4: written addition ----------------------------------------------

class WrittenAddition : public ColumnKind, public OperandKind {
 public:
  WrittenAddition() : ColumnKind("g3.written_add", MakeForm()) {}

  Instance generate(Dice& dice) const override {
    int a = dice.between(100, 999), b = dice.between(10, 999);
    return withOperands(a, b);
  }

  Instance withOperands(long long a, long long b) const override {
    Instance i;
    i.num = {{"a", a}, {"b", b}};
    PutDigits(i, a, kA);
    PutDigits(i, b, kB);
    Expect(i, a + b, kSum);
    int c1 = (Ones(a) + Ones(b)) / 10, c2 = (Tens(a) + Tens(b) + c1) / 10;
    i.expect[kCarryTens] = Str(c1);
    i.expect[kCarryHunds] = Str(c2);
    if (b < 100) i.hidden.insert(kCarryHunds);
    return i;
  }

  // A "0" carry and a leading "0" thousands are not written.
  void normalise(const Instance&, Entry& e) const override {
    for (const std::string& n : {kCarryTens, kCarryHunds, kSum[0]}) BlankZero(e, n);
  }

  Verdict check(const Instance& i, const Entry& e, const Context&) const override {
    Names required = kSum;
    required.push_back(kCarryTens);
    required.push_back(kCarryHunds);
    if (!AllFilled(i, e, required)) return Marks({false}, false);
    long long a = i.num.at("a"), b = i.num.at("b");
    int c1 = (Ones(a) + Ones(b)) / 10, t = Tens(a) + Tens(b) + c1, c2 = t / 10;
    bool right = DigitOf(e, kSum[3]) == (Ones(a) + Ones(b)) % 10 && DigitOf(e, kCarryTens) == c1 &&
                 DigitOf(e, kSum[2]) == t % 10 && (i.hidden.count(kCarryHunds) || DigitOf(e, kCarryHunds) == c2) &&
                 DigitOf(e, kSum[0]) * 10 + DigitOf(e, kSum[1]) == Hunds(a) + Hunds(b) + c2;
    return Marks({right}, right);
  }

 private:
  inline static const Names kA = {"lblWanJia_Num01BaiWei", "lblWanJia_Num01ShiWei", "lblWanJia_Num01GeWei"};
  inline static const Names kB = {"lblWanJia_Num02BaiWei", "lblWanJia_Num02ShiWei", "lblWanJia_Num02GeWei"};
  inline static const Names kSum = {"lblWanJia_Num03QianWei", "lblWanJia_Num03BaiWei", "lblWanJia_Num03ShiWei",
                                    "lblWanJia_Num03GeWei"};
  inline static const std::string kCarryHunds = "lblWanJia_JinWei01";
  inline static const std::string kCarryTens = "lblWanJia_JinWei02";

  static Form MakeForm() {
    FormBuilder b(Form::Kind::Grid, "pnlWanJia");
    Number(b, kTopRow, 4, kA);
    b.cellText(kSecondRow, 0, "lblWanJia_JiaHao", "+");
    Number(b, kSecondRow, 4, kB);
    b.cellSlot(kCarryRow, 2, CarrySlot(kCarryHunds)).cellSlot(kCarryRow, 3, CarrySlot(kCarryTens));
    Bar(b, 0, 4);
    Digits(b, kResultRow, 4, kSum);
    b.picture("imgWanJiaFaResult").buttons("btnWanJia_Next", "btnWanJia_OK", "btnWanJia_RightAnswer");
    return Finish(b);
  }
};

// ---- Page 5: written subtraction -------------------------------------------

// The borrows of a − b in three columns.
struct Borrows {
  int ones = 0;       // the tens lent 1 to the ones (bo)
  int tensLeft = 0;   // what the tens digit of a is left with (t')
  int tens = 0;       // the tens needed 1 from the hundreds (bt)
  int hundreds = 0;   // the hundreds lent 1 (bh)
};

Borrows BorrowsOf(long long a, long long b) {
  Borrows r;
  r.ones = Ones(a) < Ones(b);
  r.tensLeft = r.ones == 0 ? Tens(a) : Tens(a) > 0 ? Tens(a) - 1 : 9;
  r.tens = r.tensLeft < Tens(b);
  r.hundreds = (r.ones == 1 && Tens(a) == 0) || r.tens == 1;
  return r;
}

class WrittenSubtraction : public ColumnKind, public OperandKind {
 public:
  WrittenSubtraction() : ColumnKind("g3.written_sub", MakeForm()) {}

  Instance generate(Dice& dice) const override {
    int a = dice.between(100, 999), b = dice.between(10, a);
    return withOperands(a, b);
  }

  Instance withOperands(long long a, long long b) const override {
    Instance i;
    i.num = {{"a", a}, {"b", b}};
    PutDigits(i, a, kA);
    PutDigits(i, b, kB);
    Expect(i, a - b, kDiff);
    Borrows w = BorrowsOf(a, b);
    i.expect[kMarkTens] = Flag(w.ones);
    i.expect[kMarkHunds] = Flag(w.hundreds);
    return i;
  }

  // Leading zeros of the difference are not written.
  void normalise(const Instance&, Entry& e) const override { BlankLeadingZeros(e, kDiff); }

  Verdict check(const Instance& i, const Entry& e, const Context&) const override {
    if (!AllFilled(i, e, kDiff)) return Marks({false}, false);
    long long a = i.num.at("a"), b = i.num.at("b");
    Borrows w = BorrowsOf(a, b);
    bool right = DigitOf(e, kDiff[0]) == Hunds(a) - w.hundreds - Hunds(b) &&
                 DigitOf(e, kDiff[1]) == w.tensLeft + 10 * w.tens - Tens(b) &&
                 DigitOf(e, kDiff[2]) == Ones(a) + 10 * w.ones - Ones(b) &&
                 MarkSet(e, kMarkTens) == (w.ones == 1) && MarkSet(e, kMarkHunds) == (w.hundreds == 1);
    return Marks({right}, right);
  }

 private:
  inline static const Names kA = {"lblWanJian_Num01BaiWei", "lblWanJian_Num01ShiWei", "lblWanJian_Num01GeWei"};
  inline static const Names kB = {"lblWanJian_Num02BaiWei", "lblWanJian_Num02ShiWei", "lblWanJian_Num02GeWei"};
  inline static const Names kDiff = {"lblWanJian_Num03BaiWei", "lblWanJian_Num03ShiWei", "lblWanJian_Num03GeWei"};
  inline static const std::string kMarkHunds = "ckWanJian_JieWei02";
  inline static const std::string kMarkTens = "ckWanJian_JieWei01";

  static Form MakeForm() {
    FormBuilder b(Form::Kind::Grid, "pnlWanJian");
    b.cellSlot(kBorrowRow, 1, BorrowSlot(kMarkHunds)).cellSlot(kBorrowRow, 2, BorrowSlot(kMarkTens));
    Number(b, kTopRow, 3, kA);
    b.cellText(kSecondRow, 0, "lblWanJian_JianHao", "-");
    Number(b, kSecondRow, 3, kB);
    Bar(b, 0, 3);
    Digits(b, kResultRow, 3, kDiff);
    b.picture("imgWanJianFaResult").buttons("btnWanJian_Next", "btnWanJian_OK", "btnWanJian_Right");
    return Finish(b);
  }
};

// ---- Page 6: addition with its check ---------------------------------------

// The check s − a = b needs a borrow on the tens when ones(s) < ones(a), and
// one on the hundreds when the tens column has to borrow in its turn.
std::pair<bool, bool> CheckBorrows(long long s, long long a) {
  int bo = Ones(s) < Ones(a);
  return {bo == 1, (bo == 1 && Tens(s) == 0) || Tens(s) - bo < Tens(a)};
}

class AdditionWithCheck : public ColumnKind, public OperandKind {
 public:
  AdditionWithCheck() : ColumnKind("g3.add_check", MakeForm()) {}

  Instance generate(Dice& dice) const override {
    int a = dice.between(100, 900), b = dice.between(10, 999 - a);
    return withOperands(a, b);
  }

  Instance withOperands(long long a, long long b) const override {
    Instance i;
    long long s = a + b;
    i.num = {{"a", a}, {"b", b}};
    PutDigits(i, a, kA);
    PutDigits(i, b, kB);
    PutDigits(i, a, kSubtrahend);
    for (const std::string& n : kTop) i.text[n] = "?";
    Expect(i, s, kSum);
    i.expect[kCarryTens] = Str((Ones(a) + Ones(b)) / 10);
    i.expect[kCarryHunds] = Str((Tens(a) + Tens(b) + (Ones(a) + Ones(b)) / 10) / 10);
    Expect(i, b, kResult);
    auto [tens, hunds] = CheckBorrows(s, a);
    i.expect[kMarkTens] = Flag(tens);
    i.expect[kMarkHunds] = Flag(hunds);
    if (b < 100) i.hidden.insert({kB[0], kResult[0]});
    return i;
  }

  // A carry of 0 is not written; the check's top row copies the sum.
  void normalise(const Instance&, Entry& e) const override {
    BlankZero(e, kCarryTens);
    BlankZero(e, kCarryHunds);
    CopyMirrors(form(0), e);
  }

  // Stage 1, the addition, must be right before the check is judged.
  Verdict check(const Instance& i, const Entry& e, const Context&) const override {
    long long a = i.num.at("a"), b = i.num.at("b"), s = a + b;
    int c1 = (Ones(a) + Ones(b)) / 10, c2 = (Tens(a) + Tens(b) + c1) / 10;
    bool stage1 = AllFilled(i, e, kSum) && ValueOf(e, kSum) == s && CarryIs(e, kCarryTens, c1) &&
                  CarryIs(e, kCarryHunds, c2);
    if (!stage1) return Marks({false, false}, false);
    auto [tens, hunds] = CheckBorrows(s, a);
    bool stage2 = AllFilled(i, e, kResult) && ShownValue(i, e, kResult) == b && MarkSet(e, kMarkTens) == tens &&
                  MarkSet(e, kMarkHunds) == hunds;
    return Marks({true, stage2}, stage2);
  }

 private:
  inline static const Names kA = {"lblNum01_01", "lblNum01_02", "lblNum01_03"};
  inline static const Names kB = {"lblNum02_01", "lblNum02_02", "lblNum02_03"};
  inline static const Names kSum = {"lblWanJiaFaJYNum01", "lblWanJiaFaJYNum02", "lblWanJiaFaJYNum03"};
  inline static const Names kTop = {"lblNum03_01", "lblNum03_02", "lblNum03_03"};
  inline static const Names kSubtrahend = {"lblNum04_01", "lblNum04_02", "lblNum04_03"};
  inline static const Names kResult = {"lblWanJiaFaJYNum04", "lblWanJiaFaJYNum05", "lblWanJiaFaJYNum06"};
  inline static const std::string kCarryHunds = "lblWanJYJinWei01";
  inline static const std::string kCarryTens = "lblWanJYJinWei02";
  inline static const std::string kMarkHunds = "ckWanJYJieWei01";
  inline static const std::string kMarkTens = "ckWanJYJieWei02";

  static Form MakeForm() {
    FormBuilder b(Form::Kind::Grid, "pnlWanJiaFaJianYan");
    Number(b, kTopRow, 3, kA);
    b.cellText(kSecondRow, 0, "lblFuHao01", "+");
    Number(b, kSecondRow, 3, kB);
    b.cellSlot(kCarryRow, 1, CarrySlot(kCarryHunds)).cellSlot(kCarryRow, 2, CarrySlot(kCarryTens));
    Bar(b, 0, 3);
    Digits(b, kResultRow, 3, kSum, kTop);
    // The check: sum − first addend.
    b.cellSlot(kBorrowRow, kCheck + 1, BorrowSlot(kMarkHunds)).cellSlot(kBorrowRow, kCheck + 2, BorrowSlot(kMarkTens));
    Number(b, kTopRow, kCheck + 3, kTop);
    b.cellText(kSecondRow, kCheck, "lblFuHao02", "-");
    Number(b, kSecondRow, kCheck + 3, kSubtrahend);
    Bar(b, kCheck, kCheck + 3);
    Digits(b, kResultRow, kCheck + 3, kResult);
    b.picture("imgWanJFJYResult01").picture("imgWanJFJYResult02");
    b.buttons("btnWanJianYan_Next", "btnWanJianYan_OK", "btnWanJianYan_RightAnswer");
    return Finish(b);
  }
};

// ---- Page 7: subtraction with its check ------------------------------------

class SubtractionWithCheck : public ColumnKind, public OperandKind {
 public:
  SubtractionWithCheck() : ColumnKind("g3.sub_check", MakeForm()) {}

  Instance generate(Dice& dice) const override {
    int a = dice.between(100, 999), b = dice.between(10, a);
    return withOperands(a, b);
  }

  Instance withOperands(long long a, long long b) const override {
    Instance i;
    long long d = a - b;
    i.num = {{"a", a}, {"b", b}};
    PutDigits(i, a, kA);
    PutDigits(i, b, kB);
    PutDigits(i, b, kAddend);
    for (const std::string& n : kTop) i.text[n] = "?";
    Expect(i, d, kDiff);
    // The leading places of a short difference are hidden in both grids and
    // read as 0.
    if (d < 100) i.hidden.insert({kDiff[0], kTop[0]});
    if (d < 10) i.hidden.insert({kDiff[1], kTop[1]});
    if (b < 100) i.hidden.insert({kB[0], kAddend[0]});
    // A mark the subtraction does not need is not judged when set.
    auto [tens, hunds] = NeededBorrows(a, b);
    i.expect[kMarkTens] = Flag(tens);
    i.expect[kMarkHunds] = Flag(hunds);
    if (!tens) i.optional.insert(kMarkTens);
    if (!hunds) i.optional.insert(kMarkHunds);
    int c1 = (Ones(d) + Ones(b)) / 10;
    i.expect[kCarryTens] = Str(c1);
    i.expect[kCarryHunds] = Str((Tens(b) + Tens(d) + c1) / 10);
    Expect(i, a, kResult);
    return i;
  }

  void normalise(const Instance&, Entry& e) const override {
    BlankZero(e, kCarryTens);
    BlankZero(e, kCarryHunds);
    CopyMirrors(form(0), e);
  }

  // Both stages are judged, each with its own picture.
  Verdict check(const Instance& i, const Entry& e, const Context&) const override {
    long long a = i.num.at("a"), b = i.num.at("b");
    // Stage 1: the subtraction; a surplus borrow mark is not judged.
    auto [tens, hunds] = NeededBorrows(a, b);
    bool stage1 = AllFilled(i, e, kDiff) && ShownValue(i, e, kDiff) == a - b && (!tens || MarkSet(e, kMarkTens)) &&
                  (!hunds || MarkSet(e, kMarkHunds));
    // Stage 2: the check adds b to the top row, which copies the difference
    // the pupil wrote.
    long long top = ShownValue(i, e, kDiff);
    int c1 = (Ones(top) + Ones(b)) / 10;
    bool stage2 = AllFilled(i, e, kResult) && Filled(e, kDiff[2]) && Filled(e, kCarryTens) &&
                  Filled(e, kCarryHunds) && ValueOf(e, kResult) == top + b && DigitOf(e, kCarryTens) == c1 &&
                  DigitOf(e, kCarryHunds) == (Tens(b) + Tens(top) + c1) / 10;
    return Marks({stage1, stage2}, stage1 && stage2);
  }

 private:
  // The tens lends to the ones; the hundreds lends when the tens is left short.
  static std::pair<bool, bool> NeededBorrows(long long a, long long b) {
    int bo = Ones(a) < Ones(b);
    return {bo == 1, Tens(a) - bo < Tens(b)};
  }

  inline static const Names kA = {"lblWanJianFaJianYanNum01_01", "lblWanJianFaJianYanNum01_02",
                                  "lblWanJianFaJianYanNum01_03"};
  inline static const Names kB = {"lblWanJianFaJianYanNum02_01", "lblWanJianFaJianYanNum02_02",
                                  "lblWanJianFaJianYanNum02_03"};
  inline static const Names kDiff = {"lblWanJianFaJianYanResult01_01", "lblWanJianFaJianYanResult01_02",
                                     "lblWanJianFaJianYanResult01_03"};
  inline static const Names kTop = {"lblWanJianFaJianYanNum03_01", "lblWanJianFaJianYanNum03_02",
                                    "lblWanJianFaJianYanNum03_03"};
  inline static const Names kAddend = {"lblWanJianFaJianYanNum04_01", "lblWanJianFaJianYanNum04_02",
                                       "lblWanJianFaJianYanNum04_03"};
  inline static const Names kResult = {"lblWanJianFaJianYanResult02_01", "lblWanJianFaJianYanResult02_02",
                                       "lblWanJianFaJianYanResult02_03"};
  inline static const std::string kMarkHunds = "ckJianFaJianJieWei01";
  inline static const std::string kMarkTens = "ckJianFaJianJieWei02";
  inline static const std::string kCarryHunds = "lblJianFaJianYanJinWei01";
  inline static const std::string kCarryTens = "lblJianFaJianYanJinWei02";

  static Form MakeForm() {
    FormBuilder b(Form::Kind::Grid, "pnlWanJianFaJianYan");
    b.cellSlot(kBorrowRow, 1, BorrowSlot(kMarkHunds)).cellSlot(kBorrowRow, 2, BorrowSlot(kMarkTens));
    Number(b, kTopRow, 3, kA);
    b.cellText(kSecondRow, 0, "lblWanJianFaJianYanFuHao01", "-");
    Number(b, kSecondRow, 3, kB);
    Bar(b, 0, 3);
    Digits(b, kResultRow, 3, kDiff, kTop);
    // The check: difference + subtrahend.
    Number(b, kTopRow, kCheck + 3, kTop);
    b.cellText(kSecondRow, kCheck, "lblWanJianFaJianYanFuHao02", "+");
    Number(b, kSecondRow, kCheck + 3, kAddend);
    b.cellSlot(kCarryRow, kCheck + 1, CarrySlot(kCarryHunds)).cellSlot(kCarryRow, kCheck + 2, CarrySlot(kCarryTens));
    Bar(b, kCheck, kCheck + 3);
    Digits(b, kResultRow, kCheck + 3, kResult);
    b.picture("imgWanJianFaJianYanResult01").picture("imgWanJianFaJianYanResult02");
    b.buttons("btnWanJianFaJianYan_Next", "btnWanJianFaJianYan_OK", "btnWanJianFaJianYan_RightAnswer");
    return Finish(b);
  }
};

}  // namespace

std::vector<std::unique_ptr<ExerciseKind>> WrittenKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  out.push_back(std::make_unique<WrittenAddition>());
  out.push_back(std::make_unique<WrittenSubtraction>());
  out.push_back(std::make_unique<AdditionWithCheck>());
  out.push_back(std::make_unique<SubtractionWithCheck>());
  return out;
}

}  // namespace lumadi::practice::grade3
