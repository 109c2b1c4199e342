/*
 * Implements the Minesweeper rules without any drawing. Free helpers clamp field sizes and turn
 * display codes and counter values into picture numbers. MineSweeperGame keeps two parallel
 * row-major grids: `answer_` holds a mine or a neighbour count, and `display_` holds what the
 * player sees. Mouse events flow from mouseDown/mouseMove/mouseUp through press/release into
 * uncover, floodOpen or chordOpen, which end in openOne, lose or win. Mines are laid on the first
 * plain left release over a pressed cell and never under that cell. Time, the face and pausing are
 * driven from outside through tick, facePress/faceRelease and togglePause.
 */
#include "MineSweeperGame.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include "Rng.h"

namespace lumadi::mines {

namespace {
// Side lengths are clamped to 9..25 and mine counts to 10..999 before the share cap below applies.
constexpr int kMinSide = 9, kMaxSide = 25, kMinMines = 10, kMaxMines = 999;
// At most this share of the cells may hold mines; on a 9 x 9 field the cap is int(81 * 0.926) =
// 75.
constexpr double kMineShare = 0.926;
// Mines are laid by rejection; past this many draws the rest are placed by a scan.
constexpr long kDrawBudget = 2'000'000;

bool isCoveredLike(int code) {
  return code == Covered || code == CoveredPressed || code == Question || code == QuestionPressed;
}
bool isPressed(int code) { return code == CoveredPressed || code == QuestionPressed; }
}  // namespace

// Each bound is applied on its own, then the mine count is capped by the share; e.g. {30, 16, 99}
// becomes 25 x 16 with 99 mines, and {9, 9, 200} becomes 9 x 9 with 75.
FieldSize ClampField(FieldSize w) {
  FieldSize s;
  s.cols = std::clamp(w.cols, kMinSide, kMaxSide);
  s.rows = std::clamp(w.rows, kMinSide, kMaxSide);
  const int cap = static_cast<int>(s.cols * s.rows * kMineShare);
  s.mines = std::min(std::clamp(w.mines, kMinMines, kMaxMines), cap);
  return s;
}

FieldSize PresetOf(Level level) {
  switch (level) {
    case Level::Beginner: return {9, 9, 10};
    case Level::Intermediate: return {16, 16, 40};
    case Level::Expert: return {30, 16, 99};
    case Level::Professional: return {40, 26, 210};
    case Level::Custom: break;
  }
  return {16, 16, 40};
}

const char* LevelName(Level level) {
  switch (level) {
    case Level::Beginner: return "初级";
    case Level::Intermediate: return "中级";
    case Level::Expert: return "高级";
    case Level::Professional: return "专业级";
    case Level::Custom: break;
  }
  return "自定义";
}

// Opened numbers count down from picture 15: code 21 (one) gives 15, code 28 (eight) gives 8.
int BlockPicture(int code) {
  if (code > OpenNumberBase && code <= OpenNumberBase + 8) return 16 - (code - OpenNumberBase);
  switch (code) {
    case Covered: return 1;
    case Flag: return 2;
    case Question: return 3;
    case MineExploded: return 4;
    case WrongFlag: return 5;
    case MineShown: return 6;
    case QuestionPressed: return 7;
    default: return 16;  // open empty, covered pressed
  }
}

// Digits map to pictures as 12 - d, so 42 shows {12, 8, 10}, -7 shows {1, 12, 5} (minus and two
// digits), and 1234 is first cut to 999.
std::array<int, 3> CounterPictures(int value) {
  auto digit = [](int d) { return 12 - d; };
  if (value < 0) {
    // Negating in long long keeps INT_MIN from overflowing before the modulo.
    const int a = static_cast<int>(-static_cast<long long>(value) % 100);
    return {1, digit(a / 10), digit(a % 10)};
  }
  value = std::min(value, 999);
  return {digit(value / 100), digit(value / 10 % 10), digit(value % 10)};
}

// Missing clock or seed functions are replaced by a steady millisecond clock and a system-clock
// seed, then a Beginner game starts with the best time 99999.
MineSweeperGame::MineSweeperGame(Rng& rng, Clock clock, SeedSource seed)
    : rng_(rng), clock_(std::move(clock)), seed_(std::move(seed)) {
  if (!clock_)
    clock_ = [] {
      using namespace std::chrono;
      return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
  if (!seed_)
    seed_ = [] { return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()); };
  newGame(Level::Beginner, PresetOf(Level::Beginner), 99999);
}

// Mines are not laid here, so the next plain left release lays them around the clicked cell.
void MineSweeperGame::newGame(Level level, FieldSize size, int best) {
  level_ = level;
  size_ = ClampField(size);
  best_ = best;
  const size_t n = static_cast<size_t>(size_.cols * size_.rows);
  answer_.assign(n, 0);
  display_.assign(n, Covered);
  flags_ = uncovered_ = elapsed_ = 0;
  startTick_ = 0;
  clockStarted_ = clockRunning_ = false;
  over_ = won_ = paused_ = minesLaid_ = recordBroken_ = false;
  leftHeld_ = rightHeld_ = chord_ = chordDone_ = false;
  pressedAt_.reset();
  face_ = Face::Smile;
  status_ = "等待...";
}

// Visits the 3 x 3 block around `centre`, the centre included, skipping cells outside the field,
// so a corner cell visits four.
template <class F>
void MineSweeperGame::forBlock(Cell centre, F f) const {
  for (int r = centre.row - 1; r <= centre.row + 1; ++r)
    for (int c = centre.col - 1; c <= centre.col + 1; ++c)
      if (inField({c, r})) f(Cell{c, r});
}

// ---- mines ----------------------------------------------------------------

void MineSweeperGame::layMines(Cell free) {
  // Reseeding from the seed source on every call gives each game its own layout.
  rng_.seed(seed_());
  std::fill(answer_.begin(), answer_.end(), 0);
  int laid = 0;
  // A draw is kept only if the cell is not a mine yet, an extra `below(2)` draw equals 1, and it
  // is not `free`; the loop ends at the mine count or the draw budget.
  for (long draw = 0; laid < size_.mines && draw < kDrawBudget; ++draw) {
    Cell c{rng_.below(size_.cols) + 1, rng_.below(size_.rows) + 1};
    if (answer_[index(c)] == kMineAnswer || rng_.below(2) != 1 || c == free) continue;
    answer_[index(c)] = kMineAnswer;
    ++laid;
  }
  // Any missing mines go to the first non-mine cells in row-major order, skipping `free`; the 92.6
  // % cap leaves room for them.
  for (int i = 0; laid < size_.mines && i < static_cast<int>(answer_.size()); ++i)
    if (answer_[i] != kMineAnswer && i != index(free)) {
      answer_[i] = kMineAnswer;
      ++laid;
    }
  computeNumbers();
}

// Cells outside the field are ignored and repeats collapse, so the mine count becomes the number
// of distinct valid cells, with no share cap.
void MineSweeperGame::setMines(const std::vector<Cell>& mines) {
  std::fill(answer_.begin(), answer_.end(), 0);
  for (Cell c : mines)
    if (inField(c)) answer_[index(c)] = kMineAnswer;
  size_.mines = static_cast<int>(std::count(answer_.begin(), answer_.end(), kMineAnswer));
  computeNumbers();
}

void MineSweeperGame::computeNumbers() {
  for (int r = 1; r <= size_.rows; ++r)
    for (int c = 1; c <= size_.cols; ++c) {
      // Mine cells keep kMineAnswer; every other cell gets the count of mines in its block.
      if (answer_[index({c, r})] == kMineAnswer) continue;
      int n = 0;
      forBlock({c, r}, [&](Cell x) { n += answer_[index(x)] == kMineAnswer; });
      answer_[index({c, r})] = n;
    }
  minesLaid_ = true;
}

// ---- mouse ----------------------------------------------------------------

void MineSweeperGame::mouseDown(Button b, std::optional<Cell> at) {
  // A right press alone marks the cell at once and presses nothing; a second button joining a held
  // one makes a chord, which presses the whole 3 x 3 block.
  if (over_ || paused_) return;
  if (b == Button::Left) {
    leftHeld_ = true;
    face_ = Face::Surprised;
    if (rightHeld_) chord_ = true;
  } else {
    rightHeld_ = true;
    if (leftHeld_) {
      chord_ = true;
    } else {
      if (at && inField(*at)) cycleMark(*at);
      return;
    }
  }
  press(at);
}

void MineSweeperGame::mouseMove(std::optional<Cell> at) {
  // Only a held left button drags the press; after a chord has acted nothing follows the pointer
  // until both buttons are up.
  if (over_ || paused_ || !leftHeld_ || chordDone_) return;
  if (at != pressedAt_) press(at);
}

void MineSweeperGame::mouseUp(Button b, std::optional<Cell> at) {
  // The held flag is cleared before release runs; bothUp decides whether the chord state is reset
  // for the next gesture.
  const bool wasHeld = b == Button::Left ? leftHeld_ : rightHeld_;
  (b == Button::Left ? leftHeld_ : rightHeld_) = false;
  const bool bothUp = !leftHeld_ && !rightHeld_;
  if (!over_ && !paused_ && wasHeld) {
    // Releasing off the field opens nothing; it only lifts pressed cells and restores the face.
    if (at && inField(*at)) {
      release(b, *at);
    } else {
      unpress();
      restingFace();
    }
  }
  // Keeping chordDone_ until both buttons are up stops the chord's second release from acting as a
  // plain click.
  if (bothUp) chord_ = chordDone_ = false;
}

void MineSweeperGame::press(std::optional<Cell> at) {
  // The previous block is lifted first, so only one press, single or chord, shows at a time.
  unpress();
  pressedAt_ = at;
  if (!at || !inField(*at)) return;
  if (chord_)
    forBlock(*at, [&](Cell c) { pressCell(c); });
  else
    pressCell(*at);
}

void MineSweeperGame::unpress() {
  if (pressedAt_ && inField(*pressedAt_)) forBlock(*pressedAt_, [&](Cell c) { unpressCell(c); });
  pressedAt_.reset();
}

void MineSweeperGame::pressCell(Cell c) {
  int& d = display_[index(c)];
  if (d == Covered) d = CoveredPressed;
  else if (d == Question) d = QuestionPressed;
}

void MineSweeperGame::unpressCell(Cell c) {
  int& d = display_[index(c)];
  if (d == CoveredPressed) d = Covered;
  else if (d == QuestionPressed) d = Question;
}

// Right-click cycle: Covered, Flag, Question (or straight back to Covered when question marks are
// off), Covered; only the flag steps change flags_.
void MineSweeperGame::cycleMark(Cell c) {
  int& d = display_[index(c)];
  if (d == Covered) {
    d = Flag;
    ++flags_;
  } else if (d == Flag) {
    d = questionMarks ? Question : Covered;
    --flags_;
  } else if (d == Question) {
    d = Covered;
  }
}

void MineSweeperGame::release(Button b, Cell at) {
  if (chordDone_) return;  // the other half of a chord already acted
  // The clock starts on the first left release in the field, even before mines exist.
  if (b == Button::Left && !clockRunning_ && !clockStarted_) startClock();
  // Mines are laid only on a plain left release over a still pressed cell, keeping that cell
  // mine-free.
  if (b == Button::Left && !minesLaid_ && !chord_ && isPressed(display_[index(at)])) {
    layMines(at);
    status_ = "扫雷...";
  }
  if (chord_) {
    chordOpen(at);
    chordDone_ = true;
  } else if (b == Button::Left) {
    uncover(at);
  }
  pressedAt_.reset();
  if (over_) return;
  // Won once every non-mine cell is open, e.g. 81 - 10 = 71 cells on Beginner.
  if (size_.cols * size_.rows - size_.mines == uncovered_ && minesLaid_)
    win();
  else
    restingFace();
}

// ---- opening --------------------------------------------------------------

void MineSweeperGame::openOne(Cell c) {
  // Turns the answer into its display code (answer 3 becomes 23) and counts the cell; callers pass
  // only covered cells.
  const int a = answer_[index(c)];
  display_[index(c)] = a == 0 ? OpenEmpty : OpenNumberBase + a;
  ++uncovered_;
}

void MineSweeperGame::uncover(Cell c) {
  // Only a cell the press left pressed opens, so releasing on a flag or an open cell does nothing.
  if (!isPressed(display_[index(c)])) return;
  const int a = answer_[index(c)];
  if (a == kMineAnswer)
    lose({c});
  else if (a == 0)
    floodOpen(c);
  else
    openOne(c);
}

// Breadth-first: each dequeued zero cell opens every covered non-mine cell in its block, then
// queues unseen zero neighbours. A flagged zero cell stays flagged but is still queued, so its
// neighbours open.
void MineSweeperGame::floodOpen(Cell start) {
  std::vector<bool> queued(answer_.size(), false);
  std::deque<Cell> queue{start};
  queued[index(start)] = true;
  while (!queue.empty()) {
    const Cell cur = queue.front();
    queue.pop_front();
    forBlock(cur, [&](Cell c) {
      if (answer_[index(c)] != kMineAnswer && isCoveredLike(display_[index(c)])) openOne(c);
    });
    forBlock(cur, [&](Cell c) {
      if (answer_[index(c)] == 0 && !queued[index(c)]) {
        queued[index(c)] = true;
        queue.push_back(c);
      }
    });
  }
}

// Acts only on an open number n whose block holds exactly n flags, e.g. code 23 needs three;
// otherwise it just lifts the block.
void MineSweeperGame::chordOpen(Cell at) {
  const int code = display_[index(at)];
  const int n = code - OpenNumberBase;
  int flagsAround = 0;
  forBlock(at, [&](Cell c) { flagsAround += display_[index(c)] == Flag; });
  if (n < 1 || n > 8 || flagsAround != n) {
    forBlock(at, [&](Cell c) { unpressCell(c); });
    return;
  }
  // Pressed safe cells open, with zeros spreading by flood; pressed mines stay pressed for the
  // check below.
  forBlock(at, [&](Cell c) {
    if (!isPressed(display_[index(c)]) || answer_[index(c)] == kMineAnswer) return;
    if (answer_[index(c)] == 0)
      floodOpen(c);
    else
      openOne(c);
  });
  // With n flags and one of them on a safe cell, some mine was unflagged and pressed, so the game
  // is lost with those mines exploded; with all flags correct no mine can be pressed.
  bool wrongFlag = false;
  std::vector<Cell> exploded;
  forBlock(at, [&](Cell c) {
    const int d = display_[index(c)];
    const bool mine = answer_[index(c)] == kMineAnswer;
    if (d == Flag && !mine) wrongFlag = true;
    if (isPressed(d) && mine) exploded.push_back(c);
  });
  if (wrongFlag) lose(exploded);
}

// Exploded cells are set first; then hidden mines are shown and flags on safe cells become
// WrongFlag, while correct flags stay.
void MineSweeperGame::lose(const std::vector<Cell>& exploded) {
  stopClock();
  play(Sound::Lost);
  for (Cell c : exploded) display_[index(c)] = MineExploded;
  for (size_t i = 0; i < display_.size(); ++i) {
    const bool mine = answer_[i] == kMineAnswer;
    if (mine && isCoveredLike(display_[i])) display_[i] = MineShown;
    else if (!mine && display_[i] == Flag) display_[i] = WrongFlag;
  }
  face_ = Face::Loser;
  over_ = true;
  status_ = " :( ...";
}

// Every cell still covered is a mine here, so flagging them all brings the mine counter to zero.
void MineSweeperGame::win() {
  stopClock();
  for (int& d : display_)
    if (isCoveredLike(d)) d = Flag;
  flags_ = size_.mines;
  play(Sound::Win);
  face_ = Face::Winner;
  // Custom games never set a record; a preset one needs a strictly smaller time.
  recordBroken_ = level_ != Level::Custom && elapsed_ < best_;
  over_ = won_ = true;
  status_ = " :) ...";
}

// ---- clock, face, pause ---------------------------------------------------

void MineSweeperGame::startClock() {
  startTick_ = clock_();
  clockStarted_ = clockRunning_ = true;
  elapsed_ = 1;
  play(Sound::Tick);
}

// The clock continues from the shown time plus one, so time spent paused or
// holding the face down does not count.
void MineSweeperGame::resumeClock() {
  if (!clockStarted_ || over_) return;
  ++elapsed_;
  play(Sound::Tick);
  // Backdating the start keeps tick in step: with 5 shown, elapsed becomes 6 and startTick_ is now
  // - 5000, so tick reads 6 until one more second passes.
  startTick_ = clock_() - static_cast<std::int64_t>(elapsed_ - 1) * 1000;
  clockRunning_ = true;
}

void MineSweeperGame::tick() {
  if (!clockRunning_) return;
  play(Sound::Tick);
  // Whole seconds since the start plus one, so 2500 ms shows 3.
  elapsed_ = static_cast<int>((clock_() - startTick_) / 1000) + 1;
}

void MineSweeperGame::facePress() {
  if (paused_) return;
  face_ = Face::Pressed;
  stopClock();
}

void MineSweeperGame::faceRelease(bool onFace) {
  if (paused_) return;
  if (onFace) {
    newGame(level_, size_, best_);
    return;
  }
  resumeClock();
  restingFace();
}

void MineSweeperGame::togglePause() {
  if (over_) return;
  paused_ = !paused_;
  if (paused_) {
    // Pausing drops held buttons and pressed cells, so a release after resuming does not act.
    unpress();
    leftHeld_ = rightHeld_ = chord_ = chordDone_ = false;
    stopClock();
    face_ = Face::Smile;
    status_ = "暂停...";
  } else {
    status_ = clockStarted_ ? "扫雷..." : "等待...";
    resumeClock();
  }
}

void MineSweeperGame::play(Sound s) {
  if (soundOn && onSound) onSound(s);
}

void MineSweeperGame::restingFace() { face_ = over_ ? (won_ ? Face::Winner : Face::Loser) : Face::Smile; }

}  // namespace lumadi::mines
