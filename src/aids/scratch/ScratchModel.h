#pragma once
// The scratch paper's rules, without pixels: the history of sheet snapshots,
// the eraser's steps along a mouse move, where the background picture goes,
// and the picture types a sheet is saved as.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lumadi::scratch {

struct Point {
  float x = 0, y = 0;
};
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// Eleven snapshot slots: the current index and the highest index written, both
// -1 before the first snapshot. The sheet's pixels live with the view; this
// says which slot a snapshot goes to and which one undo and redo show.
class SnapshotHistory {
 public:
  static constexpr int kSlots = 11;
  static constexpr int kLast = kSlots - 1;

  // What a snapshot did to the slots.
  enum class Store {
    Advance,  // the index moved on by one; the slot is new
    Replace,  // after an undo: the slot at the index is written over, later slots stay
    ShiftOut  // all slots full: the oldest dropped, the rest moved down, the slot is the last
  };
  struct Step {
    int slot;
    Store store;
  };

  Step take();
  // Moves the index one back (forward) and returns it; no move when not allowed.
  int undo();
  int redo();
  void reset() { index_ = highest_ = -1; }

  int index() const { return index_; }
  int highest() const { return highest_; }
  bool canUndo() const { return index_ > 0; }
  bool canRedo() const { return index_ < highest_; }

 private:
  int index_ = -1;
  int highest_ = -1;
};

// Round to the nearest whole number, halves to even.
int RoundHalfEven(double v);

// The top-left corners of the eraser squares of side `side` laid from `last`
// towards `next`: n = Round(d) div Round(side × 1.414213562) steps (at least
// one), square l at Round(last + l × (next − last) / n) − side div 2. The
// squares lie about side·√2 apart, so a quick move leaves gaps, and the square
// at `next` itself waits for the following move.
std::vector<Rect> EraseAlong(Point last, Point next, int side);

// The eraser size codes 2, 3 and 4 are squares of 10, 20 and 30 pixels.
int EraserSide(int sizeCode);

enum class BackgroundStyle { None, Centre, Tile, Stretch };

// Where the background picture goes on a sheet, measured on the paint box:
// centred pictures fill the rectangle a quarter in from the box's left and
// top, half its width and height; tiled ones repeat from (0, 0) over the whole
// sheet; otherwise (no style checked, or stretched) it fills the box.
struct BackgroundPlacement {
  bool tiled = false;
  Rect rect;  // the picture's rectangle, or for tiles the area they cover
};
BackgroundPlacement PlaceBackground(BackgroundStyle style, int boxWidth, int boxHeight, int sheetWidth,
                                    int sheetHeight);

// The four types a sheet is saved as, in the order of the save dialog's filter.
struct SaveType {
  std::string_view filter;     // what the dialog lists
  std::string_view extension;  // with its dot
  std::string_view mime;
};
const std::array<SaveType, 4>& SaveTypes();
// The type for a filter index 1..4; anything else reads as the first (PNG).
const SaveType& SaveTypeAt(int filterIndex);
// The name a sheet is written to: a name typed without any extension gets the
// chosen type's; a typed extension is kept as the pupil wrote it.
std::string SaveFileName(std::string_view typed, int filterIndex);

}  // namespace lumadi::scratch
