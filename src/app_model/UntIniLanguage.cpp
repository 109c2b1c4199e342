/*
 * Picks a language id from the settings, normalises it, opens that language's INI file under the
 * resource folder and answers text lookups from it. A process-wide pointer lets the program
 * install its own instance; until then Language() and LangText() use a default built from the real
 * settings on first call.
 */
#include "UntIniLanguage.h"

#include <string>

#include "Paths.h"

namespace lumadi {

namespace {
TMyIniLanguage* gLanguage = nullptr;
}

TMyIniLanguage::TMyIniLanguage() : TMyIniLanguage(Paths::settingsRead(), Paths::resourceDir()) {}

TMyIniLanguage::TMyIniLanguage(const std::filesystem::path& settingsFile, const std::filesystem::path& resourceDir)
    : TMyIniLanguage(IniFile::load(settingsFile), resourceDir) {}

TMyIniLanguage::TMyIniLanguage(const IniFile& settings, const std::filesystem::path& resourceDir) {
  // A missing LangID reads as 0, which NormaliseLangID turns into 1033.
  langId_ = NormaliseLangID(settings.readInteger("Language", "LangID", 0));
  // For example, LangID 2052 opens resourceDir/Language/2052/Language.ini.
  file_ = IniFile::load(resourceDir / "Language" / std::to_string(langId_) / "Language.ini");
}

int TMyIniLanguage::NormaliseLangID(long long stored) {
  for (int id : {1033, 2052, 1028})
    if (stored == id) return id;
  return 1033;
}

std::string TMyIniLanguage::Text(std::string_view section, std::string_view key) const {
  return file_.readString(section, key, kLangNotFound);
}

TMyIniLanguage& Language() {
  // Until the program installs its own: the real file, opened on first use.
  static TMyIniLanguage fallback;
  // The static fallback is constructed the first time control reaches it, whether or not an
  // instance is installed.
  return gLanguage ? *gLanguage : fallback;
}

// Stores the pointer without owning it, so the object must outlive its installation; passing
// nullptr returns lookups to the fallback.
void SetLanguage(TMyIniLanguage* language) { gLanguage = language; }

std::string LangText(std::string_view section, std::string_view key) { return Language().Text(section, key); }

}  // namespace lumadi
