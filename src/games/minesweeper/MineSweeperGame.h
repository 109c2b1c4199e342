#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumadi {
class Rng;
}

namespace lumadi::mines {

// Display codes of a field cell.
enum Code : int {
  Covered = 11,
  OpenEmpty = 12,
  CoveredPressed = 13,
  OpenNumberBase = 20,  // 21..28: uncovered with the number 1..8
  Flag = 31,
  Question = 32,
  QuestionPressed = 33,
  MineShown = 41,
  MineExploded = 42,
  WrongFlag = 43,
};
constexpr int kMineAnswer = 10;

enum class Level : int { Beginner = 0, Intermediate = 1, Expert = 2, Professional = 3, Custom = 4 };
enum class Face : int { Pressed = 1, Winner = 2, Loser = 3, Surprised = 4, Smile = 5 };
enum class Button { Left, Right };
enum class Sound { Tick, Win, Lost };

struct Cell {
  int col = 0;  // 1-based
  int row = 0;  // 1-based
  bool operator==(const Cell&) const = default;
};

struct FieldSize {
  int cols = 9;
  int rows = 9;
  int mines = 10;
  bool operator==(const FieldSize&) const = default;
};

// Bounds of a field: 9..25 columns and rows, 10 mines up to 92.6 % of the cells.
FieldSize ClampField(FieldSize wanted);
// The requested size of a preset level (before clamping); Custom has none.
FieldSize PresetOf(Level level);
// "初级", "中级", "高级", "专业级" (Custom: "自定义").
const char* LevelName(Level level);

// The block picture (1..16) that shows a display code.
int BlockPicture(int code);
// The three digit pictures of a counter (1 = minus, 12 - d = the digit d):
// 1000 and more show 999, a negative value the minus and its last two digits.
std::array<int, 3> CounterPictures(int value);

// Minesweeper rules and state, free of any drawing. The view forwards mouse
// events in cell coordinates (nullopt = outside the field) and repaints from
// `display()`; a clock function and a sound sink are injected.
class MineSweeperGame {
 public:
  using Clock = std::function<std::int64_t()>;   // milliseconds
  using SeedSource = std::function<std::uint32_t()>;

  explicit MineSweeperGame(Rng& rng, Clock clock = {}, SeedSource seed = {});

  // Starts a new game; the size is clamped first. `best` is the level's best time.
  void newGame(Level level, FieldSize size, int best);

  void mouseDown(Button b, std::optional<Cell> at);
  void mouseMove(std::optional<Cell> at);
  void mouseUp(Button b, std::optional<Cell> at);

  // The face button: a press stops the time display; a release on the face
  // starts a new game, elsewhere resumes a running game.
  void facePress();
  void faceRelease(bool onFace);

  // The "暂停" action: ignored when the game is over, else pauses or resumes.
  void togglePause();
  // The one-second time display.
  void tick();

  // Remembers that the winner's time is now the best (after name entry).
  void setBest(int seconds) { best_ = seconds; }

  // State.
  const FieldSize& size() const { return size_; }
  Level level() const { return level_; }
  int display(Cell c) const { return display_[index(c)]; }
  int answer(Cell c) const { return answer_[index(c)]; }
  int flags() const { return flags_; }
  int uncovered() const { return uncovered_; }
  int minesLeft() const { return size_.mines - flags_; }
  int elapsed() const { return elapsed_; }
  int best() const { return best_; }
  bool over() const { return over_; }
  bool won() const { return won_; }
  bool paused() const { return paused_; }
  bool minesLaid() const { return minesLaid_; }
  bool clockRunning() const { return clockRunning_; }
  Face face() const { return face_; }
  const std::string& status() const { return status_; }
  // True after a win of a preset level faster than its best time.
  bool recordBroken() const { return recordBroken_; }

  bool questionMarks = true;
  bool soundOn = true;
  std::function<void(Sound)> onSound;

  // Lays the mines at once, keeping `free` clear (tests; normally the first click does it).
  void layMines(Cell free);
  // Places mines exactly where given (tests).
  void setMines(const std::vector<Cell>& mines);

 private:
  int index(Cell c) const { return (c.row - 1) * size_.cols + (c.col - 1); }
  bool inField(Cell c) const { return c.col >= 1 && c.col <= size_.cols && c.row >= 1 && c.row <= size_.rows; }
  template <class F> void forBlock(Cell centre, F f) const;
  void computeNumbers();

  void press(std::optional<Cell> at);
  void unpress();
  void pressCell(Cell c);
  void unpressCell(Cell c);
  void cycleMark(Cell c);

  void release(Button b, Cell at);
  void uncover(Cell c);
  void openOne(Cell c);
  void floodOpen(Cell start);
  void chordOpen(Cell at);
  void lose(const std::vector<Cell>& exploded);
  void win();

  void startClock();
  void stopClock() { clockRunning_ = false; }
  void resumeClock();
  void play(Sound s);
  void restingFace();

  Rng& rng_;
  Clock clock_;
  SeedSource seed_;

  Level level_ = Level::Beginner;
  FieldSize size_;
  std::vector<int> answer_;
  std::vector<int> display_;
  int flags_ = 0;
  int uncovered_ = 0;
  int elapsed_ = 0;
  int best_ = 99999;
  std::int64_t startTick_ = 0;
  bool clockStarted_ = false;   // a start tick belongs to this game
  bool clockRunning_ = false;

  bool over_ = false;
  bool won_ = false;
  bool paused_ = false;
  bool minesLaid_ = false;
  bool recordBroken_ = false;
  bool leftHeld_ = false;
  bool rightHeld_ = false;
  bool chord_ = false;       // both buttons went down together
  bool chordDone_ = false;   // the chord was released; the other button's release does nothing
  std::optional<Cell> pressedAt_;
  Face face_ = Face::Smile;
  std::string status_;
};

}  // namespace lumadi::mines
