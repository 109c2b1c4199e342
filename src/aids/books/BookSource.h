#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PackWriter.h"

namespace lumadi::books {

// A book's sources: a folder with a UTF-8 "toc.txt", one line per node,
// indented by two spaces (or one tab) per level:
//     标题 | page.html      a page
//     标题                  a chapter
//     * 标题 | home.html    a leading "*" marks the home topic (at most one)
// Blank lines and lines starting with "#" are skipped. A page's pictures and
// other files sit in "<page name without extension>.files/" beside it; that
// folder becomes the page's attached folder. The book title is `title`, or the
// home topic's title when `title` is empty.
std::optional<Book> LoadBookSource(const std::filesystem::path& folder, const std::string& title,
                                   std::string* error = nullptr);

// Every link and picture of every page that does not resolve inside the book:
// a page may refer to another page of the book by its name and to the files of
// its own attached folder as "<folder>/<file>"; a style sheet or drawing in
// that folder to its neighbours. Links off the book (a scheme, "//", "..",
// another folder) are reported too. Quoted href/src values and CSS url()s are
// read; values built by scripts are not.
std::vector<std::string> UnresolvedLinks(const Book& book);

// The whole book back from a pack, with every problem met on the way.
Book ReadBook(const PackReader& pack, std::vector<std::string>* problems = nullptr);

}  // namespace lumadi::books
