#include "Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace lumadi::Paths {

namespace {
std::filesystem::path gApp, gData;

std::filesystem::path realAppDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path configHome() {
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return x;
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".config";
  return std::filesystem::temp_directory_path();
}

std::filesystem::path cacheHome() {
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return x;
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".cache";
  return std::filesystem::temp_directory_path();
}

std::filesystem::path join(const std::filesystem::path& base, std::string_view rel) {
  std::string r(rel);
  for (char& c : r)
    if (c == '\\') c = '/';
  while (!r.empty() && r.front() == '/') r.erase(0, 1);
  return base / r;
}
}  // namespace

std::filesystem::path appDir() {
  if (!gApp.empty()) return gApp;
  static const std::filesystem::path dir = realAppDir();
  return dir;
}

std::filesystem::path dataDir() {
  if (!gData.empty()) return gData;
  static const std::filesystem::path dir = [] {
    auto app = appDir();
    if (::access(app.c_str(), W_OK) == 0) return app;
    auto d = configHome() / "Lumadi";
    std::error_code ec;
    std::filesystem::create_directories(d, ec);
    return d;
  }();
  return dir;
}

std::filesystem::path configDir() { return configHome() / "Lumadi"; }
std::filesystem::path cacheDir() { return cacheHome() / "Lumadi"; }

std::filesystem::path asset(std::string_view relative) { return join(appDir(), relative); }
std::filesystem::path writable(std::string_view relative) { return join(dataDir(), relative); }

std::filesystem::path readable(std::string_view relative) {
  auto w = writable(relative);
  std::error_code ec;
  return std::filesystem::exists(w, ec) ? w : asset(relative);
}

void overrideForTesting(const std::filesystem::path& app, const std::filesystem::path& data) {
  gApp = app;
  gData = data;
}

bool isSafeComponent(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace lumadi::Paths
