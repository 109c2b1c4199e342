// Grade 2, the multiplication table and division within the table: table (一)
// works within the 1-6 times tables, table (二) within the 7-9 times tables.
#include <array>

#include "Dice.h"
#include "FormBuilder.h"
#include "Grade2Kinds.h"
#include "KindHelpers.h"
#include "Spec.h"

namespace lumadi::practice {

namespace {

// Row n of the rhyme triangle holds n entries. Every row starts with five spaces, so the memo is
// indented.
constexpr std::array<const char*, 9> kNineRhymes = {
    "     一一得一",
    "     一二得二  二二得四",
    "     一三得三  二三得六  三三得九",
    "     一四得四  二四得八  三四十二     四四十六",
    "     一五得五  二五一十  三五十五     四五二十      五五二十五",
    "     一六得六  二六十二  三六十八     四六二十四   五六三十      六六三十六",
    "     一七得七  二七十四  三七二十一  四七二十八  五七三十五   六七四十二   七七四十九",
    "     一八得八  二八十六  三八二十四  四八三十二  五八四十      六八四十八   七八五十六   八八六十四",
    "     一九得九  二九十八  三九二十七  四九三十六  五九四十五   六九五十四   七九六十三   八九七十二   九九八十一",
};
// Rows 4 to 6 of the rhymes with narrower spacing. The 1-6 memo uses these in place of kNineRhymes
// rows 4 to 6.
constexpr std::array<const char*, 3> kSixRhymesFromFour = {
    "     一四得四  二四得八  三四十二  四四十六",
    "     一五得五  二五一十  三五十五  四五二十     五五二十五",
    "     一六得六  二六十二  三六十八  四六二十四  五六三十    六六三十六",
};
// Row n lists 1 × n up to n × n.
constexpr std::array<const char*, 9> kProducts = {
    "     1 × 1 = 1",
    "     1 × 2 = 2   2 × 2 = 4",
    "     1 × 3 = 3   2 × 3 = 6    3 × 3 = 9",
    "     1 × 4 = 4   2 × 4 = 8    3 × 4 = 12  4 × 4 = 16",
    "     1 × 5 = 5   2 × 5 = 10  3 × 5 = 15  4 × 5 = 20  5 × 5 = 25",
    "     1 × 6 = 6   2 × 6 = 12  3 × 6 = 18  4 × 6 = 24  5 × 6 = 30  6 × 6 = 36",
    "     1 × 7 = 7   2 × 7 = 14  3 × 7 = 21  4 × 7 = 28  5 × 7 = 35  6 × 7 = 42  7 × 7 = 49",
    "     1 × 8 = 8   2 × 8 = 16  3 × 8 = 24  4 × 8 = 32  5 × 8 = 40  6 × 8 = 48  7 × 8 = 56  8 × 8 = 64",
    "     1 × 9 = 9   2 × 9 = 18  3 × 9 = 27  4 × 9 = 36  5 × 9 = 45  6 × 9 = 54  7 × 9 = 63  8 × 9 = 72  9 × 9 = 81",
};

// n copies of c plus a newline. With ' ' and 70 it gives the padded blank line between the
// sections.
std::string Line(char c, size_t n) { return std::string(n, c) + "\n"; }

// A memo: "=" line, blank line, rhymes, blank line, "=" line, blank line,
// products, blank line, "=" line.
std::string Memo(size_t equals, const std::vector<std::string>& rhymes, size_t rows) {
  std::string out = Line('=', equals) + Line(' ', 70);
  for (const std::string& r : rhymes) out += r + "\n";
  out += Line(' ', 70) + Line('=', equals) + Line(' ', 70);
  // rows must not exceed 9, because kProducts is indexed without a check.
  for (size_t n = 0; n < rows; ++n) out += std::string(kProducts[n]) + "\n";
  // The closing rule has no trailing newline, so the text does not end in an empty line.
  out += Line(' ', 70) + std::string(equals, '=');
  return out;
}

}  // namespace

// Rhyme rows 1 to 3 come from the full triangle and rows 4 to 6 from the narrower set. These are
// followed by six product rows and framed by 59-character rules.
std::string RhymeMemoText() {
  std::vector<std::string> rhymes(kNineRhymes.begin(), kNineRhymes.begin() + 3);
  rhymes.insert(rhymes.end(), kSixRhymesFromFour.begin(), kSixRhymesFromFour.end());
  return Memo(59, rhymes, 6);
}

// All nine rhyme rows and all nine product rows, framed by 98-character rules.
std::string NineNineMemoText() {
  return Memo(98, std::vector<std::string>(kNineRhymes.begin(), kNineRhymes.end()), 9);
}

namespace grade2 {

namespace {

// A row form named `panel` with its three buttons in the given order. Several grade-2 kinds start
// from this.
FormBuilder Panel(const std::string& panel, const std::array<std::string, 3>& buttons) {
  FormBuilder b(Form::Kind::Row, panel);
  b.buttons(buttons[0], buttons[1], buttons[2]);
  return b;
}

// "x op y = slot" on one line.
FormBuilder& Sentence(FormBuilder& b, const std::string& stem, const char* op, const SlotDef& slot) {
  // The empty-named texts are fixed labels (the operator and "="). Returning b lets the caller add
  // a line break and more cells.
  return b.text(stem + "Num01").text("", op).text(stem + "Num02").text("", "=").slot(slot);
}

// A read-only memo page, its text written once.
std::unique_ptr<ExerciseKind> MemoKind(std::string id, std::string box, std::string title, std::string (*text)()) {
  // text() is called once, when the kind is built. The resulting string is captured by value and
  // handed out unchanged on every draw.
  return MakeKind({.id = std::move(id),
                   .form = FormBuilder(Form::Kind::TextPage, "").text(box).title(std::move(title)).build(),
                   .draw = [box, memo = text()](Dice&) {
                     Instance i;
                     i.text[box] = memo;
                     return i;
                   }});
}

// Repeated addition: a added b times; the pupil names the two factors in
// either order. An unfilled slot shows the wrong mark without cue.
std::unique_ptr<ExerciseKind> RepeatedAddition() {
  static const std::string kSum = "lblChengFa01_LianJia";
  static const std::array<std::string, 2> kSlots = {"lblChengFaLianJiaDaAn01", "lblChengFaLianJiaDaAn02"};
  return MakeKind(
      {.id = "g2.t1_repeated_addition",
       .form = Panel("pnlChengFaLianJia",
                     {"btnChengFaLianJiaReSet", "btnChengFaLianJiaOk", "btnChengFaLianJiaRightAnwser"})
                   .text(kSum).text("", "=").slot(Spin(kSlots[0], 36)).text("", "×")
                   .slot(Spin(kSlots[1], 36)).picture("imgChengFaLianJia_Result").build(),
       .draw = [](Dice& dice) {
         Instance i;
         // a may be 0, but b is redrawn until it is at least 1, so the sum has at least one term.
         // For example, a=3 and b=4 give "3 + 3 + 3 + 3", and the slots expect 3 and 4.
         int a = dice.upTo(6), b = dice.upTo(6);
         while (b < 1) b = dice.upTo(6);
         i.num = {{"a", a}, {"b", b}};
         std::string sum = Str(a);
         // The first term is already in `sum`, so the loop appends only b - 1 more terms.
         for (int k = 1; k < b; ++k) sum += " + " + Str(a);
         i.text[kSum] = sum;
         // The expected factors go in this order, but OrderFree also accepts them swapped. With a
         // and b at most 6 each, the spinner maximum of 36 covers any factor.
         i.expect = {{kSlots[0], Str(a)}, {kSlots[1], Str(b)}};
         return i;
       },
       .check = {.lines = {check::OrderFree({kSlots[0], kSlots[1]})}, .quietWhenOpen = true}});
}

// Two lines "x × y = ?" (with "+ z" or "- z" when `third` is given), each with
// its own slot and result picture.
struct TwoLines {
  std::string id, panel, stem;  // stem: line labels stem + "01_Num01", …
  std::array<std::string, 2> slots;
  // The maximum of both result spinners. It matches the largest value the kind's draw can produce.
  int hi;
  std::array<std::string, 3> buttons;
  // The operator before a third number on each line. If it is null, the line is a plain product
  // with no Num03 label.
  std::array<const char*, 2> third;  // "+" / "-" / nullptr
};

Form TwoLineForm(const TwoLines& d) {
  FormBuilder b = Panel(d.panel, d.buttons);
  for (size_t k = 0; k < 2; ++k) {
    // Line k's labels are stem + "0k_" + NumXX, for example "lblLCJ01_Num01". FillLine must build
    // the same names.
    std::string stem = d.stem + "0" + Str(static_cast<long long>(k + 1)) + "_";
    b.text(stem + "Num01").text("", "×").text(stem + "Num02");
    if (d.third[k]) b.text("", d.third[k]).text(stem + "Num03");
    // br() ends the line before the result picture, so each line gets its own picture, named "img"
    // + stem + "0k_Result".
    b.text("", "=").slot(Spin(d.slots[k], d.hi)).br();
    b.picture("img" + d.stem + "0" + Str(static_cast<long long>(k + 1)) + "_Result");
  }
  return b.build();
}

// Fills line k of a two-line exercise: x × y (op z) and its expected value.
void FillLine(Instance& i, const TwoLines& d, size_t k, long long x, long long y, long long z = 0) {
  std::string stem = d.stem + "0" + Str(static_cast<long long>(k + 1)) + "_";
  i.text[stem + "Num01"] = Str(x);
  i.text[stem + "Num02"] = Str(y);
  long long value = x * y;
  if (d.third[k]) {
    i.text[stem + "Num03"] = Str(z);
    // Only "+" adds z; any other operator string subtracts it. For example, 7 × 8 with "-" and 5
    // expects "51".
    value += std::string(d.third[k]) == "+" ? z : -z;
  }
  i.expect[d.slots[k]] = Str(value);
}

// Each line has its own verdict and picture.
std::unique_ptr<ExerciseKind> TwoLineKind(const TwoLines& d, std::function<Instance(Dice&)> gen) {
  // Two check lines, one per slot, so each line gets its own verdict.
  return MakeKind({.id = d.id, .form = TwoLineForm(d), .draw = std::move(gen),
                   .check = {.lines = {check::Exact({d.slots[0]}), check::Exact({d.slots[1]})}}});
}

// Factors 0..6 make the product at most 6 × 6 = 36, the spinner maximum.
const TwoLines kT1Products{"g2.t1_two_products", "pnlLiangShuCheng", "lblLiangShuCheng",
                           {"lblLiangShuChengShang01", "lblLiangShuChengShang02"}, 36,
                           {"btnReSetChangDuDanWei1", "btnReSetChangDuDanWei2", "btnReSetChangDuDanWei3"},
                           {nullptr, nullptr}};
// The maximum is 42 = 6 × 6 + 6, the largest value of x × y + z when all three are 0..6.
const TwoLines kT1MulAdd{"g2.t1_multiply_add", "pnlLCJ", "lblLCJ", {"lblLCJ_JG01", "lblLCJ_JG02"}, 42,
                         {"btnCJ_Next", "btnCJ_Ok", "btnCJ_RightAnwser"}, {"+", "+"}};
// The maximum is 81 = 9 × 9, the largest product of two SevenToNine factors.
const TwoLines kT2Products{"g2.t2_two_products", "pnlCF2_lSC", "lblCF2_lSC",
                           {"lblCF2_lSC_Result01", "lblCF2_lSC_Result02"}, 81,
                           {"btnCF2_lSC_Next", "btnCF2_lSC_OK", "btnCF2_lSC_RightAnswer"}, {nullptr, nullptr}};
// The maximum is 90 = 9 × 9 + 9 from the "+" line. The "-" line never exceeds 81.
const TwoLines kT2MulAddSub{"g2.t2_multiply_add_subtract", "pnlCF2_JC", "lblCF2_JC",
                            {"lblCF2_JC_Result01", "lblCF2_JC_Result02"}, 90,
                            {"btnCF2_JC_Next", "btnCF2_JC_OK", "btnCF2_JC_RightAnswer"}, {"+", "-"}};

std::vector<std::unique_ptr<ExerciseKind>> TableOne() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  out.push_back(RepeatedAddition());
  out.push_back(TwoLineKind(kT1Products, [](Dice& dice) {
    Instance i;
    // Factors may be 0. The second pair is redrawn only while it equals the first exactly, so 2 ×
    // 3 and 3 × 2 may appear together.
    int a1 = dice.upTo(6), b1 = dice.upTo(6), a2 = dice.upTo(6), b2 = dice.upTo(6);
    while (a2 == a1 && b2 == b1) {
      a2 = dice.upTo(6);
      b2 = dice.upTo(6);
    }
    FillLine(i, kT1Products, 0, a1, b1);
    FillLine(i, kT1Products, 1, a2, b2);
    return i;
  }));
  out.push_back(TwoLineKind(kT1MulAdd, [](Dice& dice) {
    Instance i;
    std::array<int, 3> first{dice.upTo(6), dice.upTo(6), dice.upTo(6)}, second{};
    // The second triple is redrawn until it differs from the first in at least one position.
    do second = {dice.upTo(6), dice.upTo(6), dice.upTo(6)};
    while (second == first);
    FillLine(i, kT1MulAdd, 0, first[0], first[1], first[2]);
    FillLine(i, kT1MulAdd, 1, second[0], second[1], second[2]);
    return i;
  }));
  return out;
}

std::vector<std::unique_ptr<ExerciseKind>> TableTwo() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  out.push_back(TwoLineKind(kT2Products, [](Dice& dice) {
    Instance i;
    // std::pair compares both members, so the two lines can only repeat in swapped order.
    auto first = SevenToNine(dice), second = SevenToNine(dice);
    while (second == first) second = SevenToNine(dice);
    FillLine(i, kT2Products, 0, first.first, first.second);
    FillLine(i, kT2Products, 1, second.first, second.second);
    return i;
  }));
  out.push_back(TwoLineKind(kT2MulAddSub, [](Dice& dice) {
    Instance i;
    auto [f1, f2] = SevenToNine(dice);
    int c1 = dice.upTo(9);
    auto [g1, g2] = SevenToNine(dice);
    int c2 = dice.upTo(9);
    while (c2 > g1 * g2) c2 = dice.upTo(9);
    FillLine(i, kT2MulAddSub, 0, f1, f2, c1);
    FillLine(i, kT2MulAddSub, 1, g1, g2, c2);
    return i;
  }));
  return out;
}

// ---- Division within the table ----------------------------------------------

// Table (一) or (二) of the division page: names carry "ChuFa01" or "ChuFa02".
struct DivTable {
  // Selects the names and ranges for table (一) or (二). Any value other than 2 behaves as table 1
  // in divisor().
  int table;  // 1 or 2
  std::string p() const { return "ChuFa0" + Str(table); }
  // The largest quotient. It is also used as the spinner maximum of the quotient slots.
  int top() const { return table == 1 ? 6 : 9; }
  // A divisor from 1..6 or 1..9.
  int divisor(Dice& dice) const {
    // Table 1 redraws the divisor from 0..6 until it is non-zero, because it is used as a divisor.
    // Table 2 draws 1..9 directly.
    if (table == 2) return dice.between(1, 9);
    int d = dice.upTo(6);
    while (d < 1) d = dice.upTo(6);
    return d;
  }
};

std::unique_ptr<ExerciseKind> DivisionWithProduct(DivTable t) {
  // For table 1 the names take the form "lblChuFa01_LXC01_Num01", "lblChuFa01_Shang01" and so on.
  std::string stem = "lbl" + t.p() + "_LXC01_", slot = "lbl" + t.p() + "_Shang01", btn = "btn" + t.p() + "_LXC01";
  Form f = Panel("pnl" + t.p() + "_LXC01", {btn + "_Next", btn + "_OK", btn + "_RightAnswer"})
               .text(stem + "Num01").text("", "×").text(stem + "Num02").text("", "=").text(stem + "Num03").br()
               .text(stem + "Num04").text("", "÷").text(stem + "Num05").text("", "=")
               .slot(Spin(slot, t.top())).picture("img" + t.p() + "_LXC01_Result").build();
  auto gen = [t, stem, slot](Dice& dice) {
    Instance i;
    int d = t.divisor(dice), q = 0;
    if (t.table == 1) {
      q = dice.upTo(6);
      while (q < 1) q = dice.upTo(6);
    } else {
      // In table 2, a divisor of 7..9 allows any quotient 0..9; otherwise the quotient is 7..9. So
      // one of the two is always 7, 8 or 9, as in SevenToNine. For example, d=4 and q=8 show "4 ×
      // 8 = 32" over "32 ÷ 4 = ?".
      q = d > 6 ? dice.upTo(9) : dice.between(7, 9);
    }
    i.num = {{"d", d}, {"q", q}};
    i.text[stem + "Num01"] = Str(d);
    i.text[stem + "Num02"] = Str(q);
    // The product is shown twice: as the result of the multiplication and as the dividend of the
    // division.
    i.text[stem + "Num03"] = i.text[stem + "Num04"] = Str(d * q);
    i.text[stem + "Num05"] = Str(d);
    i.expect[slot] = Str(q);
    return i;
  };
  return MakeKind({.id = "g2.d" + Str(t.table) + "_division_with_product", .form = f, .draw = gen});
}

std::unique_ptr<ExerciseKind> TwoDivisions(DivTable t) {
  std::string btn = "btn" + t.p() + "_LXC02";
  std::array<std::string, 2> slots = {"lbl" + t.p() + "_Shang02", "lbl" + t.p() + "_Shang03"};
  FormBuilder b = Panel("pnl" + t.p() + "_LXC02", {btn + "_Next", btn + "_OK", btn + "_RightAnswer"});
  for (size_t k = 0; k < 2; ++k) {
    std::string stem = "lbl" + t.p() + "_LXC02_0" + Str(static_cast<long long>(k + 1)) + "_";
    Sentence(b, stem, "÷", Spin(slots[k], t.top())).br();
    b.picture("img" + t.p() + "_LXC02_0" + Str(static_cast<long long>(k + 1)) + "_Result");
  }
  auto gen = [t, slots](Dice& dice) {
    Instance i;
    auto quotient = [&] { return t.table == 1 ? dice.upTo(6) : dice.between(1, 9); };
    // In table 1 the quotient comes from 0..6 and may be 0, giving "0 ÷ d". Table 2 draws 1..9.
    int d1 = t.divisor(dice), q1 = quotient();
    int d2 = t.divisor(dice), q2 = quotient();
    // The divisor is non-zero, so an equal divisor and an equal dividend mean an identical
    // sentence. Only that case is redrawn.
    while (d2 == d1 && d2 * q2 == d1 * q1) {
      d2 = t.divisor(dice);
      q2 = quotient();
    }
    std::array<std::pair<int, int>, 2> parts = {{{d1, q1}, {d2, q2}}};
    for (size_t k = 0; k < 2; ++k) {
      std::string stem = "lbl" + t.p() + "_LXC02_0" + Str(static_cast<long long>(k + 1)) + "_";
      // The dividend shown is divisor × quotient, so each division comes out exact.
      i.text[stem + "Num01"] = Str(parts[k].first * parts[k].second);
      i.text[stem + "Num02"] = Str(parts[k].first);
      i.expect[slots[k]] = Str(parts[k].second);
    }
    return i;
  };
  return MakeKind({.id = "g2.d" + Str(t.table) + "_two_divisions", .form = b.build(), .draw = gen,
                   .check = {.lines = {check::Exact({slots[0]}), check::Exact({slots[1]})}}});
}

std::unique_ptr<ExerciseKind> DivisionAddSubtract(DivTable t) {
  // The result slot is "lblJieGuo01" or "lblJieGuo02", without the ChuFa prefix. Its maximum is 15
  // for table 1, where q + k is at most 12, and 18 for table 2, where it is at most 9 + 9.
  std::string stem = "lbl" + t.p() + "_HunSuan_", slot = "lblJieGuo0" + Str(t.table), btn = "btn" + t.p() + "_HunSuan";
  // The OK button name differs by table: "_Ok" for table 1 and "_OK" for table 2.
  Form f = Panel("pnl" + t.p() + "_HunSuan", {btn + "_Next", btn + (t.table == 1 ? "_Ok" : "_OK"), btn + "_Right"})
               .text(stem + "Num01").text("", "÷").text(stem + "Num02").text(stem + "FuHao").text(stem + "Num03")
               .text("", "=").slot(Spin(slot, t.table == 1 ? 15 : 18))
               .picture("img" + t.p() + "_HunSuan_Result").build();
  auto gen = [t, stem, slot](Dice& dice) {
    Instance i;
    int d = t.divisor(dice), q = 0;
    // Unlike DivisionWithProduct, both tables allow a quotient of 0 here. In table 2, a divisor of
    // 7..9 pairs with a quotient of 0..6, and any other divisor with 7..9.
    if (t.table == 1) q = dice.upTo(6);
    else q = d > 6 ? dice.upTo(6) : dice.between(7, 9);
    int op = dice.upTo(1);
    // When subtracting, k is at most q, so the result is never negative. For example, d=3, q=8,
    // op=1, k=5 shows "24 ÷ 3 - 5" and expects 3. When adding, k goes up to the table's top.
    int k = op == 1 ? dice.upTo(q) : dice.upTo(t.top());
    i.num = {{"d", d}, {"q", q}, {"op", op}, {"k", k}};
    i.text[stem + "Num01"] = Str(d * q);
    i.text[stem + "Num02"] = Str(d);
    i.text[stem + "FuHao"] = op == 1 ? "-" : "+";
    i.text[stem + "Num03"] = Str(k);
    i.expect[slot] = Str(op == 1 ? q - k : q + k);
    return i;
  };
  return MakeKind({.id = "g2.d" + Str(t.table) + "_division_add_subtract", .form = f, .draw = gen});
}

// Indexed by the drawn op: 0 is +, 1 is -, 2 is × and 3 is ÷. The strings carry the same leading
// space as the operator menu values.
constexpr std::array<const char*, 4> kOperators = {" +", " -", " ×", " ÷"};

// The operators that make x ? y = z true, as the menu writes them.
std::vector<std::string> TrueOperators(const Instance& i) {
  // Reads the x, y and z that OperatorKind's draw stores. at() throws if any of them is missing.
  long long x = i.num.at("x"), y = i.num.at("y"), z = i.num.at("z");
  std::vector<std::string> out;
  if (x + y == z) out.push_back(kOperators[0]);
  if (x - y == z) out.push_back(kOperators[1]);
  if (x * y == z) out.push_back(kOperators[2]);
  // Division is tested as y × z == x, so integer division never truncates and y = 0 is skipped.
  // For example, x=4, y=2, z=2 makes both " -" and " ÷" true, and both are accepted.
  if (y != 0 && y * z == x) out.push_back(kOperators[3]);
  return out;
}

std::unique_ptr<ExerciseKind> OperatorKind(DivTable t) {
  std::string stem = "lbl" + t.p() + "_FuHao_", slot = "lbl" + t.p() + "_FuHao", btn = "btn" + t.p() + "_FuHao";
  // The slot is filled from the menu "pmChuFa0N_YuanSuanFuHao", which Grade2.cpp registers.
  SlotDef s = SymbolSlot(slot, "pm" + t.p() + "_YuanSuanFuHao");
  Form f = Panel("pnl" + t.p() + "_FuHao", {btn + "_Next", btn + "_OK", btn + "_RightAnswer"})
               .text(stem + "Num01").slot(s).text(stem + "Num02").text("", "=").text(stem + "Num03")
               .picture("img" + t.p() + "_FuHao_Result").build();
  auto gen = [t, stem, slot](Dice& dice) {
    Instance i;
    int op = dice.upTo(3);
    // For × and ÷, y is redrawn until it is not 1, because x × 1 and x ÷ 1 give the same z and the
    // two operators could not be told apart.
    int y = dice.between(1, t.top());
    while (y == 1 && op >= 2) y = dice.between(1, t.top());
    // Table (二): Z and X from 1..6 next to a Y of 7..9, else from 7..9.
    auto partner = [&] {
      // Table 1 draws from 1..6. Table 2 keeps one number of each pair in 7..9, like the other
      // table-2 draws.
      if (t.table == 1) return dice.between(1, 6);
      if (y > 6) {
        int v = dice.upTo(6);
        while (v < 1) v = dice.upTo(6);
        return v;
      }
      return dice.between(7, 9);
    };
    int z = partner(), x = 0;
    switch (op) {
      // For "x + y = z", z is redrawn from 0..6 (table 1) or 0..18 (table 2) until it reaches y,
      // so x = z - y is not negative. For example, y=8 and z=12 give "4 + 8 = 12".
      case 0:
        while (z < y) z = dice.upTo(t.table == 1 ? 6 : 18);
        x = z - y;
        break;
      // For "x - y = z" the minuend is z + y.
      case 1: x = z + y; break;
      // For "x × y = z", x comes from partner() and z is the product.
      case 2:
        x = partner();
        z = x * y;
        break;
      // For "x ÷ y = z", x is y × z, so the division is exact.
      default: x = y * z; break;
    }
    i.num = {{"op", op}, {"x", x}, {"y", y}, {"z", z}};
    i.text[stem + "Num01"] = Str(x);
    i.text[stem + "Num02"] = Str(y);
    i.text[stem + "Num03"] = Str(z);
    i.expect[slot] = kOperators[static_cast<size_t>(op)];
    return i;
  };
  // Every operator that makes the sentence true is right; the right-answer
  // row shows the drawn one.
  return MakeKind({.id = "g2.d" + Str(t.table) + "_operator", .form = f, .draw = gen,
                   .check = {.lines = {check::OneOf(slot, TrueOperators)}}});
}

// The four kinds are added in the order that the division pages list their ids in Grade2.cpp.
std::vector<std::unique_ptr<ExerciseKind>> Division(int table) {
  DivTable t{table};
  std::vector<std::unique_ptr<ExerciseKind>> out;
  out.push_back(DivisionWithProduct(t));
  out.push_back(TwoDivisions(t));
  out.push_back(DivisionAddSubtract(t));
  out.push_back(OperatorKind(t));
  return out;
}

}  // namespace

// x always comes first. For example, x=3 is paired with 7..9 (say 8), while x=8 may be paired with
// anything from 0..9. The product is therefore at most 81 and can be 0.
std::pair<int, int> SevenToNine(Dice& dice, int low) {
  int x = dice.between(low, 9);
  return {x, x > 6 ? dice.upTo(9) : dice.between(7, 9)};
}

// Tag 6, 7, 8, 9, 10, 11 in page order: table (一), its rhymes, table (二),
// the 9 x 9 memo, division (一), division (二).
std::vector<std::unique_ptr<ExerciseKind>> TableKinds() {
  // Table (一)'s three kinds come first, then the 1-6 memo, table (二)'s two kinds, the 9 x 9 memo,
  // and the four division kinds of each table.
  std::vector<std::unique_ptr<ExerciseKind>> out = TableOne();
  out.push_back(MemoKind("g2.rhyme_memo", "mmoChengFa01_KJ", "乘法口诀", &RhymeMemoText));
  for (auto& k : TableTwo()) out.push_back(std::move(k));
  out.push_back(MemoKind("g2.nine_nine_memo", "mmoJiuJiuChengFaBiao", "九九乘法表", &NineNineMemoText));
  for (int table : {1, 2})
    for (auto& k : Division(table)) out.push_back(std::move(k));
  return out;
}

}  // namespace grade2

}  // namespace lumadi::practice
