#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Exercise.h"
#include "Registry.h"
#include "Spec.h"

namespace lumadi::practice {

class Dice;

// The grade-3 exercises, its 24 pages and its module table.
void AddGrade3(Registry& registry);

namespace grade3 {

// The written calculations can be drawn from given operands.
using practice::OperandKind;

// The measurement exercises (length, kilometre, ton, time, area), in page order.
std::vector<std::unique_ptr<ExerciseKind>> MeasureKinds();
// The written addition and subtraction pages, with and without their check.
std::vector<std::unique_ptr<ExerciseKind>> WrittenKinds();

// The language section of grade 3's unit names.
inline constexpr const char* kUnitSection = "XiaoXue03";

}  // namespace grade3

}  // namespace lumadi::practice
