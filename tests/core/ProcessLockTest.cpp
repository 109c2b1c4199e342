/*
 * Tests the single-instance lock file. A ProcessLock is built on a path, and tryLock reports
 * whether that object got the lock. Each leftover below, and a lock whose holder was killed, must
 * be taken over, after which any other ProcessLock on the path is refused.
 */
#include "ProcessLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "TempDir.h"

using lumadi::ProcessLock;

// Whatever is left where the lock belongs, a lock no live process holds is
// taken over, and then nobody else gets it.
TEST(ProcessLock, LeftoversAreTakenOverAndTheLockStaysExclusive) {
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path&);
  } cases[] = {
      {"nothing", [](const std::filesystem::path&) {}},
      {"empty file", [](const std::filesystem::path& p) { std::ofstream(p, std::ios::binary); }},
      {"dead pid", [](const std::filesystem::path& p) { std::ofstream(p) << "999999\nlumadi\nhost\n"; }},
      {"junk", [](const std::filesystem::path& p) { std::ofstream(p, std::ios::binary) << std::string("\x00\xff\x01junk", 8); }},
      {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); }},
      {"dangling link", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/nonexistent/x", p); }},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // A new TempDir per case keeps one case's leftover from affecting the next.
    auto file = dir / "REZURAZEVED_ODO.lock";
    c.make(file);
    ProcessLock first(file);
    EXPECT_TRUE(first.tryLock()) << c.name;
    // The second object lives in the same process, so exclusivity cannot rest on process identity
    // alone.
    ProcessLock second(file);
    EXPECT_FALSE(second.tryLock()) << c.name;
  }
}

TEST(ProcessLock, IsFreedWhenItsHolderIsKilled) {
  TempDir dir;
  auto file = dir / "LumadiCalc.lock";
  // The pipe lets the child tell the parent once tryLock has returned, so the parent never checks
  // too early.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  if (child == 0) {
    ProcessLock held(file);
    char ok = held.tryLock() ? '1' : '0';
    (void)!::write(ready[1], &ok, 1);
    ::pause();
    ::_exit(0);
  }
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  EXPECT_EQ(ok, '1');
  {
    ProcessLock mine(file);
    // The braces end this failed attempt before the child is killed.
    EXPECT_FALSE(mine.tryLock());  // the child holds it
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // SIGKILL runs no cleanup in the child, and waitpid makes sure it is gone, so the lock must be
  // freed by the holder's death alone.
  ProcessLock mine(file);
  EXPECT_TRUE(mine.tryLock());
  ::close(ready[0]);
  ::close(ready[1]);
}
