/*
 * Tests the autostart entry kept in a given folder: WriteAutoStart(true) creates
 * `<kAppId>.desktop`, ReadAutoStart reports true only when that entry registers exactly the given
 * program path, and WriteAutoStart(false) deletes the file. The second test checks how an awkward
 * path is written into the Exec line and that an id reaching outside the folder is refused.
 */
#include "AutoStart.h"

#include <gtest/gtest.h>

#include <fstream>

#include "AppIdentity.h"
#include "TempDir.h"

using namespace lumadi;

TEST(AutoStart, WriteReadAndRemove) {
  TempDir dir;
  const std::string exe = "/opt/lumadi/lumadi";
  EXPECT_FALSE(ReadAutoStart(kAppId, exe, dir.path()));
  ASSERT_TRUE(WriteAutoStart(true, kAppId, exe, dir.path()));
  EXPECT_TRUE(ReadAutoStart(kAppId, exe, dir.path()));
  // The path comparison is exact, so a path that differs only by letter case does not count as
  // registered.
  EXPECT_FALSE(ReadAutoStart(kAppId, "/opt/Lumadi/lumadi", dir.path()));  // case matters
  EXPECT_FALSE(ReadAutoStart(kAppId, "/usr/bin/lumadi", dir.path()));     // registered elsewhere
  ASSERT_TRUE(WriteAutoStart(false, kAppId, exe, dir.path()));
  EXPECT_FALSE(std::filesystem::exists(dir / (std::string(kAppId) + ".desktop")));
  EXPECT_FALSE(ReadAutoStart(kAppId, exe, dir.path()));
}

TEST(AutoStart, PathsWithSpacesStayOneArgumentAndNamesStayInTheFolder) {
  TempDir dir;
  const std::string exe = "/home/pupil/My Apps/lumadi $HOME;rm";
  ASSERT_TRUE(WriteAutoStart(true, kAppId, exe, dir.path()));
  EXPECT_TRUE(ReadAutoStart(kAppId, exe, dir.path()));
  std::ifstream in(dir / (std::string(kAppId) + ".desktop"));
  std::string all((std::istreambuf_iterator<char>(in)), {});
  // The C++ literal holds two backslashes before the dollar sign, so the file must carry them; the
  // space and the semicolon stay as they are inside the quotes.
  EXPECT_NE(all.find("Exec=\"/home/pupil/My Apps/lumadi \\\\$HOME;rm\""), std::string::npos) << all;
  EXPECT_NE(all.find("\nName=Lumadi\nIcon=" + std::string(kAppId) + "\n"), std::string::npos) << all;
  // An id that climbs out of the folder makes the write fail.
  EXPECT_FALSE(WriteAutoStart(true, "../evil", exe, dir.path()));
}
