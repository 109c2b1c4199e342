/*
 * Maps the board preferences to keys of one INI section and back. A table pairs each key name with
 * a member pointer, so reading and writing walk the same eight colours in the same order; the
 * level and the auto-start flag are handled on their own. Reading starts from the struct's
 * defaults and keeps any default whose stored value is missing or out of range. Load and Save open
 * the settings files around these two functions.
 */
#include "SudokuPrefs.h"

#include "IniFile.h"

namespace lumadi::sudoku {

namespace {

struct ColourKey {
  const char* key;
  StoredColour TGamePrefs::*field;
};
constexpr ColourKey kColourKeys[] = {
    {"WaiBeiJingSe", &TGamePrefs::outside},
    {"GridBeiJingSe", &TGamePrefs::gridBackground},
    {"ZhuYaoWangGeYanSe", &TGamePrefs::mainLines},
    {"NeiBuXianTiaoYanSe", &TGamePrefs::innerLines},
    {"SystemXieNumYanSe", &TGamePrefs::givenDigits},
    {"YongHuXieNumYanSe", &TGamePrefs::pupilDigits},
    {"YongHuXieNumCuoWuYanSe", &TGamePrefs::wrongDigits},
    {"TiShiNumYanSe", &TGamePrefs::hintDigits},
};
constexpr const char* kLevelKey = "NanDuLeiXing";
constexpr const char* kAutoStartKey = "ZiDongQiDong";

// Example: with hi 4 and def 0, a stored 7 or -1 becomes 0, while 3 is kept.
long long InRange(long long v, long long hi, long long def) { return v < 0 || v > hi ? def : v; }

}  // namespace

TGamePrefs ReadGamePrefs(const IniFile& ini, StoredColour buttonFace) {
  TGamePrefs p;
  // Set before the loop so that the fallback for the surrounding colour is the button face rather
  // than the struct's 0.
  p.outside = buttonFace;
  p.level = static_cast<int>(InRange(ini.readInteger(kShuDuSection, kLevelKey, p.level), 4, p.level));
  for (const ColourKey& c : kColourKeys)
    p.*c.field = static_cast<StoredColour>(
        InRange(ini.readInteger(kShuDuSection, c.key, p.*c.field), 0xFFFFFF, p.*c.field));
  p.autoStart = ini.readBool(kShuDuSection, kAutoStartKey, p.autoStart);
  return p;
}

void WriteGamePrefs(IniFile& ini, const TGamePrefs& prefs) {
  ini.writeInteger(kShuDuSection, kLevelKey, prefs.level);
  for (const ColourKey& c : kColourKeys) ini.writeInteger(kShuDuSection, c.key, prefs.*c.field);
  ini.writeBool(kShuDuSection, kAutoStartKey, prefs.autoStart);
}

TGamePrefs LoadGamePrefs(const SettingsFiles& files, StoredColour buttonFace) {
  return ReadGamePrefs(IniFile::load(files.read), buttonFace);
}

bool SaveGamePrefs(const SettingsFiles& files, const TGamePrefs& prefs) {
  // Opens the write path and passes the read path as well, then returns whatever the update
  // reports.
  return IniFile::update(files.write, [&](IniFile& ini) { WriteGamePrefs(ini, prefs); }, files.read);
}

}  // namespace lumadi::sudoku
