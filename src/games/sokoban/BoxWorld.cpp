#include "BoxWorld.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace lumadi::sokoban {

namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<int> PositiveNumber(std::string_view s) {
  int n = 0;
  const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (err != std::errc() || end != s.data() + s.size() || n <= 0) return std::nullopt;
  return n;
}

int Sign(int v) { return (v > 0) - (v < 0); }

// The file's lines, each trimmed.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.push_back(Trim(text.substr(0, end)));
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
    if (line.front() == '[') {
      if (inside) break;
      inside = line == header;
      continue;
    }
    if (inside) lines.emplace_back(line);
  }
  return lines;
}

std::optional<Layer> ParseLevel(const std::vector<std::string>& lines) {
  if (lines.size() < static_cast<size_t>(kRows)) return std::nullopt;
  Layer level{};
  int players = 0, boxes = 0, goals = 0, loose = 0;
  for (int r = 0; r < kRows; ++r) {
    const std::string& line = lines[static_cast<size_t>(r)];
    if (line.size() < static_cast<size_t>(kColumns)) return std::nullopt;
    for (int c = 0; c < kColumns; ++c) {
      const char ch = line[static_cast<size_t>(c)];
      if (ch < '0' || ch > '7') return std::nullopt;
      const int code = ch - '0' - 1;
      level[r][c] = code;
      players += code >= 5;
      boxes += code == kBox || code == kBoxOnGoal;
      goals += code == kGoal || code == kBoxOnGoal || code == 6;
      loose += code == kBox;
    }
  }
  if (players != 1 || boxes != goals || loose == 0) return std::nullopt;
  return level;
}

std::optional<std::pair<int, Layer>> FindLevel(std::string_view fileText, int n) {
  // Only the sections the file has are tried, highest first: a huge n costs nothing.
  std::vector<int> numbers;
  for (std::string_view line : Lines(fileText)) {
    if (line.size() > 2 && line.front() == '[' && line.back() == ']')
      if (const auto number = PositiveNumber(line.substr(1, line.size() - 2)); number && *number <= n)
        numbers.push_back(*number);
  }
  std::sort(numbers.rbegin(), numbers.rend());
  for (int level : numbers)
    if (auto layer = ParseLevel(ReadSection(fileText, level))) return std::pair{level, *layer};
  return std::nullopt;
}

void BoxWorld::Clear() {
  for (auto& row : display_) row.fill(kOutside);
  ground_ = display_;
  row_ = col_ = 0;
  facing_ = kFaceDown;
  pushes_ = ringPos_ = ringCount_ = 0;
  hasLevel_ = false;
}

void BoxWorld::Load(const Layer& level) {
  Clear();
  display_ = ground_ = level;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      if (level[r][c] > kBoxOnGoal) row_ = r, col_ = c;
  hasLevel_ = true;
}

void BoxWorld::Face(int facing) {
  facing_ = facing;
  display_[row_][col_] = facing;
}

// Steps along a row or a column toward (toRow, toCol) while the next cell is
// free and the target is not reached; a walk that moved ends one step short.
std::pair<int, int> BoxWorld::Leg(int row, int col, int toRow, int toCol) const {
  const int dr = Sign(toRow - row), dc = Sign(toCol - col);
  bool stepped = false;
  while ((row != toRow || col != toCol) && Free(row + dr, col + dc)) row += dr, col += dc, stepped = true;
  return stepped ? std::pair{row - dr, col - dc} : std::pair{row, col};
}

void BoxWorld::LeaveCell() {
  int& ground = ground_[row_][col_];
  if (ground == 5) ground = kFloor;
  else if (ground == 6) ground = kGoal;
  display_[row_][col_] = ground;
}

BoxWorld::Move BoxWorld::MoveTo(int tr, int tc) {
  if (!hasLevel_ || !In(tr, tc)) return Move::Refused;
  int a = col_, d = row_;
  const auto adjacent = [&] {
    const int dr = std::abs(tr - d), dc = std::abs(tc - a);
    return dr <= 1 && dc <= 1 && !(dr == 1 && dc == 1);
  };
  if (tc != col_) {
    Face(tc > col_ ? kFaceRight : kFaceLeft);
    a = Leg(row_, col_, row_, tc).second;
  }
  if (tr != row_) {
    Face(tr > row_ ? kFaceDown : kFaceUp);
    d = Leg(row_, a, tr, a).first;
  }
  if (!adjacent()) {
    // The other order: along the player's column first, then the row reached.
    a = col_;
    d = row_;
    if (tr != row_) {
      Face(tr > row_ ? kFaceDown : kFaceUp);
      d = Leg(row_, col_, tr, col_).first;
    }
    if (tc != col_) {
      Face(tc > col_ ? kFaceRight : kFaceLeft);
      a = Leg(d, col_, d, tc).second;
    }
  }
  if (!adjacent()) return Move::Refused;
  const int code = display_[tr][tc];
  if (code == kFloor || code == kGoal) {
    LeaveCell();
    display_[tr][tc] = code == kFloor ? facing_ - 1 : facing_;
    row_ = tr;
    col_ = tc;
    return Move::Walked;
  }
  if (code == kBox || code == kBoxOnGoal) {
    const bool alongRow = d == tr;
    const int br = alongRow ? tr : tr + Sign(tr - d), bc = alongRow ? tc + Sign(tc - a) : tc;
    return PushBox(tr, tc, br, bc, code == kBox ? kFloor : kGoal);
  }
  return code > kBoxOnGoal ? Move::Nothing : Move::Refused;
}

BoxWorld::Move BoxWorld::PushBox(int boxRow, int boxCol, int beyondRow, int beyondCol, int groundUnderBox) {
  const int beyond = Display(beyondRow, beyondCol);
  if (beyond != kFloor && beyond != kGoal) return Move::Refused;
  ring_[static_cast<size_t>(ringPos_)] = {display_, ground_, facing_, row_, col_};
  ringPos_ = (ringPos_ + 1) % kRingSlots;
  // The ring keeps the last 89 pushes; an older one is written over.
  ringCount_ = std::min(ringCount_ + 1, kRingSlots);
  display_[beyondRow][beyondCol] = ground_[beyondRow][beyondCol] = beyond == kFloor ? kBox : kBoxOnGoal;
  display_[boxRow][boxCol] = facing_ - 1;
  ground_[boxRow][boxCol] = groundUnderBox;
  LeaveCell();
  row_ = boxRow;
  col_ = boxCol;
  ++pushes_;
  return Move::Pushed;
}

bool BoxWorld::TakeBack() {
  if (ringCount_ == 0) return false;
  --ringCount_;
  ringPos_ = (ringPos_ + kRingSlots - 1) % kRingSlots;
  const Slot& s = ring_[static_cast<size_t>(ringPos_)];
  display_ = s.display;
  ground_ = s.ground;
  facing_ = s.facing;
  row_ = s.row;
  col_ = s.col;
  --pushes_;
  return true;
}

bool BoxWorld::Solved() const {
  if (!hasLevel_) return false;
  for (const auto& row : display_)
    if (std::find(row.begin(), row.end(), kBox) != row.end()) return false;
  return true;
}

void BoxWorld::Animate() {
  if (!hasLevel_) return;
  int& code = display_[row_][col_];
  if (++code > facing_) code = facing_ - 1;
}

BoxRecords ParseRecords(std::string_view fileText) {
  BoxRecords records;
  for (std::string_view line : Lines(fileText)) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const auto level = PositiveNumber(Trim(line.substr(0, eq)));
    std::string_view value = Trim(line.substr(eq + 1));
    if (!value.empty() && value.front() == '|') value.remove_prefix(1);
    if (!value.empty() && value.back() == '|') value.remove_suffix(1);
    const size_t bar = value.find('|');
    if (!level || bar == std::string_view::npos || value.find('|', bar + 1) != std::string_view::npos) continue;
    const std::string_view name = value.substr(0, bar);
    const auto pushes = PositiveNumber(value.substr(bar + 1));
    if (name.empty() || !pushes) continue;
    records[*level] = {std::string(name), *pushes};
  }
  return records;
}

std::string RecordsText(const BoxRecords& records) {
  std::string text;
  for (const auto& [level, r] : records)
    text += std::to_string(level) + "=" + RecordName(r.name) + "|" + std::to_string(r.pushes) + "\n";
  return text;
}

std::string RecordName(std::string_view typed) {
  std::string name;
  for (char ch : typed) {
    const auto u = static_cast<unsigned char>(ch);
    if (ch == '|' || u < 0x20 || u == 0x7f) continue;
    name += ch;
  }
  name = std::string(Trim(name));
  return name.empty() ? "无名英雄" : name;
}

}  // namespace lumadi::sokoban
