/*
 * Slot definitions, editor names and form and instance adjustments shared by the exercise tables.
 */
#include "KindHelpers.h"

#include "UnitText.h"

namespace lumadi::practice {

std::string EditorOf(const std::string& slotName) {
  // Names without the "lbl" prefix just gain "edt": "Sum" gives "edtSum".
  return slotName.rfind("lbl", 0) == 0 ? "edt" + slotName.substr(3) : "edt" + slotName;
}

SlotDef Spin(const std::string& name, int hi, const std::string& editor) {
  SlotDef s;
  s.name = name;
  s.editor = editor.empty() ? EditorOf(name) : editor;
  s.input = Input::IntSpin;
  s.lo = 0;
  s.hi = hi;
  return s;
}

SlotDef SymbolSlot(const std::string& name, const std::string& menu) {
  SlotDef s;
  s.name = name;
  s.input = Input::Symbol;
  s.menu = menu;
  return s;
}

Form WithoutRightLines(Form f, int lines) {
  auto& r = f.rightTokens;
  auto it = r.begin();
  // Drops tokens up to and including the lines-th break; with fewer breaks all go, and the grid
  // copies stay.
  for (; it != r.end() && lines > 0; ++it)
    if (it->kind == Token::Kind::Break) --lines;
  r.erase(r.begin(), it);
  return f;
}

Instance WithUnits(Instance i) {
  ApplyUnits(i, false);
  return i;
}

}  // namespace lumadi::practice
