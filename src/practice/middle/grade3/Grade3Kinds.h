#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Exercise.h"
#include "Registry.h"

namespace lumadi::practice {

class Dice;

// The grade-3 exercises, its 24 pages and its module table.
void AddGrade3(Registry& registry);

namespace grade3 {

// An exercise whose slots must show exactly their expected texts, drawn by a
// generator function.
class DrawnKind : public ExerciseKind {
 public:
  using Generate = std::function<Instance(Dice&)>;
  DrawnKind(std::string id, Form form, Generate gen)
      : ExerciseKind(std::move(id), std::move(form)), gen_(std::move(gen)) {}
  Instance generate(Dice& dice) const override { return gen_(dice); }

 private:
  Generate gen_;
};

// A written calculation drawn from its two operands; the generator draws
// them, tests and worksheets may give them.
class OperandKind {
 public:
  virtual ~OperandKind() = default;
  virtual Instance withOperands(long long a, long long b) const = 0;
};

// The measurement exercises (length, kilometre, ton, time, area), in page order.
std::vector<std::unique_ptr<ExerciseKind>> MeasureKinds();
// The written addition and subtraction pages, with and without their check.
std::vector<std::unique_ptr<ExerciseKind>> WrittenKinds();

// The language section of grade 3's unit names.
inline constexpr const char* kUnitSection = "XiaoXue03";

}  // namespace grade3

}  // namespace lumadi::practice
