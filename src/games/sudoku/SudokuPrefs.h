#pragma once
#include <cstdint>

#include "GameRecords.h"

namespace lumadi {
class IniFile;
}

namespace lumadi::sudoku {

inline constexpr const char* kShuDuSection = "ShuDu";

// Colours as stored: 0x00BBGGRR.
using StoredColour = std::uint32_t;

// The difficulty and the colours of the board, in section "ShuDu".
struct TGamePrefs {
  int level = 0;                                // NanDuLeiXing
  StoredColour outside = 0;                     // WaiBeiJingSe: the button face unless stored
  StoredColour gridBackground = 0xFFFFFF;       // GridBeiJingSe
  StoredColour mainLines = 0;                   // ZhuYaoWangGeYanSe
  StoredColour innerLines = 0;                  // NeiBuXianTiaoYanSe
  StoredColour givenDigits = 0;                 // SystemXieNumYanSe
  StoredColour pupilDigits = 0xFF0000;          // YongHuXieNumYanSe (blue)
  StoredColour wrongDigits = 0x0000FF;          // YongHuXieNumCuoWuYanSe (red)
  StoredColour hintDigits = 0x008000;           // TiShiNumYanSe (green)
  bool autoStart = true;                        // ZiDongQiDong
  bool operator==(const TGamePrefs&) const = default;
};

// A missing key, a level outside 0..4 or a colour outside 0..0xFFFFFF reads
// as its default; `buttonFace` is the default of the surrounding colour.
TGamePrefs ReadGamePrefs(const IniFile& ini, StoredColour buttonFace);
// Writes all ten keys.
void WriteGamePrefs(IniFile& ini, const TGamePrefs& prefs);

TGamePrefs LoadGamePrefs(const SettingsFiles& files, StoredColour buttonFace);
// Other sections and keys are kept.
bool SaveGamePrefs(const SettingsFiles& files, const TGamePrefs& prefs);

}  // namespace lumadi::sudoku
