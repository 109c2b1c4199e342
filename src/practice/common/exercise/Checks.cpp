/*
 * Turns a kind's Checking into a Verdict and builds the reusable check rules. Judge has three
 * paths. It goes quiet while a shown slot is still open. With no lines, it compares every shown
 * slot exactly. Otherwise it runs the lines in order, one mark per line, and spreads a single
 * line's mark over every picture. Each rule in namespace check is a closure over slot names that
 * also carries its loose slots, and All and ByUnitStyle join their parts' loose lists. Pupil texts
 * come from Shown, which gives "?" for a missing slot, and expectations from Expected, whose
 * sentinel fails a comparison with any shown text.
 */
#include "Checks.h"

#include <algorithm>
#include <set>

namespace lumadi::practice {

std::string Shown(const Entry& e, const std::string& slot) {
  auto it = e.text.find(slot);
  return it == e.text.end() ? "?" : it->second;
}

std::string Trimmed(const std::string& s) {
  size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // Only spaces are removed: "  12 " gives "12", and a text of spaces alone gives "".
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

namespace {

std::string Expected(const Instance& inst, const std::string& slot) {
  auto it = inst.expect.find(slot);
  return it == inst.expect.end() ? std::string("\x01") : it->second;  // never shown
}

bool AnyOpen(const Form& form, const Instance& inst, const Entry& e) {
  // Hidden slots and borrow marks never count as open.
  for (const SlotDef& s : form.answerSlots)
    if (!inst.hidden.count(s.name) && s.input != Input::BorrowMark && Shown(e, s.name) == "?") return true;
  return false;
}

bool EveryShownExact(const Form& form, const Instance& inst, const Entry& e) {
  for (const SlotDef& s : form.answerSlots)
    if (!inst.hidden.count(s.name) && Shown(e, s.name) != Expected(inst, s.name)) return false;
  return true;
}

std::optional<Rational> Exact(const Instance& inst, const std::string& slot) {
  // An exact value in Instance::exact comes first; without one, the expected text is parsed, and a
  // slot with neither has no value.
  if (auto it = inst.exact.find(slot); it != inst.exact.end()) return it->second;
  auto e = inst.expect.find(slot);
  if (e == inst.expect.end()) return std::nullopt;
  return Rational::fromDecimal(e->second);
}

// round(v × 10^k), halves away from 0.
std::optional<std::int64_t> ScaledValue(const Rational& v, int k) {
  // With v = -1.25 and k = 1 the product is -25/2, so q = -12 and r = -1; 2·1 ≥ 2 moves q away
  // from 0, to -13. A product that cannot be formed gives no value, and the rule then fails.
  std::int64_t p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  auto s = v.times(Rational(p));
  if (!s) return std::nullopt;
  std::int64_t n = s->num(), d = s->den();
  std::int64_t q = n / d, r = n % d;
  if (2 * (r < 0 ? -r : r) >= d) q += n < 0 ? -1 : 1;
  return q;
}

std::multiset<std::string> Texts(const Entry& e, const std::vector<std::string>& slots) {
  std::multiset<std::string> out;
  for (const std::string& s : slots) out.insert(Shown(e, s));
  return out;
}

std::multiset<std::string> Wanted(const Instance& inst, const std::vector<std::string>& slots) {
  std::multiset<std::string> out;
  for (const std::string& s : slots) out.insert(Expected(inst, s));
  return out;
}

}  // namespace

Verdict Judge(const Checking& checking, const Form& form, const Instance& inst, const Entry& entry,
              const Context& ctx) {
  // There is always at least one mark, even for a form with no pictures.
  size_t pictures = std::max<size_t>(1, form.pictures.size());
  Verdict v;
  // A quiet verdict marks everything wrong and turns feedback off, so no voice or animation
  // follows.
  if (checking.quietWhenOpen && AnyOpen(form, inst, entry)) {
    v.marks.assign(pictures, false);
    v.feedback = false;
    return v;
  }
  if (checking.lines.empty()) {
    v.right = EveryShownExact(form, inst, entry);
    v.marks.assign(pictures, v.right);
    return v;
  }
  v.right = true;
  for (const Rule& line : checking.lines) {
    // With stopAtWrongLine, once a line fails, the later lines are not called and are marked
    // wrong. Without it, every line is still judged after a failure, though the overall verdict
    // stays wrong.
    bool right = (v.right || !checking.stopAtWrongLine) && line.judge(inst, entry, ctx);
    v.marks.push_back(right);
    v.right = v.right && right;
  }
  // One line stands for the whole exercise, so its verdict fills one mark per picture.
  if (v.marks.size() == 1) v.marks.assign(pictures, v.right);
  return v;
}

namespace check {

Rule Exact(std::vector<std::string> slots) {
  return {[slots](const Instance& i, const Entry& e, const Context&) {
    for (const std::string& s : slots)
      if (Shown(e, s) != Expected(i, s)) return false;
    return true;
  }};
}

Rule Scaled(std::string slot, int k) {
  return {[slot, k](const Instance& i, const Entry& e, const Context&) {
            auto want = practice::Exact(i, slot);
            // With k = 2 and an expected 0.5, a pupil's "0.504" scales to 50.4, which rounds to 50
            // and passes, while "0.506" rounds to 51 and fails.
            auto got = Rational::fromDecimal(Trimmed(Shown(e, slot)));
            if (!want || !got) return false;
            auto a = ScaledValue(*want, k), b = ScaledValue(*got, k);
            return a && b && *a == *b;
          },
          {slot}};
}

Rule OrderFree(std::vector<std::string> slots) {
  // The texts are compared as multisets, so repeats count: an expected 3, 3, 5 needs two 3s.
  return {[slots](const Instance& i, const Entry& e, const Context&) { return Texts(e, slots) == Wanted(i, slots); },
          slots};
}

Rule OrderFreeGroups(std::vector<std::vector<std::string>> groups) {
  std::vector<std::string> all;
  for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
  return {[groups](const Instance& i, const Entry& e, const Context&) {
            // Groups are compared as multisets of multisets: {1,2},{3,4} accepts {4,3},{2,1} but
            // not {1,3},{2,4}.
            std::multiset<std::multiset<std::string>> got, want;
            for (const auto& g : groups) {
              got.insert(Texts(e, g));
              want.insert(Wanted(i, g));
            }
            return got == want;
          },
          all};
}

Rule OneOf(std::string slot, std::function<std::vector<std::string>(const Instance&)> accepted) {
  return {[slot, accepted](const Instance& i, const Entry& e, const Context&) {
            std::string got = Shown(e, slot);
            for (const std::string& a : accepted(i))
              if (a == got) return true;
            return false;
          },
          {slot}};
}

Rule Distinct(std::vector<std::string> slots, std::function<bool(const Instance&, const Rational&)> meets) {
  return {[slots, meets](const Instance& i, const Entry& e, const Context&) {
            std::set<Rational> seen;
            for (const std::string& s : slots) {
              auto v = Rational::fromDecimal(Trimmed(Shown(e, s)));
              // Values are compared as numbers, so two texts that parse to the same number count
              // as a repeat. An unparsable slot fails the rule.
              if (!v || !meets(i, *v) || !seen.insert(*v).second) return false;
            }
            return true;
          },
          slots};
}

Rule Derived(std::string slot, std::function<std::optional<std::string>(const Instance&, const Entry&)> want) {
  return {[slot, want](const Instance& i, const Entry& e, const Context&) {
            // The wanted text may depend on what the pupil entered in other slots, and nullopt
            // always fails.
            auto w = want(i, e);
            return w && Shown(e, slot) == *w;
          },
          {slot}};
}

Rule ByUnitStyle(Rule names, Rule symbols) {
  std::vector<std::string> loose = names.loose;
  loose.insert(loose.end(), symbols.loose.begin(), symbols.loose.end());
  return {[names, symbols](const Instance& i, const Entry& e, const Context& c) {
            // The unit style is read from the Context at judging time, and the loose slots cover
            // both branches.
            return c.standardUnits ? symbols.judge(i, e, c) : names.judge(i, e, c);
          },
          loose};
}

Rule All(std::vector<Rule> rules) {
  std::vector<std::string> loose;
  for (const Rule& r : rules) loose.insert(loose.end(), r.loose.begin(), r.loose.end());
  return {[rules](const Instance& i, const Entry& e, const Context& c) {
            for (const Rule& r : rules)
              if (!r.judge(i, e, c)) return false;
            return true;
          },
          loose};
}

Rule That(std::function<bool(const Instance&, const Entry&)> judge) {
  // The rule ignores the Context and lists no loose slots.
  return {[judge](const Instance& i, const Entry& e, const Context&) { return judge(i, e); }};
}

}  // namespace check

}  // namespace lumadi::practice
