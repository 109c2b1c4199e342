// Grade 2, units and comparison: length conversion and arithmetic, weight
// conversion and comparison, comparing numbers within 1000.
#include <array>

#include "Dice.h"
#include "FormBuilder.h"
#include "Grade2Kinds.h"
#include "KindHelpers.h"
#include "Spec.h"
#include "UnitText.h"

namespace lumadi::practice::grade2 {

namespace {

// The section key passed to UnitRef for every unit label in this file.
constexpr const char* kSection = "XiaoXue02";
// Unit index 0, 1 or 2. Length() indexes this array without a check, so any other index is out of
// range.
constexpr std::array<const char*, 3> kLengths = {"cm", "dm", "m"};

std::string Length(int u) { return UnitRef(kSection, kLengths[static_cast<size_t>(u)]); }
// true gives the kilogram label and false the gram label.
std::string Weight(bool kilograms) { return UnitRef(kSection, kilograms ? "kg" : "g"); }

// A panel named after its stem: pnl<stem>, img<stem>_Result, the buttons
// <prefix><stem>_Next, _OK, _RightAnswer; its line is added by the caller.
FormBuilder Panel(const std::string& stem, const std::string& prefix) {
  // The picture and buttons are added before the caller appends the exercise's text cells.
  FormBuilder b(Form::Kind::Row, "pnl" + stem);
  b.picture("img" + stem + "_Result")
      .buttons(prefix + stem + "_Next", prefix + stem + "_OK", prefix + stem + "_RightAnswer");
  return b;
}

// The form with its unit style box ck<stem>_GuoJi.
Form WithToggle(const FormBuilder& b, const std::string& stem) {
  Form f = b.build();
  // Set on the built form, because the toggle box is not one of the builder's cells.
  f.unitToggle = "ck" + stem + "_GuoJi";
  return f;
}

std::unique_ptr<ExerciseKind> LengthConversion() {
  const std::string p = "lblChangDuHuanSuan_";
  Form f = WithToggle(Panel("ChangDuHuanSuan", "btn").text(p + "Num01").text(p + "DanWei01").text("", "=")
                         .slot(Spin(p + "Num02", 100)).text(p + "DanWei02"),
                      "ChangDuHuanSuan");
  auto gen = [p](Dice& dice) {
    Instance i;
    // Two different units are drawn from cm, dm and m.
    int u1 = dice.upTo(2), u2 = dice.upTo(2);
    while (u2 == u1) u2 = dice.upTo(2);
    // 100 cm = 1 m, 10 cm = 1 dm, 1 dm = 10 cm, 1 m = 100 cm.
    int d = u1 - u2;
    // d = u1 - u2 picks the one whole-unit conversion that fits. For example, cm to m (d = -2)
    // shows 100 cm and expects 1, and m to cm (d = 2) shows 1 m and expects 100. The spinner
    // maximum of 100 covers every case.
    long long l = d == -2 ? 100 : d == -1 ? 10 : 1;
    long long answer = d == 1 ? 10 : d == 2 ? 100 : 1;
    i.num = {{"u1", u1}, {"u2", u2}, {"L", l}};
    i.text[p + "Num01"] = Str(l);
    i.units = {{p + "DanWei01", Length(u1)}, {p + "DanWei02", Length(u2)}};
    i.expect[p + "Num02"] = Str(answer);
    return WithUnits(i);
  };
  return MakeKind({.id = "g2.length_conversion", .form = f, .draw = gen});
}

std::unique_ptr<ExerciseKind> LengthArithmetic() {
  const std::string p = "lblChangDuJiSuan_";
  Form f = WithToggle(Panel("ChangDuJiSuan", "").text(p + "Num01").text(p + "DanWei01").text(p + "FuHao")
                         .text(p + "Num02").text(p + "DanWei02").text("", "=")
                         .slot(Spin(p + "Num03", 100)).text(p + "DanWei03"),
                      "ChangDuJiSuan");
  auto gen = [p](Dice& dice) {
    Instance i;
    int op = dice.upTo(1);
    int x = dice.upTo(100);
    // When adding, y is at most 100 - x, so the sum stays within 100. When subtracting, y is at
    // most x, so the difference is never negative. For example, x=63 with "+" allows y up to 37.
    int y = op == 0 ? dice.upTo(100 - x) : dice.upTo(x);
    int u = dice.upTo(2);
    i.num = {{"op", op}, {"x", x}, {"y", y}, {"unit", u}};
    i.text[p + "Num01"] = Str(x);
    i.text[p + "FuHao"] = op == 0 ? "+" : "-";
    i.text[p + "Num02"] = Str(y);
    // All three numbers share the one drawn unit.
    for (const char* l : {"DanWei01", "DanWei02", "DanWei03"}) i.units[p + l] = Length(u);
    i.expect[p + "Num03"] = Str(op == 0 ? x + y : x - y);
    return WithUnits(i);
  };
  return MakeKind({.id = "g2.length_arithmetic", .form = f, .draw = gen});
}

std::unique_ptr<ExerciseKind> WeightConversion() {
  Form f = WithToggle(Panel("ZhongLiangDanWeiHuanSuan", "btn").text("lblLeftNum_ZL").text("lblLeftDanWei_ZL")
                         .text("", "=").slot(Spin("lblRightNum_ZL", 9999)).text("lblRightDanWei_ZL"),
                      "ZhongLiangDanWeiHuanSuan");
  auto gen = [](Dice& dice) {
    Instance i;
    // k is 1..9, so for example direction 0 with k=4 shows "4000 g = ?" and expects 4 kg. The
    // spinner maximum of 9999 covers the 9000 g answer of direction 1.
    int dir = dice.upTo(1), k = dice.between(1, 9);
    i.num = {{"dir", dir}, {"k", k}};
    // Direction 0: grams to kilograms; 1: kilograms to grams.
    i.text["lblLeftNum_ZL"] = Str(dir == 0 ? k * 1000 : k);
    i.units = {{"lblLeftDanWei_ZL", Weight(dir == 1)}, {"lblRightDanWei_ZL", Weight(dir == 0)}};
    i.expect["lblRightNum_ZL"] = Str(dir == 0 ? k : k * 1000);
    return WithUnits(i);
  };
  return MakeKind({.id = "g2.weight_conversion", .form = f, .draw = gen});
}

std::unique_ptr<ExerciseKind> WeightComparison() {
  Form f = WithToggle(Panel("BiJiao_ZL", "").text("lblDanWeiBiJiaoNum01_ZL").text("lblDanWeiBiJiaoDanWei01_ZL")
                         .slot(SymbolSlot("lblDanWeiBiJiaoFuHao_ZL", "pmBiJiao"))
                         .text("lblDanWeiBiJiaoNum02_ZL").text("lblDanWeiBiJiaoDanWei02_ZL"),
                      "BiJiao_ZL");
  auto gen = [](Dice& dice) {
    Instance i;
    int dir = dice.upTo(1), k1 = dice.between(1, 9), k2 = dice.between(1, 9);
    i.num = {{"dir", dir}, {"k1", k1}, {"k2", k2}};
    // Direction 0: k1 × 1000 grams against k2 kilograms; 1: k1 kilograms against k2 × 1000 grams.
    long long left = dir == 0 ? k1 * 1000 : k1, right = dir == 0 ? k2 : k2 * 1000;
    i.text["lblDanWeiBiJiaoNum01_ZL"] = Str(left);
    i.text["lblDanWeiBiJiaoNum02_ZL"] = Str(right);
    i.units = {{"lblDanWeiBiJiaoDanWei01_ZL", Weight(dir == 1)}, {"lblDanWeiBiJiaoDanWei02_ZL", Weight(dir == 0)}};
    // In both directions the gram side is k × 1000 g and the kilogram side is k kg. Comparing k1 ×
    // 1000 with k2 × 1000 is therefore comparing k1 with k2. For example, 3000 g against 5 kg
    // gives "<", and equal k values give "=".
    i.expect["lblDanWeiBiJiaoFuHao_ZL"] = CompareSign(k1 * 1000, k2 * 1000);
    return WithUnits(i);
  };
  return MakeKind({.id = "g2.weight_comparison", .form = f, .draw = gen});
}

std::unique_ptr<ExerciseKind> CompareWithin1000() {
  FormBuilder b(Form::Kind::Row, "pnlWanYiNeiBiJiaoDaXiao");
  Form f = b.text("lblWanYiNeiBiJiaoDaXiaoNum01")
               .slot(SymbolSlot("lblWanYiNeiBiJiaoDaXiaoFuHao", "pmWanBJ"))
               .text("lblWanYiNeiBiJiaoDaXiaoNum02")
               .picture("imgWanYiNeiBiJiaoDaXiao_Result")
               .buttons("btnWanBiJiaoDaXiao_Next", "btnWanBiJiaoDaXiao_OK", "btnWanBiJiaoDaXiao_RightAnswer")
               .build();
  auto gen = [](Dice& dice) {
    Instance i;
    // Both numbers are three digits long and may be equal, in which case "=" is expected.
    int a = dice.between(100, 999), b = dice.between(100, 999);
    i.num = {{"a", a}, {"b", b}};
    i.text["lblWanYiNeiBiJiaoDaXiaoNum01"] = Str(a);
    i.text["lblWanYiNeiBiJiaoDaXiaoNum02"] = Str(b);
    i.expect["lblWanYiNeiBiJiaoDaXiaoFuHao"] = CompareSign(a, b);
    return i;
  };
  return MakeKind({.id = "g2.compare_1000", .form = f, .draw = gen});
}

}  // namespace

// The kinds are returned in page order: the two length kinds, the two weight kinds, then the
// comparison within 1000.
std::vector<std::unique_ptr<ExerciseKind>> UnitKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  out.push_back(LengthConversion());
  out.push_back(LengthArithmetic());
  out.push_back(WeightConversion());
  out.push_back(WeightComparison());
  out.push_back(CompareWithin1000());
  return out;
}

}  // namespace lumadi::practice::grade2
