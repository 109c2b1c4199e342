#pragma once
// The pixels that changed between two states of one picture, kept small: the
// exclusive-or of the two states in 64 × 64 tiles, tiles without a change
// left out, runs of unchanged pixels counted instead of stored. Applying the
// delta to either state gives the other, so one delta serves undo and redo.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "ScratchModel.h"

namespace lumadi::scratch {

// 32-bit pixels, `stride` pixels from one row to the next.
struct PixelView {
  const std::uint32_t* bits;
  int width, height;
  std::ptrdiff_t stride;
};
struct MutablePixelView {
  std::uint32_t* bits;
  int width, height;
  std::ptrdiff_t stride;
};

// The 64 × 64 tiles of a picture that something was drawn on, so a
// comparison looks at those alone: a long diagonal line touches a few dozen
// tiles while its bounding rectangle may cover the whole picture.
class ChangedTiles {
 public:
  ChangedTiles() = default;
  ChangedTiles(int width, int height);
  void add(Rect area);  // clipped to the picture
  void clear();
  bool empty() const { return count_ == 0; }
  bool has(int tile) const { return marks_[static_cast<std::size_t>(tile)]; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_ = 0, height_ = 0, count_ = 0;
  std::vector<bool> marks_;
};

class PixelDelta {
 public:
  static constexpr int kTile = 64;

  PixelDelta() = default;
  // The change from `a` to `b` (same size) in the given tiles or area;
  // pixels elsewhere must be equal in both, or the delta misses them.
  static PixelDelta between(PixelView a, PixelView b, const ChangedTiles& where);
  static PixelDelta between(PixelView a, PixelView b, Rect area);

  // Turns one state into the other.
  void applyTo(MutablePixelView image) const;
  // Combines two deltas: A→B then B→C gives A→C.
  void merge(const PixelDelta& other);

  bool empty() const { return tiles_.empty(); }
  // Bytes held, counting the containers' own bookkeeping.
  std::size_t bytes() const;
  // The rectangle the changed tiles cover (empty when nothing changed).
  Rect bounds() const;

 private:
  using Runs = std::vector<std::uint32_t>;  // [unchanged count, changed count, values...] repeated
  Rect tileRect(int tile) const;
  static Runs encode(const std::uint32_t* values, std::size_t count);
  static void decode(const Runs& runs, std::uint32_t* values, std::size_t count);

  int width_ = 0, height_ = 0;
  std::map<int, Runs> tiles_;  // tile number, row by row → its runs
};

}  // namespace lumadi::scratch
