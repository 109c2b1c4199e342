#include <gtest/gtest.h>

#include <fstream>

#include "IniFile.h"
#include "MineSettings.h"
#include "TempDir.h"

using namespace lumadi;
using namespace lumadi::mines;

TEST(MineSettings, DefaultsWhenMissing) {
  const MineSettings s = ReadMineSettings(IniFile::parse(""));
  EXPECT_EQ(s.level, Level::Beginner);
  EXPECT_EQ(s.size, (FieldSize{16, 16, 40}));
  EXPECT_TRUE(s.questionMarks);
  EXPECT_TRUE(s.sound);
  ASSERT_EQ(s.heroes.size(), 4u);
  for (const auto& h : s.heroes) EXPECT_EQ(h, (RecordEntry{"无名英雄", 99999, ""}));
}

TEST(MineSettings, LevelCodes) {
  const std::pair<long long, Level> cases[] = {{11, Level::Beginner},     {12, Level::Intermediate},
                                               {13, Level::Expert},       {14, Level::Professional},
                                               {20, Level::Custom},       {3, Level::Intermediate},
                                               {0, Level::Intermediate}};
  for (auto [code, level] : cases) {
    EXPECT_EQ(LevelFromCode(code), level) << code;
    if (code >= 11) {
      EXPECT_EQ(LevelCode(level), code);
    }
  }
}

TEST(MineSettings, RecordsAndOptionsKeepOtherSections) {
  TempDir dir;
  const auto file = dir / "ParamConfig.ini";
  ASSERT_TRUE(WriteFileAtomically(file, "[SystemSet]\nPiFuStyle=7\n[Language]\nLangID=1028\n[SaoLei]\nOldKey=x\n"));

  const SettingsFiles files{file, file};
  ASSERT_TRUE(SaveHero(files, Level::Expert, {"小明", 123, "2026-05-04"}));
  MineSettings s = LoadMineSettings(files);
  s.level = Level::Custom;
  s.size = {20, 12, 50};
  s.sound = false;
  ASSERT_TRUE(SaveMineOptions(files, s));
  EXPECT_FALSE(SaveHero(files, Level::Custom, {"nobody", 1, ""}));   // a custom field keeps no record

  const IniFile ini = IniFile::load(file);
  EXPECT_EQ(ini.readInteger("SystemSet", "PiFuStyle", 0), 7);
  EXPECT_EQ(ini.readInteger("Language", "LangID", 0), 1028);
  EXPECT_EQ(ini.readString("SaoLei", "OldKey", ""), "x");
  EXPECT_EQ(ini.readInteger("SaoLei", "Level", 0), 20);

  const MineSettings back = LoadMineSettings(files);
  EXPECT_EQ(back.level, Level::Custom);
  EXPECT_EQ(back.size, (FieldSize{20, 12, 50}));
  EXPECT_FALSE(back.sound);
  EXPECT_EQ(back.heroes[2], (RecordEntry{"小明", 123, "2026-05-04"}));
  EXPECT_EQ(back.heroes[0], MineRecords().empty());
}

TEST(MineSettings, FirstWriteToAFreshCopyKeepsTheShippedSections) {
  TempDir shipped, data;
  const SettingsFiles files{shipped / "ParamConfig.ini", data / "ParamConfig.ini"};
  ASSERT_TRUE(WriteFileAtomically(files.read, "[Language]\nLangID=1033\n"));
  ASSERT_TRUE(SaveHero(files, Level::Beginner, {"Ann", 42, ""}));
  const IniFile ini = IniFile::load(files.write);
  EXPECT_EQ(ini.readInteger("Language", "LangID", 0), 1033);
  EXPECT_EQ(ini.readInteger("SaoLei", "Level_B_Score", 0), 42);
  EXPECT_EQ(IniFile::load(files.read).readInteger("SaoLei", "Level_B_Score", 0), 0);  // the shipped copy is untouched
}

TEST(MineSettings, FirstSectionAndBadNumbers) {
  IniFile ini;
  WriteFirstMineSection(ini);
  MineSettings s = ReadMineSettings(ini);
  EXPECT_EQ(s.level, Level::Intermediate);
  EXPECT_EQ(s.heroes[3], (RecordEntry{"匿名", 999, ""}));

  s = ReadMineSettings(IniFile::parse("[SaoLei]\nLevel_B_Score=-5\nLevel_I_Score=abc\nLocalCols=zz\n"));
  EXPECT_EQ(s.heroes[0].score, 99999);
  EXPECT_EQ(s.heroes[1].score, 99999);
  EXPECT_EQ(s.size.cols, 16);
}

// A settings file as the old program left it (GBK, CRLF, a key in lower
// case, a score out of range): read as the earlier reader read it, and a new
// record changes only its own level.
TEST(MineSettings, RecordsOfAnOlderFileReadUnchanged) {
  const auto fixture = std::filesystem::path(LUMADI_SOURCE_DIR) / "tests/fixtures/games/ParamConfig-records.ini";
  const std::vector<RecordEntry> before = {
      {"小明", 37, ""}, {"王小红", 142, ""}, {"李雷", 99999, ""}, {"匿名", 999, ""}};
  const MineSettings s = ReadMineSettings(IniFile::load(fixture));
  EXPECT_EQ(s.heroes, before);
  EXPECT_EQ(s.level, Level::Expert);
  EXPECT_EQ(s.size, (FieldSize{30, 16, 99}));
  EXPECT_FALSE(s.questionMarks);

  TempDir data;
  const SettingsFiles files{fixture, data / "ParamConfig.ini"};
  ASSERT_TRUE(SaveHero(files, Level::Professional, {"小刚", 250, "2026-12-13"}));
  const MineSettings after = LoadMineSettings({files.write, files.write});
  std::vector<RecordEntry> expected = before;
  expected[3] = {"小刚", 250, "2026-12-13"};
  EXPECT_EQ(after.heroes, expected);
  const IniFile ini = IniFile::load(files.write);
  EXPECT_EQ(ini.readInteger("SystemSet", "PiFuStyle", 0), 3);
  EXPECT_EQ(ini.readInteger("LianLianKan", "EasyScore", 0), 350);
}

// Sections compare without case: a save updates "[saoLei]" where it stands,
// keeps the keys it does not own, and adds no second section.
TEST(MineSettings, ASaveUpdatesTheSectionWhateverItsCase) {
  TempDir dir;
  const auto file = dir / "ParamConfig.ini";
  {
    std::ofstream(file) << "[saoLei]\nlevel=47\nLocalCols=30\nMine=kept\n[Language]\nLangID=2052\n";
  }
  const SettingsFiles files{file, file};
  ASSERT_TRUE(SaveHero(files, Level::Expert, {"小明", 123, ""}));
  IniFile back = IniFile::load(file);
  EXPECT_EQ(back.sections(), (std::vector<std::string>{"saoLei", "Language"}));
  EXPECT_EQ(back.readInteger("SaoLei", "Level", 0), 47);  // a hero save leaves the level alone
  EXPECT_EQ(back.readString("SaoLei", "Mine", ""), "kept");
  EXPECT_EQ(LoadMineSettings(files).heroes[2], (RecordEntry{"小明", 123, ""}));
  // The options save stores what the game plays: an unknown level code reads
  // as 中级, and that is what is written back.
  MineSettings s = LoadMineSettings(files);
  ASSERT_TRUE(SaveMineOptions(files, s));
  back = IniFile::load(file);
  EXPECT_EQ(back.readInteger("SaoLei", "Level", 0), 12);
  EXPECT_EQ(back.readInteger("SaoLei", "LocalCols", 0), 30);
  EXPECT_EQ(back.readInteger("Language", "LangID", 0), 2052);
}

// A record holder's name is stored as typed: a character GBK lacks
// (U+E0020), blanks at either end, quotes.
TEST(MineSettings, RecordNamesReadBackAsTyped) {
  TempDir dir;
  const SettingsFiles files{dir / "ParamConfig.ini", dir / "ParamConfig.ini"};
  for (const std::string name : {"小\xF3\xA0\x80\xA0明", " 小明 ", "\"小明\"", "[ u $'FD  ; c   "}) {
    ASSERT_TRUE(SaveHero(files, Level::Beginner, {name, 42, ""}));
    EXPECT_EQ(LoadMineSettings(files).heroes[0].name, name);
  }
}
