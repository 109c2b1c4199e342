#include "ColumnForm.h"

namespace lumadi::practice::column {

namespace {

std::string TextOf(const Entry& e, const std::string& name) {
  auto it = e.text.find(name);
  return it == e.text.end() ? "?" : it->second;
}

}  // namespace

std::string Digit(long long n, int place) {
  long long p = 1;
  for (int i = 0; i < place; ++i) p *= 10;
  if (place > 0 && n < p) return "";
  return std::to_string((n / p) % 10);
}

void PutDigits(Instance& inst, long long n, const std::vector<std::string>& names) {
  int place = static_cast<int>(names.size()) - 1;
  for (const std::string& name : names) inst.text[name] = Digit(n, place--);
}

bool Filled(const Entry& e, const std::string& name) { return TextOf(e, name) != "?"; }

int DigitOf(const Entry& e, const std::string& name) {
  std::string t = TextOf(e, name);
  return t.size() == 1 && t[0] >= '0' && t[0] <= '9' ? t[0] - '0' : 0;
}

long long ValueOf(const Entry& e, const std::vector<std::string>& names) {
  long long v = 0;
  for (const std::string& n : names) v = v * 10 + DigitOf(e, n);
  return v;
}

bool MarkSet(const Entry& e, const std::string& name) { return TextOf(e, name) == "1"; }

void SetMark(Entry& e, const std::string& name, bool set) { e.text[name] = set ? "1" : ""; }

void BlankZero(Entry& e, const std::string& name) {
  auto it = e.text.find(name);
  if (it != e.text.end() && it->second == "0") it->second.clear();
}

void BlankOpen(Entry& e, const std::string& name) {
  auto it = e.text.find(name);
  if (it != e.text.end() && it->second == "?") it->second.clear();
}

void BlankLeadingZeros(Entry& e, const std::vector<std::string>& names) {
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    std::string t = TextOf(e, names[i]);
    if (t == "0") e.text[names[i]].clear();
    else if (!t.empty()) break;
  }
}

void CopyMirrors(const Form& form, Entry& e) {
  for (const SlotDef& s : form.answerSlots) {
    std::string t = TextOf(e, s.name);
    for (const std::string& m : s.mirrors) e.text[m] = t == "?" ? "" : t;
  }
}

std::string Joined(const Instance& inst, const Entry& e, const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names)
    if (!inst.hidden.count(n)) out += TextOf(e, n);
  return out;
}

std::string EditorOf(const std::string& slotName) {
  return slotName.rfind("lbl", 0) == 0 ? "edt" + slotName.substr(3) : "edt" + slotName;
}

SlotDef DigitSlot(const std::string& name) {
  SlotDef s;
  s.name = name;
  s.editor = EditorOf(name);
  s.input = Input::IntSpin;
  s.lo = 0;
  s.hi = 9;
  return s;
}

SlotDef CarrySlot(const std::string& name) {
  SlotDef s = DigitSlot(name);
  s.small = true;
  return s;
}

SlotDef BorrowSlot(const std::string& name) {
  SlotDef s;
  s.name = name;
  s.input = Input::BorrowMark;
  return s;
}

}  // namespace lumadi::practice::column

namespace lumadi::practice {

Instance ColumnKind::reveal(const Instance& inst, const Context& ctx) const {
  Instance out = ExerciseKind::reveal(inst, ctx);
  Entry right;
  right.text = answers(inst);
  normalise(inst, right);
  for (const auto& [name, text] : right.text) out.text[name + "R"] = text;
  return out;
}

}  // namespace lumadi::practice
