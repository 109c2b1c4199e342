#include "AutoStart.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"

using namespace lumadi;

TEST(AutoStart, WriteReadAndRemove) {
  TempDir dir;
  const std::string exe = "/opt/lumadi/lumadi";
  EXPECT_FALSE(ReadAutoStart("Lumadi", exe, dir.path()));
  ASSERT_TRUE(WriteAutoStart(true, "Lumadi", exe, dir.path()));
  EXPECT_TRUE(ReadAutoStart("Lumadi", exe, dir.path()));
  EXPECT_FALSE(ReadAutoStart("Lumadi", "/opt/Lumadi/lumadi", dir.path()));  // case matters
  EXPECT_FALSE(ReadAutoStart("Lumadi", "/usr/bin/lumadi", dir.path()));     // registered elsewhere
  ASSERT_TRUE(WriteAutoStart(false, "Lumadi", exe, dir.path()));
  EXPECT_FALSE(std::filesystem::exists(dir / "Lumadi.desktop"));
  EXPECT_FALSE(ReadAutoStart("Lumadi", exe, dir.path()));
}

TEST(AutoStart, PathsWithSpacesStayOneArgumentAndNamesStayInTheFolder) {
  TempDir dir;
  const std::string exe = "/home/pupil/My Apps/lumadi $HOME;rm";
  ASSERT_TRUE(WriteAutoStart(true, "Lumadi", exe, dir.path()));
  EXPECT_TRUE(ReadAutoStart("Lumadi", exe, dir.path()));
  std::ifstream in(dir / "Lumadi.desktop");
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(all.find("Exec=\"/home/pupil/My Apps/lumadi \\\\$HOME;rm\""), std::string::npos) << all;
  EXPECT_FALSE(WriteAutoStart(true, "../evil", exe, dir.path()));
}
