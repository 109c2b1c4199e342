// Grade 2, units and comparison: length conversion and arithmetic, weight
// conversion and comparison, comparing numbers within 1000.
#include <array>

#include "ColumnForm.h"
#include "Dice.h"
#include "FormBuilder.h"
#include "Grade2Kinds.h"
#include "UnitText.h"

namespace lumadi::practice::grade2 {

namespace {

std::string Str(long long v) { return std::to_string(v); }

constexpr const char* kSection = "XiaoXue02";
constexpr std::array<const char*, 3> kLengths = {"cm", "dm", "m"};

std::string Length(int u) { return UnitRef(kSection, kLengths[static_cast<size_t>(u)]); }
std::string Weight(bool kilograms) { return UnitRef(kSection, kilograms ? "kg" : "g"); }

SlotDef Spin(const std::string& name, int hi) {
  SlotDef s;
  s.name = name;
  s.editor = column::EditorOf(name);
  s.hi = hi;
  return s;
}

SlotDef Symbol(const std::string& name, const std::string& menu) {
  SlotDef s;
  s.name = name;
  s.input = Input::Symbol;
  s.menu = menu;
  return s;
}

std::string CompareSign(long long a, long long b) { return a > b ? ">" : a < b ? "<" : "="; }

// The instance with its unit labels written in the default style.
Instance WithUnits(Instance i) {
  ApplyUnits(i, false);
  return i;
}

std::unique_ptr<ExerciseKind> LengthConversion() {
  const std::string p = "lblChangDuHuanSuan_";
  Form f = FormBuilder(Form::Kind::Row, "pnlChangDuHuanSuan")
               .text(p + "Num01").text(p + "DanWei01").text("", "=")
               .slot(Spin(p + "Num02", 100)).text(p + "DanWei02")
               .picture("imgChangDuHuanSuan_Result")
               .buttons("btnChangDuHuanSuan_Next", "btnChangDuHuanSuan_OK", "btnChangDuHuanSuan_RightAnswer")
               .build();
  f.unitToggle = "ckChangDuHuanSuan_GuoJi";
  auto gen = [p](Dice& dice) {
    Instance i;
    int u1 = dice.upTo(2), u2 = dice.upTo(2);
    while (u2 == u1) u2 = dice.upTo(2);
    // 100 cm = 1 m, 10 cm = 1 dm, 1 dm = 10 cm, 1 m = 100 cm.
    int d = u1 - u2;
    long long l = d == -2 ? 100 : d == -1 ? 10 : 1;
    long long answer = d == 1 ? 10 : d == 2 ? 100 : 1;
    i.num = {{"u1", u1}, {"u2", u2}, {"L", l}};
    i.text[p + "Num01"] = Str(l);
    i.units = {{p + "DanWei01", Length(u1)}, {p + "DanWei02", Length(u2)}};
    i.expect[p + "Num02"] = Str(answer);
    return WithUnits(i);
  };
  return std::make_unique<PartsKind>("g2.length_conversion", f, gen,
                                     std::vector<std::vector<std::string>>{{p + "Num02"}});
}

std::unique_ptr<ExerciseKind> LengthArithmetic() {
  const std::string p = "lblChangDuJiSuan_";
  Form f = FormBuilder(Form::Kind::Row, "pnlChangDuJiSuan")
               .text(p + "Num01").text(p + "DanWei01").text(p + "FuHao")
               .text(p + "Num02").text(p + "DanWei02").text("", "=")
               .slot(Spin(p + "Num03", 100)).text(p + "DanWei03")
               .picture("imgChangDuJiSuan_Result")
               .buttons("ChangDuJiSuan_Next", "ChangDuJiSuan_OK", "ChangDuJiSuan_RightAnswer")
               .build();
  f.unitToggle = "ckChangDuJiSuan_GuoJi";
  auto gen = [p](Dice& dice) {
    Instance i;
    int op = dice.upTo(1);
    int x = dice.upTo(100);
    int y = op == 0 ? dice.upTo(100 - x) : dice.upTo(x);
    int u = dice.upTo(2);
    i.num = {{"op", op}, {"x", x}, {"y", y}, {"unit", u}};
    i.text[p + "Num01"] = Str(x);
    i.text[p + "FuHao"] = op == 0 ? "+" : "-";
    i.text[p + "Num02"] = Str(y);
    for (const char* l : {"DanWei01", "DanWei02", "DanWei03"}) i.units[p + l] = Length(u);
    i.expect[p + "Num03"] = Str(op == 0 ? x + y : x - y);
    return WithUnits(i);
  };
  return std::make_unique<PartsKind>("g2.length_arithmetic", f, gen,
                                     std::vector<std::vector<std::string>>{{p + "Num03"}});
}

std::unique_ptr<ExerciseKind> WeightConversion() {
  Form f = FormBuilder(Form::Kind::Row, "pnlZhongLiangDanWeiHuanSuan")
               .text("lblLeftNum_ZL").text("lblLeftDanWei_ZL").text("", "=")
               .slot(Spin("lblRightNum_ZL", 9999)).text("lblRightDanWei_ZL")
               .picture("imgZhongLiangDanWeiHuanSuan_Result")
               .buttons("btnZhongLiangDanWeiHuanSuan_Next", "btnZhongLiangDanWeiHuanSuan_OK",
                        "btnZhongLiangDanWeiHuanSuan_RightAnswer")
               .build();
  f.unitToggle = "ckZhongLiangDanWeiHuanSuan_GuoJi";
  auto gen = [](Dice& dice) {
    Instance i;
    int dir = dice.upTo(1), k = dice.between(1, 9);
    i.num = {{"dir", dir}, {"k", k}};
    // Direction 0: grams to kilograms; 1: kilograms to grams.
    i.text["lblLeftNum_ZL"] = Str(dir == 0 ? k * 1000 : k);
    i.units = {{"lblLeftDanWei_ZL", Weight(dir == 1)}, {"lblRightDanWei_ZL", Weight(dir == 0)}};
    i.expect["lblRightNum_ZL"] = Str(dir == 0 ? k : k * 1000);
    return WithUnits(i);
  };
  return std::make_unique<PartsKind>("g2.weight_conversion", f, gen,
                                     std::vector<std::vector<std::string>>{{"lblRightNum_ZL"}});
}

std::unique_ptr<ExerciseKind> WeightComparison() {
  Form f = FormBuilder(Form::Kind::Row, "pnlBiJiao_ZL")
               .text("lblDanWeiBiJiaoNum01_ZL").text("lblDanWeiBiJiaoDanWei01_ZL")
               .slot(Symbol("lblDanWeiBiJiaoFuHao_ZL", "pmBiJiao"))
               .text("lblDanWeiBiJiaoNum02_ZL").text("lblDanWeiBiJiaoDanWei02_ZL")
               .picture("imgBiJiao_ZL_Result")
               .buttons("BiJiao_ZL_Next", "BiJiao_ZL_OK", "BiJiao_ZL_RightAnswer")
               .build();
  f.unitToggle = "ckBiJiao_ZL_GuoJi";
  auto gen = [](Dice& dice) {
    Instance i;
    int dir = dice.upTo(1), k1 = dice.between(1, 9), k2 = dice.between(1, 9);
    i.num = {{"dir", dir}, {"k1", k1}, {"k2", k2}};
    // Direction 0: k1 × 1000 grams against k2 kilograms; 1: k1 kilograms against k2 × 1000 grams.
    long long left = dir == 0 ? k1 * 1000 : k1, right = dir == 0 ? k2 : k2 * 1000;
    i.text["lblDanWeiBiJiaoNum01_ZL"] = Str(left);
    i.text["lblDanWeiBiJiaoNum02_ZL"] = Str(right);
    i.units = {{"lblDanWeiBiJiaoDanWei01_ZL", Weight(dir == 1)}, {"lblDanWeiBiJiaoDanWei02_ZL", Weight(dir == 0)}};
    i.expect["lblDanWeiBiJiaoFuHao_ZL"] = CompareSign(k1 * 1000, k2 * 1000);
    return WithUnits(i);
  };
  return std::make_unique<PartsKind>("g2.weight_comparison", f, gen,
                                     std::vector<std::vector<std::string>>{{"lblDanWeiBiJiaoFuHao_ZL"}});
}

std::unique_ptr<ExerciseKind> CompareWithin1000() {
  Form f = FormBuilder(Form::Kind::Row, "pnlWanYiNeiBiJiaoDaXiao")
               .text("lblWanYiNeiBiJiaoDaXiaoNum01")
               .slot(Symbol("lblWanYiNeiBiJiaoDaXiaoFuHao", "pmWanBJ"))
               .text("lblWanYiNeiBiJiaoDaXiaoNum02")
               .picture("imgWanYiNeiBiJiaoDaXiao_Result")
               .buttons("btnWanBiJiaoDaXiao_Next", "btnWanBiJiaoDaXiao_OK", "btnWanBiJiaoDaXiao_RightAnswer")
               .build();
  auto gen = [](Dice& dice) {
    Instance i;
    int a = dice.between(100, 999), b = dice.between(100, 999);
    i.num = {{"a", a}, {"b", b}};
    i.text["lblWanYiNeiBiJiaoDaXiaoNum01"] = Str(a);
    i.text["lblWanYiNeiBiJiaoDaXiaoNum02"] = Str(b);
    i.expect["lblWanYiNeiBiJiaoDaXiaoFuHao"] = CompareSign(a, b);
    return i;
  };
  return std::make_unique<PartsKind>("g2.compare_1000", f, gen,
                                     std::vector<std::vector<std::string>>{{"lblWanYiNeiBiJiaoDaXiaoFuHao"}});
}

}  // namespace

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
