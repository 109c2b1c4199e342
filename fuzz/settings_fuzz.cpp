// The settings load and save: TParamConfig and the Minesweeper section.
// Properties: any file loads; a save never throws and keeps every section
// and key it does not own; what was saved loads back the same.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "IniFile.h"
#include "MineSettings.h"
#include "UntParamConfig.h"

using namespace lumadi;

namespace {
// The directory is created once, on first use, through a function-local static. The pid in its
// name keeps parallel fuzz processes apart.
const std::filesystem::path& Folder() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("lumadi-settings-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

// Compares only the listed fields. Any other field of TParamConfig is not checked.
bool SameConfig(const TParamConfig& a, const TParamConfig& b) {
  return a.PiFuStyle == b.PiFuStyle && a.ShowSemester == b.ShowSemester && a.NextVoice == b.NextVoice &&
         a.OKVoice == b.OKVoice && a.RightAnswerVoice == b.RightAnswerVoice && a.RightVoice == b.RightVoice &&
         a.WrongVoice == b.WrongVoice && a.RightAnmt == b.RightAnmt && a.WrongAnmt == b.WrongAnmt &&
         a.RunStartSystem == b.RunStartSystem;
}

bool Owned(const std::string& section) {
  // Case is folded, so "SystemSet" or "SAOLEI" count too. Keys in these sections may be rewritten
  // by the saves and are left out of the keep check.
  std::string s;
  for (char c : section) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s == "systemset" || s == "saolei";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = Folder() / "ParamConfig.ini";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    // The scope closes the stream, so the bytes are on disk before TParamConfig reads the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  const IniFile before = IniFile::parse(bytes);

  // Both paths name the same file, so the loads, the saves and the final read all act on that one
  // file in turn.
  TParamConfig config(file, file);
  // size % 13 gives 0 to 12, so the value saved varies with the input.
  config.PiFuStyle = static_cast<std::uint8_t>(size % 13);
  FUZZ_CHECK(config.Save());
  const SettingsFiles files{file, file};
  mines::MineSettings mine = mines::LoadMineSettings(files);
  FUZZ_CHECK(mines::SaveMineOptions(files, mine));
  // A non-ASCII name and a score of 0 to 999; they are read back from heroes[2].
  FUZZ_CHECK(mines::SaveHero(files, mines::Level::Expert, {"小明", static_cast<int>(size % 1000), ""}));

  TParamConfig back(file, file);
  FUZZ_CHECK(SameConfig(config, back));
  mines::MineSettings mineBack = mines::LoadMineSettings(files);
  FUZZ_CHECK(mineBack.level == mine.level && mineBack.size == mine.size);
  FUZZ_CHECK(mineBack.heroes[2].name == "小明");

  const IniFile after = IniFile::load(file);
  // Every key of a section not owned must keep its old value, including staying absent.
  for (const std::string& s : before.sections())
    if (!Owned(s))
      for (const std::string& k : before.keys(s)) FUZZ_CHECK(after.value(s, k) == before.value(s, k));
  return 0;
}
