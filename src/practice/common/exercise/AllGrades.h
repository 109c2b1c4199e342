#pragma once
#include "Registry.h"

namespace lumadi::practice {

// Every exercise kind and grade table built into this program, made once.
const Registry& AllExercises();

}  // namespace lumadi::practice
