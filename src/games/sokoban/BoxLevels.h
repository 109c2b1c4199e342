#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumadi::sokoban {

inline constexpr int kRows = 14, kColumns = 16;
// Cell codes: what is drawn (and the index of its tile).
inline constexpr int kOutside = -1, kWall = 0, kFloor = 1, kGoal = 2, kBox = 3, kBoxOnGoal = 4;
// The player faces down, left, right or up; its two pictures are facing − 1 and facing.
inline constexpr int kFaceDown = 6, kFaceLeft = 8, kFaceRight = 10, kFaceUp = 12;

using Layer = std::array<std::array<int, kColumns>, kRows>;

// The non-empty trimmed lines after the line "[n]" up to the next section;
// none when the section is missing.
std::vector<std::string> ReadSection(std::string_view fileText, int n);

// What keeps a level from being played.
enum class LevelFault { None, NoPlayer, TwoPlayers, BoxesAndGoals, NothingToPush };
LevelFault CheckLevel(const Layer& level);
// The pupil's words for a fault.
const char* FaultText(LevelFault fault);

// The cells as written: 14 rows of at least 16 digits 0..7 (code = digit − 1);
// none otherwise.
std::optional<Layer> ReadCells(const std::vector<std::string>& lines);
// A level as read: its cells, one player, as many boxes as goals and a box
// off a goal; none otherwise.
std::optional<Layer> ParseLevel(const std::vector<std::string>& lines);

// The level at or below n that loads (n, n − 1, …, 1), with its number.
std::optional<std::pair<int, Layer>> FindLevel(std::string_view fileText, int n);

// The numbers of the sections "[n]" of a level file, in file order.
std::vector<int> SectionNumbers(std::string_view fileText);
// A level's 14 rows of digits (digit = code + 1).
std::vector<std::string> LevelRows(const Layer& level);
// The level file with section [n] holding `level`: written where the section
// stands, else added at the end; every other line kept as it was.
std::string WithLevel(std::string_view fileText, int n, const Layer& level);

// The best pushes per level, kept as lines "n=name|pushes".
struct BoxRecord {
  std::string name;
  int pushes = 0;
  bool operator==(const BoxRecord&) const = default;
};
using BoxRecords = std::map<int, BoxRecord>;
// A malformed line holds no record.
BoxRecords ParseRecords(std::string_view fileText);
std::string RecordsText(const BoxRecords& records);
// A typed name as stored: no "|" and no control characters; "无名英雄" when empty.
std::string RecordName(std::string_view typed);

}  // namespace lumadi::sokoban
