/*
 * Stores each level's record under the keys of the game's settings section, and reduces a typed
 * name to whole, printable UTF-8 characters.
 */
#include "GameRecords.h"

#include <algorithm>

#include "IniFile.h"

namespace lumadi {

bool RecordBoard::beats(int score, const RecordEntry& held) const {
  return rules_.lowerIsBetter ? score < held.score : score > held.score;
}

std::vector<RecordEntry> RecordBoard::read(const IniFile& ini) const {
  std::vector<RecordEntry> entries;
  for (const auto& level : rules_.levels) {
    RecordEntry e = empty();
    const long long score = ini.readInteger(rules_.section, level.scoreKey, rules_.emptyScore);
    // A stored value outside 0..maxScore reads as empty; with maxScore 99999, a stored 100000
    // becomes emptyScore.
    e.score = score < 0 || score > rules_.maxScore ? rules_.emptyScore : static_cast<int>(score);
    e.name = ini.readString(rules_.section, level.nameKey, rules_.emptyName);
    // A level without a dateKey keeps no date, so its date stays empty.
    if (!level.dateKey.empty()) e.date = ini.readString(rules_.section, level.dateKey, "");
    entries.push_back(std::move(e));
  }
  return entries;
}

void RecordBoard::write(IniFile& ini, std::size_t level, const RecordEntry& entry) const {
  if (level >= rules_.levels.size()) return;
  const auto& keys = rules_.levels[level];
  ini.writeInteger(rules_.section, keys.scoreKey, entry.score);
  ini.writeString(rules_.section, keys.nameKey, entry.name);
  if (keys.dateKey.empty()) return;
  // An empty date removes the key rather than storing an empty value.
  if (entry.date.empty()) ini.deleteKey(rules_.section, keys.dateKey);
  else ini.writeString(rules_.section, keys.dateKey, entry.date);
}

std::vector<RecordEntry> RecordBoard::load(const SettingsFiles& files) const { return read(IniFile::load(files.read)); }

bool RecordBoard::save(const SettingsFiles& files, std::size_t level, const RecordEntry& entry) const {
  return IniFile::update(files.write, [&](IniFile& ini) { write(ini, level, entry); }, files.read);
}

bool RecordBoard::reset(const SettingsFiles& files) const {
  return IniFile::update(files.write, [&](IniFile& ini) {
    // Every level is written with empty(), inside a single update.
    for (std::size_t i = 0; i < levels(); ++i) write(ini, i, empty());
  }, files.read);
}

namespace {
// The length of the UTF-8 sequence starting with `lead` (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
  // Leads 0xF0–0xF4 start 4 bytes, 0xE0–0xEF start 3 and 0xC2–0xDF start 2; 0x80–0xC1 and 0xF5 and
  // above count as a lone byte.
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

bool isBlank(std::string_view ch) { return ch == " " || ch == "\t" || ch == "\xE3\x80\x80"; }  // U+3000 too
}  // namespace

std::string RecordBoard::CleanName(std::string_view typed, std::string_view fallback) {
  // Split into characters, keeping only whole, printable ones.
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < typed.size();) {
    const auto lead = static_cast<unsigned char>(typed[i]);
    std::size_t n = sequenceLength(lead);
    // A lone byte is kept only if it is ASCII, and a longer sequence must fit inside the text.
    bool whole = i + n <= typed.size() && (n > 1 || lead < 0x80);
    // Each following byte must have the form 10xxxxxx.
    for (std::size_t k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(typed[i + k]) & 0xC0) == 0x80;
    // After a broken sequence only one byte is skipped. For "\xE4\xBD" at the end of the text, the
    // lead is dropped, then 0xBD is dropped as a non-ASCII lone byte.
    if (!whole) n = 1;
    const bool control = n == 1 && (lead < 0x20 || lead == 0x7F);
    if (whole && !control) chars.push_back(typed.substr(i, n));
    i += n;
  }
  std::size_t first = 0, last = chars.size();
  while (first < last && isBlank(chars[first])) ++first;
  // The limit counts characters, not bytes, after leading blanks are skipped; trailing blanks are
  // trimmed only after the cut.
  last = std::min(last, first + kNameLimit);
  while (last > first && isBlank(chars[last - 1])) --last;
  std::string name;
  for (std::size_t i = first; i < last; ++i) name += chars[i];
  return name.empty() ? std::string(fallback) : name;
}

}  // namespace lumadi
