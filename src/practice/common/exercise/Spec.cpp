/*
 * Turns a Spec row into an exercise kind. The spec's main form and its variants become the kind's
 * layouts. Tidying runs the spec's Tidy steps in order, and checking hands the spec's rules to
 * Judge. The right-answer row starts from the base reveal, adds tidied answers for column layouts
 * and trims symbol slots, then passes through the spec's own hook.
 */
#include "Spec.h"

#include <stdexcept>

#include "Dice.h"

namespace lumadi::practice {

namespace {

std::vector<Form> Layouts(const Spec& spec) {
  // Layout 0 is the main form and variant v sits at index v, matching Spec::variants[v - 1].
  std::vector<Form> forms{spec.form};
  forms.insert(forms.end(), spec.variants.begin(), spec.variants.end());
  return forms;
}

}  // namespace

SpecKind::SpecKind(Spec spec) : ExerciseKind(spec.id, Layouts(spec)), spec_(std::move(spec)) {}

void SpecKind::normalise(const Instance& inst, Entry& entry) const {
  for (const Tidy& t : spec_.tidy) t(inst, entry);
}

Verdict SpecKind::check(const Instance& inst, const Entry& entry, const Context& ctx) const {
  return Judge(spec_.check, form(inst), inst, entry, ctx);
}

Instance SpecKind::reveal(const Instance& inst, const Context& ctx) const {
  Instance out = ExerciseKind::reveal(inst, ctx);
  const Form& f = form(inst);
  if (f.column) {
    // The expected answers go through the same Tidy steps as a pupil's entry before they are
    // copied into the slots named with a trailing "R".
    Entry right;
    right.text = answers(inst);
    normalise(inst, right);
    for (const auto& [name, text] : right.text) out.text[name + "R"] = text;
  }
  for (const SlotDef& s : f.answerSlots)
    if (s.input == Input::Symbol)
      if (auto it = out.text.find(s.name + "R"); it != out.text.end()) it->second = Trimmed(it->second);
  // The spec's hook runs last, so it can overwrite any text copied above.
  if (spec_.reveal) spec_.reveal(inst, out);
  return out;
}

std::set<std::string> SpecKind::looseSlots(const Instance&) const {
  std::set<std::string> out;
  // A slot counts as loose when any check line lists it.
  for (const Rule& r : spec_.check.lines) out.insert(r.loose.begin(), r.loose.end());
  return out;
}

Instance SpecKind::withOperands(long long a, long long b) const {
  if (!spec_.operands) throw std::logic_error(id() + " is not drawn from two operands");
  return spec_.operands(a, b);
}

std::unique_ptr<ExerciseKind> MakeKind(Spec spec) { return std::make_unique<SpecKind>(std::move(spec)); }

}  // namespace lumadi::practice
