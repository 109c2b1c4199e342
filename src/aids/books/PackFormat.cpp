/*
 * Converts the pack's fixed 256-byte short strings between GBK, as stored in the file, and the
 * UTF-8 the program uses.
 */
#include "PackFormat.h"

#include "TextCodec.h"

namespace lumadi::books {

std::string ReadShortString(const char* p) {
  const auto length = static_cast<unsigned char>(p[0]);
  // The length byte is at most 255, so the read stays inside the 256-byte field.
  return GbkToUtf8(std::string_view(p + 1, length));
}

void AppendShortString(std::string& out, std::string_view gbk) {
  // Input is cut to 255 bytes. Ten bytes give 1 length byte, 10 text bytes and 245 zero bytes.
  const size_t n = gbk.size() < kShortStringSize ? gbk.size() : kShortStringSize - 1;
  out += static_cast<char>(n);
  out.append(gbk.substr(0, n));
  out.append(kShortStringSize - 1 - n, '\0');
}

bool ToShortGbk(std::string_view utf8, std::string& gbk, std::string* why) {
  auto fail = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (!IsValidUtf8(utf8)) return fail("is not valid UTF-8");
  gbk = Utf8ToGbk(utf8);
  // The round trip catches characters that GBK cannot hold.
  if (GbkToUtf8(gbk) != utf8) return fail("holds characters GBK cannot encode");
  if (gbk.size() >= kShortStringSize) return fail("is longer than 255 bytes in GBK");
  return true;
}

}  // namespace lumadi::books
