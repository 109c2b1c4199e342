#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "IniFile.h"

namespace lumadi {

// The replaceable wording: explanation lines, unit names, yes/no words,
// fetched by section and key from "Language\<LangID>\Language.ini".
class TMyIniLanguage {
 public:
  // LangID from section "Language" of the settings file; the language file
  // from the folder holding "Language\".
  TMyIniLanguage();
  TMyIniLanguage(const std::filesystem::path& settingsFile, const std::filesystem::path& resourceDir);
  // LangID from the settings file already read.
  TMyIniLanguage(const IniFile& settings, const std::filesystem::path& resourceDir);

  // 1033, 2052 or 1028; any other stored value becomes 1033.
  int LangID() const { return langId_; }
  std::string Text(std::string_view section, std::string_view key) const;

  static int NormaliseLangID(long long stored);

 private:
  int langId_ = 1033;
  IniFile file_;
};

inline constexpr std::string_view kLangNotFound = "Lang Not Found!";

// The text of key in section of the program's language file, or "Lang Not Found!".
std::string LangText(std::string_view section, std::string_view key);
TMyIniLanguage& Language();
void SetLanguage(TMyIniLanguage* language);

}  // namespace lumadi
