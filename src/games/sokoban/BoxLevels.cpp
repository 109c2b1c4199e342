/*
 * Reads and writes the level and record text files: levels are sections headed "[n]" of 14 digit
 * rows, and records are lines "n=name|pushes". Each reader first splits the text into trimmed
 * lines. ReadSection, ReadCells and CheckLevel chain into ParseLevel, FindLevel walks down from a
 * level number, and WithLevel and RecordsText write text in the forms these readers accept.
 */
#include "BoxLevels.h"

#include <algorithm>
#include <charconv>

namespace lumadi::sokoban {

namespace {

std::string_view Trim(std::string_view s) {
  // CR counts as blank, so files with CRLF endings read the same.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<int> PositiveNumber(std::string_view s) {
  int n = 0;
  const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), n);
  // The whole text must be the number: "12x", "0", "-3" and values beyond int all fail.
  if (err != std::errc() || end != s.data() + s.size() || n <= 0) return std::nullopt;
  return n;
}

// The file's lines, each trimmed.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.push_back(Trim(text.substr(0, end)));
    // A final newline adds no empty last line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

}  // namespace

std::vector<std::string> ReadSection(std::string_view fileText, int n) {
  const std::string header = "[" + std::to_string(n) + "]";
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string_view line : Lines(fileText)) {
    if (line.empty()) continue;
    // Any "[" line closes an open section, whether or not it is a valid header, and only the first
    // "[n]" is read.
    if (line.front() == '[') {
      if (inside) break;
      inside = line == header;
      continue;
    }
    if (inside) lines.emplace_back(line);
  }
  return lines;
}

std::optional<Layer> ReadCells(const std::vector<std::string>& lines) {
  // Rows past 14 and characters past 16 in a row are ignored.
  if (lines.size() < static_cast<size_t>(kRows)) return std::nullopt;
  Layer level{};
  for (int r = 0; r < kRows; ++r) {
    const std::string& line = lines[static_cast<size_t>(r)];
    if (line.size() < static_cast<size_t>(kColumns)) return std::nullopt;
    for (int c = 0; c < kColumns; ++c) {
      const char ch = line[static_cast<size_t>(c)];
      if (ch < '0' || ch > '7') return std::nullopt;
      // Example: '0' gives -1 (outside), '2' gives 1 (floor), and '7' gives 6, the player on a
      // goal.
      level[r][c] = ch - '0' - 1;
    }
  }
  return level;
}

LevelFault CheckLevel(const Layer& level) {
  int players = 0, boxes = 0, goals = 0, loose = 0;
  for (const auto& row : level)
    for (int code : row) {
      // Code 6, the player on a goal, also counts as a goal, so it needs a box of its own.
      players += code >= 5;
      boxes += code == kBox || code == kBoxOnGoal;
      goals += code == kGoal || code == kBoxOnGoal || code == 6;
      loose += code == kBox;
    }
  // Checked in this order: a level with no player and unequal boxes reports only NoPlayer.
  if (players == 0) return LevelFault::NoPlayer;
  if (players > 1) return LevelFault::TwoPlayers;
  if (boxes != goals) return LevelFault::BoxesAndGoals;
  if (loose == 0) return LevelFault::NothingToPush;
  return LevelFault::None;
}

const char* FaultText(LevelFault fault) {
  switch (fault) {
    case LevelFault::NoPlayer: return "还没有放小人";
    case LevelFault::TwoPlayers: return "小人只能放一个";
    case LevelFault::BoxesAndGoals: return "箱子和目标的个数不一样";
    case LevelFault::NothingToPush: return "每个箱子都已在目标上，没有要推的箱子";
    case LevelFault::None: break;
  }
  return "";
}

std::optional<Layer> ParseLevel(const std::vector<std::string>& lines) {
  auto level = ReadCells(lines);
  if (!level || CheckLevel(*level) != LevelFault::None) return std::nullopt;
  return level;
}

std::vector<int> SectionNumbers(std::string_view fileText) {
  std::vector<int> numbers;
  // A line counts only as "[", a positive number and "]"; "[]" and "[0]" are skipped.
  for (std::string_view line : Lines(fileText))
    if (line.size() > 2 && line.front() == '[' && line.back() == ']')
      if (const auto number = PositiveNumber(line.substr(1, line.size() - 2))) numbers.push_back(*number);
  return numbers;
}

std::optional<std::pair<int, Layer>> FindLevel(std::string_view fileText, int n) {
  // Only the sections the file has are tried, highest first: a huge n costs nothing.
  std::vector<int> numbers = SectionNumbers(fileText);
  // Example: n = 7 with sections 3, 5 and 9, where 5 fails ParseLevel, gives level 3. Any n below
  // 1 gives none.
  std::erase_if(numbers, [n](int number) { return number > n; });
  std::sort(numbers.rbegin(), numbers.rend());
  for (int level : numbers)
    if (auto layer = ParseLevel(ReadSection(fileText, level))) return std::pair{level, *layer};
  return std::nullopt;
}

std::vector<std::string> LevelRows(const Layer& level) {
  std::vector<std::string> rows;
  for (const auto& row : level) {
    std::string digits;
    // The inverse of ReadCells: codes -1..6 come back as '0'..'7'.
    for (int code : row) digits += static_cast<char>('0' + code + 1);
    rows.push_back(digits);
  }
  return rows;
}

std::string WithLevel(std::string_view fileText, int n, const Layer& level) {
  std::string section = "[" + std::to_string(n) + "]\n";
  for (const std::string& row : LevelRows(level)) section += row + "\n";
  // The section's lines run from its header to the next line starting with "[".
  std::string out;
  bool inside = false, written = false;
  while (!fileText.empty()) {
    const size_t end = fileText.find('\n');
    // raw keeps its newline, so kept lines are copied unchanged.
    const std::string_view raw = fileText.substr(0, end == std::string_view::npos ? fileText.size() : end + 1);
    fileText.remove_prefix(raw.size());
    const std::string_view line = Trim(raw);
    // Tested before the header match, so replacing a section drops its old rows and blank lines up
    // to the next "[" line.
    if (!line.empty() && line.front() == '[') inside = false;
    // Only the first "[n]" is replaced. A later duplicate is copied along with its rows.
    if (line == "[" + std::to_string(n) + "]" && !written) {
      out += section;
      inside = written = true;
      continue;
    }
    if (inside) continue;
    out += raw;
    // A last line without a newline gets one, so an appended section starts on its own line.
    if (raw.back() != '\n') out += '\n';
  }
  if (!written) out += section;
  return out;
}

BoxRecords ParseRecords(std::string_view fileText) {
  BoxRecords records;
  for (std::string_view line : Lines(fileText)) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const auto level = PositiveNumber(Trim(line.substr(0, eq)));
    std::string_view value = Trim(line.substr(eq + 1));
    // Example: "3=|x|42|" and "3=x|42" both give level 3, name x and 42 pushes.
    if (!value.empty() && value.front() == '|') value.remove_prefix(1);
    if (!value.empty() && value.back() == '|') value.remove_suffix(1);
    const size_t bar = value.find('|');
    if (!level || bar == std::string_view::npos || value.find('|', bar + 1) != std::string_view::npos) continue;
    const std::string_view name = value.substr(0, bar);
    const auto pushes = PositiveNumber(value.substr(bar + 1));
    if (name.empty() || !pushes) continue;
    // A later line for the same level replaces an earlier one.
    records[*level] = {std::string(name), *pushes};
  }
  return records;
}

std::string RecordsText(const BoxRecords& records) {
  std::string text;
  // Written in ascending level order from the map. RecordName strips bars and control characters,
  // so a name can't add a bar or a line break.
  for (const auto& [level, r] : records)
    text += std::to_string(level) + "=" + RecordName(r.name) + "|" + std::to_string(r.pushes) + "\n";
  return text;
}

std::string RecordName(std::string_view typed) {
  std::string name;
  for (char ch : typed) {
    const auto u = static_cast<unsigned char>(ch);
    // Bytes from 0x80 up are kept, so multibyte UTF-8 characters stay whole.
    if (ch == '|' || u < 0x20 || u == 0x7f) continue;
    name += ch;
  }
  name = std::string(Trim(name));
  return name.empty() ? "无名英雄" : name;
}

}  // namespace lumadi::sokoban
