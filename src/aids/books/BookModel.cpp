/*
 * Keeps the state of one open book: the tree built from the pack's contents, each node's page
 * name, the current node, the visit history and the bookmarks. open() resets all of it and must
 * run before anything else. Open, Home, Back and Forward each choose a node and hand it to
 * ShowTopic, which refills the topic folder and returns the page file to load. Open appends to the
 * history, while Back and Forward only move its position. Bookmarks live in the per-user INI file,
 * under the section passed to open() as registryName.
 */
#include "BookModel.h"

#include <algorithm>

#include "IniFile.h"
#include "Paths.h"
#include "TextCodec.h"
#include "TopicFolder.h"

namespace lumadi::books {

namespace fs = std::filesystem;

// ------------------------------------------------------------- history

void TopicHistory::visit(int node) {
  // Appends even when the position is not at the end. With entries [3,5,7] at position 0, visit(9)
  // gives [3,5,7,9] at position 3, so the old forward entries stay in the list.
  entries_.push_back(node);
  position_ = static_cast<int>(entries_.size()) - 1;
}

std::optional<int> TopicHistory::back() {
  // Position 0, or -1 for an empty history, has nothing before it. Otherwise the position steps
  // down first and the entry there is returned.
  if (position_ <= 0) return std::nullopt;
  return entries_[static_cast<size_t>(--position_)];
}

std::optional<int> TopicHistory::forward() {
  // With entries [3,5] at position 1, position+1 is 2, which is not below the size, so nothing is
  // returned. At position 0 the position moves to 1 and 5 is returned.
  if (position_ + 1 >= static_cast<int>(entries_.size())) return std::nullopt;
  return entries_[static_cast<size_t>(++position_)];
}

// ----------------------------------------------------------- bookmarks

fs::path BookmarkList::file() { return Paths::configDir() / "Bookmarks.ini"; }

void BookmarkList::load(const std::string& section) {
  // Clearing first means an empty section leaves no marks from the book loaded before.
  items_.clear();
  if (section.empty()) return;
  const IniFile ini = IniFile::load(file());
  // A damaged or negative Count is clamped to 0..10000, so it cannot drive a huge loop.
  const long long count = std::clamp<long long>(ini.readInteger(section, "Count", 0), 0, 10000);
  for (long long i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    Bookmark mark{ini.readString(section, "Caption" + n, ""), static_cast<int>(ini.readInteger(section, "Index" + n, -1))};
    // Items with no Index (read as -1) are dropped, and add() drops exact repeats.
    if (mark.node >= 0) add(mark);
  }
}

bool BookmarkList::save(const std::string& section) const {
  // Without a section name nothing is written, and that counts as success.
  if (section.empty()) return true;
  return IniFile::update(file(), [&](IniFile& ini) {
    // The old section is erased so that keys from a longer earlier list, such as Caption5 after
    // shrinking to three items, do not linger.
    ini.eraseSection(section);
    ini.writeInteger(section, "Count", static_cast<long long>(items_.size()));
    for (size_t i = 0; i < items_.size(); ++i) {
      ini.writeString(section, "Caption" + std::to_string(i), items_[i].caption);
      ini.writeInteger(section, "Index" + std::to_string(i), items_[i].node);
    }
  });
}

bool BookmarkList::add(const Bookmark& mark) {
  // Duplicates are judged by caption and node together, so the same node under another caption is
  // kept.
  if (std::find(items_.begin(), items_.end(), mark) != items_.end()) return false;
  items_.push_back(mark);
  return true;
}

void BookmarkList::remove(std::vector<size_t> rows) {
  // Rows are sorted high to low and then deduplicated, so each erase lies behind the rows still to
  // come and their indexes stay valid. Rows {1,3,1} on five items remove item 3, then item 1.
  std::sort(rows.rbegin(), rows.rend());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (size_t row : rows)
    if (row < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(row));
}

// --------------------------------------------------------------- book

bool BookModel::open(const fs::path& pack, bool flash, const std::string& temporaryName,
                     const std::string& registryName, std::string* error) {
  // Every field is reset before the pack is checked, so a failed open leaves an empty model.
  flash_ = flash;
  registry_ = registryName;
  folder_ = TopicFolderFor(temporaryName);
  pack_ = PackReader::open(pack, error);
  nodes_.clear();
  pageNames_.clear();
  current_ = -1;
  history_ = TopicHistory();
  if (!pack_) return false;

  // lastAtDepth[d] holds the latest node seen at depth d. Resizing to the new node's depth keeps
  // only its ancestors, so back() is its parent. Depths 0,1,1,0,1 give parents -1,0,0,-1,3. This
  // relies on the reader's rule that a node is at most one level deeper than the node before it.
  std::vector<int> lastAtDepth;
  for (const TocNode& t : pack_->nodes()) {
    Node n;
    n.depth = t.depth;
    n.text = t.title;
    // When ".swf" is absent, find gives npos and the whole title is kept.
    if (flash_) n.text = n.text.substr(0, n.text.find(".swf"));
    lastAtDepth.resize(static_cast<size_t>(t.depth));
    n.parent = t.depth == 0 ? -1 : lastAtDepth.back();
    if (n.parent >= 0) nodes_[static_cast<size_t>(n.parent)].hasChildren = true;
    lastAtDepth.push_back(static_cast<int>(nodes_.size()));
    nodes_.push_back(std::move(n));
  }
  // pageNames_ stays parallel to nodes_. Chapters and unreadable records get an empty name, which
  // nodeForPageName never matches.
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const auto record = pack_->topic(i);
    pageNames_.push_back(record && record->isPage() ? record->name : std::string());
  }
  bookmarks_.load(registry_);
  return true;
}

const std::string& BookModel::title() const {
  // The static empty string keeps the returned reference valid when no pack is open.
  static const std::string none;
  return pack_ ? pack_->title() : none;
}

int BookModel::homeIndex() const {
  return pack_ && pack_->homeIndex() < nodes_.size() ? static_cast<int>(pack_->homeIndex()) : -1;
}

std::optional<fs::path> BookModel::ShowTopic(int node) {
  // The folder is emptied before the node is checked, so even an invalid node clears the previous
  // page's files.
  if (!ResetFolder(folder_)) return std::nullopt;
  if (!pack_ || node < 0 || node >= static_cast<int>(nodes_.size())) return std::nullopt;
  const Extracted e = ExtractTopic(*pack_, static_cast<size_t>(node), nodes_[static_cast<size_t>(node)].text, folder_);
  if (!e.isPage) return std::nullopt;
  return e.pageFile;
}

std::optional<fs::path> BookModel::Open(int node) {
  if (node < 0 || node >= static_cast<int>(nodes_.size())) return std::nullopt;
  current_ = node;
  // Only leaf nodes enter the history. Opening a chapter moves current_, but Back never returns to
  // it.
  if (!nodes_[static_cast<size_t>(node)].hasChildren) history_.visit(node);
  return ShowTopic(node);
}

std::optional<fs::path> BookModel::Home() { return Open(homeIndex()); }

std::optional<fs::path> BookModel::Back() {
  const auto node = history_.back();
  if (!node) return std::nullopt;
  current_ = *node;
  return ShowTopic(*node);
}

std::optional<fs::path> BookModel::Forward() {
  const auto node = history_.forward();
  if (!node) return std::nullopt;
  current_ = *node;
  return ShowTopic(*node);
}

std::vector<int> BookModel::SearchBook(const std::string& word) const {
  std::vector<int> found;
  if (word.empty() || !pack_) return found;
  const std::string gbkWord = Utf8ToGbk(word);
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const auto record = pack_->topic(i);
    if (!record || !record->isPage()) continue;
    auto content = pack_->page(*record);
    if (!content) continue;
    // Page bytes are cut at the first NUL. With no NUL, find gives npos and min keeps the full
    // size.
    content->resize(std::min(content->size(), content->find('\0')));
    // A page that is valid UTF-8 is searched with the word itself; any other page is searched with
    // the GBK form computed once above.
    const std::string& needle = IsValidUtf8(*content) ? word : gbkWord;
    if (content->find(needle) != std::string::npos) found.push_back(static_cast<int>(i));
  }
  return found;
}

int BookModel::nodeForPageName(const std::string& name) const {
  if (name.empty()) return -1;
  const auto it = std::find(pageNames_.begin(), pageNames_.end(), name);
  return it == pageNames_.end() ? -1 : static_cast<int>(it - pageNames_.begin());
}

bool BookModel::AddBookmark(const std::string& caption) {
  // Having no current node, or finding the bookmark already present, is not a write failure, so
  // both return true without touching the file.
  if (current_ < 0) return true;
  if (!bookmarks_.add({caption, current_})) return true;
  return bookmarks_.save(registry_);
}

bool BookModel::RemoveBookmarks(const std::vector<size_t>& rows) {
  bookmarks_.remove(rows);
  return bookmarks_.save(registry_);
}

}  // namespace lumadi::books
