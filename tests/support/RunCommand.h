#pragma once
// Runs a command line in a shell, for tests of the command-line tools.
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct CommandRun {
  int code = -1;    // the exit code; -1 when it did not exit normally
  std::string out;  // stdout and stderr together
};

inline CommandRun RunCommand(const std::string& command) {
  CommandRun r;
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
  int status = ::pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}
