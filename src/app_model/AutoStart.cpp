#include "AutoStart.h"

#include <cstdlib>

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

bool WriteAutoStart(bool enable, std::string_view name, const std::string& command, const std::filesystem::path& dir) {
  if (dir.empty() || !Paths::isSafeComponent(name)) return false;
  auto file = dir / (std::string(name) + ".desktop");
  std::error_code ec;
  if (!enable) {
    std::filesystem::remove(file, ec);
    return !ec;
  }
  std::string entry = "[Desktop Entry]\nType=Application\nName=" + std::string(name) +
                      "\nExec=" + DesktopExecValue(command) + "\nX-GNOME-Autostart-enabled=true\n";
  return WriteFileAtomically(file, entry);
}

bool ReadAutoStart(std::string_view name, const std::string& command, const std::filesystem::path& dir) {
  if (dir.empty() || !Paths::isSafeComponent(name)) return false;
  auto bytes = ReadFileBytes(dir / (std::string(name) + ".desktop"), 1u << 16);
  if (!bytes) return false;
  // Exec values are case-sensitive: look the key up directly, not through IniFile's folding.
  auto ini = IniFile::parse(*bytes);
  auto exec = ini.value("Desktop Entry", "Exec");
  return exec && *exec == DesktopExecValue(command);
}

}  // namespace lumadi
