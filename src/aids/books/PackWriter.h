#pragma once
#include <optional>
#include <string>
#include <vector>

#include "PackReader.h"

namespace lumadi::books {

// One node of a book to write, in tree order. Texts are UTF-8.
struct BookNode {
  int depth = 0;
  std::string title;
  bool isPage = false;
  std::string name;     // the page's source file name (links between pages use it)
  std::string content;  // page bytes
  std::string folder;   // folder of the attached files, empty when none
  std::vector<PackFile> files;
  bool operator==(const BookNode&) const = default;
};

struct Book {
  std::string title;
  uint32_t home = 0;
  std::vector<BookNode> nodes;
  bool operator==(const Book&) const = default;
};

// The pack bytes of `book`, or nullopt with the reason: a title or name GBK
// cannot encode or longer than 255 bytes, an unsafe file or folder name, a
// broken tree shape, a home index off the tree, a pack past 4 GiB.
// The same book always gives the same bytes.
std::optional<std::string> WritePack(const Book& book, std::string* error = nullptr);

}  // namespace lumadi::books
