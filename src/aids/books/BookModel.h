#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PackReader.h"

namespace lumadi::books {

// The pages a pupil visited: absolute tree indexes and the position in them.
class TopicHistory {
 public:
  // Appends and moves the position to the end (entries after the position stay).
  void visit(int node);
  std::optional<int> back();     // nothing before the first entry
  std::optional<int> forward();  // nothing after the last entry
  const std::vector<int>& entries() const { return entries_; }
  int position() const { return position_; }

 private:
  std::vector<int> entries_;
  int position_ = -1;
};

struct Bookmark {
  std::string caption;
  int node = 0;  // absolute tree index
  bool operator==(const Bookmark&) const = default;
};

// A book's bookmarks, kept in the per-user "Bookmarks.ini" under a section
// named after the book ("KOBMath_CHMBOOK" ...): Count, then Caption<i> and
// Index<i> for each item.
class BookmarkList {
 public:
  static std::filesystem::path file();  // Paths::configDir() / "Bookmarks.ini"
  void load(const std::string& section);
  bool save(const std::string& section) const;  // false when the file cannot be written
  // False when an item with the same caption and index is already there.
  bool add(const Bookmark& mark);
  void remove(std::vector<size_t> rows);
  const std::vector<Bookmark>& items() const { return items_; }

 private:
  std::vector<Bookmark> items_;
};

// An open book: the tree, the current topic and where its page went.
class BookModel {
 public:
  struct Node {
    int depth = 0;
    int parent = -1;
    bool hasChildren = false;
    std::string text;  // the title, cut before ".swf" for courseware
  };

  // Opens the pack and loads the bookmarks; false (and `error`) only when the
  // file cannot be opened. A damaged pack opens with an empty or partial tree.
  bool open(const std::filesystem::path& pack, bool flash, const std::string& temporaryName,
            const std::string& registryName, std::string* error = nullptr);

  const std::string& title() const;
  const std::vector<Node>& nodes() const { return nodes_; }
  int homeIndex() const;
  int current() const { return current_; }
  const std::filesystem::path& topicFolder() const { return folder_; }
  const PackReader* pack() const { return pack_.get(); }
  TopicHistory& history() { return history_; }
  BookmarkList& bookmarks() { return bookmarks_; }
  const std::string& registryName() const { return registry_; }

  // Empties the topic folder and writes the node's page and files into it.
  // The page file to show, or nothing (a chapter, a damaged record).
  std::optional<std::filesystem::path> ShowTopic(int node);
  // Tree click, search result, bookmark: the node becomes current, enters the
  // history when it has no children, and is shown.
  std::optional<std::filesystem::path> Open(int node);
  std::optional<std::filesystem::path> Home();
  std::optional<std::filesystem::path> Back();
  std::optional<std::filesystem::path> Forward();

  // Nodes whose page holds `word` (case-sensitive, in the page's bytes; the
  // word is compared in UTF-8, or in GBK for a page that is not UTF-8).
  std::vector<int> SearchBook(const std::string& word) const;

  // The node whose page has this source file name (a link between pages), or -1.
  int nodeForPageName(const std::string& name) const;

  // Bookmarks: false when the bookmark file could not be written.
  bool AddBookmark(const std::string& caption);
  bool RemoveBookmarks(const std::vector<size_t>& rows);

 private:
  std::unique_ptr<PackReader> pack_;
  std::vector<Node> nodes_;
  std::vector<std::string> pageNames_;
  bool flash_ = false;
  std::string registry_;
  std::filesystem::path folder_;
  int current_ = -1;
  TopicHistory history_;
  BookmarkList bookmarks_;
};

}  // namespace lumadi::books
