#pragma once
#include <filesystem>
#include <string_view>

namespace lumadi::Paths {

// The folder of the running executable: assets are read from here.
std::filesystem::path appDir();
// The folder for files the program writes (settings, records, saved state):
// the executable's folder when it is writable, else $XDG_CONFIG_HOME/Lumadi.
std::filesystem::path dataDir();

// Per-user folders: $XDG_CONFIG_HOME/Lumadi (files a user keeps, such as
// bookmarks) and $XDG_CACHE_HOME/Lumadi (scratch files such as shown book
// pages), with the usual ~/.config and ~/.cache defaults. Read from the
// environment on every call, so tests point them elsewhere by setting it.
std::filesystem::path configDir();
std::filesystem::path cacheDir();

// appDir joined with a relative name; "\" separators are accepted.
std::filesystem::path asset(std::string_view relative);
// dataDir joined with a relative name.
std::filesystem::path writable(std::string_view relative);
// The writable copy when it exists, else the shipped one beside the executable.
std::filesystem::path readable(std::string_view relative);

// The settings file, read and written.
inline std::filesystem::path settingsRead() { return readable("ParamConfig.ini"); }
inline std::filesystem::path settingsWrite() { return writable("ParamConfig.ini"); }

// Points both folders elsewhere (tests); empty paths restore the real ones.
void overrideForTesting(const std::filesystem::path& app, const std::filesystem::path& data);

// True when `name` is a single plain path component (no separators, not "."
// or ".."), so it can be joined to a folder without leaving it.
bool isSafeComponent(std::string_view name);

}  // namespace lumadi::Paths
