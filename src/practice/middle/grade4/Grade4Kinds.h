#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Exercise.h"
#include "Registry.h"
#include "Spec.h"

namespace lumadi::practice {

// The grade-4 exercises, its 19 pages, its menus and its module table.
void AddGrade4(Registry& registry);

namespace grade4 {

// Comparing large numbers, oral multiplication and oral division.
std::vector<std::unique_ptr<ExerciseKind>> NumberKinds();
// Measuring an angle with the protractor, classing angles.
std::vector<std::unique_ptr<ExerciseKind>> AngleKinds();
// Written three-digit by two-digit multiplication, long division by a
// two-digit divisor (one- and two-digit quotients).
std::vector<std::unique_ptr<ExerciseKind>> WrittenKinds();

// The language section of grade 4's words.
inline constexpr const char* kLangSection = "XiaoXue04";

}  // namespace grade4

}  // namespace lumadi::practice
