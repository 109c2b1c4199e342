/*
 * Implements the scratch rules that need no pixels: slot bookkeeping for the snapshot history,
 * rounding, where the eraser squares go, background placement and the save types with their file
 * names.
 */
#include "ScratchModel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace lumadi::scratch {

// Before the first snapshot the index and highest are both -1, so the first take advances to slot
// 0. After an undo the index stays put and its slot is replaced. Once the index reaches slot 10,
// each take shifts the slots down. Example: three takes leave index 2 and highest 2; an undo gives
// 1; the next take replaces slot 1, and redo is still possible.
SnapshotHistory::Step SnapshotHistory::take() {
  Step step{};
  if (index_ < kLast) {
    if (index_ >= highest_) {
      ++index_;
      step.store = Store::Advance;
    } else {
      step.store = Store::Replace;
    }
  } else {
    step.store = Store::ShiftOut;
  }
  step.slot = index_;
  highest_ = std::max(highest_, index_);
  return step;
}

int SnapshotHistory::undo() {
  if (canUndo()) --index_;
  return index_;
}

int SnapshotHistory::redo() {
  if (canRedo()) ++index_;
  return index_;
}

int RoundHalfEven(double v) {
  const double r = std::nearbyint(v);  // the default rounding mode: to nearest, halves to even
  // Values beyond ±1e9 clamp to ±1,000,000,000. NaN fails both tests and gives the negative limit,
  // so the cast to int never overflows.
  if (!(r > -1e9 && r < 1e9)) return r > 0 ? 1'000'000'000 : -1'000'000'000;
  return static_cast<int>(r);
}

std::vector<Rect> EraseAlong(Point last, Point next, int side) {
  const double dx = double(next.x) - last.x, dy = double(next.y) - last.y;
  // Example: side 20 gives spacing 28, and a 100-pixel move makes 100 / 28 = 3 squares, centred at
  // 0, 33 and 67 pixels along the move.
  const int spacing = std::max(1, RoundHalfEven(side * 1.414213562));
  // A wild coordinate must not turn into millions of squares.
  const int n = std::clamp(RoundHalfEven(std::hypot(dx, dy)) / spacing, 1, 100'000);
  std::vector<Rect> squares;
  squares.reserve(static_cast<size_t>(n));
  for (int l = 0; l < n; ++l)
    squares.push_back({RoundHalfEven(last.x + l * dx / n) - side / 2, RoundHalfEven(last.y + l * dy / n) - side / 2,
                       side, side});
  return squares;
}

int EraserSide(int sizeCode) {
  switch (sizeCode) {
    case 2: return 10;
    case 4: return 30;
    // Code 3, and any code not listed, gives the middle size.
    default: return 20;
  }
}

BackgroundPlacement PlaceBackground(BackgroundStyle style, int boxWidth, int boxHeight, int sheetWidth,
                                    int sheetHeight) {
  switch (style) {
    case BackgroundStyle::Tile: return {true, {0, 0, sheetWidth, sheetHeight}};
    case BackgroundStyle::Centre: return {false, {boxWidth / 4, boxHeight / 4, boxWidth / 2, boxHeight / 2}};
    case BackgroundStyle::None:
    case BackgroundStyle::Stretch: break;
  }
  // None and Stretch both fill the paint box.
  return {false, {0, 0, boxWidth, boxHeight}};
}

const std::array<SaveType, 4>& SaveTypes() {
  static const std::array<SaveType, 4> types{{{"*.png", ".png", "image/png"},
                                              {"*.jpg", ".jpg", "image/jpeg"},
                                              {"*.bmp", ".bmp", "image/bmp"},
                                              {"*.gif", ".gif", "image/gif"}}};
  return types;
}

const SaveType& SaveTypeAt(int filterIndex) {
  return SaveTypes()[filterIndex >= 1 && filterIndex <= 4 ? static_cast<size_t>(filterIndex - 1) : 0];
}

std::string SaveFileName(std::string_view typed, int filterIndex) {
  std::string name(typed);
  // An empty name stays empty. A path ending in a separator has no filename, so it gets no
  // extension.
  if (name.empty()) return name;
  const std::filesystem::path path(name);
  if (path.has_filename() && !path.has_extension()) name += SaveTypeAt(filterIndex).extension;
  return name;
}

}  // namespace lumadi::scratch
