// The GBK/UTF-8 codecs. Properties: decoding never fails and gives valid
// UTF-8; UTF-8 → GBK → UTF-8 keeps the number of characters, each character
// GBK lacks counted as one "?"; text GBK holds comes back unchanged.
#include <string>

#include "FuzzCheck.h"
#include "TextCodec.h"

using namespace lumadi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string decoded = DecodeTextFile(bytes);
  FUZZ_CHECK(IsValidUtf8(decoded));
  FUZZ_CHECK(IsValidUtf8(GbkToUtf8(bytes)));

  if (IsValidUtf8(bytes) && bytes.find('\0') == std::string::npos) {
    std::size_t replaced = 0;
    const std::string back = GbkToUtf8(Utf8ToGbk(bytes, &replaced));
    FUZZ_CHECK(Utf8Length(back) == Utf8Length(bytes));
    if (replaced == 0) FUZZ_CHECK(back == bytes);
  }
  return 0;
}
