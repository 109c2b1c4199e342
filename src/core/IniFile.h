#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumadi {

// An INI file with the Windows rules: section and key names compare without
// case, ";" comments, the last duplicate wins, booleans written as 1/0 and
// any non-zero integer read as true. Blanks around values are trimmed and a
// value in double quotes loses them, so a value that starts or ends with a
// blank or a quote, or starts with a byte-order mark, is written in quotes
// and reads back as written; line breaks and NULs in a value become blanks.
// Unknown sections, keys and comments survive a save, as does a header
// without a name ("[]"), whose keys nobody reads. Read as UTF-8 (BOM or not),
// falling back to GBK; written as UTF-8. Keys are found by hash, so large
// sections cost no more per key than small ones.
class IniFile {
 public:
  IniFile() = default;

  // A missing or unreadable file gives an empty IniFile.
  static IniFile load(const std::filesystem::path& file);
  static IniFile parse(std::string_view bytes);

  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // The value as it stands in the file, quotes kept (for files such as
  // desktop entries whose quotes belong to the value).
  std::optional<std::string> storedValue(std::string_view section, std::string_view key) const;
  std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
  // Decimal with optional sign, or hex as "$FF"/"0xFF"; anything else gives def.
  long long readInteger(std::string_view section, std::string_view key, long long def) const;
  bool readBool(std::string_view section, std::string_view key, bool def) const;

  // False (and nothing written) for a name the file cannot hold: empty,
  // with a line break, "=" or "]" or blanks at either end, or a key starting
  // with "[", ";" or "#"; or a value that is not UTF-8.
  bool writeString(std::string_view section, std::string_view key, std::string_view value);
  void writeInteger(std::string_view section, std::string_view key, long long value);
  void writeBool(std::string_view section, std::string_view key, bool value);
  void deleteKey(std::string_view section, std::string_view key);
  void eraseSection(std::string_view section);

  bool hasSection(std::string_view section) const;
  std::vector<std::string> sections() const;
  std::vector<std::string> keys(std::string_view section) const;

  std::string serialize() const;
  // Writes a temporary file in the same folder and renames it over `file`,
  // so an interrupted save leaves the previous file whole.
  bool save(const std::filesystem::path& file) const;

  // Reads the file as it is on disk now (or, while it doesn't exist yet, the
  // `seed` file: the shipped copy), lets `change` edit it, saves it to `file`.
  // Owners of different sections of one file use this so none drops another.
  // A file that exists but cannot be read whole (no permission, too large,
  // not a file) or is read-only is left as it is and false is returned. A
  // link is written through to its target. Nothing is thrown.
  static bool update(const std::filesystem::path& file, const std::function<void(IniFile&)>& change,
                     const std::filesystem::path& seed = {});
  // True when update(file) may write: the file is missing, or is a readable,
  // writable file within the size limit.
  static bool updatable(const std::filesystem::path& file);
  // Called with the file whenever update refuses or fails (the program tells
  // the user); none by default.
  static void setFailureNotice(std::function<void(const std::filesystem::path&)> notice);

 private:
  struct Line {               // a key line or a kept comment/blank line
    std::string key;          // empty for a comment line
    std::string value;        // as stored in the file (may be quoted), or the raw comment line
  };
  struct Section {
    std::string name;
    std::vector<Line> lines;
    std::unordered_map<std::string, size_t> index;  // folded key -> line
    std::string header;       // the raw line of a nameless header ("[]"); such a section is never found
    void reindex();
    Line* find(std::string_view key);
  };
  Section* find(std::string_view name);
  const Section* find(std::string_view name) const;
  Section& obtain(std::string_view name);
  void reindex();

  std::vector<Section> sections_;   // sections_[0] may be the nameless preamble
  std::unordered_map<std::string, size_t> index_;  // folded section name -> sections_
};

// Writes bytes to file atomically (temporary file in the same folder, rename).
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
// Removes temporaries of WriteFileAtomically(file) that an interrupted save
// left behind and that are at least `olderThan` old.
void RemoveStaleTemporaries(const std::filesystem::path& file, std::chrono::seconds olderThan);
// Whole file, or nullopt when it cannot be read (or is larger than maxBytes).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file, size_t maxBytes = 16u << 20);

}  // namespace lumadi
