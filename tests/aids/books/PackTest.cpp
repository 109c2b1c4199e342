// The pack format: writing and reading back, the builder's sources and links,
// damaged packs and random damage.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "BookSource.h"
#include "IniFile.h"
#include "PackWriter.h"
#include "TempDir.h"
#include "TextCodec.h"
#include "TopicFolder.h"

using namespace lumadi::books;
namespace fs = std::filesystem;

namespace {

const fs::path kTiny = fs::path(LUMADI_SOURCE_DIR) / "tests/fixtures/books/tiny";

// When loading fails, the error is recorded as a test failure and an empty Book is returned.
Book tinyBook() {
  std::string error;
  auto book = LoadBookSource(kTiny, "小书", &error);
  EXPECT_TRUE(book) << error;
  return book ? *book : Book{};
}

// Every file under `root`, relative to it.
std::vector<std::string> filesUnder(const fs::path& root) {
  std::vector<std::string> out;
  // recursive_directory_iterator also yields folders, so folder names appear in the list. Sorting
  // makes the order independent of the file system.
  for (const auto& e : fs::recursive_directory_iterator(root)) out.push_back(fs::relative(e.path(), root).string());
  std::sort(out.begin(), out.end());
  return out;
}

// Nothing under `root` but its "topic" folder and what that holds.
bool onlyTopicFolder(const fs::path& root) {
  // rfind with position 0 is a prefix test: "topic/a.html" passes and "topicX" fails.
  for (const auto& f : filesUnder(root))
    if (f != "topic" && f.rfind("topic/", 0) != 0) return false;
  return true;
}

}  // namespace

TEST(PackTest, BookReadsBackAsWritten) {
  const Book book = tinyBook();
  // The fixture has 5 nodes with home 0. Node 1 is a chapter, and node 2 is a depth-1 page with 3
  // files in jiafa.files.
  ASSERT_EQ(book.nodes.size(), 5u);
  EXPECT_EQ(book.home, 0u);
  EXPECT_EQ(book.nodes[1].title, "第一章 数的认识");
  EXPECT_FALSE(book.nodes[1].isPage);
  EXPECT_EQ(book.nodes[2].depth, 1);
  EXPECT_EQ(book.nodes[2].folder, "jiafa.files");
  ASSERT_EQ(book.nodes[2].files.size(), 3u);
  EXPECT_EQ(book.nodes[2].files[0].name, "bg.svg");  // sorted: the same book gives the same bytes

  std::string error;
  const auto bytes = WritePack(book, &error);
  ASSERT_TRUE(bytes) << error;
  // Writing the same book twice must give the same bytes.
  EXPECT_EQ(WritePack(book), bytes);
  const auto pack = PackReader::fromBytes(*bytes);
  EXPECT_TRUE(pack->problems().empty());
  std::vector<std::string> problems;
  EXPECT_EQ(ReadBook(*pack, &problems), book);
  EXPECT_TRUE(problems.empty());
  EXPECT_TRUE(UnresolvedLinks(book).empty());

  // Titles are GBK inside the pack: the LTOC title bytes of node 1.
  const std::string gbk = lumadi::Utf8ToGbk("第一章 数的认识");
  // Each title is stored as a length byte followed by its GBK bytes, so the test searches for
  // exactly that run.
  EXPECT_NE(bytes->find(static_cast<char>(gbk.size()) + gbk), std::string::npos);
  // The trailer: title, contents range, home.
  const char* trailer = bytes->data() + bytes->size() - kTrailerSize;
  EXPECT_EQ(ReadShortString(trailer), "小书");
  EXPECT_EQ(ReadLe32(trailer + 260), bytes->size() - kTrailerSize);
  EXPECT_EQ(bytes->compare(ReadLe32(trailer + 256), 4, "LTOC"), 0);
}

TEST(PackTest, WriterRefusesWhatThePackCannotHold) {
  // 130 'x' are 130 GBK bytes. 128 × 数 at 2 bytes each are 256, one past the limit.
  const std::string longTitle(130, 'x');  // 130 Latin letters fit, 86 Chinese characters don't
  std::string tooLong;
  for (int i = 0; i < 128; ++i) tooLong += "数";
  const struct {
    const char* what;
    std::function<void(Book&)> spoil;
    const char* reason;
  } cases[] = {
      {"a title GBK cannot encode", [](Book& b) { b.nodes[0].title = "加法 😀"; }, "GBK cannot encode"},
      {"a title past 255 GBK bytes", [&](Book& b) { b.nodes[0].title = tooLong; }, "longer than 255"},
      {"a book title past 255 bytes", [&](Book& b) { b.title = tooLong; }, "longer than 255"},
      {"an unsafe file name", [](Book& b) { b.nodes[2].files[0].name = "../x"; }, "not a plain name"},
      {"an unsafe folder", [](Book& b) { b.nodes[2].folder = "a/b"; }, "not a plain name"},
      {"a jump of two levels", [](Book& b) { b.nodes[3].depth = 3; }, "more than one level"},
      {"a home off the tree", [](Book& b) { b.home = 9; }, "home topic"},
  };
  for (const auto& c : cases) {
    Book book = tinyBook();
    // Each case first checks that the book still writes with a 130-byte title. The refusal then
    // comes only from its own spoil.
    book.nodes[0].title = longTitle;
    ASSERT_TRUE(WritePack(book)) << c.what;
    c.spoil(book);
    std::string error;
    EXPECT_FALSE(WritePack(book, &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(PackTest, BuilderRefusesBrokenSources) {
  // The table of contents uses lines of "title | page", two spaces of indent per level, and "*"
  // for the home topic. Three spaces are odd indentation, and four under a top-level line skip a
  // level.
  const struct {
    const char* what;
    const char* toc;
    const char* page;  // written as a.html
    const char* reason;
  } cases[] = {
      {"a missing page", "首页 | a.html\n缺页 | gone.html\n", "<p>x</p>", "missing"},
      {"a page in another folder", "首页 | ../a.html\n", "<p>x</p>", "not a plain file name"},
      {"odd indentation", "首页 | a.html\n   子 | a.html\n", "<p>x</p>", "two spaces"},
      {"a skipped level", "首页 | a.html\n    子\n", "<p>x</p>", "more than one level"},
      {"two home topics", "* 首页 | a.html\n* 又一个\n", "<p>x</p>", "home topic"},
      {"a page listed twice", "首页 | a.html\n再来 | a.html\n", "<p>x</p>", "listed twice"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    lumadi::WriteFileAtomically(dir / "toc.txt", c.toc);
    lumadi::WriteFileAtomically(dir / "a.html", c.page);
    std::string error;
    EXPECT_FALSE(LoadBookSource(dir.path(), "", &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(PackTest, LinksMustResolveInsideTheBook) {
  // Links to other pages, to the page's own folder, to fragments, to javascript: and to data:
  // resolve. Strings built in a script are not followed. Outside URLs, "//" hosts, "..", another
  // folder and CSS url() all count as unresolved.
  const struct {
    const char* html;
    bool ok;
  } cases[] = {
      {R"x(<a href="jianfa.html">下一页</a>)x", true},
      {R"x(<img src='jiafa.files/dots.svg'><a href="#top">上</a><a href="jianfa.html#x">x</a>)x", true},
      {R"x(<a href="javascript:void(0)">x</a><img src="data:image/png;base64,AA">)x", true},
      {R"x(<script>img.src = 'jiafa.files/' + name;</script>)x", true},  // built by a script: not followed
      {R"x(<img src="jiafa.files/gone.svg">)x", false},
      {R"x(<a href="gone.html">x</a>)x", false},
      {R"x(<img src="http://example.com/a.png">)x", false},
      {R"x(<img src="//example.com/a.png">)x", false},
      {R"x(<img src="../jiafa.files/dots.svg">)x", false},
      {R"x(<img src="other.files/dots.svg">)x", false},
      {R"x(<div style="background:url(jiafa.files/none.png)"></div>)x", false},
  };
  for (const auto& c : cases) {
    Book book = tinyBook();
    book.nodes[2].content = c.html;
    EXPECT_EQ(UnresolvedLinks(book).empty(), c.ok) << c.html;
  }
  Book book = tinyBook();
  // Attached CSS is scanned too. The problem names the file that holds the bad url().
  book.nodes[2].files[2].bytes = "body { background: url(missing.png); }";  // style.css
  ASSERT_EQ(UnresolvedLinks(book).size(), 1u);
  EXPECT_NE(UnresolvedLinks(book)[0].find("jiafa.files/style.css"), std::string::npos);
}

// ------------------------------------------------------------ damage

namespace {

// A small pack: node 0 a chapter, node 1 a page with two attached files.
struct Sample {
  // Byte offsets of node 1's record, its first and second attached-file records, and the contents
  // blob. The damage cases patch fields at fixed distances from these offsets.
  std::string bytes;
  uint32_t page = 0, file1 = 0, file2 = 0, toc = 0;
};

Sample sample() {
  Book book;
  book.title = "样书";
  book.home = 1;
  book.nodes.push_back({0, "章", false, "", "", "", {}});
  book.nodes.push_back({1, "页", true, "p.html", "<p>页面</p>", "p.files", {{"a.svg", "<svg/>"}, {"b.css", "p{}"}}});
  Sample s;
  s.bytes = *WritePack(book);
  auto pack = PackReader::fromBytes(s.bytes);
  s.page = pack->nodes()[1].record;
  s.file1 = pack->topic(1)->firstFile;
  // The second file's offset is the LE32 read 265 bytes into the first file's record.
  s.file2 = ReadLe32(s.bytes.data() + s.file1 + 265);
  s.toc = ReadLe32(s.bytes.data() + s.bytes.size() - kTrailerSize + 256);
  return s;
}

void put32(std::string& b, size_t at, uint32_t v) {
  // Writes little-endian: 0x01020304 becomes the bytes 04 03 02 01 at `at`.
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void putName(std::string& b, size_t at, const std::string& name) {
  std::string s;
  AppendShortString(s, name);
  // Replaces the kShortStringSize bytes at `at` with the encoded name.
  b.replace(at, kShortStringSize, s);
}

}  // namespace

// A damaged contents blob loses the whole tree. Damage inside a page or file record keeps the tree
// and drops only what that record held. In every case nothing may be written outside the topic
// folder.
TEST(PackTest, DamagedPacksGiveWhatCanBeTrusted) {
  const Sample s = sample();
  const size_t trailer = s.bytes.size() - kTrailerSize;
  const struct {
    const char* what;
    std::function<void(std::string&)> spoil;
    size_t nodes;         // nodes in the tree
    bool page;            // node 1's page is shown
    size_t files;         // attached files written
    const char* problem;  // part of a problem reported, or ""
  } cases[] = {
      {"sound", [](std::string&) {}, 2, true, 2, ""},
      {"short file", [](std::string& b) { b.resize(100); }, 0, false, 0, "shorter than"},
      {"empty file", [](std::string& b) { b.clear(); }, 0, false, 0, "shorter than"},
      {"contents blob not LTOC", [&](std::string& b) { b[s.toc] = 'X'; }, 0, false, 0, "not an LTOC"},
      {"contents end before start",
       [&](std::string& b) { put32(b, trailer + 260, s.toc - 1); }, 0, false, 0, "end lies before"},
      {"contents past the end", [&](std::string& b) { put32(b, trailer + 260, 0xFFFFFF00u); }, 0, false, 0, "runs past"},
      {"contents into the trailer",
       [&](std::string& b) { put32(b, trailer + 260, static_cast<uint32_t>(trailer + 8)); }, 0, false, 0, "runs past"},
      {"4 GiB node count", [&](std::string& b) { put32(b, s.toc + 8, 0xFFFFFFFFu); }, 2, true, 2, "more nodes"},
      {"node two levels down", [&](std::string& b) { b[s.toc + 12 + 8] = 2; }, 1, false, 0, "more than one level"},
      {"page end before start", [&](std::string& b) { put32(b, s.page + 261, 0); put32(b, s.page + 257, 5); },
       2, false, 0, ""},
      {"page past the end", [&](std::string& b) { put32(b, s.page + 261, 0xFFFFFFFFu); }, 2, false, 0, ""},
      {"page into the trailer",
       [&](std::string& b) { put32(b, s.page + 261, static_cast<uint32_t>(trailer + 1)); }, 2, false, 0, ""},
      {"record into the trailer",
       [&](std::string& b) { put32(b, s.toc + 12 + 6 + 2 + 1, static_cast<uint32_t>(trailer - 100)); }, 2, false, 0, ""},
      {"4 GiB attached file", [&](std::string& b) { put32(b, s.file1 + 256, 0); put32(b, s.file1 + 260, 0xFFFFFFF0u); },
       2, true, 1, ""},
      {"attached record past the end", [&](std::string& b) { put32(b, s.page + 522, 0xFFFFFFF0u); }, 2, true, 0, ""},
      {"cyclic chain", [&](std::string& b) { b[s.file2 + 264] = 1; put32(b, s.file2 + 265, s.file1); }, 2, true, 2, ""},
      {"self-linked record", [&](std::string& b) { put32(b, s.file1 + 265, s.file1); }, 2, true, 1, ""},
      {"folder ../x", [&](std::string& b) { putName(b, s.page + 266, "../x"); }, 2, true, 0, ""},
      {"folder an absolute path", [&](std::string& b) { putName(b, s.page + 266, "/tmp/lumadi-escape"); }, 2, true, 0, ""},
      {"folder a/b", [&](std::string& b) { putName(b, s.page + 266, "a/b"); }, 2, true, 0, ""},
      {"folder ..", [&](std::string& b) { putName(b, s.page + 266, ".."); }, 2, true, 0, ""},
      {"folder empty", [&](std::string& b) { putName(b, s.page + 266, ""); }, 2, true, 0, ""},
      {"folder with NUL", [&](std::string& b) { putName(b, s.page + 266, std::string("a\0b", 3)); }, 2, true, 0, ""},
      {"file ../x", [&](std::string& b) { putName(b, s.file1, "../x"); }, 2, true, 1, ""},
      {"file an absolute path", [&](std::string& b) { putName(b, s.file1, "/tmp/lumadi-escape"); }, 2, true, 1, ""},
      {"file a\\b", [&](std::string& b) { putName(b, s.file1, "a\\b"); }, 2, true, 1, ""},
      {"file ..", [&](std::string& b) { putName(b, s.file1, ".."); }, 2, true, 1, ""},
      {"file empty", [&](std::string& b) { putName(b, s.file1, ""); }, 2, true, 1, ""},
      {"file with NUL", [&](std::string& b) { putName(b, s.file1, std::string("a\0b", 3)); }, 2, true, 1, ""},
  };
  for (const auto& c : cases) {
    std::string bytes = s.bytes;
    c.spoil(bytes);
    const auto pack = PackReader::fromBytes(bytes);
    EXPECT_EQ(pack->nodes().size(), c.nodes) << c.what;
    std::string problems;
    for (const auto& p : pack->problems()) problems += p + "; ";
    // find("") returns 0, so a case with no expected problem always passes this check.
    EXPECT_NE(problems.find(c.problem), std::string::npos) << c.what << ": " << problems;

    TempDir root;
    const fs::path topic = root / "topic";
    fs::create_directories(topic);
    bool page = false;
    for (size_t i = 0; i < pack->nodes().size(); ++i)
      page = ExtractTopic(*pack, i, pack->nodes()[i].title, topic).isPage || page;
    EXPECT_EQ(page, c.page) << c.what;
    size_t files = 0;
    // Attached files lie in a subfolder, so only paths with '/' count. The page itself and the
    // folder entry are not counted.
    for (const auto& f : filesUnder(topic)) files += f.find('/') != std::string::npos;
    EXPECT_EQ(files, c.files) << c.what;
    EXPECT_TRUE(onlyTopicFolder(root.path())) << c.what;
    EXPECT_FALSE(fs::exists("/tmp/lumadi-escape")) << c.what;
  }
}

TEST(PackTest, UnsafeTitlesGetASafePageName) {
  const struct {
    const char* title;
    const char* file;
  } cases[] = {{"加法", "加法.html"}, {"1/2的认识", "topic7.html"}, {"..", "...html"},
               {"a\\b", "topic7.html"}, {"", ".html"}};
  // A title with "/" or "\" gets topic<index>.html. Any other title is used as it stands, so ".."
  // gives "...html" and an empty title gives ".html".
  for (const auto& c : cases) EXPECT_EQ(PageFileName(c.title, 7), c.file) << c.title;
  // 252 letters plus ".html" make 257 bytes, so the indexed name is used.
  EXPECT_EQ(PageFileName(std::string(252, 'x'), 7), "topic7.html");
}

TEST(PackTest, FlashMoviesBecomeAFriendlyPage) {
  Book book;
  book.title = "课件";
  // The content starts with the "CWS" signature of a compressed Flash movie.
  book.nodes.push_back({0, "钟表.swf", true, "clock.swf", std::string("CWS\x0A", 4) + "movie", "", {}});
  const auto pack = PackReader::fromBytes(*WritePack(book));
  TempDir dir;
  const Extracted e = ExtractTopic(*pack, 0, "钟表", dir.path());
  ASSERT_TRUE(e.isPage);
  EXPECT_EQ(e.pageFile.filename(), "钟表.html");
  // The page is generated HTML named after the title, and it says the movie cannot be played.
  EXPECT_NE(lumadi::ReadFileBytes(e.pageFile)->find("不能播放"), std::string::npos);
}

// Random damage from fixed seeds: the reader and the extraction never crash,
// hang or write outside the topic folder.
TEST(PackTest, RandomDamageIsHarmless) {
  const std::string sound = *WritePack(tinyBook());
  TempDir root;
  const fs::path topic = root / "topic";
  for (unsigned seed = 1; seed <= 400; ++seed) {
    std::mt19937 rng(seed);
    std::string bytes = sound;
    // Each seed applies 1 to 8 edits: a random byte, a flipped bit, a cut after `at`, or a random
    // LE32 where 4 bytes fit. A cut keeps at + 1 bytes, so the next modulo never divides by zero.
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
      const size_t at = rng() % bytes.size();
      switch (rng() % 4) {
        case 0: bytes[at] = static_cast<char>(rng()); break;
        case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (rng() % 8))); break;
        case 2: bytes.resize(at + 1); break;
        default: if (at + 4 <= bytes.size()) put32(bytes, at, static_cast<uint32_t>(rng())); break;
      }
    }
    const auto pack = PackReader::fromBytes(bytes);
    // The node count stays bounded by the damaged input's size, so a forged count cannot make the
    // reader produce unbounded nodes.
    ASSERT_LE(pack->nodes().size(), 5u + bytes.size()) << seed;
    for (size_t i = 0; i < pack->nodes().size(); ++i) {
      // The folder is reset before every topic, as the viewer does when it opens a topic.
      ASSERT_TRUE(ResetFolder(topic));
      ExtractTopic(*pack, i, pack->nodes()[i].title, topic);
    }
    ReadBook(*pack);
    ASSERT_TRUE(onlyTopicFolder(root.path())) << seed;
  }
}
