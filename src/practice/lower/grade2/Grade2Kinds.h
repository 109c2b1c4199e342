#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Exercise.h"
#include "Registry.h"

namespace lumadi::practice {

class Dice;

// The grade-2 exercises, pages and modules: units, written addition and
// subtraction, the multiplication table and division within the table.
void AddGrade2(Registry& registry);

// The read-only memos: the rhymes and products of the 1-6 times tables
// (Tag 7) and the full 9 x 9 table (Tag 9), lines joined by "\n".
std::string RhymeMemoText();
std::string NineNineMemoText();

namespace grade2 {

// The kinds of each family, in page order.
std::vector<std::unique_ptr<ExerciseKind>> UnitKinds();     // Tags 1, 2, 12
std::vector<std::unique_ptr<ExerciseKind>> WrittenKinds();  // Tags 3, 4, 5, 13
std::vector<std::unique_ptr<ExerciseKind>> TableKinds();    // Tags 6 to 11

// 7-9 rule of the second table: a factor from 0..9 (or `low`..9) and a
// partner such that at least one of the two is 7, 8 or 9.
std::pair<int, int> SevenToNine(Dice& dice, int low = 0);

}  // namespace grade2

}  // namespace lumadi::practice
