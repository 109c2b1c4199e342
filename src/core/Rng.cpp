/*
 * Wraps mt19937 with range draws that accept empty or reversed ranges, plus one program-wide
 * instance created on first use.
 */
#include "Rng.h"

namespace lumadi {

int Rng::below(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

int Rng::between(int lo, int hi) {
  if (hi < lo) return hi;
  // The span is drawn in 64 bits so the widest ranges cannot overflow.
  std::uniform_int_distribution<std::int64_t> span(0, static_cast<std::int64_t>(hi) - lo);
  // Example: between(INT_MIN, INT_MAX) draws a span in 0..2^32-1, which fits in int64, and lo plus
  // the span lands back in int.
  return static_cast<int>(lo + span(engine_));
}

double Rng::unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

Rng& Rng::global() {
  static Rng rng;
  return rng;
}

void Rng::seedWide(std::uint64_t s) {
  if (s <= UINT32_MAX) {
    seed(static_cast<std::uint32_t>(s));
    return;
  }
  // Both 32-bit halves feed the seed sequence.
  std::seed_seq seq{static_cast<std::uint32_t>(s), static_cast<std::uint32_t>(s >> 32)};
  engine_.seed(seq);
}

}  // namespace lumadi
