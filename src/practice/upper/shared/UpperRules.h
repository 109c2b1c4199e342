#pragma once
// What every grade 5 and grade 6 page shares: decimals held exactly, typed
// decimals judged at four places, fixed-place texts rounded half up with
// their zeros, the calculator caption, instruction texts, the comparison
// menu, and the units with their symbols and Chinese names.
#include <string>
#include <vector>

#include "Checks.h"
#include "Exercise.h"
#include "FormBuilder.h"
#include "Rational.h"
#include "Registry.h"

namespace lumadi::practice::upper {

// The language section of the upper grades' texts.
inline constexpr const char* kSection = "XiaoXue05";
// Typed decimals are judged after scaling both sides by 10^4 and rounding.
inline constexpr int kComparePlaces = 4;

// k / 10^places, exactly.
Rational Decimal(long long k, int places);
// The shortest text of an exact decimal ("0.12", "3.5", "0.000001").
std::string Text(const Rational& v);
// v written with exactly `places` decimals, halves rounded up, trailing
// zeros kept (2.583 to four places is "2.5830"; to none, "3").
std::string Fixed(const Rational& v, int places);

// A text of the upper grades' language section.
std::string Lang(const std::string& key);
// What a pocket calculator field's button says after a new exercise.
std::string CalculatorCaption();

// The slot, read as a decimal, equals its exact value (Instance::exact) at
// four places.
Rule AtFourPlaces(const std::string& slot);
// The two slots show the two exact values of `a` and `b` in either order,
// each judged at four places.
Rule PairAtFourPlaces(const std::string& a, const std::string& b);
// The slot's expected value as text and as an exact decimal.
void Expect(Instance& inst, const std::string& slot, const Rational& value);

// Slots: a decimal spin of 0..top in steps of 10^-decimals, a calculator
// edit, a keypad label of at most `maxLen` characters (its Tag).
SlotDef DecimalSpin(const std::string& name, double top, int decimals);
SlotDef CalcEditSlot(const std::string& name);
SlotDef KeypadSlot(const std::string& name, int maxLen);

// A form with the page's result picture img<stem>Result and the buttons
// btn<stem>_Next, btn<stem>_OK, btn<stem>_RightAnswer.
FormBuilder Start(Form::Kind kind, const std::string& panel, const std::string& stem);

// The comparison menu of the grade 5 and grade 6 frames: ">", "=", "<"
// (Tags 0, 1, 2).
MenuDef CompareMenu();
// The operator menu of the grade 6 frame: " +", " -", " ×", " ÷" (Tags 0 to
// 3), compared without the leading blank.
MenuDef OperatorMenu();

// A topic of an upper-grade frame: its page, the catalog's caption and the
// exercises a fresh open generates, in order (none: the page shows the
// coming-soon card); a tabbed page names its tabs and each exercise's tab.
struct TopicRow {
  const char* page;
  const char* caption;
  std::vector<std::string> kinds;
  std::vector<std::string> tabs = {};
  std::vector<int> tabOf = {};
};
// The grade's frame: one page per topic with a plain white background, the
// module of tag t on page t - 1, and one SymbolTarget shared by the menus.
GradeDef TopicGrade(int grade, const std::vector<TopicRow>& topics, std::vector<MenuDef> menus);

// A unit as the upper grades write it: the symbol (also the caption of the
// standard-style menus) and the Chinese name (the caption of the name-style
// menus). Square units use ㎡ (c㎡, d㎡, ㎡, k㎡), cubic units a true ³.
struct Unit {
  std::string id;      // "cm2", "dm3", "mL"
  std::string symbol;  // "c㎡", "dm³", "mL"
  std::string name;    // "平方厘米"
};
// The unit `id`; throws std::out_of_range for an unknown one.
const Unit& UnitOf(const std::string& id);
const std::vector<Unit>& Units();

}  // namespace lumadi::practice::upper
