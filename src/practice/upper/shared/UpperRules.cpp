/*
 * Shared helpers for the upper-grade pages: exact values built from decimal digits and printed as
 * decimal text, answer rules that judge at kComparePlaces places, input-slot and form builders,
 * the pop-up menus, a grade table built from topic rows, and a fixed list of measurement units.
 * Expect stores an answer both as text and as an exact Rational, and PairAtFourPlaces works on
 * those exact entries. TopicGrade turns each topic row into one page and one module.
 */
#include "UpperRules.h"

#include <stdexcept>

#include "KindHelpers.h"
#include "UntIniLanguage.h"

namespace lumadi::practice::upper {

// The result is k scaled down by 10^places, so Decimal(125, 2) is 1.25.
Rational Decimal(long long k, int places) { return *Rational::make(k, Pow10(places)); }

std::string Text(const Rational& v) { return v.decimalText(); }

std::string Fixed(const Rational& v, int places) {
  // round(v · 10^places), halves up (all values here are ≥ 0).
  Rational scaled = *v.times(Rational(Pow10(places)));
  long long n = scaled.num(), d = scaled.den();
  long long whole = n / d;
  // Rounds half up on the remainder. For v = 1/8 and places 2, scaled is 12.5, so whole is 12;
  // twice the remainder equals d, which adds one and gives 13.
  if (2 * (n % d) >= d) ++whole;
  std::string digits = std::to_string(whole);
  if (places == 0) return digits;
  // Pads with zeros so at least one digit stays before the point: "13" with two places becomes
  // "013", then "0.13".
  if (digits.size() <= static_cast<size_t>(places)) digits.insert(0, places + 1 - digits.size(), '0');
  digits.insert(digits.size() - places, ".");
  return digits;
}

std::string Lang(const std::string& key) { return LangText(kSection, key); }

std::string CalculatorCaption() { return Lang("JiSuanQi"); }

Rule AtFourPlaces(const std::string& slot) { return check::Scaled(slot, kComparePlaces); }

Rule PairAtFourPlaces(const std::string& a, const std::string& b) {
  // Accepts the two answers either as given or with the two slots swapped.
  Rule first = check::All({AtFourPlaces(a), AtFourPlaces(b)});
  return {[a, b, first](const Instance& i, const Entry& e, const Context& c) {
            if (first.judge(i, e, c)) return true;
            // The other way round: each slot against the other's value.
            Instance swapped = i;
            // Only the exact values are exchanged, so each slot's entry is then judged against the
            // other slot's expected value.
            std::swap(swapped.exact[a], swapped.exact[b]);
            return first.judge(swapped, e, c);
          },
          {a, b}};
}

// Keeps the display text and the exact Rational side by side; the exact entry is the one
// PairAtFourPlaces swaps.
void Expect(Instance& inst, const std::string& slot, const Rational& value) {
  inst.expect[slot] = Text(value);
  inst.exact[slot] = value;
}

// Spin receives the truncated integer top, such as 9 for 9.99, while s.top keeps the full value
// and the input becomes a decimal spinner with the given number of decimals.
SlotDef DecimalSpin(const std::string& name, double top, int decimals) {
  SlotDef s = Spin(name, static_cast<int>(top));
  s.input = Input::DecSpin;
  s.decimals = decimals;
  s.top = top;
  return s;
}

SlotDef CalcEditSlot(const std::string& name) {
  SlotDef s;
  s.name = name;
  s.input = Input::CalcEdit;
  s.accessibleName = "计算器答案";
  return s;
}

SlotDef KeypadSlot(const std::string& name, int maxLen) {
  SlotDef s;
  s.name = name;
  s.input = Input::Keypad;
  s.maxLen = maxLen;
  return s;
}

// Every form starts with the result picture and the Next, OK and RightAnswer buttons named from
// stem; stem "FShChFSh" gives "btnFShChFSh_OK".
FormBuilder Start(Form::Kind kind, const std::string& panel, const std::string& stem) {
  FormBuilder b(kind, panel);
  b.picture("img" + stem + "Result").buttons("btn" + stem + "_Next", "btn" + stem + "_OK", "btn" + stem + "_RightAnswer");
  return b;
}

MenuDef CompareMenu() { return {"pmBiJiaoDaXiao", {{">", 0, ">"}, {"=", 1, "="}, {"<", 2, "<"}}}; }

GradeDef TopicGrade(int grade, const std::vector<TopicRow>& topics, std::vector<MenuDef> menus) {
  GradeDef g;
  g.grade = grade;
  g.menus = std::move(menus);
  g.symbolTargetPerFrame = true;
  // Tags count from 1 in row order, and the module with tag t is placed on page index t - 1.
  int tag = 1;
  for (const TopicRow& t : topics) {
    // Every page's background gradient has a non-zero Tag: plain white.
    g.pages.push_back({t.page, t.kinds, true, t.tabs, t.tabOf});
    g.modules.push_back({grade, tag, tag - 1, t.caption, t.kinds, false});
    ++tag;
  }
  return g;
}

MenuDef OperatorMenu() {
  return {"pmJiSuanFuHao", {{" +", 0, " +"}, {" -", 1, " -"}, {" ×", 2, " ×"}, {" ÷", 3, " ÷"}}};
}

const std::vector<Unit>& Units() {
  static const std::vector<Unit> units = {
      {"mm", "mm", "毫米"},       {"cm", "cm", "厘米"},       {"dm", "dm", "分米"},
      {"m", "m", "米"},           {"km", "km", "千米"},       {"mm2", "m㎡", "平方毫米"},
      {"cm2", "c㎡", "平方厘米"}, {"dm2", "d㎡", "平方分米"}, {"m2", "㎡", "平方米"},
      {"km2", "k㎡", "平方千米"}, {"mm3", "mm³", "立方毫米"}, {"cm3", "cm³", "立方厘米"},
      {"dm3", "dm³", "立方分米"}, {"m3", "m³", "立方米"},     {"km3", "km³", "立方千米"},
      {"mL", "mL", "毫升"},       {"L", "L", "升"},
  };
  return units;
}

// A linear search that returns the first unit with that id; an unknown id throws std::out_of_range
// instead of returning a default.
const Unit& UnitOf(const std::string& id) {
  for (const Unit& u : Units())
    if (u.id == id) return u;
  throw std::out_of_range("no unit " + id);
}

}  // namespace lumadi::practice::upper
