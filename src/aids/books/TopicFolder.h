#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "PackReader.h"

namespace lumadi::books {

// The folder a book's shown topic is extracted to: the cache folder +
// "TempFolder/" + the book's temporary name.
std::filesystem::path TopicFolderFor(const std::string& temporaryName);

// Creates `folder` (and missing parents) and leaves it empty.
bool ResetFolder(const std::filesystem::path& folder, std::string* error = nullptr);

// The page's file name in the topic folder: title + ".html" when that is a
// plain file name of at most 255 bytes, else "topic<node>.html".
std::string PageFileName(const std::string& title, size_t node);

// True for the bytes of a Flash movie, which nothing here can play.
bool IsFlashMovie(std::string_view bytes);
// The short page shown in place of a Flash movie.
std::string FlashNotSupportedPage(const std::string& title);

struct Extracted {
  bool isPage = false;                  // false: a chapter, or a record that cannot be read
  std::filesystem::path pageFile;       // the written page
  std::vector<std::string> problems;    // what was damaged or skipped
};

// Writes node's page (named from `title`) and its attached files into
// `folder`, which must exist. Nothing is written outside `folder`: the
// attached folder and every file name are single plain path components.
Extracted ExtractTopic(const PackReader& pack, size_t node, const std::string& title,
                       const std::filesystem::path& folder);

}  // namespace lumadi::books
