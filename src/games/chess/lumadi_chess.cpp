// Chess on standard input and output in a minimal UCI, for testing the
// engine and playing it against other programs.
#include <iostream>

#include "ChessUci.h"

int main() {
  lumadi::chess::ChessUci engine;
  return lumadi::RunUci(std::cin, std::cout, engine);
}
