#pragma once
#include <array>
#include <filesystem>
#include <string>

#include "MineSweeperGame.h"

namespace lumadi {
class IniFile;
}

namespace lumadi::mines {

// The best time of one preset level and who holds it.
struct HeroEntry {
  int score = 99999;
  std::string name = "无名英雄";
  bool operator==(const HeroEntry&) const = default;
};

// What section "SaoLei" of the settings file holds.
struct MineSettings {
  Level level = Level::Beginner;
  FieldSize size{16, 16, 40};
  bool questionMarks = true;
  bool sound = true;
  std::array<HeroEntry, 4> heroes;  // by level 0..3
};

inline constexpr const char* kMineSection = "SaoLei";

// Stored level codes: 11, 12, 13, 14 for the presets, 20 for a custom field.
int LevelCode(Level level);
// Any unknown code reads as "中级".
Level LevelFromCode(long long code);

MineSettings ReadMineSettings(const IniFile& ini);
// The options saved at exit (level, size, question marks, sound).
void WriteMineOptions(IniFile& ini, const MineSettings& s);
void WriteHero(IniFile& ini, Level level, const HeroEntry& hero);
// The section written when no settings file exists yet.
void WriteFirstMineSection(IniFile& ini);

// The same, on the program's settings file: read from `read`, written to
// `write`. A write changes only its own keys; the first write to a fresh
// writable copy starts from the file read, so no other section is lost.
struct SettingsFiles {
  std::filesystem::path read, write;
};
MineSettings LoadMineSettings(const SettingsFiles& files);
bool SaveMineOptions(const SettingsFiles& files, const MineSettings& s);
bool SaveHero(const SettingsFiles& files, Level level, const HeroEntry& hero);
bool SaveFirstMineSection(const SettingsFiles& files);

}  // namespace lumadi::mines
