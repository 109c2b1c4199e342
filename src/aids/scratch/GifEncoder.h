#pragma once
// GIF89a writing for the scratch paper's "*.gif" type: a palette of at most
// 256 colours (exact when the picture has no more, else by median cut), one
// image, written with giflib.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PixelDelta.h"

namespace lumadi::scratch {

struct Palette {
  std::vector<std::array<std::uint8_t, 3>> colours;  // red, green, blue
  std::vector<std::uint8_t> indices;                 // one per pixel, row by row
};

// Reduces 0xAARRGGBB pixels (alpha ignored) to at most 256 colours.
Palette ReducePalette(PixelView image);

// The GIF file of an image, or nothing when giflib fails or the image is empty
// or larger than GIF's 65535-pixel sides.
std::optional<std::string> EncodeGif(PixelView image);

}  // namespace lumadi::scratch
