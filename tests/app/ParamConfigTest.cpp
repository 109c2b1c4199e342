/*
 * Checks how TParamConfig reads, defaults and saves its settings file. Each test writes a
 * throwaway ParamConfig.ini in a TempDir and builds a config from it. Reading uses its own
 * defaults for missing or unreadable keys, and these differ from SetDefaults for the skin. Save
 * writes the settings and keeps the sections it does not own, such as Language or a game's own
 * section.
 */
#include "UntParamConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "IniFile.h"
#include "TempDir.h"

using lumadi::IniFile;
using lumadi::TParamConfig;

namespace {
// Both paths name the same file, so the config reads and saves one file. An empty string writes
// nothing and leaves the file absent.
TParamConfig loadFrom(const TempDir& dir, const std::string& contents) {
  if (!contents.empty()) std::ofstream(dir / "ParamConfig.ini", std::ios::binary) << contents;
  return TParamConfig(dir / "ParamConfig.ini", dir / "ParamConfig.ini");
}
}  // namespace

TEST(TParamConfig, NoFileGivesTheReadDefaults) {
  TempDir dir;
  TParamConfig cfg = loadFrom(dir, "");
  EXPECT_EQ(cfg.PiFuStyle, 4);  // Caramel, not SetDefaults' 7
  for (bool shown : cfg.ShowSemester) EXPECT_TRUE(shown);
  EXPECT_TRUE(cfg.NextVoice && cfg.OKVoice && cfg.RightAnswerVoice && cfg.RightVoice && cfg.WrongVoice);
  EXPECT_TRUE(cfg.RightAnmt && cfg.WrongAnmt);
  EXPECT_FALSE(cfg.RunStartSystem);
  EXPECT_TRUE(cfg.RecordPractice);
  // SetDefaults replaces the read defaults, so the skin moves from 4 to 7.
  cfg.SetDefaults();
  EXPECT_EQ(cfg.PiFuStyle, 7);
}

TEST(TParamConfig, SkinIsTruncatedToItsLowEightBits) {
  // The stored number keeps its low eight bits: 260 is 256 + 4 and reads as 4, and -1 reads as
  // 255. A value that is not a number falls back to the default 4.
  struct Case { const char* stored; int want; } cases[] = {{"260", 4}, {"255", 255}, {"-1", 255}, {"13", 13}, {"x", 4}};
  for (auto c : cases) {
    TempDir dir;
    EXPECT_EQ(loadFrom(dir, std::string("[SystemSet]\nPiFuStyle=") + c.stored + "\n").PiFuStyle, c.want) << c.stored;
  }
}

TEST(TParamConfig, BadFilesGiveDefaults) {
  // The three inputs are binary junk, a file cut off in the middle of a key, and a file with no
  // final newline. Each must still give the defaults for the keys it does not validly set.
  for (std::string bytes : {std::string("\x00\x01\x02garbage\xff", 12), std::string("[SystemSet]\nPiFuSt"),
                            std::string("[SystemSet]\nNextVoice=2\nRightAnmt=0")}) {
    TempDir dir;
    TParamConfig cfg = loadFrom(dir, bytes);
    EXPECT_EQ(cfg.PiFuStyle, 4);
    EXPECT_TRUE(cfg.NextVoice);  // missing or "2" (non-zero) both read true
  }
  TempDir dir;
  // A written 0 does read as false, so the defaults above come from missing keys and not from an
  // ignored file.
  EXPECT_FALSE(loadFrom(dir, "[SystemSet]\nRightAnmt=0\n").RightAnmt);
}

TEST(TParamConfig, SaveRoundTripsAndKeepsOtherSections) {
  TempDir dir;
  std::ofstream(dir / "shipped.ini") << "[Language]\nLangID=2052\n";
  {
    // This reads from shipped.ini but saves to ParamConfig.ini. The first save therefore carries
    // the shipped Language section into the user file, which the checks at the end confirm.
    TParamConfig cfg(dir / "shipped.ini", dir / "ParamConfig.ini");
    cfg.PiFuStyle = 13;
    cfg.ShowSemester[3] = false;
    cfg.WrongVoice = false;
    cfg.RunStartSystem = true;
    cfg.RecordPractice = false;
    ASSERT_TRUE(cfg.Save());
  }
  // A game writes its own section in between; the next settings save keeps it.
  IniFile::update(dir / "ParamConfig.ini", [](IniFile& ini) { ini.writeInteger("SaoLei", "Level", 2); });
  TParamConfig again(dir / "ParamConfig.ini", dir / "ParamConfig.ini");
  EXPECT_EQ(again.PiFuStyle, 13);
  EXPECT_FALSE(again.ShowSemester[3]);
  EXPECT_TRUE(again.ShowSemester[4]);
  EXPECT_FALSE(again.WrongVoice);
  EXPECT_TRUE(again.RunStartSystem);
  EXPECT_FALSE(again.RecordPractice);
  ASSERT_TRUE(again.Save());
  auto ini = IniFile::load(dir / "ParamConfig.ini");
  EXPECT_EQ(ini.readInteger("Language", "LangID", 0), 2052);
  EXPECT_EQ(ini.readInteger("SaoLei", "Level", 0), 2);
  // ShowSemester[3] is saved under the key ShowErNianJi_02, and flags are written as the strings
  // "0" and "1".
  EXPECT_EQ(ini.readString("SystemSet", "ShowErNianJi_02", ""), "0");
  EXPECT_EQ(ini.readString("SystemSet", "RunStartSystem", ""), "1");
}
