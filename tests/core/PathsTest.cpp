/*
 * Tests where files are looked up. overrideForTesting pins the program and data folders, so asset
 * and settings paths can be checked against them. findResourceDir picks the first candidate that
 * has a Language subfolder, and xdgDataDirs builds its list from the environment. program finds
 * helper executables, and isSafeComponent accepts plain names but rejects empty, dot and
 * separator-bearing ones.
 */
#include "Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "TempDir.h"

namespace Paths = lumadi::Paths;

TEST(Paths, WritableCopyWinsOverTheShippedOne) {
  TempDir app, data;
  Paths::overrideForTesting(app.path(), data.path());
  // The backslash in the asset name becomes a "/" below the program folder.
  EXPECT_EQ(Paths::asset("Voice\\Next.mp3"), app.path() / "Voice/Next.mp3");
  // With no writable copy yet, settings are read from the shipped file. Once one exists in the
  // data folder it is read instead, and writes go there.
  EXPECT_EQ(Paths::settingsRead(), app.path() / "ParamConfig.ini");
  std::ofstream(data / "ParamConfig.ini") << "[Language]\n";
  EXPECT_EQ(Paths::settingsRead(), data.path() / "ParamConfig.ini");
  EXPECT_EQ(Paths::settingsWrite(), data.path() / "ParamConfig.ini");
  // Empty paths are passed so the override does not outlive this test's folders.
  Paths::overrideForTesting({}, {});
}

// The read-only files: beside the executable (build folder), else the
// installed share/lumadi next to bin/, else the XDG data folders in order.
TEST(Paths, ReadOnlyFilesAreFoundBesideTheProgramThenInstalledThenInXdgFolders) {
  TempDir root;
  const auto bin = root / "usr/bin", data1 = root / "data1", data2 = root / "data2";
  for (const auto& d : {bin, data1, data2}) std::filesystem::create_directories(d);
  const std::vector<std::filesystem::path> xdg{data1, data2};
  // A folder counts once it has a Language subfolder. Each step below adds one with higher
  // priority, and the expected result moves to it.
  auto giveTexts = [](const std::filesystem::path& d) { std::filesystem::create_directories(d / "Language"); };

  EXPECT_EQ(Paths::findResourceDir(bin, xdg), bin);  // nothing anywhere: beside the program, as before
  giveTexts(data2 / "lumadi");
  EXPECT_EQ(Paths::findResourceDir(bin, xdg), data2 / "lumadi");
  giveTexts(data1 / "lumadi");
  EXPECT_EQ(Paths::findResourceDir(bin, xdg), data1 / "lumadi");
  giveTexts(root / "usr/share/lumadi");
  EXPECT_EQ(Paths::findResourceDir(bin, xdg), root / "usr/share/lumadi");
  giveTexts(bin);
  EXPECT_EQ(Paths::findResourceDir(bin, xdg), bin);
}

TEST(Paths, XdgDataFoldersFollowTheEnvironment) {
  // Records each variable and whether it was set at all, so the end of the test can restore it or
  // unset it.
  auto keep = [](const char* name) { const char* v = std::getenv(name); return std::make_pair(name, v ? std::optional<std::string>(v) : std::nullopt); };
  const auto saved = {keep("HOME"), keep("XDG_DATA_HOME"), keep("XDG_DATA_DIRS")};
  using P = std::vector<std::filesystem::path>;
  ::setenv("HOME", "/home/pupil", 1);
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("XDG_DATA_DIRS");
  // Unset variables fall back to HOME/.local/share, then /usr/local/share and /usr/share, as the
  // XDG defaults give.
  EXPECT_EQ(Paths::xdgDataDirs(), (P{"/home/pupil/.local/share", "/usr/local/share", "/usr/share"}));
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  ::setenv("XDG_DATA_DIRS", "/opt/share::relative/share:/srv/share/", 1);  // empty and relative entries are skipped
  // The trailing slash of "/srv/share/" is kept as given.
  EXPECT_EQ(Paths::xdgDataDirs(), (P{"/data/home", "/opt/share", "/srv/share/"}));
  for (const auto& [name, value] : saved) value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
}

// The calculator beside the program in the build folder, else the installed
// helper folder.
TEST(Paths, HelperProgramsAreInToolInTheBuildFolderElseInLibexec) {
  // The Tool folder beside the program is checked first; while it is absent, the normalised
  // ../libexec/lumadi path is returned.
  const auto built = Paths::appDir() / "Tool" / "lumadi-test-helper";
  EXPECT_EQ(Paths::program("lumadi-test-helper"),
            (Paths::appDir() / "../libexec/lumadi/lumadi-test-helper").lexically_normal());
  std::filesystem::create_directories(built.parent_path());
  std::ofstream(built) << "#!/bin/sh\n";
  EXPECT_EQ(Paths::program("lumadi-test-helper"), built);
  std::filesystem::remove(built);
  std::filesystem::remove(built.parent_path());
}

TEST(Paths, SafeComponents) {
  for (const char* ok : {"a.ini", "小明", "x..y"}) EXPECT_TRUE(Paths::isSafeComponent(ok)) << ok;
  // "x..y" passes because only a whole "." or ".." is refused, and a backslash counts as a
  // separator like "/".
  for (const char* bad : {"", ".", "..", "a/b", "..\\x", "/etc"}) EXPECT_FALSE(Paths::isSafeComponent(bad)) << bad;
}
