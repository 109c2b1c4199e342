// Grade 4, whole numbers worked in the head: comparing large numbers, a
// two-digit number or whole tens times one digit, whole tens divided by
// whole tens.
#include "Dice.h"
#include "FormBuilder.h"
#include "Grade4Kinds.h"
#include "KindHelpers.h"

namespace lumadi::practice::grade4 {

namespace {

// "x <sign> y = ?" on panel `panel`, the slot over its spin edit 0..9999999.
Form Oral(const std::string& panel, const std::string& stem, const char* sign) {
  FormBuilder b(Form::Kind::Row, panel);
  b.text("lbl" + stem + "Num01").text("", sign).text("lbl" + stem + "Num02").text("", "=");
  b.slot(Spin("lbl" + stem + "Num03", 9999999));
  b.picture("img" + stem + "Result").buttons("btn" + stem + "_Next", "btn" + stem + "_OK", "btn" + stem + "_RightAnswer");
  return b.build();
}

Instance LargeNumbers(long long a, long long b) {
  Instance i;
  i.num = {{"a", a}, {"b", b}};
  i.text["lblDaShuBiJiaoDaXiaoNum01"] = Str(a);
  i.text["lblDaShuBiJiaoDaXiaoNum02"] = Str(b);
  i.expect["lblDaShuBiJiaoDaXiaoFuHao"] = CompareSign(a, b);
  return i;
}

Instance Operation(const std::string& stem, long long x, long long y, long long result) {
  Instance i;
  i.num = {{"x", x}, {"y", y}};
  i.text["lbl" + stem + "Num01"] = Str(x);
  i.text["lbl" + stem + "Num02"] = Str(y);
  i.expect["lbl" + stem + "Num03"] = Str(result);
  return i;
}

}  // namespace

std::vector<std::unique_ptr<ExerciseKind>> NumberKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  // Two numbers of 5 to 9 digits, drawn independently (they may be equal).
  FormBuilder big(Form::Kind::Row, "JvPanel1");
  big.text("lblDaShuBiJiaoDaXiaoNum01").slot(SymbolSlot("lblDaShuBiJiaoDaXiaoFuHao", "pmDaXiao"));
  big.text("lblDaShuBiJiaoDaXiaoNum02");
  big.picture("imgDaShuBiJiaoDaXiaoResult")
      .buttons("btnDaShuBiJiaoDaXiao_Next", "btnDaShuBiJiaoDaXiao_OK", "btnDaShuBiJiaoDaXiao_RightAnswer");
  out.push_back(MakeKind({.id = "g4.large_numbers",
                          .form = big.build(),
                          .draw = [](Dice& dice) {
                            long long a = dice.between(10000, 999999999);
                            return LargeNumbers(a, dice.between(10000, 999999999));
                          },
                          .operands = LargeNumbers}));
  // 10..99, or its tens 100..990, times 1..9, either factor first.
  out.push_back(MakeKind({.id = "g4.oral_multiplication",
                          .form = Oral("JvPanel4", "KouSuanChengFa", "×"),
                          .draw = [](Dice& dice) {
                            long long a = dice.between(10, 99);
                            if (dice.upTo(1) == 1) a *= 10;
                            long long b = dice.between(1, 9);
                            if (dice.upTo(1) == 1) std::swap(a, b);
                            return Operation("KouSuanChengFa", a, b, a * b);
                          }}));
  // x·y tens ÷ x tens = y, with x·y at most 100; the answer is compared as
  // text.
  out.push_back(MakeKind({.id = "g4.oral_division",
                          .form = Oral("JvPanel6", "KouSuanChuFa", "÷"),
                          .draw = [](Dice& dice) {
                            long long x = dice.between(1, 9), y = dice.between(1, 99);
                            while (x * y > 100) y = dice.between(1, 99);
                            return Operation("KouSuanChuFa", x * y * 10, x * 10, y);
                          }}));
  return out;
}

}  // namespace lumadi::practice::grade4
