/*
 * Tests palette reduction and GIF encoding on in-memory 32-bit pixel buffers, each given as data,
 * width, height and stride. A picture with few colours must keep them exactly, and a ramp of 4096
 * colours must fit into at most 256 close ones. The encoder must write a GIF89a header carrying
 * the image size, and it must refuse a zero width or one too wide for the format.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "GifEncoder.h"

using namespace lumadi::scratch;

TEST(ReducePalette, KeepsFewColoursExactly) {
  std::vector<std::uint32_t> bits(40 * 10, 0xFFFFFFFFu);
  // Row 5 gets red on its left half and blue on its right. With white everywhere else, the picture
  // has exactly three colours.
  for (int x = 0; x < 40; ++x) bits[size_t(5 * 40 + x)] = x < 20 ? 0xFFFF0000u : 0xFF0000C0u;
  const Palette p = ReducePalette({bits.data(), 40, 10, 40});
  ASSERT_EQ(p.colours.size(), 3u);
  ASSERT_EQ(p.indices.size(), bits.size());
  const auto colourAt = [&](int x, int y) { return p.colours[p.indices[size_t(y * 40 + x)]]; };
  EXPECT_EQ(colourAt(0, 0), (std::array<std::uint8_t, 3>{255, 255, 255}));
  EXPECT_EQ(colourAt(3, 5), (std::array<std::uint8_t, 3>{255, 0, 0}));
  EXPECT_EQ(colourAt(30, 5), (std::array<std::uint8_t, 3>{0, 0, 192}));
}

TEST(ReducePalette, ManyColoursBecomeAtMost256NearOnes) {
  // A smooth ramp of 4096 colours.
  std::vector<std::uint32_t> bits;
  // Each 4-bit field of i is scaled by 17 to span 0 to 255 in one channel, so each of the 16 × 16
  // × 16 combinations appears once.
  for (int i = 0; i < 4096; ++i) bits.push_back(0xFF000000u | ((i & 15) * 17u) << 16 | ((i >> 4 & 15) * 17u) << 8 | (i >> 8) * 17u);
  const Palette p = ReducePalette({bits.data(), 64, 64, 64});
  EXPECT_LE(p.colours.size(), 256u);
  EXPECT_GE(p.colours.size(), 200u);
  int worst = 0;
  for (size_t i = 0; i < bits.size(); ++i) {
    const auto& c = p.colours[p.indices[i]];
    const int r = int(bits[i] >> 16 & 0xFF), g = int(bits[i] >> 8 & 0xFF), b = int(bits[i] & 0xFF);
    worst = std::max({worst, std::abs(r - c[0]), std::abs(g - c[1]), std::abs(b - c[2])});
  }
  // Every pixel's nearest palette entry may differ by at most 40 in any channel.
  EXPECT_LE(worst, 40);
}

TEST(EncodeGif, WritesAGif89aStreamOfTheImagesSize) {
  std::vector<std::uint32_t> bits(300 * 200, 0xFFFFFFFFu);
  const auto gif = EncodeGif({bits.data(), 300, 200, 300});
  ASSERT_TRUE(gif);
  EXPECT_EQ(gif->substr(0, 6), "GIF89a");
  // The logical screen width and height are little-endian 16-bit fields after the six signature
  // bytes.
  EXPECT_EQ(std::uint8_t((*gif)[6]) | std::uint8_t((*gif)[7]) << 8, 300);
  EXPECT_EQ(std::uint8_t((*gif)[8]) | std::uint8_t((*gif)[9]) << 8, 200);
  EXPECT_EQ(gif->back(), ';');  // the trailer
  EXPECT_FALSE(EncodeGif({bits.data(), 0, 200, 300}));
  // 70000 does not fit a 16-bit size field, so the encoder must return nothing.
  EXPECT_FALSE(EncodeGif({bits.data(), 70000, 1, 70000}));
}
