/*
 * Counts every draw first; the draw after kHardLimit throws DrawBudgetExceeded.
 */
#include "Dice.h"

namespace lumadi::practice {

int Dice::between(int low, int high) {
  if (++draws_ > kHardLimit) throw DrawBudgetExceeded();
  return rng_.between(low, high);
}

}  // namespace lumadi::practice
