// lumadi-sokoban: checks, solves and makes box-pushing level files.
//   check FILE              every level valid and solvable (exit 1 if not)
//   solve FILE N            a solution of level N with the fewest pushes
//   generate [COUNT [SEED]] a level file of COUNT levels (69, seed 1)
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "BoxGenerator.h"
#include "BoxSearch.h"
#include "IniFile.h"

using namespace lumadi;
using namespace lumadi::sokoban;

namespace {

// Five times Solve's default limit, so check and solve can go further than the default.
constexpr std::size_t kCheckPositions = 1'000'000;

// Exit code 2 marks a wrong command line; 1 marks a level or file failure.
int Usage() {
  std::cerr << "usage: lumadi-sokoban check FILE | solve FILE N | generate [COUNT [SEED]]\n";
  return 2;
}

bool Number(const char* text, long long& out) {
  const std::string_view s(text);
  const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole argument must be digits: "12x" or "+3" fail, and a negative value is refused.
  return err == std::errc() && end == s.data() + s.size() && out >= 0;
}

const char* StatusText(Solution::Status s) {
  return s == Solution::Status::TooLarge ? "too large to solve" : "no solution";
}

// The level's fault as read, or none.
std::string LevelProblem(std::string_view text, int n, Layer& level) {
  const auto cells = ReadCells(ReadSection(text, n));
  if (!cells) return "not 14 rows of 16 digits 0-7";
  level = *cells;
  const LevelFault fault = CheckLevel(level);
  return fault == LevelFault::None ? std::string() : FaultText(fault);
}

int Check(std::string_view text) {
  int failed = 0, count = 0;
  for (int n : SectionNumbers(text)) {
    ++count;
    Layer level{};
    std::string problem = LevelProblem(text, n, level);
    Solution s;
    if (problem.empty()) {
      s = Solve(level, kCheckPositions);
      // Levels that passed the checks must also be solvable within kCheckPositions positions.
      if (s.status != Solution::Status::Solved) problem = StatusText(s.status);
    }
    if (!problem.empty()) {
      ++failed;
      std::cout << "level " << n << ": " << problem << "\n";
    } else {
      std::cout << "level " << n << ": " << StartOf(level).boxes.size() << " boxes, " << s.pushes << " pushes\n";
    }
  }
  std::cout << count << " levels, " << failed << " failed\n";
  // An empty file counts as a failure, so exit code 0 means at least one level passed and none
  // failed.
  return failed == 0 && count > 0 ? 0 : 1;
}

int SolveOne(std::string_view text, int n) {
  Layer level{};
  if (const std::string problem = LevelProblem(text, n, level); !problem.empty()) {
    std::cerr << "level " << n << ": " << problem << "\n";
    return 1;
  }
  const Solution s = Solve(level, kCheckPositions);
  if (s.status != Solution::Status::Solved) {
    std::cerr << "level " << n << ": " << StatusText(s.status) << "\n";
    return 1;
  }
  std::cout << s.moves << "\n" << s.pushes << " pushes\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  if (command == "generate") {
    long long count = 69, seed = 1;
    // COUNT must be 1..999 and SEED non-negative; more than two numbers is a usage error.
    if ((argc > 2 && !Number(argv[2], count)) || (argc > 3 && !Number(argv[3], seed)) || argc > 4 || count < 1 ||
        count > 999)
      return Usage();
    std::string text;
    int n = 0;
    for (const MadeLevel& m : MakeLevelSet(static_cast<int>(count), static_cast<std::uint32_t>(seed)))
      text = WithLevel(text, ++n, m.level);
    std::cout << text;
    // Exits 1 when fewer levels were made than asked, after printing those made.
    return n == count ? 0 : 1;
  }
  if ((command != "check" && command != "solve") || argc < 3) return Usage();
  const auto text = ReadFileBytes(argv[2]);
  if (!text) {
    std::cerr << "cannot read " << argv[2] << "\n";
    return 1;
  }
  if (command == "check") return argc == 3 ? Check(*text) : Usage();
  long long n = 0;
  // N must be 1..1'000'000 so the cast to int keeps it.
  if (argc != 4 || !Number(argv[3], n) || n < 1 || n > 1'000'000) return Usage();
  return SolveOne(*text, static_cast<int>(n));
}
