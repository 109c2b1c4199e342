#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PackFormat.h"

namespace lumadi::books {

struct TocNode {
  int depth = 0;
  uint32_t record = 0;  // offset of the topic record
  std::string title;    // UTF-8
};

struct TopicRecord {
  std::string name;
  uint8_t kind = 0;
  uint32_t start = 0, end = 0;
  bool hasFiles = false;
  std::string folder;
  uint32_t firstFile = 0;
  bool isPage() const { return kind == 1; }
};

struct PackFile {
  std::string name;
  std::string bytes;
  bool operator==(const PackFile&) const = default;
};

// Random access to the bytes of a pack: an open file or a buffer.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual uint64_t size() const = 0;
  // Exactly n bytes at offset, or false.
  virtual bool read(uint64_t offset, size_t n, char* out) const = 0;
};

// Reads a pack. Loading never fails on damage: what cannot be trusted is left
// out and described in problems(), so a damaged pack gives an empty or partial
// tree.
class PackReader {
 public:
  // Nullptr (and `error`) when the file cannot be opened; the file stays open
  // for the reader's life.
  static std::unique_ptr<PackReader> open(const std::filesystem::path& file, std::string* error = nullptr);
  static std::unique_ptr<PackReader> fromBytes(std::string bytes);

  const std::string& title() const { return title_; }
  uint32_t homeIndex() const { return home_; }
  const std::vector<TocNode>& nodes() const { return nodes_; }
  // What was found damaged while loading the trailer and the tree.
  const std::vector<std::string>& problems() const { return problems_; }

  // The node's topic record, when it lies wholly before the trailer.
  std::optional<TopicRecord> topic(size_t node, std::string* why = nullptr) const;
  // The page bytes of a page record, when its range is sound.
  std::optional<std::string> page(const TopicRecord& record, std::string* why = nullptr) const;
  // The attached files, following the chain; unsafe names, bad ranges, a
  // repeated offset or an over-long chain are reported in `skipped` (a bad
  // entry is left out, a broken chain ends the list).
  std::vector<PackFile> attachments(const TopicRecord& record, std::vector<std::string>* skipped = nullptr) const;

  // Bytes before the trailer: every range and record must end inside them.
  uint64_t dataEnd() const { return dataEnd_; }

 private:
  explicit PackReader(std::unique_ptr<ByteSource> source);
  void load();
  bool rangeOk(uint32_t start, uint32_t end, uint64_t cap, std::string* why) const;
  bool recordOk(uint64_t offset, size_t size) const;
  bool readBytes(uint64_t offset, size_t n, std::string& out) const;

  std::unique_ptr<ByteSource> source_;
  uint64_t dataEnd_ = 0;
  std::string title_;
  uint32_t home_ = 0;
  std::vector<TocNode> nodes_;
  std::vector<std::string> problems_;
};

}  // namespace lumadi::books
