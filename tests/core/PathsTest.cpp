#include "Paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"

namespace Paths = lumadi::Paths;

TEST(Paths, WritableCopyWinsOverTheShippedOne) {
  TempDir app, data;
  Paths::overrideForTesting(app.path(), data.path());
  EXPECT_EQ(Paths::asset("Voice\\Next.mp3"), app.path() / "Voice/Next.mp3");
  EXPECT_EQ(Paths::settingsRead(), app.path() / "ParamConfig.ini");
  std::ofstream(data / "ParamConfig.ini") << "[Language]\n";
  EXPECT_EQ(Paths::settingsRead(), data.path() / "ParamConfig.ini");
  EXPECT_EQ(Paths::settingsWrite(), data.path() / "ParamConfig.ini");
  Paths::overrideForTesting({}, {});
}

TEST(Paths, SafeComponents) {
  for (const char* ok : {"a.ini", "小明", "x..y"}) EXPECT_TRUE(Paths::isSafeComponent(ok)) << ok;
  for (const char* bad : {"", ".", "..", "a/b", "..\\x", "/etc"}) EXPECT_FALSE(Paths::isSafeComponent(bad)) << bad;
}
