#pragma once
#include <cstdint>
#include <random>

namespace lumadi {

// The one program-wide pseudo-random generator. Practice pages never reseed
// it; tests and some games seed it explicitly.
class Rng {
 public:
  explicit Rng(std::uint32_t seed = std::random_device{}()) : engine_(seed) {}

  void seed(std::uint32_t s) { engine_.seed(s); }
  // Every bit of a 64-bit seed counts; seeds below 2^32 seed as seed() does.
  void seedWide(std::uint64_t s);

  // A uniform integer in [0, n); 0 when n <= 0.
  int below(int n);
  // A uniform integer in [lo, hi]; hi when hi < lo (the rule of every
  // random draw in the program).
  int between(int lo, int hi);
  // A uniform real in [0, 1).
  double unit();

  std::mt19937& engine() { return engine_; }

  // The program's generator.
  static Rng& global();

 private:
  std::mt19937 engine_;
};

}  // namespace lumadi
