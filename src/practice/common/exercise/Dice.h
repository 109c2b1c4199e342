#pragma once
#include <stdexcept>

#include "Rng.h"

namespace lumadi::practice {

// Thrown when a generator draws far more than any sound rule needs: a retry
// loop that cannot succeed ends instead of hanging the page.
struct DrawBudgetExceeded : std::runtime_error {
  DrawBudgetExceeded() : std::runtime_error("exercise generator exceeded its draw budget") {}
};

// The draws an exercise generator makes, on the program's generator (or a
// seeded one in tests), counted.
class Dice {
 public:
  static constexpr int kHardLimit = 100000;

  explicit Dice(Rng& rng) : rng_(rng) {}

  // Uniform in low..high, both ends included; high when low > high.
  int between(int low, int high);
  // Uniform in 0..n.
  int upTo(int n) { return between(0, n); }

  int draws() const { return draws_; }

 private:
  Rng& rng_;
  int draws_ = 0;
};

}  // namespace lumadi::practice
