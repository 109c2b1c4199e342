#include "AutoStart.h"

#include <algorithm>
#include <cstdlib>

#include "AppIdentity.h"
#include "IniFile.h"
#include "Paths.h"

namespace lumadi {

std::filesystem::path AutoStartDir() {
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::filesystem::path(x) / "autostart";
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".config" / "autostart";
  return {};
}

std::string DesktopExecValue(const std::string& command) {
  static const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
  bool needsQuotes = command.find_first_of(reserved) != std::string::npos;
  std::string out;
  for (char c : command) {
    if (c == '%') { out += "%%"; continue; }
    if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\')) out += "\\\\";
    out += c;
  }
  return needsQuotes ? "\"" + out + "\"" : out;
}

namespace {
// A line break or other control character in the program's path would start
// a new key in the entry; such a path is refused rather than written.
bool printable(std::string_view command) {
  return std::none_of(command.begin(), command.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}
}  // namespace

bool WriteAutoStart(bool enable, std::string_view id, const std::string& command, const std::filesystem::path& dir) {
  if (dir.empty() || !Paths::isSafeComponent(id)) return false;
  auto file = dir / (std::string(id) + ".desktop");
  std::error_code ec;
  if (!enable) {
    std::filesystem::remove(file, ec);
    return !ec;
  }
  if (!printable(command)) return false;
  std::string entry = "[Desktop Entry]\nType=Application\nName=" + std::string(kAppName) + "\nIcon=" +
                      std::string(id) + "\nExec=" + DesktopExecValue(command) + "\nX-GNOME-Autostart-enabled=true\n";
  return WriteFileAtomically(file, entry);
}

bool ReadAutoStart(std::string_view id, const std::string& command, const std::filesystem::path& dir) {
  if (dir.empty() || !Paths::isSafeComponent(id) || !printable(command)) return false;
  auto bytes = ReadFileBytes(dir / (std::string(id) + ".desktop"), 1u << 16);
  if (!bytes) return false;
  // Exec values are case-sensitive: look the key up directly, not through IniFile's folding.
  auto ini = IniFile::parse(*bytes);
  auto exec = ini.storedValue("Desktop Entry", "Exec");
  return exec && *exec == DesktopExecValue(command);
}

}  // namespace lumadi
