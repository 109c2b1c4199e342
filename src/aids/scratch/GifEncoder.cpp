/*
 * Turns 32-bit pixels into a GIF. ReducePalette counts every distinct RGB value, splits the colour
 * list by median cut into at most 256 boxes, and maps each pixel to its box's weighted mean.
 * EncodeGif then sizes a power-of-two colour table for that palette and streams the header, one
 * image descriptor and the index rows through giflib into an in-memory string.
 */
#include "GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <unordered_map>

namespace lumadi::scratch {
namespace {

struct Colour {
  std::uint32_t rgb;
  std::uint32_t count;
  // Channel 0 is red, 1 green and 2 blue: for 0x123456, channel 1 shifts right by 8 and gives
  // 0x34.
  int channel(int c) const { return static_cast<int>((rgb >> (16 - 8 * c)) & 0xFF); }
};

// A run of colours [begin, end) of the list being cut.
struct Box {
  std::size_t begin, end;
  std::uint64_t pixels;
  int widestChannel, range;
};

// Sums the box's pixel count and finds the channel with the largest spread. Range starts at -1, so
// a box of one colour (spread 0) still records channel 0 with range 0, which marks it as not
// splittable.
Box measure(const std::vector<Colour>& colours, std::size_t begin, std::size_t end) {
  Box box{begin, end, 0, 0, -1};
  int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
  for (std::size_t i = begin; i < end; ++i) {
    box.pixels += colours[i].count;
    for (int c = 0; c < 3; ++c) {
      lo[c] = std::min(lo[c], colours[i].channel(c));
      hi[c] = std::max(hi[c], colours[i].channel(c));
    }
  }
  for (int c = 0; c < 3; ++c)
    if (hi[c] - lo[c] > box.range) box = {begin, end, box.pixels, c, hi[c] - lo[c]};
  return box;
}

}  // namespace

Palette ReducePalette(PixelView image) {
  std::unordered_map<std::uint32_t, std::uint32_t> histogram;
  // Alpha is masked off before counting, so pixels that differ only in alpha share one palette
  // entry.
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) ++histogram[image.bits[y * image.stride + x] & 0xFFFFFFu];
  std::vector<Colour> colours;
  colours.reserve(histogram.size());
  for (auto [rgb, count] : histogram) colours.push_back({rgb, count});
  // Sorting by value gives a fixed starting order, because the hash map's iteration order is
  // unspecified.
  std::sort(colours.begin(), colours.end(), [](const Colour& a, const Colour& b) { return a.rgb < b.rgb; });

  // Median cut: split the box with the widest channel at its weighted median
  // until there are 256 boxes or nothing left to split.
  std::vector<Box> boxes{measure(colours, 0, colours.size())};
  while (boxes.size() < 256) {
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      return a.range < b.range;
    });
    // A range of 0 means every box holds a single colour, so with 256 or fewer distinct colours
    // the palette is exact.
    if (widest->range <= 0) break;
    const Box box = *widest;
    const int c = box.widestChannel;
    std::sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
              colours.begin() + static_cast<std::ptrdiff_t>(box.end),
              [c](const Colour& a, const Colour& b) { return a.channel(c) < b.channel(c); });
    std::uint64_t seen = 0;
    // The cut falls after the first colour whose running count reaches half the box's pixels. It
    // never goes past the second-to-last colour, so both halves keep at least one colour. Example:
    // counts 1, 1, 6 give seen 1, then 2; the loop ends with cut = begin + 2, and the heavy last
    // colour is split off alone.
    std::size_t cut = box.begin + 1;
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
      seen += colours[i].count;
      cut = i + 1;
      if (seen * 2 >= box.pixels) break;
    }
    *widest = measure(colours, box.begin, cut);
    boxes.push_back(measure(colours, cut, box.end));
  }

  Palette palette;
  std::unordered_map<std::uint32_t, std::uint8_t> indexOf;
  indexOf.reserve(colours.size());
  for (std::size_t b = 0; b < boxes.size(); ++b) {
    std::uint64_t sum[3] = {0, 0, 0};
    for (std::size_t i = boxes[b].begin; i < boxes[b].end; ++i) {
      for (int c = 0; c < 3; ++c) sum[c] += std::uint64_t(colours[i].channel(c)) * colours[i].count;
      // Every colour in box b maps to index b. There are at most 256 boxes, so the index fits in a
      // byte.
      indexOf[colours[i].rgb] = static_cast<std::uint8_t>(b);
    }
    std::array<std::uint8_t, 3> mean{};
    for (int c = 0; c < 3; ++c)
      mean[static_cast<std::size_t>(c)] =
          static_cast<std::uint8_t>((sum[c] + boxes[b].pixels / 2) / std::max<std::uint64_t>(1, boxes[b].pixels));
    palette.colours.push_back(mean);
  }
  palette.indices.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) palette.indices.push_back(indexOf[image.bits[y * image.stride + x] & 0xFFFFFFu]);
  return palette;
}

std::optional<std::string> EncodeGif(PixelView image) {
  if (image.width <= 0 || image.height <= 0 || image.width > 65535 || image.height > 65535) return std::nullopt;
  const Palette palette = ReducePalette(image);

  // GIF colour tables hold a power of two entries.
  int bits = 1;
  while ((1u << bits) < palette.colours.size()) ++bits;
  ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
  if (!map) return std::nullopt;
  for (std::size_t i = 0; i < palette.colours.size(); ++i)
    map->Colors[i] = {palette.colours[i][0], palette.colours[i][1], palette.colours[i][2]};

  std::string out;
  // The giflib output callback appends each chunk to the string passed as user data and reports
  // the whole length as written.
  auto write = [](GifFileType* gif, const GifByteType* data, int length) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&out, write, &error);
  bool ok = gif != nullptr;
  if (ok) {
    // Asks giflib to write the GIF89a header.
    EGifSetGifVersion(gif, true);
    ok = EGifPutScreenDesc(gif, image.width, image.height, bits, 0, map) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK;
    // Indices are packed without a stride, so each row starts width entries after the previous
    // one.
    auto* row = const_cast<GifByteType*>(palette.indices.data());
    for (int y = 0; ok && y < image.height; ++y, row += image.width) ok = EGifPutLine(gif, row, image.width) == GIF_OK;
    // The file is closed even after a failed step, which also releases the giflib handle. Putting
    // ok last keeps any earlier failure.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  }
  // The colour map is freed here on both the success and the failure path.
  GifFreeMapObject(map);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace lumadi::scratch
