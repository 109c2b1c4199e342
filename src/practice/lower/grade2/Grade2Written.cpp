// Grade 2, written calculations (竖式): addition and subtraction within 100,
// chain addition and subtraction, mixed addition and subtraction, and
// addition and subtraction of whole tens.
#include "ColumnForm.h"
#include "Dice.h"
#include "Grade2Kinds.h"

namespace lumadi::practice::grade2 {

namespace {

using namespace column;
using written::Number;

// Rows of a written calculation: an expression above it, borrow marks above
// the top number, the two numbers, the small carries, the bar, the result.
enum Row { kExpression = 0, kBorrow = 1, kTop = 2, kSecond = 3, kCarry = 4, kBar = 5, kResult = 6 };
// The cell width passed to every form this file builds.
constexpr int kCellWidth = 34;

// Reads the operands that the draw stored under "a" and "b". at() throws if they are missing.
long long A(const Instance& i) { return i.num.at("a"); }
long long B(const Instance& i) { return i.num.at("b"); }

// A two-digit number 10..99 drawn as 0..100 until it fits.
int TwoDigits(Dice& dice) {
  // upTo(100) can also give 0..9 or 100, so the draw repeats until x is 10..99.
  int x = dice.upTo(100);
  while (x < 10 || x > 99) x = dice.upTo(100);
  return x;
}

// The single calculations leave out the expression row. Only the two-stage forms use it.
constexpr Rows kRows{kBorrow, kTop, kSecond, kCarry, kBar, kResult};

// The exercise's id and its calculation.
struct Single {
  std::string id;
  Calculation c;
};

// Two-digit operands need three result cells (hundreds, tens, units) because the sum can reach
// 100. There is one carry and no borrow mark. The flag is true for the additions here and false
// for the subtractions.
const Single kAdd100{"g2.written_add_100", {"pnl100Jia", {"lblJiaShu01_01", "lblJiaShu01_02"},
                     {"lblJiaShu02_01", "lblJiaShu02_02"}, {"lblJiaShuR01", "lblJiaShuR02", "lblJiaShuR03"},
                     {"lblJiaShuJinWei01"}, {}, true, "", "imgJiaFaShuShiResult",
                     {"btnJiaFaShuShiNext", "btnJiaFaShuShiOk", "btnJiaFaShuShiZhengQueDaAn"}}};
// A difference of two-digit numbers fits two result cells. There are no carries and one borrow
// box.
const Single kSub100{"g2.written_sub_100", {"pnl100Jian", {"lblJianFaTwoNums01_01", "lblJianFaTwoNums01_02"},
                     {"lblJianFaTwoNums02_01", "lblJianFaTwoNums02_02"},
                     {"lblJianFaTwoNumsResult01", "lblJianFaTwoNumsResult02"}, {}, {"ckJianFaIn100_Jie01"}, false, "",
                     "imgJianFaShuShiResult", {"btnJianFaShuShiNext", "btnJianFaShuShiOK", "btnJiaFaShuShiRight"}}};
// Whole tens from 100 to 990 need three operand cells, and their sums of up to 1980 need four
// result cells. The first carry name is empty.
const Single kTensAdd{"g2.tens_add", {"pnlWan_JiaFaShuShi",
                      {"lblWan_JiaFa_Num01_01", "lblWan_JiaFa_Num01_02", "lblWan_JiaFa_Num01_03"},
                      {"lblWan_JiaFa_Num02_01", "lblWan_JiaFa_Num02_02", "lblWan_JiaFa_Num02_03"},
                      {"lblWan_JiaFa_RQianWei", "lblWan_JiaFa_RBaiWei", "lblWan_JiaFa_RShiWei", "lblWan_JiaFa_RGeWei"},
                      {"", "lblWan_JinWei"}, {}, true, "", "imgWan_JiaFaShuShi_Result",
                      {"btnWan_JiaFaShuShi_Next", "btnWan_JiaFaShuShi_OK", "btnWan_JiaFaShuShi_RightAnswer"}}};
// A difference of at most 890 fits three result cells. The first borrow name is empty.
const Single kTensSub{"g2.tens_sub", {"pnlWan_JianFaShuShi",
                      {"lblWan_JianFa_Num01_01", "lblWan_JianFa_Num01_02", "lblWan_JianFa_Num01_03"},
                      {"lblWan_JianFa_Num02_01", "lblWan_JianFa_Num02_02", "lblWan_JianFa_Num02_03"},
                      {"lblWan_JianFa_RBaiWei", "lblWan_JianFa_RShiWei", "lblWan_JianFa_RGeWei"}, {},
                      {"", "ckWan_JianJie"}, false, "", "imgWan_JianFaShuShi_Result",
                      {"btnWan_JianFaShuShi_Next", "btnWan_JianFaShuShi_OK", "btnWan_JiaFanShuShi_RightAnswer"}}};

// ---- Two-stage calculations: chain addition, chain subtraction, mixed -------

// The control names of one two-stage exercise. Stage 1 occupies columns 0
// (sign) to 2, stage 2 columns 4 (sign) to 7 (hundreds, tens, units).
struct TwoStage {
  // Digit cells of stage 1, written as tens and units.
  Names top1, second1, result1;    // stage 1
  // In stage 2 the mirror cells show the pupil's stage-1 result, which is copied there by the tidy
  // step.
  Names mirror, second2, result2;  // stage 2: the mirrored stage-1 result on top
  // An empty name means the exercise has no such cell. Chain addition has neither marks nor sign
  // labels, and chain subtraction has no carries.
  std::string carry1, carry2, mark1, mark2, sign1, sign2;
  std::string expression, answer;  // the horizontal sum and its answer label
  std::string panel;
};

// Subtracts when sub is set and adds otherwise. The draw stores the stage flags as 0 or 1, and Mid
// and End turn them back into bool.
long long Apply(bool sub, long long x, long long y) { return sub ? x - y : x + y; }
long long Mid(const Instance& i) { return Apply(i.num.at("s1"), A(i), B(i)); }
long long End(const Instance& i) { return Apply(i.num.at("s2"), Mid(i), i.num.at("c")); }

Form TwoStageForm(const TwoStage& n, const std::array<std::string, 3>& buttons, const std::string& picture) {
  FormBuilder b(Form::Kind::Grid, n.panel);
  // The units column of stage 2. It is column 7 when result2 has three cells, as in chain addition
  // where the end value can reach 100, and column 6 otherwise.
  int last2 = n.result2.size() == 3 ? 7 : 6;
  // The horizontal sum spans columns 0 to last2 - 2. The answer label takes the last two columns,
  // starting with "?".
  b.cellText(kExpression, 0, n.expression, "", last2 - 1).cellText(kExpression, last2 - 1, n.answer, "?", 2);
  // Stage 1.
  if (!n.mark1.empty()) b.cellSlot(kBorrow, 1, BorrowSlot(n.mark1));
  // Stage-1 digits end at column 2. Their borrow mark and carry sit over column 1, the tens.
  Given(b, kTop, 2, n.top1);
  // A fixed "+" is passed only when the stage has no sign label, which is the chain-addition case.
  // With a label, the draw fills in the sign.
  Sign(b, kSecond, 0, n.sign1, n.sign1.empty() ? "+" : "");
  Given(b, kSecond, 2, n.second1);
  if (!n.carry1.empty()) b.cellSlot(kCarry, 1, CarrySlot(n.carry1));
  Bar(b, kBar, 0, 2);
  // The mirror names are passed along with the stage-1 result cells, so that the result can be
  // copied onto stage 2's top row.
  Entered(b, kResult, 2, n.result1, n.mirror);
  // Stage 2: the stage-1 result copied on top.
  if (!n.mark2.empty()) b.cellSlot(kBorrow, last2 - 1, BorrowSlot(n.mark2));
  // Stage 2 is aligned on last2, so its top row sits under the stage-2 bar and its marks are over
  // column last2 - 1.
  Given(b, kTop, last2, n.mirror);
  Sign(b, kSecond, 4, n.sign2, n.sign2.empty() ? "+" : "");
  Given(b, kSecond, last2, n.second2);
  if (!n.carry2.empty()) b.cellSlot(kCarry, last2 - 1, CarrySlot(n.carry2));
  Bar(b, kBar, 4, last2);
  Entered(b, kResult, last2, n.result2);
  b.picture(picture).buttons(buttons[0], buttons[1], buttons[2]);
  return Finish(b, kCellWidth);
}

// A stage's carry (addition) or borrow mark (subtraction); the other is hidden.
void StageMarks(Instance& i, const std::string& carry, const std::string& mark, bool sub, long long x, long long y) {
  // Works out the column carries or borrows of x ∓ y, so that the expected marks match the actual
  // calculation.
  written::Columns c = sub ? written::Subtract(Number::Whole(x), Number::Whole(y))
                           : written::Add(Number::Whole(x), Number::Whole(y));
  if (!carry.empty()) {
    // A stage that subtracts hides its carry cell, and a stage that adds hides its borrow box. In
    // the mixed exercise, which has both, only the relevant one is shown per stage.
    if (sub) i.hidden.insert(carry);
    else ExpectCarries(i, c, {carry});
  }
  if (!mark.empty()) {
    if (sub) ExpectMarks(i, c, {mark});
    else i.hidden.insert(mark);
  }
}

// a ∓ b ∓ c worked in two stages.
Instance TwoStageDraw(const TwoStage& n, long long a, long long b, long long c, bool sub1, bool sub2) {
  Instance i;
  // s1 and s2 are stored as 0 or 1 so that Mid and End can rebuild both stage values during
  // checking.
  i.num = {{"a", a}, {"b", b}, {"c", c}, {"s1", sub1}, {"s2", sub2}};
  long long mid = Apply(sub1, a, b), end = Apply(sub2, mid, c);
  auto sign = [](bool sub) { return std::string(sub ? "-" : "+"); };
  // For example, a=45, b=23, c=18 with "+" then "-" gives "45 + 23 - 18 =".
  i.text[n.expression] = Str(a) + " " + sign(sub1) + " " + Str(b) + " " + sign(sub2) + " " + Str(c) + " =";
  i.text[n.answer] = "?";
  if (!n.sign1.empty()) i.text[n.sign1] = sign(sub1);
  if (!n.sign2.empty()) i.text[n.sign2] = sign(sub2);
  PutDigits(i, a, n.top1);
  PutDigits(i, b, n.second1);
  PutDigits(i, c, n.second2);
  // The mirror cells start blank. They fill only from what the pupil enters as the stage-1 result.
  for (const std::string& m : n.mirror) i.text[m] = "";
  ExpectDigits(i, mid, n.result1);
  ExpectDigits(i, end, n.result2);
  StageMarks(i, n.carry1, n.mark1, sub1, a, b);
  StageMarks(i, n.carry2, n.mark2, sub2, mid, c);
  // Only three-cell results (chain addition) hide their hundreds place, and only when the end
  // value is below 100.
  if (n.result2.size() == 3 && end < 100) i.hidden.insert(n.result2[0]);
  return i;
}

// Both stages' values, carries and borrows are right and every shown slot
// is filled.
Checking TwoStageCheck(const TwoStage& n) {
  // Empty names are left out, so each list holds only the cells this exercise actually has.
  Names carries, marks;
  for (const std::string& c : {n.carry1, n.carry2})
    if (!c.empty()) carries.push_back(c);
  for (const std::string& m : {n.mark1, n.mark2})
    if (!m.empty()) marks.push_back(m);
  // A single verdict line: both stage rows, every carry and every borrow mark must be right
  // together.
  return {.lines = {check::All({RowIs(n.result1, Mid), RowIs(n.result2, End), CarriesRight(carries),
                                MarksRight(marks)})}};
}

// What the tidying blanks besides copying the mirrors and the answer label.
enum Blank { kLeadingZeros = 1, kZeroCarries = 2 };

std::vector<Tidy> TwoStageTidy(const TwoStage& n, const Form& f, int blank) {
  std::vector<Tidy> out;
  // Assigning here replaces the empty list. Any leading-zero blanking therefore comes before the
  // mirror copy and the answer join.
  if (blank & kLeadingZeros) out = {BlankLeadingZeros(n.result1), BlankLeadingZeros(n.result2)};
  out.push_back(CopyMirrors(f));
  // Builds the answer label from the stage-2 result cells.
  out.push_back(JoinInto(n.answer, n.result2));
  if (blank & kZeroCarries) out.push_back(BlankZeros({n.carry1, n.carry2}));
  return out;
}

// The form is built once, and the tidy steps are derived from it, because CopyMirrors reads the
// form.
std::unique_ptr<ExerciseKind> TwoStageKind(std::string id, const TwoStage& n, std::array<std::string, 3> buttons,
                                           std::string picture, int blank, std::function<Instance(Dice&)> draw) {
  Form f = TwoStageForm(n, buttons, picture);
  std::vector<Tidy> tidy = TwoStageTidy(n, f, blank);
  return MakeKind({.id = std::move(id), .form = f, .draw = std::move(draw), .check = TwoStageCheck(n), .tidy = tidy});
}

// prefix + "01", prefix + "02", … (count names).
Names Seq(const std::string& prefix, int count) {
  Names out;
  // For example, Seq("lblLJResult02_", 3) gives names ending in 01, 02 and 03. The fixed "0" keeps
  // two-digit suffixes only for counts up to 9.
  for (int k = 1; k <= count; ++k) out.push_back(prefix + "0" + Str(k));
  return out;
}

// Only chain addition gives stage 2 three result cells. It has carries but no borrow marks or sign
// labels.
TwoStage ChainAddNames() {
  return {Seq("lblLJiaShuShi01_01_", 2), Seq("lblLJiaShuShi01_02_", 2), Seq("lblLJiaResult01_", 2),
          Seq("lblLJiaShuShi02_01_", 2), Seq("lblLJiaShuShi02_02_", 2), Seq("lblLJiaResult02_", 3),
          "lblLJinWei01", "lblLJinWei02", "", "", "", "", "lblLianJiaShi", "lblLianJiaResult", "pnlLianJia"};
}

// Chain subtraction has borrow boxes and sign labels but no carry cells.
TwoStage ChainSubNames() {
  return {Seq("lblLJBeiJianShu01_", 2), Seq("lblLJJianShu01_", 2), Seq("lblLJResult01_", 2),
          Seq("lblLJBeiJianShu02_", 2), Seq("lblLJJianShu02_", 2), Seq("lblLJResult02_", 2),
          "", "", "ckLJJieWei01", "ckLJJieWei02", "lblLJFuHao01", "lblLJFuHao02",
          "lblLianJianShi", "lblLianJianResult", "pnlLianJian"};
}

// Mixed has both carries and borrow boxes because either stage may subtract. StageMarks hides the
// unused one.
TwoStage MixedNames() {
  return {Seq("lblHunHeShuShi01_01_", 2), Seq("lblHunHeShuShi01_02_", 2), Seq("lblHunHeResult01_", 2),
          Seq("lblHunHeShuShi02_01_", 2), Seq("lblHunHeShuShi02_02_", 2), Seq("lblHunHeResult02_", 2),
          "lblHunHeJinWei01", "lblHunHeJinWei02", "ckHunHeJieWei01", "ckHunHeJieWei02", "lblHunHeFuHao01",
          "lblHunHeFuHao02", "lblHunHeShi", "lblHunHeResult", "pnlHunHe"};
}

}  // namespace

std::vector<std::unique_ptr<ExerciseKind>> WrittenKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  // Within 100: a sum below 100 hides the hundreds; a "0" carry is not written.
  out.push_back(MakeKind({.id = kAdd100.id,
                          .form = CalculationForm(kAdd100.c, kRows, kCellWidth),
                          .draw = [](Dice& dice) {
                            // b is at most 100 - a, so the sum is at most 100. The hundreds cell
                            // stays visible only when the sum is exactly 100. For example, a=37
                            // allows b up to 63.
                            int a = TwoDigits(dice), b = dice.upTo(100 - a);
                            Instance i = CalculationDraw(kAdd100.c, a, b);
                            if (a + b < 100) i.hidden.insert(kAdd100.c.result[0]);
                            return i;
                          },
                          // The tens and units must be written, not left blank.
                          .check = {.lines = {check::All({CalculationRight(kAdd100.c), check::That([](const Instance&,
                                                                                              const Entry& e) {
                                       // Shown() must give a non-empty text for both the tens and
                                       // the units cell.
                                       return !Shown(e, kAdd100.c.result[1]).empty() &&
                                              !Shown(e, kAdd100.c.result[2]).empty();
                                     })})}},
                          .tidy = {[](const Instance&, Entry& e) {
                                     // A "?" left in the hundreds cell is cleared before checking.
                                     if (auto it = e.text.find(kAdd100.c.result[0]); it != e.text.end() && it->second == "?")
                                       it->second.clear();
                                   },
                                   BlankZeros(kAdd100.c.carries)}}));
  // The tidy step blanks a zero in the tens cell of the difference.
  out.push_back(MakeKind({.id = kSub100.id,
                          .form = CalculationForm(kSub100.c, kRows, kCellWidth),
                          .draw = [](Dice& dice) {
                            // b is redrawn until it is 1..a, so the difference is never negative.
                            int a = TwoDigits(dice), b = dice.upTo(a);
                            while (b < 1) b = dice.upTo(a);
                            return CalculationDraw(kSub100.c, a, b);
                          },
                          .check = {.lines = {CalculationRight(kSub100.c)}},
                          .tidy = {BlankZeros({kSub100.c.result[0]})}}));
  out.push_back(TwoStageKind("g2.chain_add", ChainAddNames(), {"btnLJNext", "btnLJOk", "btnLJRightAnwers"},
                             "imgLianJiaResult", kZeroCarries, [](Dice& dice) {
                               // a + b is at most 99, so the stage-1 result fits two cells. c is
                               // at most 100 - a - b, so the end value is at most 100 and fits the
                               // three stage-2 cells. For example, a=40 and b=30 allow c up to 30.
                               int a = TwoDigits(dice), b = dice.upTo(99 - a), c = dice.upTo(100 - a - b);
                               return TwoStageDraw(ChainAddNames(), a, b, c, false, false);
                             }));
  out.push_back(TwoStageKind("g2.chain_sub", ChainSubNames(),
                             {"btnReSetChangDuDanWei6", "btnReSetChangDuDanWei4", "btnReSetChangDuDanWei5"},
                             "imgLianJianResult", kLeadingZeros, [](Dice& dice) {
                               // a is 10..99, b is at most a, and c is at most a - b, so neither
                               // stage goes below zero.
                               int a = dice.upTo(99);
                               while (a < 10) a = dice.upTo(99);
                               int b = dice.upTo(a), c = dice.upTo(a - b);
                               return TwoStageDraw(ChainSubNames(), a, b, c, true, true);
                             }));
  // Mixed: either stage may subtract; results are written without leading
  // zeros, as in chain subtraction.
  out.push_back(TwoStageKind("g2.mixed", MixedNames(),
                             {"btnReSetChangDuDanWei9", "btnReSetChangDuDanWei7", "btnReSetChangDuDanWei8"},
                             "imgHunHeResult", kLeadingZeros, [](Dice& dice) {
                               // Either a subtraction followed by an addition, or an addition
                               // followed by a subtraction, chosen with equal weight.
                               int subtractFirst = dice.upTo(1);
                               int a = dice.upTo(99);
                               while (a < 10) a = dice.upTo(99);
                               if (subtractFirst == 1) {
                                 // With b at most a, the middle value is not negative. c is at
                                 // most 99 minus that middle value, so the end fits two cells. For
                                 // example, a=50 and b=20 allow c up to 69.
                                 int b = dice.upTo(a), c = dice.upTo(99 - (a - b));
                                 return TwoStageDraw(MixedNames(), a, b, c, true, false);
                               }
                               // b is at most 99 - a, so the middle value fits two cells. c is at
                               // most a + b, so the end value is not negative.
                               int b = dice.upTo(99 - a), c = dice.upTo(a + b);
                               return TwoStageDraw(MixedNames(), a, b, c, false, true);
                             }));
  // Whole tens: the leading places of a short result may stay open.
  out.push_back(MakeKind({.id = kTensAdd.id,
                          .form = CalculationForm(kTensAdd.c, kRows, kCellWidth),
                          .draw = [](Dice& dice) {
                            // Both operands are whole tens from 100 to 990, so the sum is
                            // 200..1980. The hundreds place is always written.
                            long long a = TwoDigits(dice) * 10LL, b = TwoDigits(dice) * 10LL;
                            Instance i = CalculationDraw(kTensAdd.c, a, b);
                            // A sum below 1000 lets the pupil leave the thousands cell open.
                            if (a + b < 1000) i.optional.insert(kTensAdd.c.result[0]);
                            return i;
                          },
                          .check = {.lines = {CalculationRight(kTensAdd.c)}},
                          .tidy = {BlankOpenOptional(), BlankZeros({"lblWan_JinWei", kTensAdd.c.result[0]})}}));
  out.push_back(MakeKind({.id = kTensSub.id,
                          .form = CalculationForm(kTensSub.c, kRows, kCellWidth),
                          .draw = [](Dice& dice) {
                            // x is 10..99 and y is redrawn until it is 10..x, so b never exceeds
                            // a.
                            int x = TwoDigits(dice), y = dice.upTo(x);
                            while (y < 10) y = dice.upTo(x);
                            long long a = x * 10LL, b = y * 10LL;
                            Instance i = CalculationDraw(kTensSub.c, a, b);
                            // The difference is a whole ten. Below 100 the hundreds cell may stay
                            // open. Below 10, which can only be 0 when x = y, the tens cell may
                            // stay open too.
                            if (a - b < 100) i.optional.insert(kTensSub.c.result[0]);
                            if (a - b < 10) i.optional.insert(kTensSub.c.result[1]);
                            return i;
                          },
                          .check = {.lines = {CalculationRight(kTensSub.c)}},
                          .tidy = {BlankOpenOptional(), BlankLeadingZeros(kTensSub.c.result)}}));
  return out;
}

}  // namespace lumadi::practice::grade2
