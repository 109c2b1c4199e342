/*
 * Checks and counts UTF-8 and converts between GBK and UTF-8 through POSIX iconv. DecodeTextFile
 * strips byte-order marks, then keeps the bytes when they are valid UTF-8 and otherwise converts
 * them from GBK. Both conversions return the input unchanged when iconv_open fails.
 */
#include "TextCodec.h"

#include <iconv.h>

#include <cerrno>

namespace lumadi {

// Rejects stray continuation bytes, lead bytes of 0xF8 and above, truncated sequences, overlong
// forms, surrogates and code points above U+10FFFF.
bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    int n;
    unsigned cp;
    if (c < 0x80) { ++i; continue; }
    if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
    else return false;
    // Fewer than n bytes remain after the lead byte. Example: a lone "\xC3" at the end gives 0 + 1
    // >= 1.
    if (i + static_cast<size_t>(n) >= s.size()) return false;
    for (int k = 1; k <= n; ++k) {
      auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Example: C0 80 decodes to 0, which is below 0x80 for a two-byte form, so it counts as
    // overlong.
    if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += static_cast<size_t>(n) + 1;
  }
  return true;
}

namespace {

// Length of the UTF-8 sequence at the start of s when it is one valid
// character, else 1.
std::size_t Utf8SequenceLength(std::string_view s) {
  auto c = static_cast<unsigned char>(s[0]);
  // Only the lead byte sets the length; IsValidUtf8 on that slice decides whether it stands.
  std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  return n > 1 && n <= s.size() && IsValidUtf8(s.substr(0, n)) ? n : 1;
}

std::string convert(std::string_view in, const char* to, const char* from, const char* replacement) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  // Output goes through a 4096-byte buffer, and whatever each iconv call wrote is appended before
  // errors are looked at.
  std::string buf(4096, '\0');
  char* inp = const_cast<char*>(in.data());
  size_t inleft = in.size();
  while (inleft > 0) {
    char* outp = buf.data();
    size_t outleft = buf.size();
    size_t r = iconv(cd, &inp, &inleft, &outp, &outleft);
    out.append(buf.data(), buf.size() - outleft);
    if (r == static_cast<size_t>(-1)) {
      // E2BIG only means the buffer filled up; the next pass continues with a fresh buffer.
      if (errno == E2BIG) continue;
      // An invalid or truncated sequence: replace one byte and go on.
      out += replacement;
      ++inp;
      --inleft;
      // Resets iconv's conversion state after a skipped byte.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string GbkToUtf8(std::string_view bytes) { return convert(bytes, "UTF-8", "GBK", "\xEF\xBF\xBD"); }

std::string Utf8ToGbk(std::string_view text, std::size_t* replaced) {
  if (replaced) *replaced = 0;
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  // Character by character: iconv drops some characters GBK lacks without an
  // error (the tag characters U+E0000…), which would shorten the text.
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // ASCII bytes are copied as they are, since GBK keeps them unchanged.
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out += text[i++];
      continue;
    }
    std::size_t n = Utf8SequenceLength(text.substr(i));
    char buf[16];
    char* inp = const_cast<char*>(text.data() + i);
    char* outp = buf;
    std::size_t inleft = n, outleft = sizeof buf;
    std::size_t r = iconv(cd, &inp, &inleft, &outp, &outleft);
    // An error, unread input, no output, or a nonzero count of irreversible conversions all count
    // as a miss.
    if (r != 0 || inleft != 0 || outp == buf) {
      out += '?';
      if (replaced) ++*replaced;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    } else {
      out.append(buf, static_cast<std::size_t>(outp - buf));
    }
    // A miss on an invalid byte has n = 1, so each bad byte becomes its own "?".
    i += n;
  }
  iconv_close(cd);
  return out;
}

std::string DecodeTextFile(std::string_view bytes) {
  // Every leading byte-order mark goes: an editor may have added a second one.
  while (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return GbkToUtf8(bytes);
}

size_t Utf8Length(std::string_view text) {
  size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace lumadi
