// The INI reader and writer. Properties: any bytes parse; what is parsed saves
// and parses back to the same text; a key written reads back as written, or
// the writer refuses it; a "[]" never makes one section's keys another's.
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <string>

#include "FuzzCheck.h"
#include "IniFile.h"

using lumadi::IniFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string section = in.ConsumeRandomLengthString(16);
  const std::string key = in.ConsumeRandomLengthString(16);
  const std::string value = in.ConsumeRandomLengthString(64);
  const std::string file = in.ConsumeRemainingBytesAsString();

  IniFile ini = IniFile::parse(file);
  const std::string once = ini.serialize();
  IniFile again = IniFile::parse(once);
  FUZZ_CHECK(again.serialize() == once);  // a save of a save changes nothing
  for (const std::string& s : ini.sections())
    for (const std::string& k : ini.keys(s)) FUZZ_CHECK(again.value(s, k) == ini.value(s, k));

  if (ini.writeString(section, key, value)) {
    IniFile back = IniFile::parse(ini.serialize());
    auto got = back.value(section, key);
    // Line breaks and NULs become blanks; everything else reads back exactly.
    std::string want = value;
    for (char& c : want)
      if (c == '\n' || c == '\r' || c == '\0') c = ' ';
    FUZZ_CHECK(got && *got == want);
    // Every other key is untouched by the write.
    auto fold = [](std::string t) {
      for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return t;
    };
    for (const std::string& s : again.sections())
      for (const std::string& k : again.keys(s))
        if (fold(s) != fold(section) || fold(k) != fold(key)) FUZZ_CHECK(back.value(s, k) == again.value(s, k));
  }
  return 0;
}
