#pragma once
#include <array>
#include <cstdint>
#include <filesystem>

namespace lumadi {

class IniFile;

// The user's preferences, kept in section "SystemSet" of "ParamConfig.ini".
// Other sections of that file (the language, the games) belong to others and
// survive every save.
class TParamConfig {
 public:
  // SetDefaults, then Load from the settings file (the writable copy, else the shipped one).
  TParamConfig();
  // For tests: read from `readFile`, save to `writeFile`.
  TParamConfig(std::filesystem::path readFile, std::filesystem::path writeFile);
  // SetDefaults, then Load from `settings`, the settings file already read
  // (the program reads it once at start for all its readers).
  explicit TParamConfig(const IniFile& settings);

  void SetDefaults();
  void Load();
  void Load(const IniFile& settings);
  bool Save() const;

  // The language of the next start, section "Language" key "LangID" of the
  // same file (the running program keeps the language it started with).
  int StoredLangID() const;
  bool SaveLangID(int langId) const;

  std::uint8_t PiFuStyle = 7;
  // The twelve semester tabs, 一年级上 … 六年级下.
  std::array<bool, 12> ShowSemester{};
  bool NextVoice = true, OKVoice = true, RightAnswerVoice = true, RightVoice = true, WrongVoice = true;
  bool RightAnmt = true, WrongAnmt = true;
  bool RunStartSystem = false;
  // Every verdict goes into the learning record (lumadi.sqlite).
  bool RecordPractice = true;

  // INI key names of the twelve semester flags, in tab order.
  static const std::array<const char*, 12> kSemesterKeys;

 private:
  std::filesystem::path readFile_, writeFile_;
};

// The program's settings object; exists from before the first window to
// after the last (see AppServices).
TParamConfig& ParamConfig();
void SetParamConfig(TParamConfig* config);

}  // namespace lumadi
