#pragma once
#include <string>

#include "Registry.h"

namespace lumadi::practice {

// The grade-1 exercises, pages and modules (comparing, decomposing, adding
// and subtracting within 5, 10, 20 and 100, and three tables).
void AddGrade1(Registry& registry);

// The read-only addition-and-subtraction table for numbers up to n, one
// line per row, lines joined by "\n".
std::string AddSubTableText(int n);

}  // namespace lumadi::practice
