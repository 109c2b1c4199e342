#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

namespace lumadi::Paths {

// The folder of the running executable.
std::filesystem::path appDir();
// The folder of the read-only files (language texts, voices, pictures, the
// shipped settings, book packs): the executable's folder when they are
// beside it (the build folder), else the installed share/lumadi relative to
// the executable, else lumadi/ in the first XDG data folder that holds them
// ($XDG_DATA_HOME, then $XDG_DATA_DIRS).
std::filesystem::path resourceDir();
// The folder for files the program writes (settings, records, saved state):
// the executable's folder when the read-only files are beside it and it is
// writable, else $XDG_CONFIG_HOME/Lumadi. An installed copy therefore always
// writes to the user's configuration folder, even when its prefix is writable.
std::filesystem::path dataDir();

// Per-user folders: $XDG_CONFIG_HOME/Lumadi (files a user keeps, such as
// bookmarks) and $XDG_CACHE_HOME/Lumadi (scratch files such as shown book
// pages), with the usual ~/.config and ~/.cache defaults. Read from the
// environment on every call, so tests point them elsewhere by setting it.
std::filesystem::path configDir();
std::filesystem::path cacheDir();

// resourceDir joined with a relative name; "\" separators are accepted.
std::filesystem::path asset(std::string_view relative);
// dataDir joined with a relative name.
std::filesystem::path writable(std::string_view relative);
// The writable copy when it exists, else the shipped one.
std::filesystem::path readable(std::string_view relative);
// A helper program of Lumadi (the pocket calculator): Tool/<name> beside the
// executable in the build folder, lumadi/<name> in the installed libexec folder.
std::filesystem::path program(std::string_view name);

// The settings file, read and written.
inline std::filesystem::path settingsRead() { return readable("ParamConfig.ini"); }
inline std::filesystem::path settingsWrite() { return writable("ParamConfig.ini"); }

// Points the read-only and the written folder elsewhere (tests); empty paths
// restore the real ones.
void overrideForTesting(const std::filesystem::path& resources, const std::filesystem::path& data);

// The read-only folder for an executable in `exeDir`, by the rule of
// resourceDir(); `dataDirs` are the XDG data folders in search order.
std::filesystem::path findResourceDir(const std::filesystem::path& exeDir,
                                      const std::vector<std::filesystem::path>& dataDirs);
// $XDG_DATA_HOME (~/.local/share) followed by $XDG_DATA_DIRS (/usr/local/share:/usr/share).
std::vector<std::filesystem::path> xdgDataDirs();

// True when `name` is a single plain path component (no separators, not "."
// or ".."), so it can be joined to a folder without leaving it.
bool isSafeComponent(std::string_view name);

}  // namespace lumadi::Paths
