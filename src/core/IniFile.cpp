/*
 * Keeps an INI file as a vector of sections, each holding its lines in file order and a hash index
 * from folded key to line position, plus an index from folded section name to section position.
 * parse builds both indexes, the read and write methods go through them, and serialize writes the
 * lines back in order so comments and unknown entries survive. Any change that moves lines or
 * sections must rebuild the matching index, as deleteKey and eraseSection do. The static update
 * rereads the file from disk, applies a change and saves it through WriteFileAtomically, reporting
 * each refusal to an optional process-wide notice.
 */
#include "IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <fstream>

#include "TextCodec.h"

namespace lumadi {

namespace {

// Folding is byte by byte with std::tolower, so names that differ only in ASCII case share one
// index entry.
std::string fold(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// parse strips this mark from line starts, so names may not begin with it and values that begin
// with it are quoted.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A stored value as the program sees it: one pair of surrounding quotes goes.
std::string_view unquote(std::string_view stored) {
  // A lone '"' stays as it is; '""' gives an empty value.
  if (stored.size() >= 2 && stored.front() == '"' && stored.back() == '"') return stored.substr(1, stored.size() - 2);
  return stored;
}

// The text to store so that trimming and unquoting give `value` back.
std::string quoteIfNeeded(std::string value) {
  for (char& c : value)
    if (c == '\n' || c == '\r' || c == '\0') c = ' ';  // one line per value
  // Quotes are added wherever trimming or unquoting would change the text: " x" is stored as "\"
  // x\"", and "\"a\"" as "\"\"a\"\"", which unquote turns back into "\"a\"".
  bool quote = !value.empty() && (isBlank(value.front()) || isBlank(value.back()) || value.front() == '"' ||
                                  value.back() == '"' || value.starts_with(kBom));
  return quote ? '"' + value + '"' : value;
}

// Rejects any name that parse could not read back as written. Blanks at the ends would be trimmed
// and a "]" would end a header early. In a key, a "=" would split the line, and a leading "[", ";"
// or "#" would make it a header or a comment.
bool storableName(std::string_view name, bool isKey) {
  if (name.empty() || trim(name).size() != name.size() || name.starts_with(kBom)) return false;
  // The explicit length 4 keeps the NUL in the set; a plain literal would end before it.
  if (name.find_first_of(std::string_view("\n\r\0]", 4)) != std::string_view::npos) return false;
  if (isKey && (name.find('=') != std::string_view::npos || name.front() == '[' || name.front() == ';' ||
                name.front() == '#'))
    return false;
  return IsValidUtf8(name);
}

}  // namespace

IniFile IniFile::load(const std::filesystem::path& file) {
  auto bytes = ReadFileBytes(file);
  return bytes ? parse(*bytes) : IniFile{};
}

// Needed after lines are removed, because later positions shift. If two lines share a folded key,
// the later one is indexed.
void IniFile::Section::reindex() {
  index.clear();
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].key.empty()) index[fold(lines[i].key)] = i;
}

IniFile::Line* IniFile::Section::find(std::string_view key) {
  auto it = index.find(fold(key));
  return it == index.end() ? nullptr : &lines[it->second];
}

void IniFile::reindex() {
  index_.clear();
  for (size_t i = 0; i < sections_.size(); ++i)
    if (!sections_[i].name.empty()) index_.emplace(fold(sections_[i].name), i);
}

IniFile IniFile::parse(std::string_view bytes) {
  IniFile ini;
  std::string text = DecodeTextFile(bytes);
  // Keys before any header go to this nameless section at index 0, which is never in index_ and so
  // is never found by name.
  ini.sections_.push_back(Section{});  // preamble before the first header
  size_t current = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    auto nl = rest.find('\n');
    std::string_view raw = rest.substr(0, nl);
    // The last line needs no newline, and text ending in "\n" yields no extra empty line.
    rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
    // Every carriage return ending a line goes ("\r\r\n" too), so a saved line reads back the same.
    while (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // A byte-order mark starting a line (files pasted together) is no text,
    // as it is at the start of the file.
    while (raw.starts_with(kBom)) raw.remove_prefix(kBom.size());
    // Such a line is dropped rather than kept, so it is gone after the next save.
    if (raw.find('\0') != std::string_view::npos) continue;  // binary junk
    std::string_view line = trim(raw);
    Section* sec = &ini.sections_[current];
    if (line.empty() || line.front() == ';' || line.front() == '#') {
      // Blank and comment lines are kept raw with an empty key, so serialize writes them back
      // untouched.
      sec->lines.push_back(Line{"", std::string(raw)});
      continue;
    }
    if (line.front() == '[') {
      auto close = line.find(']');
      std::string_view name = trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
      if (name.empty()) {
        // A header without a name: kept, and its keys belong to no section.
        Section nameless;
        nameless.header = std::string(raw);
        ini.sections_.push_back(std::move(nameless));
        current = ini.sections_.size() - 1;
        continue;
      }
      // A repeated header reopens the first section of that name, so its keys join the earlier
      // ones. A header with no "]" takes the rest of the line as its name.
      auto [it, added] = ini.index_.emplace(fold(name), ini.sections_.size());
      if (added) ini.sections_.push_back(Section{std::string(name), {}, {}, {}});
      current = it->second;
      continue;
    }
    auto eq = line.find('=');
    // A line with no "=", or one that starts with "=", is kept verbatim like a comment.
    if (eq == std::string_view::npos || eq == 0) {
      sec->lines.push_back(Line{"", std::string(raw)});
      continue;
    }
    std::string key(trim(line.substr(0, eq)));
    std::string value(trim(line.substr(eq + 1)));
    // A duplicate key overwrites the value at the first occurrence's line, so the last value wins
    // while the key keeps its first place.
    auto [it, added] = sec->index.emplace(fold(key), sec->lines.size());
    if (added) sec->lines.push_back(Line{std::move(key), std::move(value)});
    else sec->lines[it->second].value = std::move(value);
  }
  return ini;
}

IniFile::Section* IniFile::find(std::string_view name) {
  auto it = index_.find(fold(name));
  return it == index_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Section* IniFile::find(std::string_view name) const {
  // Reuses the mutable overload; the pointer it returns is handed out only as const.
  return const_cast<IniFile*>(this)->find(name);
}

IniFile::Section& IniFile::obtain(std::string_view name) {
  if (Section* s = find(name)) return *s;
  // A default-constructed IniFile has no sections, so the preamble is added first and a named
  // section never sits at index 0.
  if (sections_.empty()) sections_.push_back(Section{});
  index_.emplace(fold(name), sections_.size());
  sections_.push_back(Section{std::string(name), {}, {}, {}});
  return sections_.back();
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
  auto stored = storedValue(section, key);
  if (stored) return std::string(unquote(*stored));
  return stored;
}

std::optional<std::string> IniFile::storedValue(std::string_view section, std::string_view key) const {
  Section* s = const_cast<IniFile*>(this)->find(section);
  if (!s) return std::nullopt;
  if (const Line* l = s->find(key)) return l->value;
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
  // Examples: "-12" gives -12, "$FF" and "0xff" give 255, and "-$10" gives -16. "+", "0x" and
  // "12a" give def.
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
    // Once the digits read so far exceed 2^53, any further digit gives def.
    if (r > (1LL << 53)) return def;  // out of any range we store
    r = r * base + d;
  }
  return neg ? -r : r;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const {
  // A value readInteger cannot parse, such as "yes", falls back to def; "0" is false and any other
  // number is true.
  return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  if (!storableName(section, false) || !storableName(key, true) || !IsValidUtf8(value)) return false;
  Section& s = obtain(section);
  std::string stored = quoteIfNeeded(std::string(value));
  if (Line* l = s.find(key)) {
    l->value = std::move(stored);
    return true;
  }
  // New keys go after the last key line, before trailing blank lines.
  size_t pos = s.lines.size();
  while (pos > 0 && s.lines[pos - 1].key.empty() && trim(s.lines[pos - 1].value).empty()) --pos;
  // Placing the key before the trailing blank lines keeps the blank line that serialize expects
  // before the next header.
  s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(pos), Line{std::string(key), std::move(stored)});
  s.index[fold(key)] = pos;  // only blank lines moved
  return true;
}

void IniFile::writeInteger(std::string_view section, std::string_view key, long long value) {
  writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
  writeString(section, key, value ? "1" : "0");
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
  Section* s = find(section);
  // Returns without touching anything, and without paying for a reindex, when the section or key
  // is missing.
  if (!s || !s->find(key)) return;
  std::string folded = fold(key);
  // Every line whose folded key matches is removed; the index is then rebuilt because later lines
  // have moved.
  std::erase_if(s->lines, [&](const Line& l) { return !l.key.empty() && fold(l.key) == folded; });
  s->reindex();
}

void IniFile::eraseSection(std::string_view section) {
  if (Section* s = find(section)) {
    // The section's position is taken from its address in sections_. Later sections shift down by
    // one, hence the full reindex.
    sections_.erase(sections_.begin() + (s - sections_.data()));
    reindex();
  }
}

bool IniFile::hasSection(std::string_view section) const { return find(section) != nullptr; }

std::vector<std::string> IniFile::sections() const {
  std::vector<std::string> out;
  // Nameless sections, meaning the preamble and "[]" headers, are not listed.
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
  // A header follows a blank line; the file may already end with one (or be one).
  auto endsWithBlankLine = [&out] { return out == "\n" || out.ends_with("\n\n"); };
  for (const Section& s : sections_) {
    if (!s.name.empty() || !s.header.empty()) {
      // parse reads this blank line into the previous section, so a second round trip adds no
      // further blank line.
      if (!out.empty() && !endsWithBlankLine()) out += "\n";
      out += s.name.empty() ? s.header + "\n" : "[" + s.name + "]\n";
    }
    // Key lines are rejoined as key=value with no blanks around "=", and comment lines are written
    // from their raw text.
    for (const Line& l : s.lines) out += l.key.empty() ? l.value + "\n" : l.key + "=" + l.value + "\n";
  }
  return out;
}

bool IniFile::save(const std::filesystem::path& file) const {
  // No exception leaves a save: a failed save keeps the old file and reports false.
  try {
    // Exceptions such as an allocation failure while building the text become false.
    return WriteFileAtomically(file, serialize());
  } catch (const std::exception&) {
    return false;
  }
}

namespace {
std::function<void(const std::filesystem::path&)>& failureNotice() {
  // As a function-local static it is constructed on first use, whenever that happens.
  static std::function<void(const std::filesystem::path&)> notice;
  return notice;
}

bool refused(const std::filesystem::path& file) {
  // Always returns false, so callers can write "return refused(file)".
  if (auto& notice = failureNotice()) notice(file);
  return false;
}
}  // namespace

void IniFile::setFailureNotice(std::function<void(const std::filesystem::path&)> notice) {
  failureNotice() = std::move(notice);
}

bool IniFile::updatable(const std::filesystem::path& file) {
  std::error_code ec;
  auto st = std::filesystem::status(file, ec);  // through a link to its target
  // status follows links, so a missing file may be created unless the name is a link whose target
  // is missing.
  if (!std::filesystem::exists(st)) return !std::filesystem::is_symlink(file, ec);
  // An existing path must be a regular file once links are followed, pass access for reading and
  // writing, and be read whole within ReadFileBytes' size limit.
  return std::filesystem::is_regular_file(st) && ::access(file.c_str(), R_OK | W_OK) == 0 &&
         ReadFileBytes(file).has_value();
}

bool IniFile::update(const std::filesystem::path& file, const std::function<void(IniFile&)>& change,
                     const std::filesystem::path& seed) {
  try {
    std::error_code ec;
    // A file that is there but cannot be read whole, or may not be written,
    // is never replaced: what it holds would be lost.
    if (!updatable(file)) return refused(file);
    IniFile ini;
    // The file is read afresh here, so changes that other owners saved to their sections are kept.
    if (std::filesystem::exists(file, ec)) {
      auto bytes = ReadFileBytes(file);
      if (!bytes) return refused(file);
      ini = parse(*bytes);
    } else if (!seed.empty()) {
      // A missing or unreadable seed gives an empty IniFile, as load does.
      ini = load(seed);
    }
    change(ini);
    // A linked settings file is written through to the link's target.
    auto target = std::filesystem::is_symlink(file, ec) ? std::filesystem::canonical(file) : file;
    return ini.save(target) || refused(file);
  } catch (const std::exception&) {
    return refused(file);
  }
}

void RemoveStaleTemporaries(const std::filesystem::path& file, std::chrono::seconds olderThan) {
  std::error_code ec;
  auto dir = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  // Matches WriteFileAtomically's template: ".", the file name, ".", then the six characters
  // mkstemp fills in.
  const std::string prefix = "." + file.filename().string() + ".";
  auto now = std::filesystem::file_time_type::clock::now();
  std::vector<std::filesystem::path> stale;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;  // mkstemp's six letters
    std::error_code e2;
    // Only plain files are removed; links and directories with a matching name are left alone.
    if (!it->is_regular_file(e2) || it->is_symlink(e2)) continue;
    auto when = it->last_write_time(e2);
    if (!e2 && now - when >= olderThan) stale.push_back(it->path());
  }
  // Removal waits until listing ends so the directory does not change under the iterator; errors
  // are ignored.
  for (const auto& p : stale) std::filesystem::remove(p, ec);
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  auto dir = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  std::filesystem::create_directories(dir, ec);
  // The temporary sits in the target's folder, so rename replaces the target within one file
  // system.
  std::string tmpl = (dir / ("." + file.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(tmpl.data());
  if (fd < 0) return false;
  bool ok = true;
  const char* p = bytes.data();
  size_t left = bytes.size();
  // write may accept fewer bytes than asked, and the loop resumes after the part already written.
  while (ok && left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) ok = false;
    else { p += n; left -= static_cast<size_t>(n); }
  }
  // The data is flushed to disk before the rename lets the new name replace the old file.
  ok = ok && ::fsync(fd) == 0;
  // close runs even after an earlier failure, and a failed close also fails the save.
  ok = (::close(fd) == 0) && ok;
  if (ok) {
    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    // mkstemp creates the file readable and writable by its owner only, so the old file's
    // permission bits are copied, or 0644 is used when there is no old file.
    mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    fchmodat(AT_FDCWD, tmpl.c_str(), mode, 0);
    ok = ::rename(tmpl.c_str(), file.c_str()) == 0;
  }
  // On any failure the temporary is removed and the old file stays as it was.
  if (!ok) ::unlink(tmpl.c_str());
  return ok;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file, size_t maxBytes) {
  std::error_code ec;
  // Follows links; directories, devices and missing paths give nullopt.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  auto size = std::filesystem::file_size(file, ec);
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(size, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // The string is cut to the bytes actually read, in case the file shrank after its size was
  // taken.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

}  // namespace lumadi
