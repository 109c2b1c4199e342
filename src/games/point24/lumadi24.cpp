// lumadi-24 A B C D: prints the 24-point answer list of a hand, one line each.
#include <charconv>
#include <cstdio>
#include <cstring>

#include "Point24Solver.h"

int main(int argc, char** argv) {
  using namespace lumadi::point24;
  Hand hand{};
  bool ok = argc == 5;
  for (int i = 0; ok && i < 4; ++i) {
    const char* s = argv[i + 1];
    const auto [end, ec] = std::from_chars(s, s + std::strlen(s), hand[i]);
    ok = ec == std::errc() && *end == '\0' && hand[i] >= 0 && hand[i] <= 1000000;
  }
  if (!ok) {
    std::fputs("usage: lumadi-24 A B C D   (four whole numbers)\n", stderr);
    return 2;
  }
  const auto answers = SolveHand(hand);
  if (!answers) {
    std::printf("%s\n", kMissingNumber);
    return 1;
  }
  for (const auto& line : *answers) std::printf("%s\n", line.c_str());
  return 0;
}
