/*
 * Turns a Book into pack bytes in two passes. The first pass checks every node and converts its
 * texts to GBK, and it appends the page and file bytes to one data block while recording their
 * ranges in Encoded. The second pass then lays out the rest at offsets known from that block. The
 * order is: the data, the fixed-size topic records, the chained file records, the table of
 * contents, and a trailer holding the book title, where the table starts and ends, and the home
 * index. Every check exits through one reason string, so no partial bytes are ever returned.
 */
#include "PackWriter.h"

#include "Paths.h"

namespace lumadi::books {

namespace {

// What the first pass learns about one node: the GBK forms of its texts and its ranges in the data
// block. fileNames[k] goes with fileRanges[k].
struct Encoded {
  std::string title, name, folder;
  std::vector<std::string> fileNames;
  uint32_t start = 0, end = 0;
  std::vector<std::pair<uint32_t, uint32_t>> fileRanges;
};

}  // namespace

std::optional<std::string> WritePack(const Book& book, std::string* error) {
  // Sets the reason only when the caller passed a pointer. Every rejection below returns through
  // here.
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  std::string why;
  std::string bookTitle;
  if (!ToShortGbk(book.title, bookTitle, &why)) return fail("book title \"" + book.title + "\" " + why);
  if (book.nodes.size() > kMaxNodes) return fail("more than " + std::to_string(kMaxNodes) + " nodes");
  // An empty book is accepted whatever home says. Otherwise home must index a node.
  if (!book.nodes.empty() && book.home >= book.nodes.size()) return fail("the home topic is not a node of the tree");

  std::vector<Encoded> enc(book.nodes.size());
  std::string data;
  for (size_t i = 0; i < book.nodes.size(); ++i) {
    const BookNode& n = book.nodes[i];
    Encoded& e = enc[i];
    const std::string where = "node " + std::to_string(i) + " \"" + n.title + "\"";
    // The first node must be at depth 0. A later node may be at most one level deeper than the
    // node before it, capped at kMaxDepth, or any level shallower. For example, after a node at
    // depth 2, depths 0 to 3 pass.
    const int maxDepth = i == 0 ? 0 : std::min(book.nodes[i - 1].depth + 1, kMaxDepth);
    if (n.depth < 0 || n.depth > maxDepth) return fail(where + ": more than one level below the node before it");
    if (n.title.empty()) return fail(where + ": empty title");
    if (!ToShortGbk(n.title, e.title, &why)) return fail(where + ": title " + why);
    if (!ToShortGbk(n.name, e.name, &why)) return fail(where + ": name " + why);
    // A chapter keeps start and end at 0 and an empty folder, and has no files.
    if (!n.isPage) continue;
    // The folder is checked and encoded only when there are files to put in it. Otherwise it is
    // written as an empty string.
    if (!n.files.empty()) {
      if (!Paths::isSafeComponent(n.folder)) return fail(where + ": folder \"" + n.folder + "\" is not a plain name");
      if (!ToShortGbk(n.folder, e.folder, &why)) return fail(where + ": folder " + why);
    }
    if (n.content.size() > kMaxPageBytes) return fail(where + ": page larger than the limit");
    // The page is the range [start, end) of the data block. Its files follow it directly.
    e.start = static_cast<uint32_t>(data.size());
    data += n.content;
    e.end = static_cast<uint32_t>(data.size());
    uint64_t total = n.content.size();
    for (const PackFile& f : n.files) {
      std::string gbk;
      if (!Paths::isSafeComponent(f.name)) return fail(where + ": file \"" + f.name + "\" is not a plain name");
      if (!ToShortGbk(f.name, gbk, &why)) return fail(where + ": file name " + why);
      if (f.bytes.size() > kMaxFileBytes) return fail(where + ": file \"" + f.name + "\" larger than the limit");
      total += f.bytes.size();
      e.fileNames.push_back(gbk);
      const auto start = static_cast<uint32_t>(data.size());
      data += f.bytes;
      e.fileRanges.emplace_back(start, static_cast<uint32_t>(data.size()));
    }
    // total holds this topic's page plus all of its files. The per-file limit has already been
    // checked.
    if (total > kMaxTopicBytes) return fail(where + ": page and files larger than the limit");
    // Checked after each node, so a growing book stops at the first node that pushes it past the
    // limit.
    if (data.size() > kMaxPackBytes / 2) return fail("the book is too large for 32-bit offsets");
  }

  // Records follow the data: all topic records, then every attached-file record.
  const uint64_t topicBase = data.size();
  // Topic record i is addressed as topicBase + kTopicRecordSize * i. The table of contents uses
  // the same formula.
  const uint64_t fileBase = topicBase + kTopicRecordSize * enc.size();
  std::string topics, files;
  for (size_t i = 0; i < enc.size(); ++i) {
    const BookNode& n = book.nodes[i];
    const Encoded& e = enc[i];
    const bool hasFiles = n.isPage && !e.fileNames.empty();
    // files gathers the records of every topic, so its current size gives the absolute offset of
    // this topic's first file record.
    const uint64_t first = fileBase + files.size();
    AppendShortString(topics, e.name);
    topics += static_cast<char>(n.isPage ? 1 : 0);
    AppendLe32(topics, e.start);
    AppendLe32(topics, e.end);
    topics += static_cast<char>(hasFiles ? 1 : 0);
    AppendShortString(topics, e.folder);
    AppendLe32(topics, hasFiles ? static_cast<uint32_t>(first) : 0);
    // Each file record ends with a "more" flag and the offset of the next record. When the offset
    // is written, files.size() already counts the flag, so adding 4 steps past the offset field
    // itself. Example: the flag ends at byte 30 of files, the field takes bytes 30 to 33, and the
    // next record starts at fileBase + 34.
    for (size_t k = 0; hasFiles && k < e.fileNames.size(); ++k) {
      const bool more = k + 1 < e.fileNames.size();
      AppendShortString(files, e.fileNames[k]);
      AppendLe32(files, e.fileRanges[k].first);
      AppendLe32(files, e.fileRanges[k].second);
      files += static_cast<char>(more ? 1 : 0);
      AppendLe32(files, more ? static_cast<uint32_t>(fileBase + files.size() + 4) : 0);
    }
  }

  // Layout: magic, version, node count, then for each node its depth byte, record offset, title
  // length byte and title. The length fits in one byte because ToShortGbk rejects longer titles.
  std::string toc(kTocMagic);
  AppendLe32(toc, kTocVersion);
  AppendLe32(toc, static_cast<uint32_t>(enc.size()));
  for (size_t i = 0; i < enc.size(); ++i) {
    toc += static_cast<char>(book.nodes[i].depth);
    AppendLe32(toc, static_cast<uint32_t>(topicBase + kTopicRecordSize * i));
    toc += static_cast<char>(enc[i].title.size());
    toc += enc[i].title;
  }
  const uint64_t tocStart = fileBase + files.size();
  // kTrailerSize covers the title, the two offsets and the home index appended at the end.
  const uint64_t total = tocStart + toc.size() + kTrailerSize;
  if (total > kMaxPackBytes) return fail("the book is too large for 32-bit offsets");

  // The data block stays at offset 0, so the ranges recorded in the first pass are already
  // absolute.
  std::string out = std::move(data);
  out.reserve(total);
  out += topics;
  out += files;
  out += toc;
  // Trailer: book title, start of the table of contents, its end, and the home index.
  AppendShortString(out, bookTitle);
  AppendLe32(out, static_cast<uint32_t>(tocStart));
  AppendLe32(out, static_cast<uint32_t>(tocStart + toc.size()));
  AppendLe32(out, book.home);
  return out;
}

}  // namespace lumadi::books
