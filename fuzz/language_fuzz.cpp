// The language-file reader and the template filler. Properties: any file
// loads; a found text is what the file holds; filling any template with the
// file's texts stays within a size bounded by the template (widths are
// capped), so a language file cannot make the program allocate gigabytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "IniFile.h"
#include "ToolText.h"
#include "UntIniLanguage.h"

using namespace lumadi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path app = [] {
    auto d = std::filesystem::temp_directory_path() / ("lumadi-language-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d / "Language" / "2052");
    return d;
  }();
  FuzzedDataProvider in(data, size);
  const std::string templ = in.ConsumeRandomLengthString(256);
  const std::string bytes = in.ConsumeRemainingBytesAsString();
  {
    std::ofstream(app / "Language" / "2052" / "Language.ini", std::ios::binary | std::ios::trunc) << bytes;
  }
  TMyIniLanguage language(IniFile::parse("[Language]\nLangID=2052\n"), app);
  FUZZ_CHECK(language.LangID() == 2052);
  const IniFile file = IniFile::parse(bytes);
  for (const std::string& s : file.sections())
    for (const std::string& k : file.keys(s)) {
      FUZZ_CHECK(language.Text(s, k) == file.value(s, k));
      std::string filled = tools::FormatTemplate(language.Text(s, k), {1, -22, 333});
      FUZZ_CHECK(filled.size() <= language.Text(s, k).size() * 64 + 64);
    }
  std::string filled = tools::FormatTemplate(templ, {123456789, -1, 0, 42});
  FUZZ_CHECK(filled.size() <= templ.size() * 64 + 64);
  return 0;
}
