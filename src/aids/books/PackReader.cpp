/*
 * Reads a book pack from a file or from memory through the ByteSource interface. load() runs once,
 * from open or fromBytes. It reads the trailer and the contents blob, builds the node list, title
 * and home index, and records any damage in problems_ instead of failing. The dataEnd_ value it
 * sets bounds every later read. topic(), page() and attachments() then decode records on demand,
 * each checking offsets against dataEnd_ before reading. FileSource guards its seek and read with
 * a mutex, because const readers share one stream.
 */
#include "PackReader.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <unordered_set>

#include "Paths.h"
#include "TextCodec.h"

namespace lumadi::books {

namespace {

class FileSource : public ByteSource {
 public:
  FileSource(std::ifstream in, uint64_t size) : in_(std::move(in)), size_(size) {}
  uint64_t size() const override { return size_; }
  bool read(uint64_t offset, size_t n, char* out) const override {
    // offset is checked first, so comparing n with size_ - offset needs no sum that could wrap.
    if (offset > size_ || n > size_ - offset) return false;
    // seekg and read share the stream's position, so the pair is guarded as one step.
    std::lock_guard lock(mutex_);
    // Clearing the stream resets the error flags left by an earlier short read, so the seek can
    // work.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(out, static_cast<std::streamsize>(n));
    // A short read returns false.
    return static_cast<size_t>(in_.gcount()) == n;
  }

 private:
  mutable std::ifstream in_;
  mutable std::mutex mutex_;
  uint64_t size_;
};

class BufferSource : public ByteSource {
 public:
  explicit BufferSource(std::string bytes) : bytes_(std::move(bytes)) {}
  uint64_t size() const override { return bytes_.size(); }
  bool read(uint64_t offset, size_t n, char* out) const override {
    if (offset > bytes_.size() || n > bytes_.size() - offset) return false;
    bytes_.copy(out, n, static_cast<size_t>(offset));
    return true;
  }

 private:
  std::string bytes_;
};

void say(std::string* why, const std::string& text) {
  if (why) *why = text;
}

}  // namespace

PackReader::PackReader(std::unique_ptr<ByteSource> source) : source_(std::move(source)) {}

std::unique_ptr<PackReader> PackReader::open(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  // Directories and other paths that are not regular files are refused here.
  if (ec || !in || !std::filesystem::is_regular_file(file, ec)) {
    say(error, "cannot open " + file.string());
    return nullptr;
  }
  std::unique_ptr<PackReader> reader(new PackReader(std::make_unique<FileSource>(std::move(in), size)));
  // Problems found by load() stay in problems_; the caller still gets a reader, possibly with an
  // empty tree.
  reader->load();
  return reader;
}

std::unique_ptr<PackReader> PackReader::fromBytes(std::string bytes) {
  std::unique_ptr<PackReader> reader(new PackReader(std::make_unique<BufferSource>(std::move(bytes))));
  reader->load();
  return reader;
}

bool PackReader::readBytes(uint64_t offset, size_t n, std::string& out) const {
  // out always ends up n bytes long, and a zero-length read succeeds without touching the source.
  out.assign(n, '\0');
  return n == 0 || source_->read(offset, n, out.data());
}

// A record must end at or before dataEnd_, never inside the trailer.
bool PackReader::recordOk(uint64_t offset, size_t size) const { return offset <= dataEnd_ && size <= dataEnd_ - offset; }

bool PackReader::rangeOk(uint32_t start, uint32_t end, uint64_t cap, std::string* why) const {
  // say(...), false uses the comma operator to set the reason and return false in one statement.
  // start > end is tested first, so end - start below cannot wrap.
  if (start > end) return say(why, "its end lies before its start"), false;
  if (end > dataEnd_) return say(why, "it runs past the data into the trailer or the end of the file"), false;
  if (end - start > cap) return say(why, "it is larger than " + std::to_string(cap) + " bytes"), false;
  return true;
}

void PackReader::load() {
  const uint64_t size = source_->size();
  if (size < kTrailerSize) {
    problems_.push_back("the file is shorter than its 268-byte trailer");
    return;
  }
  // A file this large is recorded as damage, but reading goes on.
  if (size > kMaxPackBytes) problems_.push_back("the file is larger than 32-bit offsets reach");
  // For a 1000-byte file, dataEnd_ is 732.
  dataEnd_ = size - kTrailerSize;
  std::string trailer;
  if (!readBytes(dataEnd_, kTrailerSize, trailer)) {
    problems_.push_back("the trailer cannot be read");
    return;
  }
  title_ = ReadShortString(trailer.data());
  const uint32_t tocStart = ReadLe32(trailer.data() + 256);
  const uint32_t tocEnd = ReadLe32(trailer.data() + 260);
  home_ = ReadLe32(trailer.data() + 264);

  std::string why;
  if (!rangeOk(tocStart, tocEnd, kMaxTocBytes, &why)) {
    problems_.push_back("contents blob: " + why);
    return;
  }
  std::string blob;
  if (!readBytes(tocStart, tocEnd - tocStart, blob)) {
    problems_.push_back("contents blob cannot be read");
    return;
  }
  if (blob.size() < kTocHeaderSize || blob.compare(0, 4, kTocMagic) != 0 || ReadLe32(blob.data() + 4) != kTocVersion) {
    problems_.push_back("contents blob is not an LTOC version 1 blob");
    return;
  }
  const uint32_t count = ReadLe32(blob.data() + 8);
  // room is the most nodes the blob could hold at 6 bytes each: a 72-byte blob gives (72-12)/6 =
  // 10.
  const size_t room = (blob.size() - kTocHeaderSize) / kTocMinNodeSize;
  if (count > room || count > kMaxNodes) problems_.push_back("contents blob claims more nodes than it holds");
  // The claimed count never sizes the reservation by itself, so a count near four billion cannot
  // force a huge allocation.
  const size_t wanted = std::min<size_t>({count, room, kMaxNodes});
  nodes_.reserve(wanted);
  size_t at = kTocHeaderSize;
  for (size_t i = 0; i < wanted; ++i) {
    // Each node checks again for its 6 fixed bytes, and then for its title's length.
    if (blob.size() - at < kTocMinNodeSize) {
      problems_.push_back("contents blob ends inside node " + std::to_string(i));
      break;
    }
    TocNode node;
    node.depth = static_cast<unsigned char>(blob[at]);
    node.record = ReadLe32(blob.data() + at + 1);
    const auto length = static_cast<unsigned char>(blob[at + 5]);
    if (blob.size() - at - kTocMinNodeSize < length) {
      problems_.push_back("contents blob ends inside the title of node " + std::to_string(i));
      break;
    }
    // The first node must be at depth 0, and later nodes are capped at kMaxDepth.
    const int maxDepth = nodes_.empty() ? 0 : std::min(nodes_.back().depth + 1, kMaxDepth);
    if (node.depth > maxDepth) {
      problems_.push_back("node " + std::to_string(i) + " is more than one level below the node before it");
      // A bad depth stops the tree at that node, keeping the nodes before it.
      break;
    }
    node.title = GbkToUtf8(std::string_view(blob).substr(at + kTocMinNodeSize, length));
    nodes_.push_back(std::move(node));
    at += kTocMinNodeSize + length;
  }
  // An invalid home_ is kept as read and only reported; BookModel::homeIndex checks it again.
  if (home_ >= nodes_.size() && !nodes_.empty()) problems_.push_back("the home topic is not a node of the tree");
}

std::optional<TopicRecord> PackReader::topic(size_t node, std::string* why) const {
  if (node >= nodes_.size()) return say(why, "no such node"), std::nullopt;
  const uint32_t offset = nodes_[node].record;
  std::string raw;
  // The record offset comes from the blob, so it is checked against dataEnd_ before it is read.
  if (!recordOk(offset, kTopicRecordSize) || !readBytes(offset, kTopicRecordSize, raw))
    return say(why, "its topic record lies outside the data"), std::nullopt;
  TopicRecord r;
  r.name = ReadShortString(raw.data());
  r.kind = static_cast<uint8_t>(raw[256]);
  r.start = ReadLe32(raw.data() + 257);
  r.end = ReadLe32(raw.data() + 261);
  // Only a byte of exactly 1 counts as having files.
  r.hasFiles = raw[265] == 1;
  r.folder = ReadShortString(raw.data() + 266);
  r.firstFile = ReadLe32(raw.data() + 522);
  return r;
}

std::optional<std::string> PackReader::page(const TopicRecord& record, std::string* why) const {
  if (!record.isPage()) return say(why, "it is a chapter"), std::nullopt;
  std::string reason;
  if (!rangeOk(record.start, record.end, kMaxPageBytes, &reason)) return say(why, "page content: " + reason), std::nullopt;
  std::string bytes;
  if (!readBytes(record.start, record.end - record.start, bytes)) return say(why, "page cannot be read"), std::nullopt;
  return bytes;
}

std::vector<PackFile> PackReader::attachments(const TopicRecord& record, std::vector<std::string>* skipped) const {
  std::vector<PackFile> files;
  auto skip = [&](const std::string& text) {
    if (skipped) skipped->push_back(text);
  };
  if (!record.hasFiles) return files;
  // seen catches a chain that loops back on itself, and kMaxChain bounds one that is merely long.
  std::unordered_set<uint32_t> seen;
  uint64_t total = 0;
  uint32_t offset = record.firstFile;
  for (size_t step = 0;; ++step) {
    if (step >= kMaxChain) {
      skip("attached files: the chain is longer than " + std::to_string(kMaxChain) + " records");
      break;
    }
    if (!seen.insert(offset).second) {
      skip("attached files: the chain comes back to offset " + std::to_string(offset));
      break;
    }
    std::string raw;
    if (!recordOk(offset, kFileRecordSize) || !readBytes(offset, kFileRecordSize, raw)) {
      skip("attached files: a record lies outside the data at offset " + std::to_string(offset));
      break;
    }
    PackFile file;
    file.name = ReadShortString(raw.data());
    const uint32_t start = ReadLe32(raw.data() + 256), end = ReadLe32(raw.data() + 260);
    std::string why;
    // A bad file is skipped, but the chain goes on, because the next link is read from the same
    // record.
    if (!Paths::isSafeComponent(file.name)) {
      skip("attached file \"" + file.name + "\": not a single plain file name");
    } else if (!rangeOk(start, end, kMaxFileBytes, &why)) {
      skip("attached file \"" + file.name + "\": " + why);
    } else if (total + (end - start) > kMaxTopicBytes) {
      skip("attached file \"" + file.name + "\": the topic's files exceed " + std::to_string(kMaxTopicBytes) + " bytes");
    } else if (!readBytes(start, end - start, file.bytes)) {
      skip("attached file \"" + file.name + "\": cannot be read");
    } else {
      total += file.bytes.size();
      files.push_back(std::move(file));
    }
    // The chain continues only when the flag byte is exactly 1.
    if (raw[264] != 1) break;
    offset = ReadLe32(raw.data() + 265);
  }
  return files;
}

}  // namespace lumadi::books
