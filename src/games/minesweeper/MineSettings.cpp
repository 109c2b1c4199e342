#include "MineSettings.h"

#include "IniFile.h"

namespace lumadi::mines {

namespace {
constexpr const char* kScoreKeys[4] = {"Level_B_Score", "Level_I_Score", "Level_E_Score", "Level_P_Score"};
constexpr const char* kNameKeys[4] = {"Level_B_Name", "Level_I_Name", "Level_E_Name", "Level_P_Name"};
constexpr int kMaxScore = 99999;

bool isPreset(Level level) { return level != Level::Custom; }
}  // namespace

int LevelCode(Level level) {
  switch (level) {
    case Level::Beginner: return 11;
    case Level::Intermediate: return 12;
    case Level::Expert: return 13;
    case Level::Professional: return 14;
    case Level::Custom: break;
  }
  return 20;
}

Level LevelFromCode(long long code) {
  switch (code) {
    case 11: return Level::Beginner;
    case 12: return Level::Intermediate;
    case 13: return Level::Expert;
    case 14: return Level::Professional;
    case 20: return Level::Custom;
    default: return Level::Intermediate;
  }
}

MineSettings ReadMineSettings(const IniFile& ini) {
  MineSettings s;
  auto integer = [&](const char* key, long long def, long long lo, long long hi) {
    const long long v = ini.readInteger(kMineSection, key, def);
    return static_cast<int>(v < lo || v > hi ? def : v);
  };
  s.level = LevelFromCode(ini.readInteger(kMineSection, "Level", 11));
  s.size.cols = integer("LocalCols", 16, -1'000'000, 1'000'000);
  s.size.rows = integer("LocalRows", 16, -1'000'000, 1'000'000);
  s.size.mines = integer("BombCount", 40, -1'000'000, 1'000'000);
  s.questionMarks = ini.readBool(kMineSection, "IsHaveQuestion", true);
  s.sound = ini.readBool(kMineSection, "IsHaveSound", true);
  for (int i = 0; i < 4; ++i) {
    s.heroes[i].score = integer(kScoreKeys[i], kMaxScore, 0, kMaxScore);
    s.heroes[i].name = ini.readString(kMineSection, kNameKeys[i], "无名英雄");
  }
  return s;
}

void WriteMineOptions(IniFile& ini, const MineSettings& s) {
  ini.writeInteger(kMineSection, "Level", LevelCode(s.level));
  ini.writeInteger(kMineSection, "LocalCols", s.size.cols);
  ini.writeInteger(kMineSection, "LocalRows", s.size.rows);
  ini.writeInteger(kMineSection, "BombCount", s.size.mines);
  ini.writeBool(kMineSection, "IsHaveQuestion", s.questionMarks);
  ini.writeBool(kMineSection, "IsHaveSound", s.sound);
}

void WriteHero(IniFile& ini, Level level, const HeroEntry& hero) {
  if (!isPreset(level)) return;
  const int i = static_cast<int>(level);
  ini.writeInteger(kMineSection, kScoreKeys[i], hero.score);
  ini.writeString(kMineSection, kNameKeys[i], hero.name);
}

void WriteFirstMineSection(IniFile& ini) {
  MineSettings s;
  s.level = Level::Intermediate;
  WriteMineOptions(ini, s);
  for (int i = 0; i < 4; ++i) WriteHero(ini, static_cast<Level>(i), {999, "匿名"});
}

namespace {
bool updateSection(const SettingsFiles& files, const std::function<void(IniFile&)>& change) {
  return IniFile::update(files.write, change, files.read);
}
}  // namespace

MineSettings LoadMineSettings(const SettingsFiles& files) { return ReadMineSettings(IniFile::load(files.read)); }

bool SaveMineOptions(const SettingsFiles& files, const MineSettings& s) {
  return updateSection(files, [&](IniFile& ini) { WriteMineOptions(ini, s); });
}

bool SaveHero(const SettingsFiles& files, Level level, const HeroEntry& hero) {
  return updateSection(files, [&](IniFile& ini) { WriteHero(ini, level, hero); });
}

bool SaveFirstMineSection(const SettingsFiles& files) { return updateSection(files, WriteFirstMineSection); }

}  // namespace lumadi::mines
