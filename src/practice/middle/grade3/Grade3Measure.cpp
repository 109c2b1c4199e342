// Grade 3, measurement: length, kilometre, ton, time and area. Every exercise
// has its own "国际标准书写" box that switches its unit labels between the
// symbols and the names of the language file.
#include <array>
#include <utility>

#include "AreaFigure.h"
#include "Dice.h"
#include "FormBuilder.h"
#include "Grade3Kinds.h"
#include "KindHelpers.h"
#include "Spec.h"
#include "UnitText.h"

namespace lumadi::practice::grade3 {

namespace {

// Builds the reference to the unit with this symbol in grade 3's language section.
std::string Unit(const char* symbol) { return UnitRef(kUnitSection, symbol); }

// Control names of one exercise.
struct Names {
  std::string panel, picture, toggle;
  std::array<std::string, 3> buttons;
};

// The names of a page built on a stem: pnl<stem>, img<stem>Result, its unit
// style box, and the buttons <prefix><stem>_Next, _OK, _RightAnswer.
Names StemNames(const std::string& stem, const std::string& toggle, const std::string& prefix = "btn") {
  std::string b = prefix + stem;
  // Example: StemNames("QM_HS", toggle, "btn") gives pnlQM_HS, imgQM_HSResult, btnQM_HS_Next,
  // btnQM_HS_OK and btnQM_HS_RightAnswer.
  return {"pnl" + stem, "img" + stem + "Result", toggle, {b + "_Next", b + "_OK", b + "_RightAnswer"}};
}

FormBuilder Start(const Names& n) {
  FormBuilder b(Form::Kind::Row, n.panel);
  // Every page starts as a row form with its result picture and three buttons, before any of its
  // text.
  b.picture(n.picture).buttons(n.buttons[0], n.buttons[1], n.buttons[2]);
  return b;
}

Form Finish(const Names& n, const FormBuilder& b, int skippedLines = 0) {
  // The time pages add two reference rows before the exercise and pass 2. The rectangle page,
  // whose figure takes the first line, passes 1.
  Form f = WithoutRightLines(b.build(), skippedLines);
  // The toggle is set on the built form, after WithoutRightLines.
  f.unitToggle = n.toggle;
  return f;
}

// "v unit = ? unit": the value, its unit, the slot and the target unit.
struct ConversionRow {
  std::string num, unit1, slot, editor, unit2;
  // The slot's upper bound, passed to Spin together with the slot and editor names.
  int hi;
};

FormBuilder& AddConversion(FormBuilder& b, const ConversionRow& r) {
  // Builds, for example, "3 m = ? cm": value, unit, "=", slot, target unit.
  return b.text(r.num).text(r.unit1).text("", "=").slot(Spin(r.slot, r.hi, r.editor)).text(r.unit2);
}

void PutConversion(Instance& i, const ConversionRow& r, long long shown, const std::string& from,
                   long long answer, const std::string& to) {
  i.text[r.num] = Str(shown);
  // Unit labels go into units, kept apart from the plain texts, before WithUnits is applied.
  i.units[r.unit1] = from;
  i.units[r.unit2] = to;
  i.expect[r.slot] = Str(answer);
}

// "a unit op b unit = ? unit".
struct CalculationRow {
  std::string num1, unit1, sign, num2, unit2, slot, editor, unit3;
  int hi;
};

FormBuilder& AddCalculation(FormBuilder& b, const CalculationRow& r) {
  // Builds, for example, "12 cm + 30 cm = ? cm".
  return b.text(r.num1).text(r.unit1).text(r.sign).text(r.num2).text(r.unit2).text("", "=")
      .slot(Spin(r.slot, r.hi, r.editor)).text(r.unit3);
}

// ---- length: metre 0, decimetre 1, centimetre 2, millimetre 3 ----

constexpr std::array<const char*, 4> kLengths = {"m", "dm", "cm", "mm"};

std::unique_ptr<ExerciseKind> LengthConversion() {
  Names n = StemNames("CDDWHS", "chkGuoJiBiaoRenShiHaoMiFenMi");
  ConversionRow r{"lblCDDWHS_Num01", "lblCDDWHS01", "lblCDDWHS_Num02", "edtCDDWHS_Num02", "lblCDDWHS02", 99999};
  FormBuilder b = Start(n);
  AddConversion(b, r);
  auto gen = [r](Dice& dice) {
    Instance i;
    // Indices into kLengths: a higher index is a smaller unit. The loop below redraws dst until it
    // differs from src.
    int src = dice.upTo(3), dst = dice.upTo(3);
    while (dst == src) dst = dice.upTo(3);
    // Towards a smaller unit the value is a single digit; towards a larger
    // one it is a digit times the step, so the answer is whole.
    long long v = dice.between(1, 9) * (src > dst ? Pow10(src - dst) : 1);
    // Example: src 2 (cm) to dst 0 (m) gives v = 3 × 100 and answer 3; src 0 to dst 2 gives v = 3
    // and answer 300.
    long long answer = src > dst ? v / Pow10(src - dst) : v * Pow10(dst - src);
    i.num = {{"src", src}, {"dst", dst}, {"v", v}};
    PutConversion(i, r, v, Unit(kLengths[static_cast<size_t>(src)]), answer,
                  Unit(kLengths[static_cast<size_t>(dst)]));
    return WithUnits(i);
  };
  return MakeKind({.id = "g3.length_conversion", .form = Finish(n, b), .draw = gen});
}

std::unique_ptr<ExerciseKind> LengthCalculation() {
  Names n = StemNames("CDDWJJ", "chkGuoJiBiaoZhunCDDWJJ");
  CalculationRow r{"lblCDDWJJ_Num01", "lblCDDWJJ01", "lblCDDW_FuHao01", "lblCDDWJJ_Num02", "lblCDDWJJ02",
                   "lblCDDWJJ_Num03", "edtCDDWJJ_Num03", "lblCDDWJJ03", 100};
  FormBuilder b = Start(n);
  AddCalculation(b, r);
  auto gen = [r](Dice& dice) {
    Instance i;
    int op = dice.upTo(1);
    int a = dice.upTo(100);
    // For subtraction c is drawn with bound a, for addition with bound 100 − a. The answer
    // therefore stays from 0 to 100, the slot's bound.
    int c = op == 1 ? dice.upTo(a) : dice.upTo(100 - a);
    int unit = dice.upTo(3);
    i.num = {{"op", op}, {"a", a}, {"b", c}, {"unit", unit}};
    i.text[r.num1] = Str(a);
    i.text[r.sign] = op == 0 ? "+" : "-";
    i.text[r.num2] = Str(c);
    // All three labels share the one drawn unit.
    for (const std::string& label : {r.unit1, r.unit2, r.unit3})
      i.units[label] = Unit(kLengths[static_cast<size_t>(unit)]);
    i.expect[r.slot] = Str(op == 0 ? a + c : a - c);
    return WithUnits(i);
  };
  return MakeKind({.id = "g3.length_calculation", .form = Finish(n, b), .draw = gen});
}

// ---- kilometre and ton: a large unit of 1000 small ones ----

struct LargeUnit {
  const char* large;  // "km", "t"
  const char* small;  // "m", "kg"
};

std::unique_ptr<ExerciseKind> ThousandConversion(std::string id, const Names& n, const ConversionRow& r,
                                                 LargeUnit u) {
  FormBuilder b = Start(n);
  Form f = Finish(n, AddConversion(b, r));
  auto gen = [r, u](Dice& dice) {
    Instance i;
    int dir = dice.upTo(1);
    long long k = dice.between(1, 9);
    i.num = {{"dir", dir}, {"k", k}};
    // Direction 0: small units to large ones; 1: large to small.
    if (dir == 0) PutConversion(i, r, k * 1000, Unit(u.small), k, Unit(u.large));
    else PutConversion(i, r, k, Unit(u.large), k * 1000, Unit(u.small));
    return WithUnits(i);
  };
  return MakeKind({.id = std::move(id), .form = f, .draw = gen});
}

// The operands are drawn as counts of large units k1, k2 and shown in their
// own units; the result stays within its slot (at most 9 small-unit
// thousands, or 18 large units).
std::unique_ptr<ExerciseKind> ThousandCalculation(std::string id, const Names& n, const CalculationRow& r,
                                                  LargeUnit u) {
  FormBuilder b = Start(n);
  AddCalculation(b, r);
  auto gen = [r, u](Dice& dice) {
    Instance i;
    int op = dice.upTo(1);
    // Each operand and the result are shown independently in either the large or the small unit.
    bool large1 = dice.upTo(1) == 1, large2 = dice.upTo(1) == 1, large3 = dice.upTo(1) == 1;
    int k1 = 0, k2 = 0;
    if (op == 0) {
      k1 = dice.upTo(9);
      // A small-unit sum keeps k1 + k2 ≤ 9, so it shows at most 9000. A large-unit sum may reach
      // 18.
      k2 = large3 ? dice.upTo(9) : dice.upTo(9 - k1);
    } else {
      // A minuend up to 18 is allowed only when it is shown in large units.
      k1 = dice.upTo(large1 ? 18 : 9);
      // fits keeps k2 at most 9 when it is shown in small units. It keeps the difference at most 9
      // except when the second operand is small and the result large. Example: k1 = 15 with large2
      // allows k2 from 6 to 15. k2 = k1, or k2 = 9 with k1 = 18, always passes.
      auto fits = [&](int k) {
        if (large2) return k1 - k <= 9;
        return large3 ? k <= 9 : k <= 9 && k1 - k <= 9;
      };
      do k2 = dice.upTo(k1);
      while (!fits(k2));
    }
    // Small-unit numbers are shown as thousands; k = 3 becomes 3000.
    auto shown = [](int k, bool large) { return large ? k : k * 1000LL; };
    i.num = {{"op", op}, {"k1", k1}, {"k2", k2}, {"u1", large1}, {"u2", large2}, {"u3", large3}};
    i.text[r.num1] = Str(shown(k1, large1));
    i.text[r.sign] = op == 0 ? "+" : "-";
    i.text[r.num2] = Str(shown(k2, large2));
    i.units[r.unit1] = Unit(large1 ? u.large : u.small);
    i.units[r.unit2] = Unit(large2 ? u.large : u.small);
    i.units[r.unit3] = Unit(large3 ? u.large : u.small);
    // The result is shown in its own unit, which can differ from both operands'.
    i.expect[r.slot] = Str(shown(op == 0 ? k1 + k2 : k1 - k2, large3));
    return WithUnits(i);
  };
  return MakeKind({.id = std::move(id), .form = Finish(n, b), .draw = gen});
}

constexpr LargeUnit kKilometre{"km", "m"};
constexpr LargeUnit kTon{"t", "kg"};

// The kilometre and ton pages name their controls after a stem ("QM_HS"):
// pnlQM_HS, lblQM_HSNum01, lblQM_HS01, …; the ton pages' buttons carry "lbl"
// names.
struct ThousandPage {
  const char* id;
  const char* stem;
  const char* toggle;
  const char* button;  // "btn" or "lbl"
  int hi;
  LargeUnit unit;
};

Names ThousandNames(const ThousandPage& p) { return StemNames(p.stem, p.toggle, p.button); }

std::unique_ptr<ExerciseKind> ThousandConversion(const ThousandPage& p) {
  std::string s = p.stem;
  // Example with stem QM_HS: lblQM_HSNum01, lblQM_HS01, lblQM_HSNum02, edtQM_HSNum02, lblQM_HS02.
  return ThousandConversion(p.id, ThousandNames(p),
                            {"lbl" + s + "Num01", "lbl" + s + "01", "lbl" + s + "Num02", "edt" + s + "Num02",
                             "lbl" + s + "02", p.hi},
                            p.unit);
}

std::unique_ptr<ExerciseKind> ThousandCalculation(const ThousandPage& p) {
  std::string s = p.stem;
  return ThousandCalculation(p.id, ThousandNames(p),
                             {"lbl" + s + "Num01", "lbl" + s + "01", "lbl" + s + "FuHao", "lbl" + s + "Num02",
                              "lbl" + s + "02", "lbl" + s + "Num03", "edt" + s + "Num03", "lbl" + s + "03", p.hi},
                             p.unit);
}

// ---- time: hour 0, minute 1, second 2 ----

constexpr std::array<const char*, 3> kTimes = {"h", "min", "s"};
std::string Time(int u) { return Unit(kTimes[static_cast<size_t>(u)]); }

// Two reference rows above the exercise: 1 hour = 60 minutes, 1 minute = 60 seconds.
void AddReferenceRows(FormBuilder& b, const std::string& stem) {
  for (int row = 0; row < 2; ++row) {
    std::string n1 = stem + "Num0" + Str(2 * row + 1), n2 = stem + "Num0" + Str(2 * row + 2);
    // Row 0 uses Num01/DanWei01 and Num02/DanWei02, row 1 uses Num03 to Num04. br() ends each row,
    // so the exercise row starts on a new line.
    b.text(n1, "1").text(stem + "DanWei0" + Str(2 * row + 1)).text("", "=").text(n2, "60")
        .text(stem + "DanWei0" + Str(2 * row + 2)).br();
  }
}

void PutReferenceRows(Instance& i, const std::string& stem) {
  for (int row = 0; row < 2; ++row) {
    i.text[stem + "Num0" + Str(2 * row + 1)] = "1";
    i.text[stem + "Num0" + Str(2 * row + 2)] = "60";
    // Row 0 pairs units 0 and 1 of kTimes, row 1 pairs units 1 and 2. The same stem must be passed
    // to AddReferenceRows and here.
    i.units[stem + "DanWei0" + Str(2 * row + 1)] = Time(row);
    i.units[stem + "DanWei0" + Str(2 * row + 2)] = Time(row + 1);
  }
}

// Source unit: hour and minute a quarter of the time each, second half.
int TimeSource(Dice& dice) { return std::min(dice.between(0, 3), 2); }

// Target unit: from an hour to minutes, from a second to minutes, from a
// minute to hours or seconds.
int TimeTarget(Dice& dice, int src) {
  // Hours and seconds convert only to minutes. From minutes, dst is redrawn until it is 0 or 2, so
  // each conversion moves exactly one step.
  if (src != 1) return 1;
  int dst = dice.between(0, 2);
  while (dst == 1) dst = dice.between(0, 2);
  return dst;
}

std::unique_ptr<ExerciseKind> TimeConversion() {
  Names n = StemNames("ShiJianHuanSuan", "chkShiJianHuanSuan");
  ConversionRow r{"lblShiJianHuanSuanNum01", "lblShiJianHuanSuanDanWei01", "lblShiJianHuanSuanNum02",
                  "edtShiJianHuanSuan", "lblShiJianHuanSuanDanWei02", 540};
  FormBuilder b = Start(n);
  AddReferenceRows(b, "lblShiJianNormal");
  AddConversion(b, r);
  auto gen = [r](Dice& dice) {
    Instance i;
    long long k = dice.between(1, 9);
    int src = TimeSource(dice), dst = TimeTarget(dice, src);
    i.num = {{"n", k}, {"src", src}, {"dst", dst}};
    // Towards the smaller unit the value is n; towards the larger, n × 60.
    if (dst > src) PutConversion(i, r, k, Time(src), k * 60, Time(dst));
    else PutConversion(i, r, k * 60, Time(src), k, Time(dst));
    PutReferenceRows(i, "lblShiJianNormal");
    return WithUnits(i);
  };
  return MakeKind({.id = "g3.time_conversion", .form = Finish(n, b, 2), .draw = gen});
}

std::unique_ptr<ExerciseKind> TimeComparison() {
  // The names are spelled out because two of the buttons lack the prefix that StemNames would add.
  Names n{"pnlShiJianBiJiaoDaXiao", "imgShiJianBiJiaoDaXiaoResult", "chkShiJianBiJiaoDaXiao",
          {"btnShiJianBiJiaoDaXiao_Next", "ShiJianBiJiaoDaXiao_OK", "ShiJianBiJiaoDaXiao_RightAnswer"}};
  const std::string p = "lblShiJianBiJiaoDaXiao";
  SlotDef sign = SymbolSlot(p + "Result", "pmDaXiao");
  FormBuilder b = Start(n);
  AddReferenceRows(b, "lblShiJianBJNormal");
  b.text(p + "Num01").text(p + "DanWei01").slot(sign).text(p + "Num02").text(p + "DanWei02");
  auto gen = [p](Dice& dice) {
    Instance i;
    int u1 = TimeSource(dice), u2 = TimeTarget(dice, u1);
    // The side in the larger unit holds n, the other n × 60.
    long long x = dice.between(1, 9), y = dice.between(1, 9);
    // Example: u1 = 0 (h), u2 = 1 (min), x = 2, y = 3 gives y = 180. In seconds that is 7200
    // against 10800, which CompareSign compares.
    if (u1 > u2) x *= 60;
    else y *= 60;
    // Seconds per unit, indexed like kTimes.
    constexpr std::array<long long, 3> seconds = {3600, 60, 1};
    long long sx = x * seconds[static_cast<size_t>(u1)], sy = y * seconds[static_cast<size_t>(u2)];
    i.num = {{"u1", u1}, {"u2", u2}, {"x", x}, {"y", y}};
    i.text[p + "Num01"] = Str(x);
    i.text[p + "Num02"] = Str(y);
    i.units[p + "DanWei01"] = Time(u1);
    i.units[p + "DanWei02"] = Time(u2);
    i.expect[p + "Result"] = CompareSign(sx, sy);
    PutReferenceRows(i, "lblShiJianBJNormal");
    return WithUnits(i);
  };
  return MakeKind({.id = "g3.time_comparison", .form = Finish(n, b, 2), .draw = gen});
}

// ---- area ----

constexpr std::array<const char*, 3> kSquares = {"㎡", "d㎡", "c㎡"};

std::unique_ptr<ExerciseKind> RectangleArea() {
  Names n = StemNames("JiSuanMianJi", "chkJiSuanMianJi");
  const std::string p = "lblJiSuanMianJi";
  FormBuilder b = Start(n);
  // The painted rectangle takes the first line, so Finish skips 1.
  b.figure(kAreaFigure).br();
  b.text(p + "Num01").text("", "×").text(p + "Num02").text("", "=")
      .slot(Spin(p + "Num03", 10000, "edtJiSuanMianJiNum03")).text(p + "DanWei");
  auto gen = [p](Dice& dice) {
    Instance i;
    int red = dice.between(0, 200), green = dice.between(0, 200), blue = dice.between(0, 200);
    int l = dice.between(1, 9), w = dice.between(1, 9), unit = dice.upTo(2);
    i.num = {{"l", l}, {"w", w}, {"unit", unit}};
    // fig holds the sides and colour that PaintAreaRectangle and DescribeAreaRectangle read. num
    // holds the same sides for the exercise itself.
    i.fig = {{"l", l}, {"w", w}, {"red", red}, {"green", green}, {"blue", blue}};
    i.text[p + "Num01"] = Str(l);
    i.text[p + "Num02"] = Str(w);
    i.units[p + "DanWei"] = Unit(kSquares[static_cast<size_t>(unit)]);
    // kAreaSideUnit holds the matching length unit: indices 0..2 of kLengths pair with kSquares.
    // The painter uses it for the side labels.
    i.units[kAreaSideUnit] = Unit(kLengths[static_cast<size_t>(unit)]);
    // At most 9 × 9 = 81, well inside the slot's bound of 10000.
    i.expect[p + "Num03"] = Str(l * w);
    return WithUnits(i);
  };
  return MakeKind({.id = "g3.rectangle_area", .form = Finish(n, b, 1), .draw = gen});
}

// src and dst from 0..2, never the same.
std::pair<int, int> TwoUnits(Dice& dice) {
  int src = dice.upTo(2), dst = dice.upTo(2);
  while (dst == src) dst = dice.upTo(2);
  return {src, dst};
}

std::unique_ptr<ExerciseKind> AreaUnits() {
  Names n = StemNames("MianJiDanWeiJinLv", "chkMianJiDanWeiJinLv");
  ConversionRow r{"lblMianJiDanWeiJinLvNum01", "lblMianJiDanWeiJinLvDanWei01", "lblMianJiDanWeiJinLvNum02",
                  "edtlblMianJiDanWeiJinLvNum02", "lblMianJiDanWeiJinLvDanWei02", 9999999};
  FormBuilder b = Start(n);
  AddConversion(b, r);
  auto gen = [r](Dice& dice) {
    Instance i;
    auto [src, dst] = TwoUnits(dice);
    long long c = dice.between(1, 20);
    // Square metre 0, decimetre 1, centimetre 2: each step is 100.
    long long factor = Pow10(2 * std::abs(dst - src));
    i.num = {{"src", src}, {"dst", dst}, {"c", c}};
    PutConversion(i, r, src < dst ? c : c * factor, Unit(kSquares[static_cast<size_t>(src)]),
                  src < dst ? c * factor : c, Unit(kSquares[static_cast<size_t>(dst)]));
    return WithUnits(i);
  };
  return MakeKind({.id = "g3.area_units", .form = Finish(n, b), .draw = gen});
}

std::unique_ptr<ExerciseKind> Hectare() {
  Names n = StemNames("GQPFQM", "chkGQPFQMGuoJiBiaoZhun");
  ConversionRow r{"lblGQPFQM_Num01", "lblGQPFQM_DanWei01", "lblGQPFQM_Num02", "edtlGQPFQM_Num02",
                  "lblGQPFQM_DanWei02", 9999999};
  FormBuilder b = Start(n);
  AddConversion(b, r);
  auto gen = [r](Dice& dice) {
    // Square metre 0, square kilometre 1, hectare 2, and their sizes in square metres.
    constexpr std::array<const char*, 3> units = {"㎡", "k㎡", "h㎡"};
    // Indexed like units above.
    constexpr std::array<long long, 3> size = {1, 1000000, 10000};
    Instance i;
    auto [src, dst] = TwoUnits(dice);
    long long c = dice.between(1, 9);
    long long s = size[static_cast<size_t>(src)], d = size[static_cast<size_t>(dst)];
    i.num = {{"src", src}, {"dst", dst}, {"c", c}};
    // The larger unit always holds c. Example: k㎡ to h㎡ (1000000 against 10000) with c = 4 shows 4
    // and expects 400; the other way shows 400 and expects 4.
    PutConversion(i, r, s > d ? c : c * (d / s), Unit(units[static_cast<size_t>(src)]),
                  s > d ? c * (s / d) : c, Unit(units[static_cast<size_t>(dst)]));
    return WithUnits(i);
  };
  return MakeKind({.id = "g3.hectare", .form = Finish(n, b), .draw = gen});
}

}  // namespace

// Each maker builds its form and draw function anew on each call. Kinds are returned in the order
// they are pushed.
std::vector<std::unique_ptr<ExerciseKind>> MeasureKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  out.push_back(LengthConversion());
  out.push_back(LengthCalculation());
  out.push_back(ThousandConversion({"g3.km_conversion", "QM_HS", "chkGuoJiBiaoZhunQM_HS", "btn", 9999, kKilometre}));
  out.push_back(ThousandCalculation({"g3.km_calculation", "QM_JJ", "chkGuoJiBiaoZhunQM_JJ", "btn", 9999, kKilometre}));
  out.push_back(ThousandConversion({"g3.ton_conversion", "ZL_HS", "chkZL_HS", "lbl", 9999, kTon}));
  out.push_back(ThousandCalculation({"g3.ton_calculation", "ZL_JJ", "chkZL_JJ", "lbl", 99999, kTon}));
  for (auto make : {TimeConversion, TimeComparison, RectangleArea, AreaUnits, Hectare}) out.push_back(make());
  return out;
}

}  // namespace lumadi::practice::grade3
