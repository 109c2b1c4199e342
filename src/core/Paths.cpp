/*
 * Finds the program's folders: the executable's folder, the read-only resource folder, the written
 * data folder, and the per-user config and cache folders. resourceDir and dataDir are worked out
 * once and kept in function statics. overrideForTesting sets gResources and gData, which are
 * checked first on every call. dataDir depends on resourceDir, because writes stay beside the
 * executable only when the resources were found there. asset, writable and readable join relative
 * names onto these folders, and readable prefers a written copy over the shipped one.
 */
#include "Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

// Where `cmake --install` puts the read-only files and the helper programs,
// relative to the installed executable's folder.
#ifndef LUMADI_INSTALLED_DATA_DIR
#define LUMADI_INSTALLED_DATA_DIR "../share/lumadi"
#endif
#ifndef LUMADI_INSTALLED_LIBEXEC_DIR
#define LUMADI_INSTALLED_LIBEXEC_DIR "../libexec/lumadi"
#endif

namespace lumadi::Paths {

namespace {
// Empty means no override; a non-empty value wins over the cached folder.
std::filesystem::path gResources, gData;

std::filesystem::path realAppDir() {
  std::error_code ec;
  // On Linux /proc/self/exe links to the running executable; if reading it fails, the current
  // working folder stands in.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path configHome() {
  // A variable that is set but empty counts as unset.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return x;
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".config";
  // With neither variable set, the system temporary folder is used.
  return std::filesystem::temp_directory_path();
}

std::filesystem::path cacheHome() {
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return x;
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".cache";
  return std::filesystem::temp_directory_path();
}

// Every copy ships its language texts, so their folder marks where the
// read-only files are.
bool holdsResources(const std::filesystem::path& dir) {
  std::error_code ec;
  // The error_code overload makes an unreadable path give false instead of throwing.
  return std::filesystem::is_directory(dir / "Language", ec);
}

// Leading slashes are stripped because joining an absolute right-hand path with / would replace
// base. Example: "\Voice\a.wav" becomes "Voice/a.wav" under base.
std::filesystem::path join(const std::filesystem::path& base, std::string_view rel) {
  std::string r(rel);
  for (char& c : r)
    if (c == '\\') c = '/';
  while (!r.empty() && r.front() == '/') r.erase(0, 1);
  return base / r;
}
}  // namespace

std::filesystem::path appDir() {
  // Computed on the first call and kept for the life of the process.
  static const std::filesystem::path dir = realAppDir();
  return dir;
}

std::vector<std::filesystem::path> xdgDataDirs() {
  std::vector<std::filesystem::path> dirs;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    dirs.emplace_back(x);
  else if (const char* h = std::getenv("HOME"); h && *h)
    dirs.push_back(std::filesystem::path(h) / ".local/share");
  const char* list = std::getenv("XDG_DATA_DIRS");
  std::string rest = list && *list ? list : "/usr/local/share:/usr/share";
  // The <= bound lets the last entry, which has no trailing colon, be read. Empty entries from
  // "::" fail end > start. Example: "/a::b:/c" yields "/a" and "/c".
  for (size_t start = 0; start <= rest.size();) {
    size_t end = rest.find(':', start);
    if (end == std::string::npos) end = rest.size();
    // Relative entries are invalid by the XDG rules and ignored.
    if (end > start && rest[start] == '/') dirs.emplace_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return dirs;
}

std::filesystem::path findResourceDir(const std::filesystem::path& exeDir,
                                      const std::vector<std::filesystem::path>& dataDirs) {
  if (holdsResources(exeDir)) return exeDir;
  // lexically_normal folds "dir/../share/lumadi" without touching the disk.
  if (auto installed = (exeDir / LUMADI_INSTALLED_DATA_DIR).lexically_normal(); holdsResources(installed))
    return installed;
  for (const auto& d : dataDirs)
    if (holdsResources(d / "lumadi")) return d / "lumadi";
  return exeDir;  // nothing found: texts show as missing, files resolve beside the executable as before
}

std::filesystem::path resourceDir() {
  if (!gResources.empty()) return gResources;
  // Found once on the first call made without an override; later changes to the environment are
  // not seen.
  static const std::filesystem::path dir = findResourceDir(appDir(), xdgDataDirs());
  return dir;
}

std::filesystem::path dataDir() {
  if (!gData.empty()) return gData;
  static const std::filesystem::path dir = [] {
    auto app = appDir();
    // Writes stay beside the executable only in a build folder that holds the resources and is
    // writable by this process.
    if (resourceDir() == app && ::access(app.c_str(), W_OK) == 0) return app;
    auto d = configHome() / "Lumadi";
    std::error_code ec;
    // A failure to create the folder is ignored and the path is still returned.
    std::filesystem::create_directories(d, ec);
    return d;
  }();
  return dir;
}

// Neither cached nor created here.
std::filesystem::path configDir() { return configHome() / "Lumadi"; }
std::filesystem::path cacheDir() { return cacheHome() / "Lumadi"; }

std::filesystem::path asset(std::string_view relative) { return join(resourceDir(), relative); }
std::filesystem::path writable(std::string_view relative) { return join(dataDir(), relative); }

std::filesystem::path readable(std::string_view relative) {
  auto w = writable(relative);
  std::error_code ec;
  // An error while checking counts as not existing, so the shipped asset is used.
  return std::filesystem::exists(w, ec) ? w : asset(relative);
}

std::filesystem::path program(std::string_view name) {
  // The build folder's Tool copy is tried before the installed libexec location.
  auto built = appDir() / "Tool" / std::string(name);
  std::error_code ec;
  if (std::filesystem::exists(built, ec)) return built;
  return (appDir() / LUMADI_INSTALLED_LIBEXEC_DIR / std::string(name)).lexically_normal();
}

void overrideForTesting(const std::filesystem::path& resources, const std::filesystem::path& data) {
  gResources = resources;
  gData = data;
}

// Rejects empty names, "." and "..", and any name holding '/', '\\' or a NUL byte.
bool isSafeComponent(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace lumadi::Paths
