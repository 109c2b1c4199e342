#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "GameRecords.h"
#include "MineSweeperGame.h"

namespace lumadi {
class IniFile;
}

namespace lumadi::mines {

inline constexpr const char* kMineSection = "SaoLei";

// The best times ("扫雷英雄榜") of the four preset levels, in section "SaoLei".
const RecordBoard& MineRecords();

// What section "SaoLei" of the settings file holds.
struct MineSettings {
  Level level = Level::Beginner;
  FieldSize size{16, 16, 40};
  bool questionMarks = true;
  bool sound = true;
  std::vector<RecordEntry> heroes = std::vector<RecordEntry>(MineRecords().levels(), MineRecords().empty());  // by level 0..3
};

// Stored level codes: 11, 12, 13, 14 for the presets, 20 for a custom field.
int LevelCode(Level level);
// Any unknown code reads as "中级".
Level LevelFromCode(long long code);

MineSettings ReadMineSettings(const IniFile& ini);
// The options saved at exit (level, size, question marks, sound).
void WriteMineOptions(IniFile& ini, const MineSettings& s);
// The section written when no settings file exists yet.
void WriteFirstMineSection(IniFile& ini);

// The same, on the program's settings file.
MineSettings LoadMineSettings(const SettingsFiles& files);
bool SaveMineOptions(const SettingsFiles& files, const MineSettings& s);
// A custom field keeps no record.
bool SaveHero(const SettingsFiles& files, Level level, const RecordEntry& hero);
bool SaveFirstMineSection(const SettingsFiles& files);

}  // namespace lumadi::mines
