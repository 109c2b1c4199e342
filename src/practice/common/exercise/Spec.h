#pragma once
// The one way to write an exercise: a row of a table giving its id, its form,
// how it is drawn, how it is checked and how the entry is tidied.
//
//   out.push_back(MakeKind({.id = "g2.compare_1000",
//                           .form = ...,
//                           .draw = [](Dice& dice) { ... },
//                           .check = {.lines = {check::Exact({slot})}}}));
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Checks.h"
#include "Exercise.h"

namespace lumadi::practice {

// Tidies what the pupil wrote before it is checked (see ExerciseKind::normalise).
using Tidy = std::function<void(const Instance&, Entry&)>;

struct Spec {
  std::string id;
  Form form;
  std::function<Instance(Dice&)> draw;
  Checking check = {};
  std::vector<Tidy> tidy = {};
  // Written calculations: the instance for given operands (tests, worksheets).
  std::function<Instance(long long, long long)> operands = {};
  // Further layouts of the exercise: variant v > 0 shows variants[v - 1].
  std::vector<Form> variants = {};
  // The most random draws one exercise may take (0 = the usual budget).
  int drawBudget = 0;
  // Texts of the right-answer row that are not copies of the question or of
  // the expected answers (a class's name from the language file, …).
  std::function<void(const Instance& drawn, Instance& row)> reveal = {};
};

// A written calculation drawn from its two operands; the generator draws
// them, tests and worksheets may give them.
class OperandKind {
 public:
  virtual ~OperandKind() = default;
  virtual Instance withOperands(long long a, long long b) const = 0;
};

// An exercise kind made from its spec. The right-answer row shows symbol
// slots without the menu's blanks, and a written calculation's digits tidied
// the way a checked answer is (no "0" carries, no leading zeros).
class SpecKind : public ExerciseKind, public OperandKind {
 public:
  explicit SpecKind(Spec spec);

  Instance generate(Dice& dice) const override { return spec_.draw(dice); }
  void normalise(const Instance& inst, Entry& entry) const override;
  Verdict check(const Instance& inst, const Entry& entry, const Context& ctx) const override;
  Instance reveal(const Instance& inst, const Context& ctx) const override;
  std::set<std::string> looseSlots(const Instance& inst) const override;
  // Throws std::logic_error for a kind not drawn from two operands.
  Instance withOperands(long long a, long long b) const override;
  int drawBudget() const override { return spec_.drawBudget > 0 ? spec_.drawBudget : kDefaultDrawBudget; }

 private:
  Spec spec_;
};

std::unique_ptr<ExerciseKind> MakeKind(Spec spec);

}  // namespace lumadi::practice
