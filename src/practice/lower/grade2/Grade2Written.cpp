// Grade 2, written calculations (竖式): addition and subtraction within 100,
// chain addition and subtraction, mixed addition and subtraction, and
// addition and subtraction of whole tens.
#include "ColumnForm.h"
#include "Dice.h"
#include "Grade2Kinds.h"

namespace lumadi::practice::grade2 {

namespace {

using namespace column;
using Names = std::vector<std::string>;

std::string Str(long long v) { return std::to_string(v); }

// Rows of a written calculation: an expression above it, borrow marks above
// the top number, the two numbers, the small carries, the bar, the result.
enum Row { kExpression = 0, kBorrow = 1, kTop = 2, kSecond = 3, kCarry = 4, kBar = 5, kResult = 6 };
constexpr int kCellWidth = 34;

Verdict One(bool right) {
  Verdict v;
  v.right = right;
  v.marks = {right};
  return v;
}

bool AllFilled(const Instance& inst, const Entry& e, const Names& names) {
  for (const std::string& n : names)
    if (!inst.hidden.count(n) && !Filled(e, n)) return false;
  return true;
}

void Expect(Instance& i, long long value, const Names& names) {
  int place = static_cast<int>(names.size()) - 1;
  for (const std::string& n : names) {
    long long p = 1;
    for (int k = 0; k < place; ++k) p *= 10;
    i.expect[n] = Str((value / p) % 10);
    --place;
  }
}

// Cell placement: numbers right-aligned on their last column.
FormBuilder& Number(FormBuilder& b, int row, int lastCol, const Names& names) {
  int col = lastCol - static_cast<int>(names.size()) + 1;
  for (const std::string& n : names) b.cellText(row, col++, n);
  return b;
}
FormBuilder& Result(FormBuilder& b, int lastCol, const Names& names) {
  int col = lastCol - static_cast<int>(names.size()) + 1;
  for (const std::string& n : names) b.cellSlot(kResult, col++, DigitSlot(n));
  return b;
}
FormBuilder& Bar(FormBuilder& b, int firstCol, int lastCol) {
  return b.cellFigure(kBar, firstCol, "column.bar", lastCol - firstCol + 1);
}

Form Finish(FormBuilder& b) {
  Form f = b.cellWidth(kCellWidth).build();
  f.column = true;
  return f;
}

// ---- Written addition within 100 -------------------------------------------

class AddWithin100 : public ColumnKind {
 public:
  AddWithin100() : ColumnKind("g2.written_add_100", MakeForm()) {}

  Instance generate(Dice& dice) const override {
    Instance i;
    int a = dice.upTo(100);
    while (a < 10 || a > 99) a = dice.upTo(100);
    int b = dice.upTo(100 - a);
    i.num = {{"a", a}, {"b", b}};
    PutDigits(i, a, kA);
    PutDigits(i, b, kB);
    Expect(i, a + b, kSum);
    if (a + b < 100) i.hidden.insert(kSum[0]);
    i.expect[kCarryName] = Str((a % 10 + b % 10) / 10);
    return i;
  }

  void normalise(const Instance&, Entry& e) const override {
    BlankOpen(e, kSum[0]);
    BlankZero(e, kCarryName);
  }

  Verdict check(const Instance& i, const Entry& e, const Context&) const override {
    long long a = i.num.at("a"), b = i.num.at("b");
    bool digits = Filled(e, kSum[1]) && Filled(e, kSum[2]) && !e.text.at(kSum[1]).empty() &&
                  !e.text.at(kSum[2]).empty();
    return One(digits && Filled(e, kCarryName) && ValueOf(e, kSum) == a + b &&
               DigitOf(e, kCarryName) == (a % 10 + b % 10) / 10);
  }

 private:
  inline static const Names kA = {"lblJiaShu01_01", "lblJiaShu01_02"};
  inline static const Names kB = {"lblJiaShu02_01", "lblJiaShu02_02"};
  inline static const Names kSum = {"lblJiaShuR01", "lblJiaShuR02", "lblJiaShuR03"};
  inline static const std::string kCarryName = "lblJiaShuJinWei01";

  static Form MakeForm() {
    FormBuilder b(Form::Kind::Grid, "pnl100Jia");
    Number(b, kTop, 3, kA).cellText(kSecond, 0, "", "+");
    Number(b, kSecond, 3, kB).cellSlot(Row::kCarry, 2, CarrySlot(kCarryName));
    Bar(b, 0, 3);
    Result(b, 3, kSum);
    b.picture("imgJiaFaShuShiResult").buttons("btnJiaFaShuShiNext", "btnJiaFaShuShiOk", "btnJiaFaShuShiZhengQueDaAn");
    return Finish(b);
  }
};

// ---- Written subtraction within 100 ----------------------------------------

class SubWithin100 : public ColumnKind {
 public:
  SubWithin100() : ColumnKind("g2.written_sub_100", MakeForm()) {}

  Instance generate(Dice& dice) const override {
    Instance i;
    int a = dice.upTo(100);
    while (a < 10 || a > 99) a = dice.upTo(100);
    int b = dice.upTo(a);
    while (b < 1) b = dice.upTo(a);
    i.num = {{"a", a}, {"b", b}};
    PutDigits(i, a, kA);
    PutDigits(i, b, kB);
    Expect(i, a - b, kDiff);
    i.expect[kMarkName] = a % 10 < b % 10 ? "1" : "";
    return i;
  }

  void normalise(const Instance&, Entry& e) const override { BlankZero(e, kDiff[0]); }

  Verdict check(const Instance& i, const Entry& e, const Context&) const override {
    long long a = i.num.at("a"), b = i.num.at("b");
    if (!Filled(e, kDiff[1])) return One(false);
    return One(Filled(e, kDiff[0]) && ValueOf(e, kDiff) == a - b && MarkSet(e, kMarkName) == (a % 10 < b % 10));
  }

 private:
  inline static const Names kA = {"lblJianFaTwoNums01_01", "lblJianFaTwoNums01_02"};
  inline static const Names kB = {"lblJianFaTwoNums02_01", "lblJianFaTwoNums02_02"};
  inline static const Names kDiff = {"lblJianFaTwoNumsResult01", "lblJianFaTwoNumsResult02"};
  inline static const std::string kMarkName = "ckJianFaIn100_Jie01";

  static Form MakeForm() {
    FormBuilder b(Form::Kind::Grid, "pnl100Jian");
    b.cellSlot(kBorrow, 1, BorrowSlot(kMarkName));
    Number(b, kTop, 2, kA).cellText(kSecond, 0, "", "-");
    Number(b, kSecond, 2, kB);
    Bar(b, 0, 2);
    Result(b, 2, kDiff);
    b.picture("imgJianFaShuShiResult").buttons("btnJianFaShuShiNext", "btnJianFaShuShiOK", "btnJiaFaShuShiRight");
    return Finish(b);
  }
};

// ---- Two-stage calculations: chain addition, chain subtraction, mixed -------

// The control names of one two-stage exercise. Stage 1 occupies columns 0
// (sign) to 2, stage 2 columns 4 (sign) to 7 (hundreds, tens, units).
struct TwoStage {
  Names top1, second1, result1;  // stage 1
  Names mirror, second2, result2;  // stage 2: the mirrored stage-1 result on top
  std::string carry1, carry2, mark1, mark2, sign1, sign2;
  std::string expression, answer;  // the horizontal sum and its answer label
  std::string panel;
};

enum class Step { Add, Sub };

long long Apply(Step s, long long x, long long y) { return s == Step::Add ? x + y : x - y; }

class TwoStageKind : public ColumnKind {
 public:
  TwoStageKind(std::string id, const TwoStage& n, std::array<std::string, 3> buttons, std::string picture)
      : ColumnKind(std::move(id), MakeForm(n, buttons, picture)), n_(n) {}

 protected:
  // Fills the instance of a − or + b − or + c worked in two stages.
  Instance Draw(long long a, long long b, long long c, Step s1, Step s2) const {
    Instance i;
    i.num = {{"a", a}, {"b", b}, {"c", c}, {"s1", s1 == Step::Sub}, {"s2", s2 == Step::Sub}};
    long long mid = Apply(s1, a, b), end = Apply(s2, mid, c);
    auto sign = [](Step s) { return s == Step::Add ? std::string("+") : std::string("-"); };
    i.text[n_.expression] = Str(a) + " " + sign(s1) + " " + Str(b) + " " + sign(s2) + " " + Str(c) + " =";
    i.text[n_.answer] = "?";
    if (!n_.sign1.empty()) i.text[n_.sign1] = sign(s1);
    if (!n_.sign2.empty()) i.text[n_.sign2] = sign(s2);
    PutDigits(i, a, n_.top1);
    PutDigits(i, b, n_.second1);
    PutDigits(i, c, n_.second2);
    for (const std::string& m : n_.mirror) i.text[m] = "";
    Expect(i, mid, n_.result1);
    Expect(i, end, n_.result2);
    StageMarks(i, n_.carry1, n_.mark1, s1, a, b);
    StageMarks(i, n_.carry2, n_.mark2, s2, mid, c);
    if (n_.result2.size() == 3 && end < 100) i.hidden.insert(n_.result2[0]);
    return i;
  }

  // The stages' values and carries and borrows are right and every shown
  // slot is filled.
  bool StagesRight(const Instance& i, const Entry& e) const {
    long long a = i.num.at("a"), b = i.num.at("b"), c = i.num.at("c");
    Step s1 = i.num.at("s1") ? Step::Sub : Step::Add, s2 = i.num.at("s2") ? Step::Sub : Step::Add;
    long long mid = Apply(s1, a, b);
    Names needed = n_.result1;
    needed.insert(needed.end(), n_.result2.begin(), n_.result2.end());
    for (const std::string& carry : {n_.carry1, n_.carry2})
      if (!carry.empty()) needed.push_back(carry);
    return AllFilled(i, e, needed) && ValueOf(e, n_.result1) == mid &&
           ValueOf(e, n_.result2) == Apply(s2, mid, c) && StageRight(i, e, n_.carry1, n_.mark1, s1, a, b) &&
           StageRight(i, e, n_.carry2, n_.mark2, s2, mid, c);
  }

  void Tidy(const Instance& i, Entry& e) const {
    CopyMirrors(form(i), e);
    e.text[n_.answer] = Joined(i, e, n_.result2);
  }

  const TwoStage& names() const { return n_; }

 private:
  static void StageMarks(Instance& i, const std::string& carry, const std::string& mark, Step s, long long x,
                         long long y) {
    if (!carry.empty()) {
      if (s == Step::Add) i.expect[carry] = Str((x % 10 + y % 10) / 10);
      else i.hidden.insert(carry);
    }
    if (!mark.empty()) {
      if (s == Step::Sub) i.expect[mark] = x % 10 < y % 10 ? "1" : "";
      else i.hidden.insert(mark);
    }
  }

  static bool StageRight(const Instance& i, const Entry& e, const std::string& carry, const std::string& mark,
                         Step s, long long x, long long y) {
    if (s == Step::Add) return carry.empty() || i.hidden.count(carry) || DigitOf(e, carry) == (x % 10 + y % 10) / 10;
    return mark.empty() || i.hidden.count(mark) || MarkSet(e, mark) == (x % 10 < y % 10);
  }

  static Form MakeForm(const TwoStage& n, const std::array<std::string, 3>& buttons, const std::string& picture) {
    FormBuilder b(Form::Kind::Grid, n.panel);
    int last2 = n.result2.size() == 3 ? 7 : 6;
    b.cellText(kExpression, 0, n.expression, "", last2 - 1).cellText(kExpression, last2 - 1, n.answer, "?", 2);
    // Stage 1.
    if (!n.mark1.empty()) b.cellSlot(kBorrow, 1, BorrowSlot(n.mark1));
    Number(b, kTop, 2, n.top1).cellText(kSecond, 0, n.sign1, n.sign1.empty() ? "+" : "");
    Number(b, kSecond, 2, n.second1);
    if (!n.carry1.empty()) b.cellSlot(kCarry, 1, CarrySlot(n.carry1));
    Bar(b, 0, 2);
    for (size_t k = 0; k < n.result1.size(); ++k) {
      SlotDef s = DigitSlot(n.result1[k]);
      s.mirrors = {n.mirror[k]};
      b.cellSlot(kResult, 1 + static_cast<int>(k), s);
    }
    // Stage 2: the stage-1 result copied on top.
    if (!n.mark2.empty()) b.cellSlot(kBorrow, last2 - 1, BorrowSlot(n.mark2));
    Number(b, kTop, last2, n.mirror).cellText(kSecond, 4, n.sign2, n.sign2.empty() ? "+" : "");
    Number(b, kSecond, last2, n.second2);
    if (!n.carry2.empty()) b.cellSlot(kCarry, last2 - 1, CarrySlot(n.carry2));
    Bar(b, 4, last2);
    Result(b, last2, n.result2);
    b.picture(picture).buttons(buttons[0], buttons[1], buttons[2]);
    return Finish(b);
  }

  TwoStage n_;
};

class ChainAdd : public TwoStageKind {
 public:
  ChainAdd() : TwoStageKind("g2.chain_add", Names_(), {"btnLJNext", "btnLJOk", "btnLJRightAnwers"}, "imgLianJiaResult") {}

  Instance generate(Dice& dice) const override {
    int a = dice.upTo(100);
    while (a < 10 || a > 99) a = dice.upTo(100);
    int b = dice.upTo(99 - a);
    int c = dice.upTo(100 - a - b);
    return Draw(a, b, c, Step::Add, Step::Add);
  }
  void normalise(const Instance& i, Entry& e) const override {
    Tidy(i, e);
    BlankZero(e, names().carry1);
    BlankZero(e, names().carry2);
  }
  Verdict check(const Instance& i, const Entry& e, const Context&) const override { return One(StagesRight(i, e)); }

 private:
  static TwoStage Names_() {
    TwoStage n;
    n.top1 = {"lblLJiaShuShi01_01_01", "lblLJiaShuShi01_01_02"};
    n.second1 = {"lblLJiaShuShi01_02_01", "lblLJiaShuShi01_02_02"};
    n.result1 = {"lblLJiaResult01_01", "lblLJiaResult01_02"};
    n.mirror = {"lblLJiaShuShi02_01_01", "lblLJiaShuShi02_01_02"};
    n.second2 = {"lblLJiaShuShi02_02_01", "lblLJiaShuShi02_02_02"};
    n.result2 = {"lblLJiaResult02_01", "lblLJiaResult02_02", "lblLJiaResult02_03"};
    n.carry1 = "lblLJinWei01";
    n.carry2 = "lblLJinWei02";
    n.expression = "lblLianJiaShi";
    n.answer = "lblLianJiaResult";
    n.panel = "pnlLianJia";
    return n;
  }
};

class ChainSub : public TwoStageKind {
 public:
  ChainSub()
      : TwoStageKind("g2.chain_sub", Names_(),
                     {"btnReSetChangDuDanWei6", "btnReSetChangDuDanWei4", "btnReSetChangDuDanWei5"},
                     "imgLianJianResult") {}

  Instance generate(Dice& dice) const override {
    int a = dice.upTo(99);
    while (a < 10) a = dice.upTo(99);
    int b = dice.upTo(a);
    int c = dice.upTo(a - b);
    return Draw(a, b, c, Step::Sub, Step::Sub);
  }
  void normalise(const Instance& i, Entry& e) const override {
    BlankLeadingZeros(e, names().result1);
    BlankLeadingZeros(e, names().result2);
    Tidy(i, e);
  }
  Verdict check(const Instance& i, const Entry& e, const Context&) const override { return One(StagesRight(i, e)); }

 private:
  static TwoStage Names_() {
    TwoStage n;
    n.top1 = {"lblLJBeiJianShu01_01", "lblLJBeiJianShu01_02"};
    n.second1 = {"lblLJJianShu01_01", "lblLJJianShu01_02"};
    n.result1 = {"lblLJResult01_01", "lblLJResult01_02"};
    n.mirror = {"lblLJBeiJianShu02_01", "lblLJBeiJianShu02_02"};
    n.second2 = {"lblLJJianShu02_01", "lblLJJianShu02_02"};
    n.result2 = {"lblLJResult02_01", "lblLJResult02_02"};
    n.mark1 = "ckLJJieWei01";
    n.mark2 = "ckLJJieWei02";
    n.sign1 = "lblLJFuHao01";
    n.sign2 = "lblLJFuHao02";
    n.expression = "lblLianJianShi";
    n.answer = "lblLianJianResult";
    n.panel = "pnlLianJian";
    return n;
  }
};

class Mixed : public TwoStageKind {
 public:
  Mixed()
      : TwoStageKind("g2.mixed", Names_(),
                     {"btnReSetChangDuDanWei9", "btnReSetChangDuDanWei7", "btnReSetChangDuDanWei8"},
                     "imgHunHeResult") {}

  Instance generate(Dice& dice) const override {
    int subtractFirst = dice.upTo(1);
    int a = dice.upTo(99);
    while (a < 10) a = dice.upTo(99);
    if (subtractFirst == 1) {
      int b = dice.upTo(a);
      int c = dice.upTo(99 - (a - b));
      return Draw(a, b, c, Step::Sub, Step::Add);
    }
    int b = dice.upTo(99 - a);
    int c = dice.upTo(a + b);
    return Draw(a, b, c, Step::Add, Step::Sub);
  }
  void normalise(const Instance& i, Entry& e) const override { Tidy(i, e); }
  Verdict check(const Instance& i, const Entry& e, const Context&) const override { return One(StagesRight(i, e)); }

 private:
  static TwoStage Names_() {
    TwoStage n;
    n.top1 = {"lblHunHeShuShi01_01_01", "lblHunHeShuShi01_01_02"};
    n.second1 = {"lblHunHeShuShi01_02_01", "lblHunHeShuShi01_02_02"};
    n.result1 = {"lblHunHeResult01_01", "lblHunHeResult01_02"};
    n.mirror = {"lblHunHeShuShi02_01_01", "lblHunHeShuShi02_01_02"};
    n.second2 = {"lblHunHeShuShi02_02_01", "lblHunHeShuShi02_02_02"};
    n.result2 = {"lblHunHeResult02_01", "lblHunHeResult02_02"};
    n.carry1 = "lblHunHeJinWei01";
    n.carry2 = "lblHunHeJinWei02";
    n.mark1 = "ckHunHeJieWei01";
    n.mark2 = "ckHunHeJieWei02";
    n.sign1 = "lblHunHeFuHao01";
    n.sign2 = "lblHunHeFuHao02";
    n.expression = "lblHunHeShi";
    n.answer = "lblHunHeResult";
    n.panel = "pnlHunHe";
    return n;
  }
};

// ---- Written addition and subtraction of whole tens -------------------------

int TensOperand(Dice& dice) {
  int x = dice.upTo(100);
  while (x < 10 || x > 99) x = dice.upTo(100);
  return x;
}

class TensAdd : public ColumnKind {
 public:
  TensAdd() : ColumnKind("g2.tens_add", MakeForm()) {}

  Instance generate(Dice& dice) const override {
    Instance i;
    long long a = TensOperand(dice) * 10LL, b = TensOperand(dice) * 10LL;
    i.num = {{"a", a}, {"b", b}};
    PutDigits(i, a, kA);
    PutDigits(i, b, kB);
    Expect(i, a + b, kSum);
    if (a + b < 1000) i.optional.insert(kSum[0]);
    i.expect[kCarryName] = Str(((a % 100) / 10 + (b % 100) / 10) / 10);
    return i;
  }

  void normalise(const Instance& i, Entry& e) const override {
    for (const std::string& n : i.optional) BlankOpen(e, n);
    BlankZero(e, kCarryName);
    BlankZero(e, kSum[0]);
  }

  Verdict check(const Instance& i, const Entry& e, const Context&) const override {
    long long a = i.num.at("a"), b = i.num.at("b");
    return One(Filled(e, kSum[1]) && Filled(e, kSum[2]) && Filled(e, kSum[3]) && Filled(e, kCarryName) &&
               ValueOf(e, kSum) == a + b && DigitOf(e, kCarryName) == ((a % 100) / 10 + (b % 100) / 10) / 10);
  }

 private:
  inline static const Names kA = {"lblWan_JiaFa_Num01_01", "lblWan_JiaFa_Num01_02", "lblWan_JiaFa_Num01_03"};
  inline static const Names kB = {"lblWan_JiaFa_Num02_01", "lblWan_JiaFa_Num02_02", "lblWan_JiaFa_Num02_03"};
  inline static const Names kSum = {"lblWan_JiaFa_RQianWei", "lblWan_JiaFa_RBaiWei", "lblWan_JiaFa_RShiWei",
                                    "lblWan_JiaFa_RGeWei"};
  inline static const std::string kCarryName = "lblWan_JinWei";

  static Form MakeForm() {
    FormBuilder b(Form::Kind::Grid, "pnlWan_JiaFaShuShi");
    Number(b, kTop, 4, kA).cellText(kSecond, 0, "", "+");
    Number(b, kSecond, 4, kB).cellSlot(Row::kCarry, 2, CarrySlot(kCarryName));
    Bar(b, 0, 4);
    Result(b, 4, kSum);
    b.picture("imgWan_JiaFaShuShi_Result")
        .buttons("btnWan_JiaFaShuShi_Next", "btnWan_JiaFaShuShi_OK", "btnWan_JiaFaShuShi_RightAnswer");
    return Finish(b);
  }
};

class TensSub : public ColumnKind {
 public:
  TensSub() : ColumnKind("g2.tens_sub", MakeForm()) {}

  Instance generate(Dice& dice) const override {
    Instance i;
    int x = TensOperand(dice);
    int y = dice.upTo(x);
    while (y < 10) y = dice.upTo(x);
    long long a = x * 10LL, b = y * 10LL;
    i.num = {{"a", a}, {"b", b}};
    PutDigits(i, a, kA);
    PutDigits(i, b, kB);
    Expect(i, a - b, kDiff);
    if (a - b < 100) i.optional.insert(kDiff[0]);
    if (a - b < 10) i.optional.insert(kDiff[1]);
    i.expect[kMarkName] = (a / 10) % 10 < (b / 10) % 10 ? "1" : "";
    return i;
  }

  void normalise(const Instance& i, Entry& e) const override {
    for (const std::string& n : i.optional) BlankOpen(e, n);
    BlankLeadingZeros(e, kDiff);
  }

  Verdict check(const Instance& i, const Entry& e, const Context&) const override {
    long long a = i.num.at("a"), b = i.num.at("b"), d = a - b;
    if (!Filled(e, kDiff[2])) return One(false);
    if (d > 10 && !Filled(e, kDiff[1])) return One(false);
    if (d > 100 && !Filled(e, kDiff[0])) return One(false);
    return One(ValueOf(e, kDiff) == d && MarkSet(e, kMarkName) == ((a / 10) % 10 < (b / 10) % 10));
  }

 private:
  inline static const Names kA = {"lblWan_JianFa_Num01_01", "lblWan_JianFa_Num01_02", "lblWan_JianFa_Num01_03"};
  inline static const Names kB = {"lblWan_JianFa_Num02_01", "lblWan_JianFa_Num02_02", "lblWan_JianFa_Num02_03"};
  inline static const Names kDiff = {"lblWan_JianFa_RBaiWei", "lblWan_JianFa_RShiWei", "lblWan_JianFa_RGeWei"};
  inline static const std::string kMarkName = "ckWan_JianJie";

  static Form MakeForm() {
    FormBuilder b(Form::Kind::Grid, "pnlWan_JianFaShuShi");
    b.cellSlot(kBorrow, 1, BorrowSlot(kMarkName));
    Number(b, kTop, 3, kA).cellText(kSecond, 0, "", "-");
    Number(b, kSecond, 3, kB);
    Bar(b, 0, 3);
    Result(b, 3, kDiff);
    b.picture("imgWan_JianFaShuShi_Result")
        .buttons("btnWan_JianFaShuShi_Next", "btnWan_JianFaShuShi_OK", "btnWan_JiaFanShuShi_RightAnswer");
    return Finish(b);
  }
};

}  // namespace

std::vector<std::unique_ptr<ExerciseKind>> WrittenKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  out.push_back(std::make_unique<AddWithin100>());
  out.push_back(std::make_unique<SubWithin100>());
  out.push_back(std::make_unique<ChainAdd>());
  out.push_back(std::make_unique<ChainSub>());
  out.push_back(std::make_unique<Mixed>());
  out.push_back(std::make_unique<TensAdd>());
  out.push_back(std::make_unique<TensSub>());
  return out;
}

}  // namespace lumadi::practice::grade2
