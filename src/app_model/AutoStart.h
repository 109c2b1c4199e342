#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace lumadi {

// Start at log-in through an XDG autostart entry "<id>.desktop"; the program
// uses its desktop-file id (kAppId), so the entry matches its menu entry.
// `dir` defaults to $XDG_CONFIG_HOME/autostart (~/.config/autostart).
std::filesystem::path AutoStartDir();

// enable: write the entry running `command`; otherwise remove it.
bool WriteAutoStart(bool enable, std::string_view id, const std::string& command,
                    const std::filesystem::path& dir = AutoStartDir());

// True exactly when the entry exists and its Exec= line equals the one
// WriteAutoStart writes for `command` (exact, case-sensitive).
bool ReadAutoStart(std::string_view id, const std::string& command,
                   const std::filesystem::path& dir = AutoStartDir());

// The Exec= value for a program path: quoted as the desktop-entry rules ask
// when it holds spaces or reserved characters, so the path stays one argument.
std::string DesktopExecValue(const std::string& command);

}  // namespace lumadi
