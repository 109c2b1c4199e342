#pragma once
#include <memory>
#include <vector>

#include "Exercise.h"
#include "Registry.h"

namespace lumadi::practice {

// The grade-6 exercises, its 25 pages and its module table.
void AddGrade6(Registry& registry);

namespace grade6 {

// Fraction multiplication (pages 1 and 2), in page order.
std::vector<std::unique_ptr<ExerciseKind>> MultiplyKinds();

// Drawn exercises for given numbers (tests, worksheets).
// Page 1: a/b × c (wholeFirst false, the first block) or c × a/b (the
// second block).
Instance FractionTimesWholeOf(bool wholeFirst, int a, int b, int c);
// Page 2: a/b × c/d.
Instance FractionTimesFractionOf(int a, int b, int c, int d);

}  // namespace grade6

}  // namespace lumadi::practice
