// Chinese chess on standard input and output in a minimal UCI, for testing
// the engine and playing it against other programs.
#include <iostream>

#include "XiangQiUci.h"

int main() {
  lumadi::xiangqi::XiangQiUci engine;
  return lumadi::RunUci(std::cin, std::cout, engine);
}
