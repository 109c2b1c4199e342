#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumadi {

class IniFile;

// The program's settings file as a game sees it: read from `read`, written to
// `write`. A write changes only its own keys; the first write to a fresh
// writable copy starts from the file read, so no other section is lost.
struct SettingsFiles {
  std::filesystem::path read, write;
};

// One level's best result.
struct RecordEntry {
  std::string name;
  int score = 0;
  std::string date;  // "yyyy-MM-dd"; empty for a record older than dates
  bool operator==(const RecordEntry&) const = default;
};

// Where a level's record lives in the game's section.
struct RecordLevel {
  std::string label;  // shown on the board, e.g. "初级"
  std::string scoreKey, nameKey, dateKey;
};

// A game's best-results board ("英雄榜"): per level a name, a score and a
// date, kept in the game's section of the settings file.
class RecordBoard {
 public:
  struct Rules {
    std::string section;
    std::vector<RecordLevel> levels;
    int emptyScore = 0;        // what a level without a record holds
    int maxScore = 99999;      // a stored score outside 0..maxScore reads as empty
    bool lowerIsBetter = false;
    std::string emptyName = "无名英雄";
  };
  // A name keeps at most this many characters.
  static constexpr std::size_t kNameLimit = 20;

  explicit RecordBoard(Rules rules) : rules_(std::move(rules)) {}
  const Rules& rules() const { return rules_; }
  std::size_t levels() const { return rules_.levels.size(); }

  RecordEntry empty() const { return {rules_.emptyName, rules_.emptyScore, {}}; }
  bool isEmpty(const RecordEntry& e) const { return e.score == rules_.emptyScore; }
  // Whether `score` strictly beats the record held.
  bool beats(int score, const RecordEntry& held) const;

  std::vector<RecordEntry> read(const IniFile& ini) const;
  void write(IniFile& ini, std::size_t level, const RecordEntry& entry) const;

  std::vector<RecordEntry> load(const SettingsFiles& files) const;
  bool save(const SettingsFiles& files, std::size_t level, const RecordEntry& entry) const;
  // Every level back to "no record".
  bool reset(const SettingsFiles& files) const;

  // A typed name as stored: control characters dropped, blanks trimmed, at
  // most kNameLimit characters; `fallback` when nothing is left.
  static std::string CleanName(std::string_view typed, std::string_view fallback = "匿名");

 private:
  Rules rules_;
};

}  // namespace lumadi
