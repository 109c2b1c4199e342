// Every registered exercise kind, over many seeds: the right answer is one the
// pupil can enter, it is judged right, an unanswered slot is judged wrong, the
// right answer with one slot changed is judged wrong, and generation stays
// within a small draw budget.
#include <gtest/gtest.h>

#include <charconv>
#include <set>

#include "AllGrades.h"
#include "Dice.h"

namespace lumadi::practice {
namespace {

constexpr int kSeeds = 400;

const MenuDef* FindMenu(const std::string& name) {
  for (const GradeDef& g : AllExercises().grades())
    if (const MenuDef* m = g.menu(name)) return m;
  return nullptr;
}

// Why `text` cannot be entered into `slot`, or "" when it can.
std::string Untypeable(const SlotDef& slot, const std::string& text) {
  switch (slot.input) {
    case Input::IntSpin: {
      long long v = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      if (ec != std::errc() || end != text.data() + text.size()) return "not a whole number";
      if (v < slot.lo || v > slot.hi) return "outside the spin range";
      return "";
    }
    case Input::Symbol: {
      const MenuDef* menu = FindMenu(slot.menu);
      if (!menu) return "no menu " + slot.menu;
      for (const MenuItem& item : menu->items)
        if (item.writes == text) return "";
      return "no menu item writes it";
    }
    case Input::BorrowMark:
    case Input::Radio: return text == "1" || text.empty() ? "" : "a mark is set or not";
    case Input::Text:
    case Input::Keypad:
      return slot.maxLen > 0 && text.size() > static_cast<size_t>(slot.maxLen) ? "longer than the slot allows" : "";
    case Input::DecSpin: {
      auto v = Rational::fromDecimal(text);
      if (!v || text.find_first_not_of("0123456789.") != std::string::npos) return "not a decimal";
      size_t point = text.find('.');
      if (point != std::string::npos && text.size() - point - 1 > static_cast<size_t>(slot.decimals))
        return "more places than the spin edit has";
      Rational top = slot.top > 0 ? *Rational::fromDecimal(std::to_string(slot.top)) : Rational(slot.hi);
      if (*v < Rational(slot.lo) || *v > top) return "outside the spin range";
      if (text != v->decimalText()) return "not written as the spin edit writes it";
      return "";
    }
    case Input::Fraction: {
      size_t bar = text.find('/');
      auto digits = [&](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos &&
               (slot.maxLen == 0 || part.size() <= static_cast<size_t>(slot.maxLen));
      };
      std::string_view t = text;
      return bar != std::string::npos && digits(t.substr(0, bar)) && digits(t.substr(bar + 1)) ? "" : "not n/d";
    }
    case Input::PointToggle:
    case Input::PointMarker: return text == "." || text.empty() ? "" : "a point is set or not";
    case Input::CalcEdit:
    case Input::PocketCalc:
      // Typed or worked out on the calculator: a plain decimal.
      return Rational::fromDecimal(text) && text.find_first_not_of("0123456789.-") == std::string::npos
                 ? ""
                 : "not a plain decimal";
  }
  return "unknown input";
}

// Another answer the slot accepts: the value off by one within the spin
// range, or another item of the symbol menu ("" when there is none).
std::string Changed(const SlotDef& slot, const std::string& text) {
  if (slot.input == Input::IntSpin) {
    long long v = std::stoll(text);
    if (v + 1 <= slot.hi) return std::to_string(v + 1);
    return v - 1 >= slot.lo ? std::to_string(v - 1) : "";
  }
  if (slot.input == Input::Symbol)
    if (const MenuDef* menu = FindMenu(slot.menu))
      for (const MenuItem& item : menu->items)
        if (item.writes != text) return item.writes;
  return "";
}

TEST(AllKinds, RegistryIsNotEmpty) { EXPECT_FALSE(AllExercises().kinds().empty()); }

TEST(AllKinds, RightAnswersAreTypeableAndJudgedRight) {
  for (const auto& kind : AllExercises().kinds()) {
    SCOPED_TRACE(kind->id());
    std::set<int> layouts;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      Rng rng(static_cast<std::uint32_t>(seed));
      Dice dice(rng);
      Instance inst = kind->generate(dice);
      ASSERT_LE(dice.draws(), kind->drawBudget()) << "seed " << seed;
      layouts.insert(inst.variant);
      const Form& form = kind->form(inst);
      auto answers = kind->answers(inst);
      Entry entry;
      for (const SlotDef& slot : form.answerSlots) {
        if (inst.hidden.count(slot.name)) continue;
        ASSERT_TRUE(answers.count(slot.name)) << slot.name << " seed " << seed;
        EXPECT_EQ(Untypeable(slot, answers[slot.name]), "") << slot.name << " = " << answers[slot.name];
        entry.text[slot.name] = answers[slot.name];
      }
      kind->normalise(inst, entry);
      Verdict v = kind->check(inst, entry, {});
      EXPECT_TRUE(v.right) << "seed " << seed;
      EXPECT_EQ(v.marks.size(), std::max<size_t>(1, form.pictures.size()));
      for (const SlotDef& slot : form.answerSlots) {
        if (inst.hidden.count(slot.name)) continue;
        Entry blank = entry;
        // A borrow mark has no unanswered state; it must be set exactly when
        // its column borrows.
        if (slot.input == Input::BorrowMark) {
          if (inst.optional.count(slot.name)) continue;  // a surplus mark is not judged
          blank.text[slot.name] = entry.text[slot.name] == "1" ? "" : "1";
          kind->normalise(inst, blank);
          EXPECT_FALSE(kind->check(inst, blank, {}).right) << "flipped " << slot.name << " seed " << seed;
          continue;
        }
        if (inst.optional.count(slot.name)) {
          blank.text[slot.name] = "?";
          kind->normalise(inst, blank);
          EXPECT_TRUE(kind->check(inst, blank, {}).right) << "optional " << slot.name << " seed " << seed;
          continue;
        }
        blank.text[slot.name] = "?";
        kind->normalise(inst, blank);
        EXPECT_FALSE(kind->check(inst, blank, {}).right) << slot.name << " seed " << seed;
      }
      // One slot changed: wrong, unless the kind judges that slot together
      // with others or against several texts, or the slot may stay open.
      std::set<std::string> loose = kind->looseSlots(inst);
      for (const SlotDef& slot : form.answerSlots) {
        if (inst.hidden.count(slot.name) || inst.optional.count(slot.name) || loose.count(slot.name)) continue;
        if (slot.input == Input::BorrowMark) continue;  // flipped above
        std::string other = Changed(slot, answers[slot.name]);
        if (other.empty()) continue;
        Entry changed = entry;
        changed.text[slot.name] = other;
        kind->normalise(inst, changed);
        EXPECT_FALSE(kind->check(inst, changed, {}).right)
            << slot.name << " = " << other << " instead of " << answers[slot.name] << " seed " << seed;
      }
      auto reveal = RevealTexts(*kind, inst);
      for (const std::string& t : reveal) EXPECT_NE(t, "?") << "seed " << seed;
    }
    // The seeds reach every layout of the exercise.
    EXPECT_EQ(layouts.size(), static_cast<size_t>(kind->variants()));
  }
}

TEST(AllKinds, SameSeedSameExercise) {
  for (const auto& kind : AllExercises().kinds()) {
    Rng r1(99), r2(99);
    Dice d1(r1), d2(r2);
    EXPECT_EQ(kind->generate(d1), kind->generate(d2)) << kind->id();
  }
}

// Within one page every control has its own name, so lookups by name find it.
TEST(AllKinds, ControlNamesAreUniqueOnEachPage) {
  for (const GradeDef& g : AllExercises().grades()) {
    for (const PageDef& page : g.pages) {
      std::multiset<std::string> names;
      auto addTokens = [&](const std::vector<Token>& tokens, auto&& self) -> void {
        for (const Token& t : tokens) {
          if (!t.name.empty()) names.insert(t.name);
          self(t.sub, self);
        }
      };
      for (const std::string& id : page.kinds) {
        const Form& f = AllExercises().kind(id)->form(0);
        if (!f.panel.empty()) names.insert(f.panel);
        for (const SlotDef& s : f.answerSlots) {
          names.insert(s.name);
          if (!s.editor.empty()) names.insert(s.editor);
        }
        addTokens(f.tokens, addTokens);
        addTokens(f.rightTokens, addTokens);
        for (const GridCell& c : f.cells) addTokens({c.tok}, addTokens);
        for (const GridCell& c : f.rightCells) addTokens({c.tok}, addTokens);
        for (const std::string& p : f.pictures) names.insert(p);
        for (const std::string& b : f.buttons)
          if (!b.empty()) names.insert(b);
      }
      for (const std::string& n : std::set<std::string>(names.begin(), names.end()))
        EXPECT_EQ(names.count(n), 1u) << page.name << ": " << n;
    }
  }
}

TEST(AllKinds, ModulesPointAtExistingPagesAndKinds) {
  for (const GradeDef& g : AllExercises().grades()) {
    for (const ModuleDef& m : g.modules) {
      SCOPED_TRACE("grade " + std::to_string(g.grade) + " tag " + std::to_string(m.tag));
      EXPECT_EQ(m.grade, g.grade);
      ASSERT_GE(m.page, 0);
      ASSERT_LT(static_cast<size_t>(m.page), g.pages.size());
      for (const std::string& k : m.kinds) EXPECT_NE(AllExercises().kind(k), nullptr) << k;
    }
  }
}

}  // namespace
}  // namespace lumadi::practice
