/*
 * Implements the falling-blocks engine: a shape table indexed by piece kind, lookups for rotation,
 * spawn row, picture name, level speed and row points, and the Tels class that keeps the board,
 * the piece sequence, score, level, stars and two timer records. Timer ticks and player commands
 * go through CanPlace and DrawPiece to move the piece, and into LandPiece when it can't go
 * further. LandPiece either collapses full rows at once or starts the flash timer, whose FlashStep
 * calls erase them before CollapseRows. Timers are plain TimerState records (interval, running,
 * starts) for the caller to act on. Sounds, music, removed rows and game over leave through
 * optional callbacks. StartGame must run before pieces move.
 */
#include "TelsUnit.h"

#include <algorithm>

#include "Rng.h"

namespace lumadi::tetris {

namespace {

// Cells keep their listed order, and count ends as the number listed: one to five in the table
// below.
Shape shape(std::initializer_list<Offset> cells) {
  Shape s;
  for (Offset o : cells) s.cells[s.count++] = o;
  return s;
}

// Kinds 1..51; 1..48 in groups of four that a rotation steps through.
const std::array<Shape, kKinds + 1>& shapes() {
  // Built once, on the first call. Entry 0 is an empty Shape so that indices equal kind numbers.
  // Offsets are (x, y) inside a 4×4 box, with x and y in 0..3.
  static const std::array<Shape, kKinds + 1> table = [] {
    const Shape barLying = shape({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    const Shape barStanding = shape({{2, 0}, {2, 1}, {2, 2}, {2, 3}});
    const Shape zLying = shape({{1, 0}, {2, 0}, {2, 1}, {3, 1}});
    const Shape zStanding = shape({{2, 0}, {2, 1}, {1, 1}, {1, 2}});
    const Shape sLying = shape({{2, 0}, {3, 0}, {1, 1}, {2, 1}});
    const Shape sStanding = shape({{1, 0}, {1, 1}, {2, 1}, {2, 2}});
    const Shape square = shape({{2, 0}, {1, 0}, {2, 1}, {1, 1}});
    const Shape longZ1 = shape({{3, 2}, {2, 0}, {1, 0}, {2, 1}, {2, 2}});
    const Shape longZ2 = shape({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 0}});
    const Shape longS1 = shape({{3, 0}, {2, 0}, {1, 2}, {2, 1}, {2, 2}});
    const Shape longS2 = shape({{1, 1}, {2, 1}, {3, 1}, {1, 0}, {3, 2}});
    return std::array<Shape, kKinds + 1>{
        Shape{},
        barLying, barStanding, barLying, barStanding,                       // 1..4
        zLying, zStanding, zLying, zStanding,                               // 5..8
        sLying, sStanding, sLying, sStanding,                               // 9..12
        shape({{1, 0}, {2, 0}, {2, 1}, {2, 2}}),                            // 13 L
        shape({{3, 0}, {3, 1}, {2, 1}, {1, 1}}),
        shape({{2, 0}, {2, 1}, {2, 2}, {3, 2}}),
        shape({{1, 1}, {1, 2}, {2, 1}, {3, 1}}),
        shape({{3, 0}, {2, 0}, {2, 1}, {2, 2}}),                            // 17 J
        shape({{1, 1}, {2, 1}, {3, 1}, {3, 2}}),
        shape({{1, 2}, {2, 0}, {2, 1}, {2, 2}}),
        shape({{1, 0}, {3, 1}, {2, 1}, {1, 1}}),
        shape({{2, 0}, {3, 1}, {2, 1}, {1, 1}}),                            // 21 T
        shape({{2, 0}, {3, 1}, {2, 1}, {2, 2}}),
        shape({{2, 2}, {3, 1}, {2, 1}, {1, 1}}),
        shape({{2, 0}, {2, 2}, {2, 1}, {1, 1}}),
        square, square, square, square,                                     // 25..28
        shape({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}}),                    // 29 U
        shape({{1, 0}, {2, 0}, {1, 2}, {2, 1}, {2, 2}}),
        shape({{1, 1}, {2, 1}, {3, 1}, {1, 0}, {3, 0}}),
        shape({{3, 0}, {2, 0}, {3, 2}, {2, 1}, {2, 2}}),
        shape({{3, 0}, {2, 0}, {1, 0}, {2, 1}, {2, 2}}),                    // 33 long T
        shape({{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 0}}),
        shape({{3, 2}, {2, 0}, {1, 2}, {2, 1}, {2, 2}}),
        shape({{1, 1}, {2, 1}, {3, 1}, {1, 0}, {1, 2}}),
        longZ1, longZ2, longZ1, longZ2,                                     // 37..40
        longS1, longS2, longS1, longS2,                                     // 41..44
        shape({{2, 0}, {1, 1}, {2, 1}}),                                    // 45 corner
        shape({{2, 0}, {3, 1}, {2, 1}}),
        shape({{2, 2}, {3, 1}, {2, 1}}),
        shape({{1, 1}, {2, 2}, {2, 1}}),
        shape({{2, 2}, {2, 0}, {2, 1}}),                                    // 49 filler
        shape({{2, 1}, {2, 0}}),                                            // 50 drill
        shape({{2, 0}}),                                                    // 51 slipper
    };
  }();
  return table;
}

// The draw pool, entries 1..48.
constexpr std::array<int, kPoolSize> kPool = {
    1,  2,  3,  4,  5,  6,  9,  10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 41, 42, 45, 46, 47, 48, 49, 49, 50, 50, 51, 51, 51, 51};

// Indexed by level 0..kLevels-1 through LevelName, which clamps.
constexpr std::array<const char*, kLevels> kLevelNames = {"一级", "二级", "三级", "四级", "五级",
                                                          "六级", "七级", "八级", "九级", "十级"};
// Falling interval per level: 800 at level 0, then 85 less per level down to 120, and 50 at the
// last level.
constexpr std::array<int, kLevels> kLevelIntervals = {800, 715, 630, 545, 460, 375, 290, 205, 120, 50};
// Points for rows removed in one landing: 1 row gives 150, 4 rows 1250, 14 or more 9999.
constexpr std::array<int, 14> kRowsPoints = {150,  400,  750,  1250, 1850, 2550, 3250,
                                             3850, 4550, 5350, 6250, 7250, 8350, 9999};

}  // namespace

// Kinds outside 1..kKinds give a shape with count 0, so every loop over its cells does nothing.
const Shape& ShapeOf(int kind) {
  static const Shape none;
  return kind >= 1 && kind <= kKinds ? shapes()[kind] : none;
}

// Steps through a group of four: 13→14→15→16→13. This is only meaningful for kinds 1..48;
// RotatePiece handles the others itself.
int RotatedKind(int kind) { return kind % 4 != 0 ? kind + 1 : kind - 3; }

// Each listed kind's shape starts at y 1, so origin row 0 puts its top cell on board row 1, as
// origin row 1 does for shapes that start at y 0.
int SpawnRow(int kind) {
  switch (kind) {
    case 1: case 16: case 18: case 23: case 29: case 47: case 48: return 0;
    default: return 1;
  }
}

// Groups of kinds share one picture name. Kinds 21..24 and any unmatched kind reach the default
// branch.
const char* BlockPicture(int kind) {
  if (kind >= 1 && kind <= 4) return "ELSFK_Tt";
  if ((kind >= 5 && kind <= 8) || (kind >= 37 && kind <= 40)) return "ELSFK_Zz";
  if ((kind >= 9 && kind <= 12) || (kind >= 41 && kind <= 44)) return "ELSFK_Fz";
  if ((kind >= 13 && kind <= 16) || (kind >= 33 && kind <= 36)) return "ELSFK_Z7";
  if ((kind >= 17 && kind <= 20) || (kind >= 45 && kind <= 48)) return "ELSFK_F7";
  if (kind >= 25 && kind <= 32) return "ELSFK_Ff";
  switch (kind) {
    case 49: return "ELSFK_Fk49";
    case 50: return "ELSFK_Fk50";
    case 51: return "ELSFK_Fk51";
    case kGreyBlock: return "ELSFK_Hy";
    case kBackBlock: return "ELSFK_Back";
    default: return "ELSFK_Z3";
  }
}

// Entries outside 1..kPoolSize give kind 0, whose shape is empty.
int PoolKind(int entry) { return entry >= 1 && entry <= kPoolSize ? kPool[entry - 1] : 0; }

// Out-of-range levels read the first or last entry.
const char* LevelName(int level) { return kLevelNames[std::clamp(level, 0, kLevels - 1)]; }
int LevelInterval(int level) { return kLevelIntervals[std::clamp(level, 0, kLevels - 1)]; }

// Counts above the table's length read its last entry, e.g. 2 rows → 400, 20 rows → 9999.
int RowsPoints(int rows) {
  if (rows <= 0) return 0;
  return kRowsPoints[std::min<std::size_t>(rows, kRowsPoints.size()) - 1];
}

// Centres the shape's bounding box, not its 4×4 box, in the preview box. Subtracting
// kPreviewPixels·minX shifts offset 0 so the occupied span is centred. E.g. with box x 0..100 and
// 10 pixels per cell, barLying (x 0..3) gives left = (100−40)/2 = 30 and cells at 30, 40, 50, 60.
std::vector<Offset> PreviewPlaces(int kind, PreviewBox box) {
  const Shape& s = ShapeOf(kind);
  // Offsets lie in 0..3, so these starts are replaced by the first cell.
  int minX = 4, maxX = 0, minY = 4, maxY = 0;
  for (int i = 0; i < s.count; ++i) {
    minX = std::min(minX, s.cells[i].x);
    maxX = std::max(maxX, s.cells[i].x);
    minY = std::min(minY, s.cells[i].y);
    maxY = std::max(maxY, s.cells[i].y);
  }
  const int left = box.x0 + (box.x1 - box.x0 - kPreviewPixels * (maxX - minX + 1)) / 2 - kPreviewPixels * minX;
  const int top = box.y0 + (box.y1 - box.y0 - kPreviewPixels * (maxY - minY + 1)) / 2 - kPreviewPixels * minY;
  std::vector<Offset> places;
  for (int i = 0; i < s.count; ++i)
    places.push_back({left + kPreviewPixels * s.cells[i].x, top + kPreviewPixels * s.cells[i].y});
  return places;
}

// i/6 is the star's row. Each row moves down 15 and right 15, e.g. i=0 → (1, 427), i=7 → (31,
// 442).
Offset StarPlace(int i) { return {15 * (i / 6 + i % 6) + 1, 15 * (i / 6) + 427}; }

// The sequence starts as kSequenceLength copies of kind 1.
Tels::Tels(Rng& rng) : rng_(rng), sequence_(kSequenceLength, 1) {}

// ---- board -----------------------------------------------------------------

int Tels::cell(int column, int row) const {
  // board_ is row-major with 1-based columns and rows. Cells off the board read as 0.
  return inBoard(column, row) ? board_[(row - 1) * kColumns + (column - 1)] : 0;
}

void Tels::setCell(int column, int row, int kind) {
  if (inBoard(column, row)) at(column, row) = kind;
}

// Missing entries are padded with kind 1 and extra ones are ignored. position_ 0 makes the next
// SpawnPiece take the first entry.
void Tels::setSequence(std::vector<int> kinds) {
  sequence_.assign(kSequenceLength, 1);
  for (std::size_t i = 0; i < kinds.size() && i < sequence_.size(); ++i) sequence_[i] = kinds[i];
  position_ = 0;
}

// Erases the previous piece's cells and draws the new kind at origin, making it the active piece.
void Tels::placePiece(int kind, Offset origin) {
  const Shape old = shape_;
  const Offset oldOrigin = origin_;
  kind_ = kind;
  shape_ = ShapeOf(kind);
  origin_ = origin;
  active_ = true;
  DrawPiece(oldOrigin, old);
}

bool Tels::isPieceCell(int column, int row) const {
  for (int i = 0; i < shape_.count; ++i)
    if (origin_.x + shape_.cells[i].x == column && origin_.y + shape_.cells[i].y == row) return true;
  return false;
}

// The current piece's own cells are written into board_, so they are skipped here. Otherwise a
// move or rotation overlapping the piece's old spot would always fail.
bool Tels::CanPlace(Offset origin, const Shape& shape) const {
  for (int i = 0; i < shape.count; ++i) {
    const int c = origin.x + shape.cells[i].x;
    const int r = origin.y + shape.cells[i].y;
    if (isPieceCell(c, r)) continue;
    if (!inBoard(c, r) || occupied(c, r)) return false;
  }
  return true;
}

// Erasing comes before drawing so that cells shared by the old and new positions end up filled,
// not cleared.
void Tels::DrawPiece(Offset oldOrigin, const Shape& oldShape) {
  for (int i = 0; i < oldShape.count; ++i) setCell(oldOrigin.x + oldShape.cells[i].x, oldOrigin.y + oldShape.cells[i].y, 0);
  for (int i = 0; i < shape_.count; ++i) setCell(origin_.x + shape_.cells[i].x, origin_.y + shape_.cells[i].y, kind_);
}

void Tels::ClearBoard() {
  board_.fill(0);
  previewsShown_ = false;
}

// ---- timers and sound ---------------------------------------------------------

void Tels::startTimer(TimerState& t, int interval) {
  t.interval = interval;
  if (!t.running) ++t.starts;
  t.running = true;
}

void Tels::PlayEffect(const char* name) {
  if (soundEffects && onSound) onSound(name);
}

// Landing sounds fall silent once the score runs ahead of the level.
void Tels::playLandingEffect(const char* name) {
  // E.g. level 0 with score 12000: 1 > 0, so the landing is silent.
  if (score_ / 10000 <= level_) PlayEffect(name);
}

void Tels::music(bool play) {
  if (onMusic) onMusic(play);
}

// A landing's flash and its pending rows are dropped.
void Tels::cancelFlash() {
  flash_.running = false;
  flashStep_ = 0;
  fullRows_.clear();
}

// ---- pieces -------------------------------------------------------------------

void Tels::SpawnPiece() {
  // Wraps from kSequenceLength back to 1. next_ and afterNext_ read the following two entries,
  // wrapping to the front.
  position_ = position_ >= kSequenceLength ? 1 : position_ + 1;
  kind_ = sequence_[position_ - 1];
  next_ = sequence_[position_ % kSequenceLength];
  afterNext_ = sequence_[(position_ + 1) % kSequenceLength];
  shape_ = ShapeOf(kind_);
  origin_ = {5, SpawnRow(kind_)};

  // Checked before drawing, because DrawPiece overwrites the cells it tests.
  bool blocked = false;
  for (int i = 0; i < shape_.count; ++i)
    blocked = blocked || occupied(origin_.x + shape_.cells[i].x, origin_.y + shape_.cells[i].y);
  previewsShown_ = true;
  // An empty old shape means nothing is erased, so the landed piece's cells stay in the board.
  DrawPiece(origin_, Shape{});

  if (blocked) {
    lose();
  } else {
    // The timer starts with whatever interval fall_ holds; afterwards the interval returns to
    // stored_ even on a loss, which ends any held soft drop.
    startTimer(fall_, fall_.interval);
    active_ = true;
  }
  fall_.interval = stored_;
}

void Tels::lose() {
  fall_.running = false;
  music(false);
  over_ = true;
  running_ = false;
  PlayEffect("ELSFK_Lose");
  // Every landed cell turns grey; empty cells stay 0.
  for (int& c : board_)
    if (c != 0) c = kGreyBlock;
  stored_ = LevelInterval(0);
  if (onGameOver) onGameOver();
}

// A new piece spawns only when the fall timer is running after the step. LandPiece and
// CollapseRows restart it, but it stays off during a flash or a pause. After a flash, the next
// tick's StepDown returns early and this line spawns.
void Tels::FallTick() {
  StepDown();
  if (!active_ && fall_.running) SpawnPiece();
}

void Tels::StepDown() {
  if (!active_) return;
  // The one-cell piece moves by SlideBlock instead of CanPlace.
  if (kind_ == 51) return SlideBlock(0, 1);
  const Offset below{origin_.x, origin_.y + 1};
  if (CanPlace(below, shape_)) {
    const Offset old = origin_;
    origin_ = below;
    DrawPiece(old, shape_);
  } else {
    LandPiece();
  }
}

void Tels::MoveSideways(int direction) {
  if (!active_) return;
  if (kind_ == 51) return SlideBlock(direction, 0);
  const Offset to{origin_.x + direction, origin_.y};
  if (!CanPlace(to, shape_)) return;
  const Offset old = origin_;
  origin_ = to;
  DrawPiece(old, shape_);
}

void Tels::RotatePiece() {
  if (!active_) return;
  if (kind_ == 49) return FillColumn();
  if (kind_ == 50) return DrillColumn();
  // Kind 51 and kinds beyond the pool don't rotate.
  if (kind_ < 1 || kind_ > kPoolSize) return;
  const int turned = RotatedKind(kind_);
  // Rotation keeps the origin and is refused if any new cell would collide.
  if (!CanPlace(origin_, ShapeOf(turned))) return;
  const Shape old = shape_;
  kind_ = turned;
  shape_ = ShapeOf(turned);
  DrawPiece(origin_, old);
  PlayEffect("ELSFK_Turn");
}

void Tels::HardDrop() {
  if (!active_) return;
  int row = origin_.y + 1;
  while (row <= kRows + 1 && CanPlace({origin_.x, row}, shape_)) ++row;
  const Offset old = origin_;
  origin_.y = row - 1;
  DrawPiece(old, shape_);
  LandPiece();
}

// Pressing sets the soft-drop interval; releasing restores the level's interval.
void Tels::SoftDrop(bool held) { fall_.interval = held ? kSoftDropInterval : stored_; }

// ---- special pieces -------------------------------------------------------------

void Tels::FillColumn() {
  // Special pieces sit in shape column x 2. The scan runs bottom-up, so run ends as the length of
  // the empty stretch starting at row origin.y+3. E.g. origin.y 1 with rows 4..6 empty and row 7
  // filled gives run 3, and the cell goes to row 6.
  const int column = origin_.x + 2;
  if (origin_.y + 3 > kRows) return;
  int run = 0;
  for (int row = kRows; row >= origin_.y + 3; --row) run = occupied(column, row) ? 0 : run + 1;
  PlayEffect("ELSFK_Xa");
  setCell(column, origin_.y + 2 + run, 49);
}

// Removes only the first filled cell at or below row origin.y+2, just under the drill's two cells,
// per rotate.
void Tels::DrillColumn() {
  const int column = origin_.x + 2;
  for (int row = origin_.y + 2; row <= kRows; ++row) {
    if (!occupied(column, row)) continue;
    setCell(column, row, 0);
    PlayEffect("ELSFK_xa");
    return;
  }
}

// The one-cell piece passes through the stack to the next free cell.
void Tels::SlideBlock(int dx, int dy) {
  // The cell sits at shape (2, 0). Down: the first empty cell below, passing through filled ones;
  // if none, the piece lands. Sideways: the first empty cell that way; if none, it stays. E.g. at
  // column 5 with 6 and 7 filled and 8 empty, moving right ends at column 8 with origin.x 6.
  const int column = origin_.x + 2;
  const int row = origin_.y;
  int to = 0;
  if (dy > 0) {
    for (int r = row + 1; r <= kRows && to == 0; ++r)
      if (!occupied(column, r)) to = r;
    if (to == 0) return LandPiece();
  } else {
    for (int c = column + dx; c >= 1 && c <= kColumns && to == 0; c += dx)
      if (!occupied(c, row)) to = c;
    if (to == 0) return;
  }
  PlayEffect("ELSFK_Ct");
  setCell(column, row, 0);
  if (dy > 0) origin_.y = to;
  else origin_.x = to - 2;
  setCell(origin_.x + 2, origin_.y, 51);
}

// ---- landing and rows -------------------------------------------------------------

void Tels::LandPiece() {
  // The piece stops and the fall timer is off until rows are handled. Without full rows it
  // restarts at once so the next tick spawns.
  active_ = false;
  fall_.running = false;
  FindFullRows();
  if (!fullRows_.empty()) {
    playLandingEffect("ELSFK_Xc");
    if (!clearEffect) {
      CollapseRows();
    } else {
      flashStep_ = 1;
      startTimer(flash_, kFirstFlashInterval);
    }
  } else {
    playLandingEffect("ELSFK_Down");
    startTimer(fall_, fall_.interval);
  }
}

// Rows are collected bottom to top, so front() is the lowest full row; CollapseRows depends on
// that.
void Tels::FindFullRows() {
  fullRows_.clear();
  for (int row = kRows; row >= 1; --row) {
    bool full = true;
    for (int c = 1; c <= kColumns && full; ++c) full = occupied(c, row);
    if (full) fullRows_.push_back(row);
  }
}

void Tels::FlashStep() {
  if (!flash_.running) return;
  for (int row : fullRows_) {
    // Step s clears columns 6+s and 7−s, so the gap widens outward from the middle: step 1 clears
    // 7 and 6, step 2 clears 8 and 5.
    setCell(6 + flashStep_, row, 0);
    setCell(7 - flashStep_, row, 0);
  }
  if (flashStep_ < kFlashSteps) {
    ++flashStep_;
    // Each step comes 10 sooner than the last.
    flash_.interval -= 10;
    return;
  }
  flash_.running = false;
  flashStep_ = 0;
  CollapseRows();
}

void Tels::CollapseRows() {
  if (fullRows_.empty()) return;
  for (int row : fullRows_)
    for (int c = 1; c <= kColumns; ++c) at(c, row) = 0;
  // below counts the full rows at or beneath the current row, starting at 1 for the lowest. E.g.
  // full rows {20, 18}: row 19 → 20, row 18 is skipped with below 2, row 17 → 19, and so on to the
  // top.
  const auto isFull = [this](int row) { return std::find(fullRows_.begin(), fullRows_.end(), row) != fullRows_.end(); };
  int below = 1;
  for (int row = fullRows_.front() - 1; row >= 1; --row) {
    if (isFull(row)) {
      ++below;
      continue;
    }
    for (int c = 1; c <= kColumns; ++c) {
      at(c, row + below) = at(c, row);
      at(c, row) = 0;
    }
  }
  const int removed = static_cast<int>(fullRows_.size());
  fullRows_.clear();
  // Points for all rows of the landing at once. UpdateScore may then raise the level, and the
  // restarted fall timer lets the next tick spawn.
  score_ += RowsPoints(removed);
  if (onRowsRemoved) onRowsRemoved(removed);
  UpdateScore();
  startTimer(fall_, fall_.interval);
}

void Tels::UpdateScore() {
  // From 150000 up, level and stars no longer change.
  if (score_ >= 150000) return;
  const int reached = score_ / 10000;
  // Each 10000 points is a level. Reaching kLevels wraps to level 0, keeping the score below
  // 100000, e.g. 100400 → 400.
  if (reached > level_) {
    if (reached < kLevels) {
      level_ = reached;
      stored_ = LevelInterval(reached);
    } else {
      level_ = 0;
      stored_ = LevelInterval(0);
      score_ %= 100000;
    }
    // Stars 2.. reset on a level-up. Star 1 is never cleared here.
    for (int i = 2; i <= kStars; ++i) stars_[i - 1] = false;
    PlayEffect("ELSFK_Next");
  }
  // k is the thousands digit, e.g. 23400 → 3 lights stars 2..4.
  const int k = (score_ / 1000) % 10;
  for (int i = 2; i <= k + 1; ++i) stars_[i - 1] = true;
}

// ---- the game -------------------------------------------------------------------

void Tels::DrawSequence() {
  // complexMode draws from all pool entries, otherwise only the first kNormalPoolSize.
  const int pool = complexMode ? kPoolSize : kNormalPoolSize;
  for (int& k : sequence_) k = PoolKind(rng_.between(1, pool));
}

void Tels::StartGame() {
  cancelFlash();
  position_ = 0;
  PlayEffect("ELSFK_Start");
  hintShown_ = false;
  stars_.fill(false);
  // With normalMode off, stored_ keeps a speed chosen earlier, while level_ still restarts at 0.
  if (normalMode) stored_ = LevelInterval(0);
  score_ = 0;
  level_ = 0;
  running_ = true;
  over_ = false;
  // Set after the fill, so star 1 is lit from the start.
  stars_[0] = true;
  DrawSequence();
  ClearBoard();
  shape_ = Shape{};
  SpawnPiece();
  paused_ = false;
  music(true);
}

// Pausing records whether the piece was active and which timers ran, then stops them. Resuming
// restarts only those timers, with their kept intervals, so each resume adds to their starts.
void Tels::TogglePause() {
  if (!running_) return;
  if (paused_) {
    music(true);
    if (frozenFall_) startTimer(fall_, fall_.interval);
    if (frozenFlash_) startTimer(flash_, flash_.interval);
    active_ = frozenActive_;
  } else {
    music(false);
    frozenActive_ = active_;
    frozenFall_ = fall_.running;
    frozenFlash_ = flash_.running;
    fall_.running = false;
    flash_.running = false;
    active_ = false;
  }
  PlayEffect("ELSFK_Pause");
  paused_ = !paused_;
}

void Tels::StopGame() {
  music(false);
  fall_.running = false;
  cancelFlash();
  active_ = false;
  ClearBoard();
  shape_ = Shape{};
  running_ = false;
  paused_ = false;
  level_ = 0;
  // Unlike StartGame, this resets the speed whatever normalMode is.
  stored_ = LevelInterval(0);
  fall_.interval = stored_;
  score_ = 0;
}

// level is 1-based. The ten-thousands part of the score follows the level and the rest is kept,
// e.g. 23400 with level 5 → 43400. Levels 2..6 turn normalMode off, so StartGame keeps this speed.
void Tels::ChooseSpeed(int level) {
  if (level < 1 || level > kLevels) return;
  stored_ = LevelInterval(level - 1);
  fall_.interval = stored_;
  level_ = level - 1;
  score_ = score_ % 10000 + 10000 * (level - 1);
  if (level >= 2 && level <= 6) normalMode = false;
}

void Tels::Deactivated() {
  // Pauses only a running game that isn't already paused.
  if (running_ && !paused_) TogglePause();
}

void Tels::Activated() {
  // Resumes any paused running game, including one the player paused.
  if (running_ && paused_) TogglePause();
}

}  // namespace lumadi::tetris
