/*
 * Default judging and revealing for an exercise, and the reading of its forms as text. check
 * compares each shown slot with its expected text, and reveal fills the "R" copy of the question.
 * QuestionTexts and RevealTexts flatten the tokens, then the grid cells in row and column order,
 * into strings.
 */
#include <algorithm>

#include "Exercise.h"
#include "UnitText.h"

namespace lumadi::practice {

int Form::slotIndex(const std::string& name) const {
  for (size_t i = 0; i < answerSlots.size(); ++i)
    if (answerSlots[i].name == name) return static_cast<int>(i);
  return -1;
}

const Form& ExerciseKind::form(int variant) const {
  // A negative or out-of-range variant reads as layout 0: with two forms, variants 2 and -1 both
  // give form 0.
  return forms_[variant > 0 && variant < variants() ? static_cast<size_t>(variant) : 0];
}

Verdict ExerciseKind::check(const Instance& inst, const Entry& entry, const Context&) const {
  bool right = true;
  for (const SlotDef& s : form(inst).answerSlots) {
    // Hidden slots are not judged; a shown slot with no expected text or no entry makes the answer
    // wrong.
    if (inst.hidden.count(s.name)) continue;
    auto want = inst.expect.find(s.name);
    auto got = entry.text.find(s.name);
    if (want == inst.expect.end() || got == entry.text.end() || got->second != want->second)
      right = false;
  }
  Verdict v;
  v.right = right;
  // All marks share one value, and there is at least one mark even when the form names no picture.
  v.marks.assign(std::max<size_t>(1, form(inst).pictures.size()), right);
  return v;
}

namespace {

// The question control an "R" control copies.
std::string BaseName(const std::string& rName) {
  // Strips one trailing R: "lblAR" gives "lblA", while a lone "R" stays as it is.
  return rName.size() > 1 && rName.back() == 'R' ? rName.substr(0, rName.size() - 1) : rName;
}

void RevealToken(const Form& form, const Instance& inst, const Token& t, Instance& out) {
  // Children are handled first, so a fraction's numerator and denominator are filled too.
  for (const Token& s : t.sub) RevealToken(form, inst, s, out);
  if (t.kind != Token::Kind::Text || t.name.empty()) return;
  std::string base = BaseName(t.name);
  if (inst.hidden.count(base)) out.hidden.insert(t.name);
  // A slot's copy shows its expected text and other labels show the drawn question text; with
  // neither, the design text stays.
  if (form.slotIndex(base) >= 0) {
    auto e = inst.expect.find(base);
    if (e != inst.expect.end()) out.text[t.name] = e->second;
  } else if (auto q = inst.text.find(base); q != inst.text.end()) {
    out.text[t.name] = q->second;
  }
}

// Appends the texts of one token in reading order (hidden ones left out).
void Read(const Form& form, const Instance& inst, const Token& t, std::vector<std::string>& out) {
  if (!t.name.empty() && inst.hidden.count(t.name)) return;
  // A slot token is dropped when its slot's name is hidden, even though the token has no name of
  // its own.
  if (t.kind == Token::Kind::Slot && t.slot >= 0 && static_cast<size_t>(t.slot) < form.answerSlots.size() &&
      inst.hidden.count(form.answerSlots[static_cast<size_t>(t.slot)].name))
    return;
  switch (t.kind) {
    case Token::Kind::Text: {
      auto it = inst.text.find(t.name);
      // A drawn text overrides the design text; an empty result adds nothing.
      const std::string& s = (!t.name.empty() && it != inst.text.end()) ? it->second : t.text;
      if (!s.empty()) out.push_back(s);
      break;
    }
    case Token::Kind::Slot: out.push_back("?"); break;
    case Token::Kind::Fraction:
      if (t.sub.size() == 2) {
        Read(form, inst, t.sub[0], out);
        out.push_back("/");
        Read(form, inst, t.sub[1], out);
      }
      break;
    case Token::Kind::Group:
      for (const Token& s : t.sub) Read(form, inst, s, out);
      break;
    case Token::Kind::Figure:
    case Token::Kind::Tool:
    case Token::Kind::Break: break;
  }
}

std::vector<std::string> ReadAll(const Form& form, const Instance& inst, const std::vector<Token>& tokens,
                                 std::vector<GridCell> cells) {
  std::vector<std::string> out;
  for (const Token& t : tokens) Read(form, inst, t, out);
  // Cells come by value, so sorting leaves the form untouched; cells in the same place keep their
  // insertion order.
  std::stable_sort(cells.begin(), cells.end(), [](const GridCell& a, const GridCell& b) {
    return a.row != b.row ? a.row < b.row : a.col < b.col;
  });
  for (const GridCell& c : cells) Read(form, inst, c.tok, out);
  return out;
}

}  // namespace

Instance ExerciseKind::reveal(const Instance& drawn, const Context& ctx) const {
  Instance inst = drawn;
  // Units are rewritten on a copy to follow ctx, so the revealed labels match the unit check box.
  ApplyUnits(inst, ctx.standardUnits);
  const Form& f = form(inst);
  Instance out;
  out.variant = inst.variant;
  out.fig = inst.fig;
  for (const Token& t : f.rightTokens) RevealToken(f, inst, t, out);
  for (const GridCell& c : f.rightCells) RevealToken(f, inst, c.tok, out);
  return out;
}

std::vector<std::string> QuestionTexts(const ExerciseKind& kind, const Instance& inst) {
  const Form& f = kind.form(inst);
  return ReadAll(f, inst, f.tokens, f.cells);
}

std::vector<std::string> RevealTexts(const ExerciseKind& kind, const Instance& inst,
                                     const Context& ctx) {
  const Form& f = kind.form(inst);
  // The revealed instance's R texts and hidden set are read against the right-answer tokens and
  // cells.
  return ReadAll(f, kind.reveal(inst, ctx), f.rightTokens, f.rightCells);
}

}  // namespace lumadi::practice
