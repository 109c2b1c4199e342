// lumadi-pack: builds, lists, checks and extracts book packs.
//   lumadi-pack build SRC OUT [--title TITLE]
//   lumadi-pack list PACK
//   lumadi-pack check PACK
//   lumadi-pack extract PACK INDEX DIR
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "BookSource.h"
#include "IniFile.h"
#include "Paths.h"
#include "TopicFolder.h"

using namespace lumadi::books;

namespace {

// Bad arguments exit with 2, while every other failure exits with 1, so callers can tell the two
// apart.
int usage() {
  std::cerr << "usage: lumadi-pack build SRC OUT [--title TITLE]\n"
               "       lumadi-pack list PACK\n"
               "       lumadi-pack check PACK\n"
               "       lumadi-pack extract PACK INDEX DIR\n";
  return 2;
}

int failWith(const std::string& why) {
  std::cerr << "lumadi-pack: " << why << "\n";
  return 1;
}

// The reader's error message is printed here, so callers only need to return 1 when the result is
// null.
std::unique_ptr<PackReader> openPack(const std::string& file) {
  std::string error;
  auto pack = PackReader::open(file, &error);
  if (!pack) std::cerr << "lumadi-pack: " << error << "\n";
  return pack;
}

// Takes exactly SRC OUT, or SRC OUT --title TITLE; any other count or flag prints usage. Without
// the flag, an empty title is passed to LoadBookSource.
int build(const std::vector<std::string>& args) {
  std::string title;
  if (args.size() == 4 && args[2] == "--title") title = args[3];
  else if (args.size() != 2) return usage();
  std::string error;
  auto book = LoadBookSource(args[0], title, &error);
  if (!book) return failWith(error);
  const auto links = UnresolvedLinks(*book);
  // Every unresolved link is printed before the build stops, and nothing is written while any
  // remain.
  if (!links.empty()) {
    for (const auto& l : links) std::cerr << "lumadi-pack: " << l << "\n";
    return 1;
  }
  const auto bytes = WritePack(*book, &error);
  if (!bytes) return failWith(error);
  if (!lumadi::WriteFileAtomically(args[1], *bytes)) return failWith("cannot write " + args[1]);
  return 0;
}

// Prints a title/home header and then one line per node: its index, two spaces of indent per depth
// level, its title, and "damaged" when no topic record is found, "chapter" for non-pages, or for
// pages the name, end - start bytes and the attached file count. Reported problems do not change
// the exit code.
int list(const std::string& file) {
  auto pack = openPack(file);
  if (!pack) return 1;
  std::cout << "title\t" << pack->title() << "\nhome\t" << pack->homeIndex() << "\n";
  for (size_t i = 0; i < pack->nodes().size(); ++i) {
    const TocNode& n = pack->nodes()[i];
    const auto record = pack->topic(i);
    std::string what = "damaged";
    if (record && !record->isPage()) what = "chapter";
    if (record && record->isPage()) {
      what = record->name + "\t" + std::to_string(record->end - record->start) + " bytes";
      if (record->hasFiles) what += "\t" + record->folder + "/ " + std::to_string(pack->attachments(*record).size()) + " files";
    }
    std::cout << i << "\t" << std::string(static_cast<size_t>(n.depth) * 2, ' ') << n.title << "\t" << what << "\n";
  }
  for (const auto& p : pack->problems()) std::cout << "problem\t" << p << "\n";
  return 0;
}

// Everything the reader checks, strictly: any damage at all fails.
int check(const std::string& file) {
  auto pack = openPack(file);
  if (!pack) return 1;
  // Starts from the reader's own problems; ReadBook and the checks below append to the same list.
  std::vector<std::string> problems = pack->problems();
  if (pack->nodes().empty()) problems.push_back("the tree is empty");
  const Book book = ReadBook(*pack, &problems);
  for (size_t i = 0; i < book.nodes.size(); ++i) {
    const BookNode& n = book.nodes[i];
    if (!n.isPage) continue;
    const std::string where = "node " + std::to_string(i) + " \"" + n.title + "\": ";
    // A page name must pass isSafeComponent. The folder is checked only when the page has attached
    // files.
    if (!lumadi::Paths::isSafeComponent(n.name)) problems.push_back(where + "page name is not a plain file name");
    if (!n.files.empty() && !lumadi::Paths::isSafeComponent(n.folder))
      problems.push_back(where + "attached folder is not a plain name");
  }
  // The bounds test keeps an out-of-range home index from being used to index nodes.
  if (book.home < book.nodes.size() && !book.nodes[book.home].isPage) problems.push_back("the home topic is a chapter");
  for (const auto& l : UnresolvedLinks(book)) problems.push_back(l);
  for (const auto& p : problems) std::cerr << "lumadi-pack: " << file << ": " << p << "\n";
  if (!problems.empty()) return 1;
  std::cout << file << ": " << book.nodes.size() << " nodes, all sound\n";
  return 0;
}

// Takes PACK INDEX DIR. An index that does not start with a decimal digit is treated as a usage
// error rather than a missing node.
int extract(const std::vector<std::string>& args) {
  if (args.size() != 3) return usage();
  size_t index = 0;
  const auto& s = args[1];
  if (std::from_chars(s.data(), s.data() + s.size(), index).ec != std::errc() ) return usage();
  auto pack = openPack(args[0]);
  if (!pack) return 1;
  if (index >= pack->nodes().size()) return failWith("no node " + s);
  std::error_code ec;
  // The error code is never read, so a directory that cannot be created does not stop the
  // extraction here.
  std::filesystem::create_directories(args[2], ec);
  const Extracted e = ExtractTopic(*pack, index, pack->nodes()[index].title, args[2]);
  // Problems are printed before the page test, so they still appear when the node turns out to be
  // a chapter.
  for (const auto& p : e.problems) std::cerr << "lumadi-pack: " << p << "\n";
  if (!e.isPage) return failWith("node " + s + " has no page");
  std::cout << e.pageFile.string() << "\n";
  // The page path is printed, but any extraction problem still makes the exit code 1.
  return e.problems.empty() ? 0 : 1;
}

}  // namespace

// Needs a command and at least one argument. list and check take exactly one argument; other
// counts fall through to usage.
int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "build") return build(args);
  if (command == "list" && args.size() == 1) return list(args[0]);
  if (command == "check" && args.size() == 1) return check(args[0]);
  if (command == "extract") return extract(args);
  return usage();
}
