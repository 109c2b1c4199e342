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
// Written multiplication and long division (pages 8, 12, 17, 19).
std::vector<std::unique_ptr<ExerciseKind>> ColumnKinds();
// Oral calculation, fractions and decimals (pages 11, 13-16, 18, 23, 24).
std::vector<std::unique_ptr<ExerciseKind>> OralKinds();
// The long division n ÷ r in layout 1..6 of its page (tests, worksheets).
Instance LongDivision(int layout, long long n, long long r);
// Drawn exercises for given numbers: num/den shaded as a circle or a bar;
// p1/d1 against p2/d2; r ± s, both divided by `scale` (10 or 100).
Instance ReadFractionOf(int num, int den, bool circle);
Instance CompareFractionsOf(int p1, int d1, int p2, int d2);
Instance DecimalSumOf(long long r, long long s, bool minus, int scale);

// The language section of grade 3's unit names.
inline constexpr const char* kUnitSection = "XiaoXue03";

}  // namespace grade3

}  // namespace lumadi::practice
