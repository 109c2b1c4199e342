/*
 * Tests TMyIniLanguage, which reads LangID from a settings file and looks up texts in
 * Language/<id>/Language.ini under the application folder. The cases cover which folder is chosen,
 * the fallback to 1033, and the marker text returned for a missing file, section or key.
 */
#include "UntIniLanguage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"

using lumadi::TMyIniLanguage;

namespace {
void writeLanguage(const TempDir& app, int id, const std::string& text) {
  auto dir = app.path() / "Language" / std::to_string(id);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Language.ini", std::ios::binary) << text;
}
}  // namespace

TEST(TMyIniLanguage, LangIdChoosesTheFolder) {
  TempDir app;
  writeLanguage(app, 1033, "[XiaoXue02]\nMi=m\n");
  writeLanguage(app, 2052, "[XiaoXue02]\nMi=米\n");
  writeLanguage(app, 1028, "[XiaoXue02]\nMi=公尺\n");
  // An id with no folder written (936), a settings file without a [Language] section, and an empty
  // settings file all fall back to 1033.
  struct Case { const char* settings; int id; const char* mi; } cases[] = {
      {"[Language]\nLangID=2052\n", 2052, "米"}, {"[Language]\nLangID=1028\n", 1028, "公尺"},
      {"[Language]\nLangID=936\n", 1033, "m"},   {"[SystemSet]\nPiFuStyle=1\n", 1033, "m"},
      {"", 1033, "m"}};
  for (auto c : cases) {
    std::ofstream(app / "ParamConfig.ini", std::ios::binary) << c.settings;
    TMyIniLanguage lang(app / "ParamConfig.ini", app.path());
    EXPECT_EQ(lang.LangID(), c.id) << c.settings;
    // The lookup uses other letter cases than the file, so section and key names are matched
    // without regard to case.
    EXPECT_EQ(lang.Text("xiaoxue02", "MI"), c.mi) << c.settings;
  }
}

TEST(TMyIniLanguage, MissingFileSectionOrKeyReadsNotFound) {
  TempDir app;
  // No language file exists yet, so every lookup gives the marker text.
  TMyIniLanguage none(app / "ParamConfig.ini", app.path());
  EXPECT_EQ(none.Text("XiaoXue02", "Mi"), "Lang Not Found!");
  writeLanguage(app, 1033, "[XiaoXue02]\nMi=m\nEmpty=\n");
  TMyIniLanguage lang(app / "ParamConfig.ini", app.path());
  EXPECT_EQ(lang.Text("XiaoXue03", "Mi"), "Lang Not Found!");
  EXPECT_EQ(lang.Text("XiaoXue02", "Ke"), "Lang Not Found!");
  // A key present with an empty value gives an empty string, not the marker.
  EXPECT_EQ(lang.Text("XiaoXue02", "Empty"), "");
}
