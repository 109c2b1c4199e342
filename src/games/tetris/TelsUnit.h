#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace lumadi {
class Rng;
}

namespace lumadi::tetris {

constexpr int kColumns = 12;
constexpr int kRows = 21;
constexpr int kKinds = 51;
constexpr int kPoolSize = 48;       // complex mode draws from all of it
constexpr int kNormalPoolSize = 24; // normal mode: the seven four-cell pieces
constexpr int kSequenceLength = 5000;
constexpr int kLevels = 10;
constexpr int kStars = 10;
constexpr int kGreyBlock = 100;    // the stack after the game is lost, the second preview
constexpr int kBackBlock = 200;
constexpr int kCellPixels = 20;
constexpr int kPreviewPixels = 15;
constexpr int kFlashSteps = 6;
constexpr int kFirstFlashInterval = 51;
constexpr int kSoftDropInterval = 20;

struct Offset {
  int x = 0;
  int y = 0;
  bool operator==(const Offset&) const = default;
};

// The cells of a kind, relative to the piece origin (x right, y down).
struct Shape {
  int count = 0;
  std::array<Offset, 5> cells{};
};

// Kind 1..51 (anything else: an empty shape).
const Shape& ShapeOf(int kind);
// The kind a rotation turns 1..48 into (the next of its group of four).
int RotatedKind(int kind);
// The origin row a new piece enters on (column 5).
int SpawnRow(int kind);
// The picture a board cell of this kind shows ("ELSFK_" + name).
const char* BlockPicture(int kind);
// Entry 1..48 of the draw pool.
int PoolKind(int entry);
// Level 0..9: "一级".."十级" and its fall interval in ms.
const char* LevelName(int level);
int LevelInterval(int level);
// Points for rows removed at once (1 → 150 … 14 or more → 9999).
int RowsPoints(int rows);

// A preview box on the window, in client pixels.
struct PreviewBox {
  int x0, y0, x1, y1;
};
constexpr PreviewBox kNextBox{17, 40, 90, 131};
constexpr PreviewBox kAfterNextBox{17, 142, 88, 228};
// Where the cells of `kind` sit, centred in the box (top-left corners).
std::vector<Offset> PreviewPlaces(int kind, PreviewBox box);
// Star i = 1..10 on the window.
Offset StarPlace(int i);

// One of the engine's two timers, as the view should run it. `starts`
// grows each time the timer is switched on from off, so the view restarts
// its clock exactly then.
struct TimerState {
  bool running = false;
  int interval = 0;
  int starts = 0;
};

// The falling-blocks game, free of widgets and of time: the view runs a
// clock for each TimerState and calls FallTick / FlashStep when it fires.
class Tels {
 public:
  explicit Tels(Rng& rng);

  // Window commands. StartGame asks nothing: the view asks first whether to
  // abandon a running game.
  void StartGame();
  void TogglePause();
  void StopGame();
  // "级别一".."级别十" (level 1..10).
  void ChooseSpeed(int level);
  // The window lost or regained activation.
  void Deactivated();
  void Activated();

  // Keys.
  void MoveSideways(int direction);  // -1 left, +1 right
  void RotatePiece();
  void HardDrop();
  void SoftDrop(bool held);

  // Timer events.
  void FallTick();
  void FlashStep();

  // Options (menu check marks).
  bool clearEffect = true;
  bool soundEffects = true;
  bool complexMode = false;
  bool normalMode = true;

  // What the view shows.
  int cell(int column, int row) const;  // 0: empty, else the kind shown
  bool occupied(int column, int row) const { return cell(column, row) != 0; }
  int kind() const { return kind_; }
  int nextKind() const { return next_; }
  int afterNextKind() const { return afterNext_; }
  bool previewsShown() const { return previewsShown_; }
  Offset origin() const { return origin_; }
  bool active() const { return active_; }
  bool running() const { return running_; }  // pause enabled; "复杂模式" disabled
  bool paused() const { return paused_; }
  bool over() const { return over_; }
  bool hintShown() const { return hintShown_; }
  int score() const { return score_; }
  int levelIndex() const { return level_; }
  int storedInterval() const { return stored_; }
  bool star(int i) const { return i >= 1 && i <= kStars && stars_[i - 1]; }
  const TimerState& fallTimer() const { return fall_; }
  const TimerState& flashTimer() const { return flash_; }
  int flashStepNumber() const { return flashStep_; }
  const std::vector<int>& fullRows() const { return fullRows_; }
  const std::vector<int>& sequence() const { return sequence_; }

  // Events.
  std::function<void(const std::string&)> onSound;  // a picture-style name, "ELSFK_Turn"
  std::function<void(int)> onRowsRemoved;
  std::function<void()> onGameOver;
  std::function<void(bool)> onMusic;  // true: play if "音乐" is on; false: stop

  // Test set-up: a board cell, the piece sequence, a piece at a place.
  void setCell(int column, int row, int kind);
  void setSequence(std::vector<int> kinds);
  void placePiece(int kind, Offset origin);
  void setScore(int score) { score_ = score; }

  // The engine's steps, public for the tests that drive them one by one.
  void SpawnPiece();
  bool CanPlace(Offset origin, const Shape& shape) const;
  void StepDown();
  void LandPiece();
  void FindFullRows();
  void CollapseRows();
  void ClearBoard();
  void FillColumn();
  void DrillColumn();
  void SlideBlock(int dx, int dy);
  void DrawSequence();
  void UpdateScore();

 private:
  static bool inBoard(int column, int row) { return column >= 1 && column <= kColumns && row >= 1 && row <= kRows; }
  int& at(int column, int row) { return board_[(row - 1) * kColumns + (column - 1)]; }
  bool isPieceCell(int column, int row) const;
  void DrawPiece(Offset oldOrigin, const Shape& oldShape);
  void PlayEffect(const char* name);
  void playLandingEffect(const char* name);
  void startTimer(TimerState& t, int interval);
  void cancelFlash();
  void lose();
  void music(bool play);

  Rng& rng_;
  std::array<int, kColumns * kRows> board_{};
  std::vector<int> sequence_;
  int position_ = 0;
  int kind_ = 0;
  int next_ = 0;
  int afterNext_ = 0;
  Shape shape_;
  Offset origin_;
  bool active_ = false;
  bool running_ = false;
  bool paused_ = false;
  bool over_ = false;
  bool hintShown_ = true;
  bool previewsShown_ = false;
  int score_ = 0;
  int level_ = 0;
  int stored_ = 800;
  std::array<bool, kStars> stars_{};
  TimerState fall_{false, 800, 0};
  TimerState flash_{false, kFirstFlashInterval, 0};
  int flashStep_ = 0;
  std::vector<int> fullRows_;
  // What a pause froze: resuming restores exactly this.
  bool frozenActive_ = false;
  bool frozenFall_ = false;
  bool frozenFlash_ = false;
};

}  // namespace lumadi::tetris
