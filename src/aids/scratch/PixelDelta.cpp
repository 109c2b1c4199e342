/*
 * Records the XOR of two same-sized pixel buffers tile by tile. between compares only the tiles a
 * ChangedTiles marks, run-length encodes each tile whose XOR is non-zero, and stores it under its
 * tile number. applyTo XORs the decoded tiles back into an image, and merge XORs two deltas tile
 * by tile. All three rest on x ^ d ^ d == x.
 */
#include "PixelDelta.h"

#include <algorithm>
#include <array>

namespace lumadi::scratch {
namespace {

constexpr std::size_t kTilePixels = PixelDelta::kTile * PixelDelta::kTile;
// Ceiling division: a 130-pixel side needs 3 tiles of 64.
int tilesAcross(int width) { return (width + PixelDelta::kTile - 1) / PixelDelta::kTile; }

}  // namespace

// Tiles are numbered row by row, and edge tiles are cut to the picture. Example: at width 130 and
// height 100, tile 5 is column 2, row 1, so x 128, y 64, size 2 × 36.
Rect PixelDelta::tileRect(int tile) const {
  const int across = tilesAcross(width_);
  const int x = (tile % across) * kTile, y = (tile / across) * kTile;
  return {x, y, std::min(kTile, width_ - x), std::min(kTile, height_ - y)};
}

// Negative sizes become 0, which gives an empty mark list.
ChangedTiles::ChangedTiles(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      marks_(static_cast<std::size_t>(tilesAcross(width_)) * static_cast<std::size_t>(tilesAcross(height_))) {}

void ChangedTiles::add(Rect area) {
  const int x0 = std::max(0, area.x), y0 = std::max(0, area.y);
  const int x1 = std::min(width_, area.x + area.w), y1 = std::min(height_, area.y + area.h);
  // An area lying wholly outside the picture marks nothing.
  if (x0 >= x1 || y0 >= y1) return;
  const int across = tilesAcross(width_);
  // Walks every tile the clipped area overlaps. count_ grows only when a tile is marked for the
  // first time, so empty() means no tile is marked.
  for (int ty = y0 / PixelDelta::kTile; ty * PixelDelta::kTile < y1; ++ty)
    for (int tx = x0 / PixelDelta::kTile; tx * PixelDelta::kTile < x1; ++tx) {
      const auto i = static_cast<std::size_t>(ty * across + tx);
      if (!marks_[i]) {
        marks_[i] = true;
        ++count_;
      }
    }
}

void ChangedTiles::clear() {
  std::fill(marks_.begin(), marks_.end(), false);
  count_ = 0;
}

// The rectangle form marks the area's tiles on a fresh ChangedTiles of a's size.
PixelDelta PixelDelta::between(PixelView a, PixelView b, Rect area) {
  ChangedTiles where(a.width, a.height);
  where.add(area);
  return between(a, b, where);
}

PixelDelta PixelDelta::between(PixelView a, PixelView b, const ChangedTiles& where) {
  PixelDelta delta;
  delta.width_ = a.width;
  delta.height_ = a.height;
  // If the sizes differ or nothing is marked, the delta keeps a's size but holds no tiles.
  if (where.empty() || a.width != b.width || a.height != b.height || where.width() != a.width ||
      where.height() != a.height)
    return delta;

  const int tiles = tilesAcross(a.width) * tilesAcross(a.height);
  std::array<std::uint32_t, kTilePixels> diff;
  for (int tile = 0; tile < tiles; ++tile) {
    if (!where.has(tile)) continue;
    const Rect r = delta.tileRect(tile);
    std::uint32_t any = 0;
    std::size_t k = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      const std::uint32_t* pa = a.bits + y * a.stride + r.x;
      const std::uint32_t* pb = b.bits + y * b.stride + r.x;
      // diff is filled in the tile's own row order, with k counting up to w × h. any records
      // whether any bit differed.
      for (int x = 0; x < r.w; ++x, ++k) any |= diff[k] = pa[x] ^ pb[x];
    }
    if (any) delta.tiles_.emplace(tile, encode(diff.data(), k));
  }
  return delta;
}

// Emits an unchanged count and a changed count, followed by the changed values, repeated. Example:
// 0,0,5,0,7,0,0 becomes 2,3,5,0,7 and then 2,0. The lone zero between 5 and 7 stays in the changed
// run, while the two trailing zeros end it.
PixelDelta::Runs PixelDelta::encode(const std::uint32_t* values, std::size_t count) {
  Runs runs;
  std::size_t i = 0;
  while (i < count) {
    std::size_t same = i;
    while (same < count && values[same] == 0) ++same;
    std::size_t changed = same;
    // A single unchanged pixel inside a changed run costs less stored than a new run.
    while (changed < count && (values[changed] != 0 || (changed + 1 < count && values[changed + 1] != 0))) ++changed;
    runs.push_back(static_cast<std::uint32_t>(same - i));
    runs.push_back(static_cast<std::uint32_t>(changed - same));
    runs.insert(runs.end(), values + same, values + changed);
    i = changed;
  }
  runs.shrink_to_fit();
  return runs;
}

// Zero-fills first, so skipped counts need no writes. It stops at count or at the end of the runs
// and never writes past either.
void PixelDelta::decode(const Runs& runs, std::uint32_t* values, std::size_t count) {
  std::fill(values, values + count, 0u);
  std::size_t i = 0, r = 0;
  while (r + 1 < runs.size() && i < count) {
    i += runs[r];
    const std::size_t changed = runs[r + 1];
    r += 2;
    for (std::size_t k = 0; k < changed && i < count && r < runs.size(); ++k) values[i++] = runs[r++];
  }
}

void PixelDelta::applyTo(MutablePixelView image) const {
  // An image of a different size is left untouched.
  if (image.width != width_ || image.height != height_) return;
  std::array<std::uint32_t, kTilePixels> diff;
  for (const auto& [tile, runs] : tiles_) {
    const Rect r = tileRect(tile);
    decode(runs, diff.data(), static_cast<std::size_t>(r.w * r.h));
    std::size_t k = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      std::uint32_t* p = image.bits + y * image.stride + r.x;
      for (int x = 0; x < r.w; ++x, ++k) p[x] ^= diff[k];
    }
  }
}

// Deltas combine by XOR. A tile found in only one delta is taken as it is. A tile found in both is
// decoded, XORed and re-encoded, and it is dropped when the result is zero, since the two changes
// cancel.
void PixelDelta::merge(const PixelDelta& other) {
  if (other.tiles_.empty()) return;
  if (tiles_.empty()) {
    *this = other;
    return;
  }
  std::array<std::uint32_t, kTilePixels> mine, theirs;
  for (const auto& [tile, runs] : other.tiles_) {
    auto it = tiles_.find(tile);
    if (it == tiles_.end()) {
      tiles_.emplace(tile, runs);
      continue;
    }
    const Rect r = tileRect(tile);
    const auto count = static_cast<std::size_t>(r.w * r.h);
    decode(it->second, mine.data(), count);
    decode(runs, theirs.data(), count);
    std::uint32_t any = 0;
    for (std::size_t k = 0; k < count; ++k) any |= mine[k] ^= theirs[k];
    if (any) it->second = encode(mine.data(), count);
    else tiles_.erase(it);
  }
}

std::size_t PixelDelta::bytes() const {
  std::size_t total = sizeof(*this);
  // Counts each tile's run storage by its capacity, plus the vector object and a fixed allowance
  // for each map entry.
  for (const auto& [tile, runs] : tiles_) total += runs.capacity() * sizeof(std::uint32_t) + sizeof(runs) + 48;
  return total;
}

// The union of the changed tiles' rectangles. It is tile-aligned and can be larger than the pixels
// that actually changed.
Rect PixelDelta::bounds() const {
  if (tiles_.empty()) return {};
  int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
  for (const auto& entry : tiles_) {
    const Rect r = tileRect(entry.first);
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.w);
    y1 = std::max(y1, r.y + r.h);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace lumadi::scratch
