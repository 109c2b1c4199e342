#pragma once
// The book pack: one file holding a book's pages, their pictures and its table
// of contents. All offsets are absolute byte positions in the file, 32-bit
// little-endian. A "short string" is 256 bytes: a length byte, then up to 255
// bytes of GBK text (the program works in UTF-8; conversion happens here).
//
//   [page and attached-file bytes][topic records][attached-file records]
//   [contents blob][trailer]
//
// Trailer, the last 268 bytes of the file:
//     0  256  book title (short string)
//   256    4  start of the contents blob
//   260    4  end of the contents blob (exclusive)
//   264    4  index of the home topic (index of the node in tree order)
//
// Topic record, 526 bytes:
//     0  256  name (short string): the page's source file name ("chengfa.html");
//             links between pages of one book use it
//   256    1  kind: 1 = page; anything else = a chapter without a page
//   257    4  start of the page content
//   261    4  end of the page content (exclusive)
//   265    1  1 when the page has attached files
//   266  256  name of the folder for the attached files (short string)
//   522    4  offset of the first attached-file record
//
// Attached-file record, 269 bytes, chained:
//     0  256  file name (short string)
//   256    4  start of the file's bytes
//   260    4  end of the file's bytes (exclusive)
//   264    1  1 when another record follows
//   265    4  offset of the next record
//
// Contents blob ("LTOC", ours): the tree in tree order (depth first).
//     0    4  "LTOC"
//     4    4  version, 1
//     8    4  node count
//    12       per node:  1  depth (0 at the top; the first node is 0, every
//                           later node at most one deeper than the one before)
//                        4  offset of the node's topic record
//                    1 + n  title: length byte n, then n GBK bytes
//
// Everything read from a pack is checked: every start <= end inside the part
// before the trailer, every record inside that part, sizes capped, chains
// capped and stopped at a repeated offset, names that become file names single
// path components. A damaged pack gives an empty or partial tree, never a
// crash, a hang or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumadi::books {

inline constexpr size_t kShortStringSize = 256;
inline constexpr size_t kTrailerSize = 268;
inline constexpr size_t kTopicRecordSize = 526;
inline constexpr size_t kFileRecordSize = 269;
inline constexpr std::string_view kTocMagic = "LTOC";
inline constexpr uint32_t kTocVersion = 1;
inline constexpr size_t kTocHeaderSize = 12;
inline constexpr size_t kTocMinNodeSize = 6;

// Limits a pack must keep; larger claims are treated as damage.
inline constexpr uint64_t kMaxPageBytes = 64u << 20;
inline constexpr uint64_t kMaxFileBytes = 64u << 20;
inline constexpr uint64_t kMaxTopicBytes = 256u << 20;  // a page and all its files
inline constexpr uint64_t kMaxTocBytes = 16u << 20;
inline constexpr size_t kMaxNodes = 100000;
inline constexpr size_t kMaxChain = 10000;
inline constexpr int kMaxDepth = 64;
inline constexpr uint64_t kMaxPackBytes = 0xFFFFFFFFu;  // 32-bit offsets

inline uint32_t ReadLe32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<uint32_t>(u[0]) | static_cast<uint32_t>(u[1]) << 8 | static_cast<uint32_t>(u[2]) << 16 |
         static_cast<uint32_t>(u[3]) << 24;
}

inline void AppendLe32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The 256-byte short string at p, as UTF-8.
std::string ReadShortString(const char* p);
// `gbk` as a 256-byte short string (the caller keeps it to 255 bytes).
void AppendShortString(std::string& out, std::string_view gbk);

// UTF-8 text as GBK, or false when GBK cannot hold every character or the
// result is longer than 255 bytes (`why` says which).
bool ToShortGbk(std::string_view utf8, std::string& gbk, std::string* why = nullptr);

}  // namespace lumadi::books
