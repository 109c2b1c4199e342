#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumadi {

// An INI file with the Windows rules: section and key names compare without
// case, no quoting or escaping, ";" comments, the last duplicate wins,
// booleans written as 1/0 and any non-zero integer read as true. Unknown
// sections, keys and comments survive a save. Read as UTF-8 (BOM or not),
// falling back to GBK; written as UTF-8.
class IniFile {
 public:
  IniFile() = default;

  // A missing or unreadable file gives an empty IniFile.
  static IniFile load(const std::filesystem::path& file);
  static IniFile parse(std::string_view bytes);

  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
  // Decimal with optional sign, or hex as "$FF"/"0xFF"; anything else gives def.
  long long readInteger(std::string_view section, std::string_view key, long long def) const;
  bool readBool(std::string_view section, std::string_view key, bool def) const;

  void writeString(std::string_view section, std::string_view key, std::string_view value);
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
  static bool update(const std::filesystem::path& file, const std::function<void(IniFile&)>& change,
                     const std::filesystem::path& seed = {});

 private:
  struct Line {               // a key line or a kept comment/blank line
    std::string key;          // empty for a comment line
    std::string value;        // or the raw text of a comment line
  };
  struct Section {
    std::string name;
    std::vector<Line> lines;
  };
  Section* find(std::string_view name);
  const Section* find(std::string_view name) const;
  Section& obtain(std::string_view name);

  std::vector<Section> sections_;   // sections_[0] may be the nameless preamble
};

// Writes bytes to file atomically (temporary file in the same folder, rename).
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
// Whole file, or nullopt when it cannot be read (or is larger than maxBytes).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file, size_t maxBytes = 16u << 20);

}  // namespace lumadi
