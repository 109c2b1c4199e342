/*
 * Holds the preferences of section "SystemSet". Each constructor sets defaults and then loads
 * every field from an INI file. Save writes all fields back through IniFile::update into the
 * writable file, seeded from readFile_. The next-start language id is read and written separately
 * in section "Language". A process-wide pointer lets the program install its own instance;
 * otherwise ParamConfig() returns a default read from the real files on first call.
 */
#include "UntParamConfig.h"

#include "IniFile.h"
#include "Paths.h"
#include "UntIniLanguage.h"

namespace lumadi {

namespace {
constexpr const char* kSection = "SystemSet";
TParamConfig* gConfig = nullptr;
}  // namespace

// Order matches the ShowSemester indexes, so key i saves and loads flag i.
const std::array<const char*, 12> TParamConfig::kSemesterKeys = {
    "ShowYiNianJi_01",  "ShowYiNianJi_02",  "ShowErNianJi_01", "ShowErNianJi_02",
    "ShowSanNianJi_01", "ShowSanNianJi_02", "ShowSiNianJi_01", "ShowSiNianJi_02",
    "ShowWuNianJi_01",  "ShowWuNianJi_02",  "ShowLiuNianJi_01", "ShowLiuNianJi_02"};

TParamConfig::TParamConfig() : TParamConfig(Paths::settingsRead(), Paths::settingsWrite()) {}

TParamConfig::TParamConfig(std::filesystem::path readFile, std::filesystem::path writeFile)
    : readFile_(std::move(readFile)), writeFile_(std::move(writeFile)) {
  // Load replaces every field with its own fallbacks; a missing PiFuStyle becomes 4, not
  // SetDefaults' 7.
  SetDefaults();
  Load();
}

void TParamConfig::SetDefaults() {
  PiFuStyle = 7;
  ShowSemester.fill(true);
  NextVoice = OKVoice = RightAnswerVoice = RightVoice = WrongVoice = true;
  RightAnmt = WrongAnmt = true;
  RunStartSystem = false;
  RecordPractice = true;
}

TParamConfig::TParamConfig(const IniFile& settings)
    : readFile_(Paths::settingsRead()), writeFile_(Paths::settingsWrite()) {
  SetDefaults();
  Load(settings);
}

void TParamConfig::Load() { Load(IniFile::load(readFile_)); }

void TParamConfig::Load(const IniFile& ini) {
  // The stored number is kept to its low 8 bits, as the field holds.
  PiFuStyle = static_cast<std::uint8_t>(ini.readInteger(kSection, "PiFuStyle", 4) & 0xFF);
  // A missing semester key reads as shown.
  for (size_t i = 0; i < ShowSemester.size(); ++i) ShowSemester[i] = ini.readBool(kSection, kSemesterKeys[i], true);
  NextVoice = ini.readBool(kSection, "NextVoice", true);
  OKVoice = ini.readBool(kSection, "OKVoice", true);
  RightAnswerVoice = ini.readBool(kSection, "RightAnswerVoice", true);
  RightVoice = ini.readBool(kSection, "RightVoice", true);
  WrongVoice = ini.readBool(kSection, "WrongVoice", true);
  RightAnmt = ini.readBool(kSection, "RightAnmt", true);
  WrongAnmt = ini.readBool(kSection, "WrongAnmt", true);
  // RunStartSystem is the one flag that defaults to false when its key is absent.
  RunStartSystem = ini.readBool(kSection, "RunStartSystem", false);
  RecordPractice = ini.readBool(kSection, "RecordPractice", true);
}

int TParamConfig::StoredLangID() const {
  // Once the writable copy exists it wins, because SaveLangID writes there and the read file keeps
  // its old value.
  const auto& file = std::filesystem::exists(writeFile_) ? writeFile_ : readFile_;
  return TMyIniLanguage::NormaliseLangID(IniFile::load(file).readInteger("Language", "LangID", 0));
}

bool TParamConfig::SaveLangID(int langId) const {
  return IniFile::update(writeFile_, [langId](IniFile& ini) {
    // The id is normalised before writing, so SaveLangID(5) stores 1033; the result is update's
    // success.
    ini.writeInteger("Language", "LangID", TMyIniLanguage::NormaliseLangID(langId));
  }, readFile_);
}

bool TParamConfig::Save() const {
  // The first save starts from the shipped copy, so its language section is kept.
  return IniFile::update(writeFile_, [this](IniFile& ini) {
    // Written as a number from 0 to 255, which Load's masking reads back unchanged.
    ini.writeInteger(kSection, "PiFuStyle", PiFuStyle);
    for (size_t i = 0; i < ShowSemester.size(); ++i) ini.writeBool(kSection, kSemesterKeys[i], ShowSemester[i]);
    ini.writeBool(kSection, "NextVoice", NextVoice);
    ini.writeBool(kSection, "OKVoice", OKVoice);
    ini.writeBool(kSection, "RightAnswerVoice", RightAnswerVoice);
    ini.writeBool(kSection, "RightVoice", RightVoice);
    ini.writeBool(kSection, "WrongVoice", WrongVoice);
    ini.writeBool(kSection, "RightAnmt", RightAnmt);
    ini.writeBool(kSection, "WrongAnmt", WrongAnmt);
    ini.writeBool(kSection, "RunStartSystem", RunStartSystem);
    ini.writeBool(kSection, "RecordPractice", RecordPractice);
  }, readFile_);
}

TParamConfig& ParamConfig() {
  // Until the program installs its own: the real settings, read on first use.
  static TParamConfig fallback;
  // The fallback is built on the first call even when an instance is installed, because the static
  // is initialised when control first reaches it.
  return gConfig ? *gConfig : fallback;
}

// Does not take ownership; nullptr returns callers to the fallback.
void SetParamConfig(TParamConfig* config) { gConfig = config; }

}  // namespace lumadi
