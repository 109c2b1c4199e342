#pragma once
// Small helpers every grade's exercise tables use: number texts, slot
// definitions, comparison signs and unit labels.
#include <string>

#include "Exercise.h"

namespace lumadi::practice {

inline std::string Str(long long v) { return std::to_string(v); }

// 10^n for n ≥ 0.
inline long long Pow10(int n) {
  long long p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// The spin edit of a slot: "lblX" -> "edtX".
std::string EditorOf(const std::string& slotName);

// A whole-number slot 0..hi over a spin edit (named after the slot unless
// `editor` is given).
SlotDef Spin(const std::string& name, int hi, const std::string& editor = "");
// A slot filled from a symbol or operator menu.
SlotDef SymbolSlot(const std::string& name, const std::string& menu);

// ">", "<" or "=" for a against b.
inline std::string CompareSign(long long a, long long b) { return a > b ? ">" : a < b ? "<" : "="; }

// The form whose right-answer copy leaves out the first `lines` lines (a
// picture, reference rows): it shows the exercise row only.
Form WithoutRightLines(Form f, int lines);

// The instance with its unit labels written in the default style (names).
Instance WithUnits(Instance i);

}  // namespace lumadi::practice
