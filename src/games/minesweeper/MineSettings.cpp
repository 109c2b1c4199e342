/*
 * Moves minesweeper settings to and from section kMineSection of an IniFile: the stored level
 * code, field size, question marks, sound and the best times of four preset levels through
 * MineRecords. Loading reads the read file. Saving goes through IniFile::update with both the
 * write and read files.
 */
#include "MineSettings.h"

#include "IniFile.h"

namespace lumadi::mines {

namespace {
bool isPreset(Level level) { return level != Level::Custom; }
}  // namespace

const RecordBoard& MineRecords() {
  // Built once on first use. Level i takes its label from LevelName of Level(i), so the letters B,
  // I, E, P must follow the enum order. Keys look like "Level_E_Score".
  static const RecordBoard board = [] {
    RecordBoard::Rules rules;
    rules.section = kMineSection;
    for (const char* letter : {"B", "I", "E", "P"}) {
      const std::string stem = std::string("Level_") + letter + "_";
      const int level = static_cast<int>(rules.levels.size());
      rules.levels.push_back({std::string(LevelName(static_cast<Level>(level))) + ":", stem + "Score", stem + "Name",
                              stem + "Date"});
    }
    // Lower times win; 99999 is both the score of an empty entry and the largest allowed.
    rules.emptyScore = rules.maxScore = 99999;
    rules.lowerIsBetter = true;
    return RecordBoard(std::move(rules));
  }();
  return board;
}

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
  // A stored value outside lo..hi falls back to the default: LocalCols = 2000000 reads as 16.
  auto integer = [&](const char* key, long long def, long long lo, long long hi) {
    const long long v = ini.readInteger(kMineSection, key, def);
    return static_cast<int>(v < lo || v > hi ? def : v);
  };
  // A missing Level key reads as code 11, Beginner.
  s.level = LevelFromCode(ini.readInteger(kMineSection, "Level", 11));
  s.size.cols = integer("LocalCols", 16, -1'000'000, 1'000'000);
  s.size.rows = integer("LocalRows", 16, -1'000'000, 1'000'000);
  s.size.mines = integer("BombCount", 40, -1'000'000, 1'000'000);
  s.questionMarks = ini.readBool(kMineSection, "IsHaveQuestion", true);
  s.sound = ini.readBool(kMineSection, "IsHaveSound", true);
  s.heroes = MineRecords().read(ini);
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

void WriteFirstMineSection(IniFile& ini) {
  MineSettings s;
  s.level = Level::Intermediate;
  WriteMineOptions(ini, s);
  // Every preset level starts with the holder "匿名" at 999 seconds.
  for (std::size_t i = 0; i < MineRecords().levels(); ++i) MineRecords().write(ini, i, {"匿名", 999, {}});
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

bool SaveHero(const SettingsFiles& files, Level level, const RecordEntry& hero) {
  // A custom level stops here without touching the file. For a preset, the enum value is the
  // record index 0..3.
  return isPreset(level) && MineRecords().save(files, static_cast<std::size_t>(level), hero);
}

bool SaveFirstMineSection(const SettingsFiles& files) { return updateSection(files, WriteFirstMineSection); }

}  // namespace lumadi::mines
