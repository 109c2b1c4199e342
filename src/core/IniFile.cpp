#include "IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "TextCodec.h"

namespace lumadi {

namespace {

bool equalNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

IniFile IniFile::load(const std::filesystem::path& file) {
  auto bytes = ReadFileBytes(file);
  return bytes ? parse(*bytes) : IniFile{};
}

IniFile IniFile::parse(std::string_view bytes) {
  IniFile ini;
  std::string text = DecodeTextFile(bytes);
  ini.sections_.push_back(Section{});  // preamble before the first header
  Section* current = &ini.sections_.back();
  std::string_view rest = text;
  while (!rest.empty()) {
    auto nl = rest.find('\n');
    std::string_view raw = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (raw.find('\0') != std::string_view::npos) continue;  // binary junk
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') {
      current->lines.push_back(Line{"", std::string(raw)});
      continue;
    }
    if (line.front() == '[') {
      auto close = line.find(']');
      std::string_view name = trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
      current = &ini.obtain(name);
      continue;
    }
    auto eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) {
      current->lines.push_back(Line{"", std::string(raw)});
      continue;
    }
    std::string key(trim(line.substr(0, eq)));
    std::string value(trim(line.substr(eq + 1)));
    auto it = std::find_if(current->lines.begin(), current->lines.end(),
                           [&](const Line& l) { return !l.key.empty() && equalNoCase(l.key, key); });
    if (it != current->lines.end()) it->value = std::move(value);
    else current->lines.push_back(Line{std::move(key), std::move(value)});
  }
  return ini;
}

IniFile::Section* IniFile::find(std::string_view name) {
  for (size_t i = 0; i < sections_.size(); ++i)
    if ((i > 0 || !sections_[0].name.empty()) && equalNoCase(sections_[i].name, name)) return &sections_[i];
  return nullptr;
}

const IniFile::Section* IniFile::find(std::string_view name) const {
  return const_cast<IniFile*>(this)->find(name);
}

IniFile::Section& IniFile::obtain(std::string_view name) {
  if (Section* s = find(name)) return *s;
  if (sections_.empty()) sections_.push_back(Section{});
  sections_.push_back(Section{std::string(name), {}});
  return sections_.back();
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
  const Section* s = find(section);
  if (!s) return std::nullopt;
  for (const Line& l : s->lines)
    if (!l.key.empty() && equalNoCase(l.key, key)) return l.value;
  return std::nullopt;
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const {
  auto v = value(section, key);
  return v ? *v : std::string(def);
}

long long IniFile::readInteger(std::string_view section, std::string_view key, long long def) const {
  auto v = value(section, key);
  if (!v || v->empty()) return def;
  std::string s = *v;
  bool neg = false;
  size_t i = 0;
  if (s[0] == '-' || s[0] == '+') { neg = s[0] == '-'; i = 1; }
  int base = 10;
  if (s.compare(i, 1, "$") == 0) { base = 16; i += 1; }
  else if (s.size() > i + 1 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) { base = 16; i += 2; }
  if (i >= s.size()) return def;
  long long r = 0;
  for (; i < s.size(); ++i) {
    int d;
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else return def;
    if (r > (1LL << 53)) return def;  // out of any range we store
    r = r * base + d;
  }
  return neg ? -r : r;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const {
  return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  Section& s = obtain(section);
  // Values are single lines: a line break would smuggle in a new key.
  std::string clean(value);
  std::replace(clean.begin(), clean.end(), '\n', ' ');
  std::replace(clean.begin(), clean.end(), '\r', ' ');
  for (Line& l : s.lines)
    if (!l.key.empty() && equalNoCase(l.key, key)) { l.value = clean; return; }
  // New keys go after the last key line, before trailing blank lines.
  auto pos = s.lines.end();
  while (pos != s.lines.begin() && std::prev(pos)->key.empty() && trim(std::prev(pos)->value).empty()) --pos;
  s.lines.insert(pos, Line{std::string(key), clean});
}

void IniFile::writeInteger(std::string_view section, std::string_view key, long long value) {
  writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
  writeString(section, key, value ? "1" : "0");
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
  if (Section* s = find(section))
    std::erase_if(s->lines, [&](const Line& l) { return !l.key.empty() && equalNoCase(l.key, key); });
}

void IniFile::eraseSection(std::string_view section) {
  if (Section* s = find(section)) sections_.erase(sections_.begin() + (s - sections_.data()));
}

bool IniFile::hasSection(std::string_view section) const { return find(section) != nullptr; }

std::vector<std::string> IniFile::sections() const {
  std::vector<std::string> out;
  for (const Section& s : sections_)
    if (!s.name.empty()) out.push_back(s.name);
  return out;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
  std::vector<std::string> out;
  if (const Section* s = find(section))
    for (const Line& l : s->lines)
      if (!l.key.empty()) out.push_back(l.key);
  return out;
}

std::string IniFile::serialize() const {
  std::string out;
  for (const Section& s : sections_) {
    if (!s.name.empty()) {
      if (!out.empty() && out.substr(out.size() - 2) != "\n\n") out += "\n";
      out += "[" + s.name + "]\n";
    }
    for (const Line& l : s.lines) out += l.key.empty() ? l.value + "\n" : l.key + "=" + l.value + "\n";
  }
  return out;
}

bool IniFile::save(const std::filesystem::path& file) const { return WriteFileAtomically(file, serialize()); }

bool IniFile::update(const std::filesystem::path& file, const std::function<void(IniFile&)>& change,
                     const std::filesystem::path& seed) {
  std::error_code ec;
  IniFile ini = load(!seed.empty() && !std::filesystem::exists(file, ec) ? seed : file);
  change(ini);
  return ini.save(file);
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  auto dir = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  std::filesystem::create_directories(dir, ec);
  std::string tmpl = (dir / ("." + file.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(tmpl.data());
  if (fd < 0) return false;
  bool ok = true;
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (ok && left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) ok = false;
    else { p += n; left -= static_cast<size_t>(n); }
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) {
    fchmodat(AT_FDCWD, tmpl.c_str(), 0644, 0);
    ok = ::rename(tmpl.c_str(), file.c_str()) == 0;
  }
  if (!ok) ::unlink(tmpl.c_str());
  return ok;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file, size_t maxBytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  auto size = std::filesystem::file_size(file, ec);
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(size, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

}  // namespace lumadi
