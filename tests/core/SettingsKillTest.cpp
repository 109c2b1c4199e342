#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "IniFile.h"
#include "TempDir.h"

using lumadi::IniFile;

namespace {
constexpr int kKeys = 40;

// Every key of a generation holds the generation's number, so a file mixing
// two generations (a torn write) shows at once.
void SaveGeneration(const std::filesystem::path& file, long long generation) {
  IniFile::update(file, [generation](IniFile& ini) {
    for (int k = 0; k < kKeys; ++k) ini.writeInteger("SystemSet", "Key" + std::to_string(k), generation);
  });
}
}  // namespace

// A child saves settings in a loop and is killed at random moments: after
// every kill the file parses and holds one generation whole, and the other
// sections survive. Temporaries the kills leave are cleaned up afterwards.
TEST(SettingsKill, EveryKillLeavesTheOldOrTheNewSettingsWhole) {
  TempDir dir;
  const auto file = dir / "ParamConfig.ini";
  {
    std::ofstream(file) << "[Language]\nLangID=2052\n";
  }
  SaveGeneration(file, 0);
  std::mt19937 rng(20261213);
  long long lastSeen = 0;
  for (int kill = 0; kill < 200; ++kill) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (long long g = lastSeen + 1;; ++g) SaveGeneration(file, g);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(rng));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    IniFile ini = IniFile::load(file);
    ASSERT_EQ(ini.readInteger("Language", "LangID", 0), 2052) << "after kill " << kill;
    const long long generation = ini.readInteger("SystemSet", "Key0", -1);
    ASSERT_GE(generation, lastSeen) << "after kill " << kill;
    for (int k = 1; k < kKeys; ++k)
      ASSERT_EQ(ini.readInteger("SystemSet", "Key" + std::to_string(k), -1), generation)
          << "torn file after kill " << kill;
    lastSeen = generation;
  }
  lumadi::RemoveStaleTemporaries(file, std::chrono::seconds(0));
  size_t files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++files;
  EXPECT_EQ(files, 1u);
}
