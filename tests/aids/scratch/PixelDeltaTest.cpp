#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PixelDelta.h"

using namespace lumadi::scratch;

namespace {

// A picture with a stride wider than its width, so rows do not run together.
struct Picture {
  int width, height, stride;
  std::vector<std::uint32_t> bits;
  Picture(int w, int h, std::uint32_t fill) : width(w), height(h), stride(w + 3), bits(size_t(stride) * h, fill) {}
  std::uint32_t& at(int x, int y) { return bits[size_t(y) * stride + x]; }
  PixelView view() const { return {bits.data(), width, height, stride}; }
  MutablePixelView edit() { return {bits.data(), width, height, stride}; }
  bool operator==(const Picture& o) const { return bits == o.bits; }
};

void line(Picture& p, int y, int x0, int x1, std::uint32_t colour) {
  for (int x = x0; x < x1; ++x) p.at(x, y) = colour;
}

}  // namespace

TEST(PixelDelta, TurnsEitherStateIntoTheOther) {
  // 150 × 70 crosses tile edges and leaves partial tiles at the right and bottom.
  Picture a(150, 70, 0xFFFFFFFFu);
  Picture b = a;
  line(b, 3, 10, 140, 0xFF000000u);
  line(b, 69, 149, 150, 0xFFFF0000u);
  b.at(64, 64) = 0xFF123456u;
  b.at(66, 64) = 0xFF123456u;  // one unchanged pixel between two changes
  const PixelDelta d = PixelDelta::between(a.view(), b.view(), {0, 0, 150, 70});
  EXPECT_FALSE(d.empty());
  EXPECT_EQ(d.bounds(), (Rect{0, 0, 150, 70}));

  Picture forward = a;
  d.applyTo(forward.edit());
  EXPECT_EQ(forward, b);
  Picture back = b;
  d.applyTo(back.edit());
  EXPECT_EQ(back, a);
}

TEST(PixelDelta, StoresOnlyTheChangedTilesSmall) {
  Picture a(1920, 1080, 0xFFFFFFFFu);
  Picture b = a;
  line(b, 500, 600, 700, 0xFF000000u);  // a short stroke inside one 64-pixel band
  const PixelDelta d = PixelDelta::between(a.view(), b.view(), {0, 0, 1920, 1080});
  EXPECT_EQ(d.bounds(), (Rect{576, 448, 128, 64}));
  EXPECT_LT(d.bytes(), 2048u);  // the whole picture is over 8 MB
  EXPECT_TRUE(PixelDelta::between(a.view(), a.view(), {0, 0, 1920, 1080}).empty());
  // An area outside the change sees nothing; one off the picture is clipped.
  EXPECT_TRUE(PixelDelta::between(a.view(), b.view(), {0, 0, 100, 100}).empty());
  EXPECT_TRUE(PixelDelta::between(a.view(), b.view(), {5000, 5000, 10, 10}).empty());
}

TEST(PixelDelta, ComparesOnlyTheTilesMarkedAsChanged) {
  Picture a(1920, 1080, 0xFFFFFFFFu);
  Picture b = a;
  ChangedTiles where(1920, 1080);
  // A diagonal drawn in short pieces, each marking its own small rectangle.
  for (int i = 0; i < 1000; ++i) {
    b.at(i + 100, i + 50) = 0xFF000000u;
    where.add({i + 99, i + 49, 3, 3});
  }
  where.add({-50, -50, 10, 10});  // off the picture: nothing
  const PixelDelta d = PixelDelta::between(a.view(), b.view(), where);
  Picture x = a;
  d.applyTo(x.edit());
  EXPECT_EQ(x, b);
  EXPECT_EQ(d.bytes(), PixelDelta::between(a.view(), b.view(), {0, 0, 1920, 1080}).bytes());
  // A change outside the marked tiles is not seen; after clear() nothing is.
  b.at(1900, 20) = 0;
  EXPECT_EQ(d.bytes(), PixelDelta::between(a.view(), b.view(), where).bytes());
  where.clear();
  EXPECT_TRUE(where.empty());
  EXPECT_TRUE(PixelDelta::between(a.view(), b.view(), where).empty());
}

TEST(PixelDelta, MergedDeltasLeadFromFirstToLast) {
  Picture a(130, 130, 0xFFFFFFFFu);
  Picture b = a, c = a;
  line(b, 10, 0, 100, 0xFF0000FFu);
  line(c, 10, 0, 50, 0xFF0000FFu);   // c keeps half of b's line...
  line(c, 100, 20, 120, 0xFF00FF00u);  // ...and adds another in a new tile
  PixelDelta ab = PixelDelta::between(a.view(), b.view(), {0, 0, 130, 130});
  const PixelDelta bc = PixelDelta::between(b.view(), c.view(), {0, 0, 130, 130});
  ab.merge(bc);
  Picture x = a;
  ab.applyTo(x.edit());
  EXPECT_EQ(x, c);

  // Merging a delta with itself undoes it: nothing is left.
  PixelDelta twice = bc;
  twice.merge(bc);
  EXPECT_TRUE(twice.empty());
  // Into an empty delta, a merge is a copy.
  PixelDelta empty;
  empty.merge(bc);
  Picture y = b;
  empty.applyTo(y.edit());
  EXPECT_EQ(y, c);
}

TEST(PixelDelta, IgnoresAPictureOfAnotherSize) {
  Picture a(70, 70, 1), b(70, 70, 2), other(71, 70, 1);
  const PixelDelta d = PixelDelta::between(a.view(), b.view(), {0, 0, 70, 70});
  Picture untouched = other;
  d.applyTo(untouched.edit());
  EXPECT_EQ(untouched, other);
  EXPECT_TRUE(PixelDelta::between(a.view(), other.view(), {0, 0, 70, 70}).empty());
}
