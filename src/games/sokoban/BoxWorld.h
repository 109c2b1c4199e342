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
inline constexpr int kRingSlots = 89;
// Cell codes: what is drawn (and the index of its tile).
inline constexpr int kOutside = -1, kWall = 0, kFloor = 1, kGoal = 2, kBox = 3, kBoxOnGoal = 4;
// The player faces down, left, right or up; its two pictures are facing − 1 and facing.
inline constexpr int kFaceDown = 6, kFaceLeft = 8, kFaceRight = 10, kFaceUp = 12;

using Layer = std::array<std::array<int, kColumns>, kRows>;

// The non-empty trimmed lines after the line "[n]" up to the next section;
// none when the section is missing.
std::vector<std::string> ReadSection(std::string_view fileText, int n);

// A level as read: 14 rows of at least 16 digits 0..7 (code = digit − 1),
// one player, as many boxes as goals and a box off a goal; none otherwise.
std::optional<Layer> ParseLevel(const std::vector<std::string>& lines);

// The level at or below n that loads (n, n − 1, …, 1), with its number.
std::optional<std::pair<int, Layer>> FindLevel(std::string_view fileText, int n);

// One level being played: the display and ground layers, the player, the
// facing, the pushes and the take-back ring.
class BoxWorld {
 public:
  enum class Move { Refused, Walked, Pushed, Nothing };

  BoxWorld() { Clear(); }
  // Empties the board: no level (every move refused).
  void Clear();
  void Load(const Layer& level);
  bool HasLevel() const { return hasLevel_; }

  int Display(int row, int col) const { return In(row, col) ? display_[row][col] : kOutside; }
  int Ground(int row, int col) const { return In(row, col) ? ground_[row][col] : kOutside; }
  int PlayerRow() const { return row_; }
  int PlayerColumn() const { return col_; }
  int Facing() const { return facing_; }
  int Pushes() const { return pushes_; }
  int TakeBacks() const { return ringCount_; }

  // The pupil asks to go to (row, col): an arrow key's neighbour or a click.
  Move MoveTo(int row, int col);
  // Undoes the last push kept in the ring (at most 89).
  bool TakeBack();
  // No box off a goal.
  bool Solved() const;
  // The walking picture: the player's code alternates between facing − 1 and facing.
  void Animate();

 private:
  struct Slot {
    Layer display, ground;
    int facing, row, col;
  };
  static bool In(int row, int col) { return row >= 0 && row < kRows && col >= 0 && col < kColumns; }
  bool Free(int row, int col) const { return Display(row, col) == kFloor || Display(row, col) == kGoal; }
  void Face(int facing);
  std::pair<int, int> Leg(int row, int col, int toRow, int toCol) const;
  void LeaveCell();
  Move PushBox(int boxRow, int boxCol, int beyondRow, int beyondCol, int groundUnderBox);

  Layer display_{}, ground_{};
  int row_ = 0, col_ = 0;
  int facing_ = kFaceDown;
  int pushes_ = 0;
  bool hasLevel_ = false;
  std::array<Slot, kRingSlots> ring_{};
  int ringPos_ = 0, ringCount_ = 0;
};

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
