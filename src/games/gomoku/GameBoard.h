#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace lumadi {
class SearchControl;
}

namespace lumadi::gomoku {

// Cells 1..15 each way; the ring 0 and 16 lies outside the board.
inline constexpr int kSize = 15;
inline constexpr int kSpan = kSize + 2;
inline constexpr std::uint8_t kOutside = 0, kEmpty = 1, kBlack = 2, kWhite = 3;
// 0: along x; 1: x+1, y+1; 2: along y; 3: x-1, y+1.
inline constexpr int kDirections = 4;
inline constexpr int kListSize = 12;
inline constexpr int kSearchDepth = 16;
// The strongest pattern value: four stones in a window, the cell makes five.
inline constexpr int kFive = 11;

constexpr std::uint8_t Other(std::uint8_t side) { return side == kBlack ? kWhite : kBlack; }

struct Cell {
  int x = 0, y = 0;
  bool operator==(const Cell&) const = default;
};

// The weight of each pattern value in a cell's score.
inline constexpr std::array<int, 12> kWeights = {0, 1, 5, 8, 10, 6, 170, 255, 285, 290, 3000, 8000};

// Values 1..5 for the five positions of an open window, by its stones (bit k:
// position k + 1 holds a stone); 0 for the stone counts without a table.
const std::array<std::uint8_t, 5>& OpenWindowValues(unsigned stoneMask);

// Pattern values 0..11 per side, cell and direction.
class PatternValues {
 public:
  int At(std::uint8_t side, int x, int y, int dir) const { return bytes_[Index(side, x, y, dir)]; }
  void Set(std::uint8_t side, int x, int y, int dir, int v) {
    bytes_[Index(side, x, y, dir)] = static_cast<std::uint8_t>(v);
  }
  // The largest of the four values, and their sum.
  int Level(std::uint8_t side, int x, int y) const;
  int Sum(std::uint8_t side, int x, int y) const;
  bool operator==(const PatternValues&) const = default;

 private:
  static int Index(std::uint8_t side, int x, int y, int dir) {
    return (((side - kBlack) * kSize + (x - 1)) * kSize + (y - 1)) * kDirections + dir;
  }
  std::array<std::uint8_t, 2 * kSize * kSize * kDirections> bytes_{};
};

using Cells = std::array<std::array<std::uint8_t, kSpan>, kSpan>;

enum class Outcome { None, BlackWins, WhiteWins, Draw };

// The board of five-in-a-row with the pattern values of both sides kept up
// to date move by move, and the computer player.
class TGameBoard {
 public:
  TGameBoard();

  void Clear();
  // 0 outside, 1 empty, 2 black, 3 white.
  std::uint8_t At(int x, int y) const;
  const PatternValues& Values() const { return values_; }
  // A cell with a value for either side.
  bool HasValue(int x, int y) const;

  // Puts a stone of `side` on an empty cell (false outside or on a stone);
  // side kEmpty takes a stone off. A stone that makes five or more ends the
  // game; a board filled without five is a draw.
  bool PlaceStone(Cell cell, std::uint8_t side);
  bool GameOver() const { return outcome_ != Outcome::None; }
  Outcome Result() const { return outcome_; }
  int Stones() const { return stones_; }

  // The computer's move for `me`: a five, a block of a five, a forced win,
  // a defence against one, else the best-scored cell. None on a full board.
  // The threat searches are bounded in nodes; `control` cancels.
  std::optional<Cell> ChooseMove(std::uint8_t me, SearchControl& control) const;

  // Node bounds of the threat searches of one ChooseMove: per search asked
  // from the top, and in all.
  static constexpr std::uint64_t kNodesPerSearch = 4000;
  static constexpr std::uint64_t kNodesPerMove = 120000;

 private:
  friend class ThreatSearcher;
  Cells cells_{};
  PatternValues values_;
  Outcome outcome_ = Outcome::None;
  int stones_ = 0;
};

// The text of a finished game: "黑方胜", "白方胜" or "和棋".
const char* OutcomeText(Outcome outcome);

// The empty cells whose values one move changed (at most the four lines).
struct ChangedCells {
  std::array<Cell, kDirections * kSize> cells{};
  int count = 0;
};

// Recomputes every window of the four lines through `cell` from the board,
// so the values depend on the stones alone; the empty cells whose values
// changed are noted in `changed` when given.
void UpdateLines(const Cells& cells, PatternValues& values, Cell cell, ChangedCells* changed = nullptr);

}  // namespace lumadi::gomoku
