#pragma once
#include "Registry.h"

namespace lumadi::practice {

// The grade-3 exercises, its 24 pages and its module table.
void AddGrade3(Registry& registry);

}  // namespace lumadi::practice
