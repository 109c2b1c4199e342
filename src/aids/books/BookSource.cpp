/*
 * Builds a Book from a source folder, rebuilds one from a pack, and checks a Book's links.
 * LoadBookSource parses toc.txt line by line, reads each page and its attached folder from disk,
 * and stops at the first error with a message naming the line. ReadBook rebuilds a Book from an
 * open pack and collects problems instead of stopping. UnresolvedLinks gathers references with
 * referencesIn, sorts each one with classify, and checks local references against the book's page
 * names and the page's own attached files.
 */
#include "BookSource.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "IniFile.h"
#include "Paths.h"
#include "TextCodec.h"

namespace lumadi::books {

namespace fs = std::filesystem;

namespace {

// Only spaces, tabs and carriage returns are trimmed, from both ends.
std::string trim(std::string s) {
  const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(static_cast<unsigned char>(s.back()))) s.pop_back();
  size_t i = 0;
  while (i < s.size() && blank(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

// A leading dot is not taken as an extension: ".files" stays whole, and "a.b.html" becomes "a.b".
std::string stemOf(const std::string& name) {
  const auto dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool endsWith(const std::string& s, std::string_view tail) {
  // Only the tail is lowered, so `tail` must be written in lower case. "PIC.CSS" then matches
  // ".css".
  return s.size() >= tail.size() && lower(s.substr(s.size() - tail.size())) == tail;
}

std::string percentDecoded(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Only '%' followed by two hex digits is decoded; a lone or trailing '%' is copied as is.
    // "a%20b" becomes "a b".
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The quoted href/src values and url() references of a page or style sheet.
std::vector<std::string> referencesIn(const std::string& text) {
  // Only quoted attribute values are captured, so an unquoted href=x is not seen. Each regex has
  // alternative groups, and only the group that matched is kept.
  static const std::regex attr(R"re((?:href|src)\s*=\s*(?:"([^"]*)"|'([^']*)'))re", std::regex::icase);
  static const std::regex url(R"re(url\(\s*(?:"([^"]*)"|'([^']*)'|([^'")\s]*))\s*\))re", std::regex::icase);
  std::vector<std::string> out;
  // All attribute matches are listed before all url() matches, not in the order they appear in the
  // text.
  for (const std::regex* re : {&attr, &url})
    for (auto it = std::sregex_iterator(text.begin(), text.end(), *re); it != std::sregex_iterator(); ++it)
      for (size_t g = 1; g < it->size(); ++g)
        if ((*it)[g].matched) out.push_back((*it)[g].str());
  return out;
}

enum class Ref { Ignore, Outside, Local };

// What a reference points at; `local` gets the path inside the book.
Ref classify(std::string value, std::string& local) {
  value = trim(value);
  // Empty values and in-page anchors such as "#top" need no file.
  if (value.empty() || value[0] == '#') return Ref::Ignore;
  const std::string low = lower(value);
  for (const char* inert : {"javascript:", "data:", "about:blank", "mailto:"})
    if (low.rfind(inert, 0) == 0) return Ref::Ignore;
  // Built by a script (a quote, a plus, a template, a bare folder): not a link we can follow.
  if (value.find_first_of("'\"+${} \t\n") != std::string::npos || value.back() == '/') return Ref::Ignore;
  // A protocol-relative "//host/x" leaves the book.
  if (value.rfind("//", 0) == 0) return Ref::Outside;
  const auto colon = value.find(':'), slash = value.find('/');
  // A colon before any slash marks a scheme, such as "http:". In "a/b:c" the colon comes after the
  // slash, so the value stays local.
  if (colon != std::string::npos && (slash == std::string::npos || colon < slash)) return Ref::Outside;
  // The query and fragment are dropped: "p.html?x=1#s" becomes "p.html". "?x" alone leaves nothing
  // and is ignored.
  value = value.substr(0, value.find_first_of("?#"));
  if (value.empty()) return Ref::Ignore;
  while (value.rfind("./", 0) == 0) value.erase(0, 2);
  // Decoding comes after every check above, so an encoded "%2F" turns into a slash only in the
  // stored local path.
  local = percentDecoded(value);
  return Ref::Local;
}

}  // namespace

std::optional<Book> LoadBookSource(const fs::path& folder, const std::string& title, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Book> {
    if (error) *error = why;
    return std::nullopt;
  };
  const auto toc = ReadFileBytes(folder / "toc.txt");
  if (!toc) return fail((folder / "toc.txt").string() + ": cannot be read");
  std::string text = *toc;
  // A UTF-8 byte order mark is dropped before the text is validated.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  if (!IsValidUtf8(text)) return fail("toc.txt is not UTF-8");

  Book book;
  bool homeSeen = false;
  std::set<std::string> pageNames;
  std::istringstream lines(text);
  std::string line;
  for (int lineNo = 1; std::getline(lines, line); ++lineNo) {
    const std::string where = "toc.txt line " + std::to_string(lineNo) + ": ";
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (trim(line).empty() || trim(line)[0] == '#') continue;
    int spaces = 0, tabs = 0;
    size_t at = 0;
    // Spaces and tabs are counted separately. Two spaces make one level and a tab makes one, so
    // "\t  " gives depth 2.
    for (; at < line.size() && (line[at] == ' ' || line[at] == '\t'); ++at) (line[at] == ' ' ? spaces : tabs)++;
    if (spaces % 2 != 0) return fail(where + "indent by two spaces per level");
    BookNode node;
    node.depth = spaces / 2 + tabs;
    std::string rest = line.substr(at);
    bool home = false;
    // rest is never empty here, because blank lines were skipped above.
    if (rest[0] == '*') {
      home = true;
      rest = trim(rest.substr(1));
    }
    // Without a '|', bar is npos, substr takes the whole rest as the title, and the node is a
    // chapter.
    const auto bar = rest.find('|');
    node.title = trim(rest.substr(0, bar));
    if (node.title.empty()) return fail(where + "a node needs a title");
    // The first node must be at depth 0, and each later node at most one level deeper than the
    // node before it.
    const int maxDepth = book.nodes.empty() ? 0 : book.nodes.back().depth + 1;
    if (node.depth > maxDepth) return fail(where + "more than one level below the line before it");
    if (bar != std::string::npos) {
      node.isPage = true;
      node.name = trim(rest.substr(bar + 1));
      if (!Paths::isSafeComponent(node.name)) return fail(where + "page \"" + node.name + "\" is not a plain file name");
      // insert reports false for a name already in the set, which marks a duplicate page.
      if (!pageNames.insert(node.name).second) return fail(where + "page \"" + node.name + "\" is listed twice");
      const auto content = ReadFileBytes(folder / node.name, kMaxPageBytes);
      if (!content) return fail(where + "page \"" + node.name + "\" is missing");
      node.content = *content;
      // For example, "chengfa.html" gives "chengfa.files".
      const std::string attached = stemOf(node.name) + ".files";
      std::error_code ec;
      // The error_code overloads make a missing or unreadable folder count as absent instead of
      // throwing.
      if (fs::is_directory(folder / attached, ec)) {
        node.folder = attached;
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder / attached, ec)) {
          const std::string name = entry.path().filename().string();
          // Names starting with a dot are skipped.
          if (name[0] == '.') continue;
          // A subfolder or any other entry that is not a regular file fails the whole load.
          if (!entry.is_regular_file()) return fail(where + attached + "/" + name + " is not a plain file");
          names.push_back(name);
        }
        // Sorting makes the file order independent of the directory listing.
        std::sort(names.begin(), names.end());
        // A folder with no usable files gives no attached folder.
        if (names.empty()) node.folder.clear();
        for (const std::string& name : names) {
          const auto bytes = ReadFileBytes(folder / attached / name, kMaxFileBytes);
          if (!bytes) return fail(where + attached + "/" + name + " cannot be read");
          node.files.push_back({name, *bytes});
        }
      }
    }
    if (home) {
      if (homeSeen) return fail(where + "a second home topic");
      if (!node.isPage) return fail(where + "the home topic must be a page");
      homeSeen = true;
      // The home index is the node's position in tree order, which is the count of nodes pushed so
      // far.
      book.home = static_cast<uint32_t>(book.nodes.size());
    }
    book.nodes.push_back(std::move(node));
  }
  if (book.nodes.empty()) return fail("toc.txt lists no node");
  book.title = title.empty() ? book.nodes[book.home].title : title;
  return book;
}

std::vector<std::string> UnresolvedLinks(const Book& book) {
  std::set<std::string> pages;
  for (const BookNode& n : book.nodes)
    if (n.isPage) pages.insert(n.name);
  std::vector<std::string> out;
  for (const BookNode& n : book.nodes) {
    if (!n.isPage) continue;
    std::set<std::string> files;
    for (const PackFile& f : n.files) files.insert(f.name);
    auto check = [&](const std::string& from, const std::string& text, bool insideFolder) {
      for (const std::string& ref : referencesIn(text)) {
        std::string local;
        const Ref kind = classify(ref, local);
        if (kind == Ref::Ignore) continue;
        bool ok = false;
        if (kind == Ref::Local) {
          const auto slash = local.find('/');
          if (insideFolder) ok = slash == std::string::npos && files.count(local);
          else if (slash == std::string::npos) ok = pages.count(local) > 0;
          else ok = local.substr(0, slash) == n.folder && files.count(local.substr(slash + 1));
        }
        // Outside references keep ok false, so every one of them is reported.
        if (!ok) out.push_back(from + ": \"" + ref + "\" is not in the book");
      }
    };
    check(n.name, n.content, false);
    for (const PackFile& f : n.files)
      if (endsWith(f.name, ".css") || endsWith(f.name, ".svg") || endsWith(f.name, ".html"))
        check(n.folder + "/" + f.name, f.bytes, true);
  }
  return out;
}

Book ReadBook(const PackReader& pack, std::vector<std::string>* problems) {
  Book book;
  book.title = pack.title();
  // The home index is copied without a range check.
  book.home = pack.homeIndex();
  for (size_t i = 0; i < pack.nodes().size(); ++i) {
    BookNode node;
    node.depth = pack.nodes()[i].depth;
    node.title = pack.nodes()[i].title;
    std::string why;
    // A record that cannot be read still gives a node with its depth and title, so the tree keeps
    // its shape, and the problem is listed under the node's index.
    if (const auto record = pack.topic(i, &why)) {
      node.name = record->name;
      node.isPage = record->isPage();
      if (node.isPage) {
        if (auto content = pack.page(*record, &why)) node.content = std::move(*content);
        else if (problems) problems->push_back("node " + std::to_string(i) + ": " + why);
        if (record->hasFiles) {
          node.folder = record->folder;
          // attachments() appends its skipped-file reports straight into problems.
          node.files = pack.attachments(*record, problems);
        }
      }
    } else if (problems) {
      problems->push_back("node " + std::to_string(i) + ": " + why);
    }
    book.nodes.push_back(std::move(node));
  }
  return book;
}

}  // namespace lumadi::books
