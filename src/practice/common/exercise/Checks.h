#pragma once
// Check policies: each exercise composes its check from these rules instead
// of writing one. A rule judges part of the pupil's entry; a kind's checking
// is a list of lines, one verdict (and result picture) per line.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Exercise.h"
#include "Rational.h"

namespace lumadi::practice {

struct Rule {
  std::function<bool(const Instance&, const Entry&, const Context&)> judge;
  // Slots this rule accepts more than one text for (order-free groups,
  // accepted sets, predicates, derived values).
  std::vector<std::string> loose = {};
};

struct Checking {
  // One verdict and result picture per line; the exercise is right when
  // every line is. Empty: every shown slot must show its expected text, one
  // verdict for all pictures.
  std::vector<Rule> lines = {};
  // A shown slot still "?": every mark wrong, without voice or animation.
  bool quietWhenOpen = false;
  // Stages: once a line is wrong the lines after it are not judged (wrong).
  bool stopAtWrongLine = false;
};

// The verdict of `checking` on an entry.
Verdict Judge(const Checking& checking, const Form& form, const Instance& inst, const Entry& entry,
              const Context& ctx);

// The text a slot shows ("?" when the entry has none).
std::string Shown(const Entry& e, const std::string& slot);
// Menu captions carry a leading blank; compare without the blanks around.
std::string Trimmed(const std::string& s);

namespace check {

// Each slot shows exactly its expected text.
Rule Exact(std::vector<std::string> slots);
// The slot read as a decimal, scaled by 10^k and rounded half away from 0,
// equals the expected value (Instance::exact, else its expected text)
// scaled the same way.
Rule Scaled(std::string slot, int k);
// The slots show their expected texts in any order (a pair either way, any
// of six orders of three).
Rule OrderFree(std::vector<std::string> slots);
// Each group shows the expected texts of one of the groups, in any order
// within and between groups (a pair of pairs).
Rule OrderFreeGroups(std::vector<std::vector<std::string>> groups);
// The slot shows one of the accepted texts.
Rule OneOf(std::string slot, std::function<std::vector<std::string>(const Instance&)> accepted);
// Every slot shows a number meeting `meets`, no two the same.
Rule Distinct(std::vector<std::string> slots, std::function<bool(const Instance&, const Rational&)> meets);
// The slot shows the text derived from the instance and the other slots
// (nullopt: cannot be right).
Rule Derived(std::string slot,
             std::function<std::optional<std::string>(const Instance&, const Entry&)> want);
// The unit style in force when 确定 is pressed picks the rule.
Rule ByUnitStyle(Rule names, Rule symbols);
// Every rule holds.
Rule All(std::vector<Rule> rules);
// A rule written out for one exercise.
Rule That(std::function<bool(const Instance&, const Entry&)> judge);

}  // namespace check

}  // namespace lumadi::practice
