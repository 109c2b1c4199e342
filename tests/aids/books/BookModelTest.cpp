// The open book: topics shown in the topic folder, the history rules, search
// and bookmarks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "BookModel.h"
#include "BookSource.h"
#include "IniFile.h"
#include "TempDir.h"
#include "TopicFolder.h"

using namespace lumadi::books;
namespace fs = std::filesystem;

namespace {

// The tiny book written as a pack, with the config and cache folders in a
// scratch folder. Nodes: 0 home, 1 chapter, 2 加法 (files), 3 1/2的认识, 4 减法.
class BookModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
    auto book = LoadBookSource(fs::path(LUMADI_SOURCE_DIR) / "tests/fixtures/books/tiny", "小书");
    ASSERT_TRUE(book);
    pack_ = dir_ / "ResCHM_Book.exe";
    ASSERT_TRUE(lumadi::WriteFileAtomically(pack_, *WritePack(*book)));
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_CACHE_HOME");
  }
  BookModel opened(const std::string& registry = "KOBMath_CHMBOOK") {
    BookModel m;
    EXPECT_TRUE(m.open(pack_, false, "KOBMath_CHMEBOOK_TEMP", registry));
    return m;
  }
  TempDir dir_;
  fs::path pack_;
};

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) out.push_back(fs::relative(e.path(), folder).string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

TEST_F(BookModelTest, TopicsAreWrittenToTheCacheFolder) {
  BookModel m = opened();
  EXPECT_EQ(m.ShowTopic(0), m.topicFolder() / "小书首页.html");
  EXPECT_EQ(m.title(), "小书");
  ASSERT_EQ(m.nodes().size(), 5u);
  EXPECT_EQ(m.nodes()[2].parent, 1);
  EXPECT_TRUE(m.nodes()[1].hasChildren);
  EXPECT_EQ(m.topicFolder(), dir_ / "cache/Lumadi/TempFolder/KOBMath_CHMEBOOK_TEMP");
  EXPECT_EQ(namesIn(m.topicFolder()), std::vector<std::string>{"小书首页.html"});
  EXPECT_TRUE(m.history().entries().empty());

  // A page with files, then a page with an unsafe title: the folder holds only the last.
  EXPECT_EQ(m.Open(2), m.topicFolder() / "加法.html");
  EXPECT_EQ(namesIn(m.topicFolder()), (std::vector<std::string>{"jiafa.files", "jiafa.files/bg.svg",
                                                                 "jiafa.files/dots.svg", "jiafa.files/style.css",
                                                                 "加法.html"}));
  EXPECT_EQ(m.Open(3), m.topicFolder() / "topic3.html");
  EXPECT_EQ(namesIn(m.topicFolder()), std::vector<std::string>{"topic3.html"});
  // A chapter empties the folder and shows nothing new.
  EXPECT_FALSE(m.Open(1));
  EXPECT_TRUE(namesIn(m.topicFolder()).empty());
  EXPECT_EQ(m.current(), 1);
  EXPECT_EQ(m.nodeForPageName("jianfa.html"), 4);
  EXPECT_EQ(m.nodeForPageName("gone.html"), -1);
}

TEST_F(BookModelTest, MissingPackFailsOpenDamagedOneOpensEmpty) {
  BookModel m;
  std::string error;
  EXPECT_FALSE(m.open(dir_ / "none.exe", false, "T", "R", &error));
  EXPECT_FALSE(error.empty());
  lumadi::WriteFileAtomically(dir_ / "bad.exe", "not a pack");
  EXPECT_TRUE(m.open(dir_ / "bad.exe", false, "T", "R"));
  EXPECT_TRUE(m.nodes().empty());
  EXPECT_FALSE(m.Home());
  EXPECT_TRUE(m.SearchBook("a").empty());
}

TEST_F(BookModelTest, OnlyLeavesEnterTheHistory) {
  BookModel m = opened();
  m.Open(2);
  m.Open(1);  // a chapter: shown, not remembered
  m.Open(4);
  m.Home();   // node 0, a leaf
  EXPECT_EQ(m.history().entries(), (std::vector<int>{2, 4, 0}));
  EXPECT_EQ(m.history().position(), 2);
  EXPECT_FALSE(m.Forward());  // at the last entry
  EXPECT_EQ(m.Back(), m.topicFolder() / "减法.html");
  EXPECT_EQ(m.current(), 4);
  m.Back();
  EXPECT_FALSE(m.Back());  // at the first entry
  EXPECT_EQ(m.history().position(), 0);
  EXPECT_EQ(m.current(), 2);
  // A new visit goes to the end; the entries after the position stay.
  m.Open(3);
  EXPECT_EQ(m.history().entries(), (std::vector<int>{2, 4, 0, 3}));
  EXPECT_EQ(m.history().position(), 3);
}

TEST_F(BookModelTest, SearchMatchesPageBytesExactly) {
  BookModel m = opened();
  const struct {
    const char* word;
    std::vector<int> nodes;
  } cases[] = {
      {"", {}},                   // an empty word finds nothing
      {"加法", {0, 2}},           // the home page links to 加法
      {"苹果", {3}},
      {"<h1>", {0, 2, 3, 4}},     // the markup counts too
      {"DOCTYPE", {0, 2, 3, 4}},
      {"doctype", {}},            // case-sensitive
      {"乘法", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(m.SearchBook(c.word), c.nodes) << c.word;
}

TEST_F(BookModelTest, BookmarksKeepNoDuplicatesAndSurviveReopening) {
  {
    BookModel m = opened();
    m.Open(2);
    EXPECT_TRUE(m.AddBookmark("加法"));
    EXPECT_TRUE(m.AddBookmark("加法"));  // the same caption and index: still one
    EXPECT_TRUE(m.AddBookmark("加法二"));  // another caption: a second item
    m.Open(4);
    EXPECT_TRUE(m.AddBookmark("减法"));
    EXPECT_EQ(m.bookmarks().items().size(), 3u);
    EXPECT_TRUE(m.RemoveBookmarks({1}));
  }
  BookModel again = opened();
  EXPECT_EQ(again.bookmarks().items(), (std::vector<Bookmark>{{"加法", 2}, {"减法", 4}}));
  // Each book keeps its own section of the per-user file.
  EXPECT_TRUE(opened("KOBMath_CHMQuWei").bookmarks().items().empty());
  const auto ini = lumadi::IniFile::load(dir_ / "config/Lumadi/Bookmarks.ini");
  EXPECT_EQ(ini.readString("KOBMath_CHMBOOK", "Caption1", ""), "减法");
  EXPECT_EQ(ini.readInteger("KOBMath_CHMBOOK", "Index1", -1), 4);
}

TEST_F(BookModelTest, UnwritableConfigFolderIsReported) {
  // A file where the config folder should be: no user, not even root, can save there.
  lumadi::WriteFileAtomically(dir_ / "blocked", "x");
  setenv("XDG_CONFIG_HOME", (dir_ / "blocked").c_str(), 1);
  BookModel m = opened();
  m.Open(2);
  EXPECT_FALSE(m.AddBookmark("加法"));
}

TEST_F(BookModelTest, CoursewareTitlesAreCutAtSwf) {
  Book book;
  book.title = "课件";
  book.nodes.push_back({0, "认识钟表.swf", true, "clock.html", "<p>钟</p>", "", {}});
  book.nodes.push_back({0, "凑十法", true, "ten.html", "<p>十</p>", "", {}});
  lumadi::WriteFileAtomically(dir_ / "flash.exe", *WritePack(book));
  BookModel m;
  ASSERT_TRUE(m.open(dir_ / "flash.exe", true, "KOBMath_ChmFlashBOOK_TEMP", "KOBMath_FlashBOOK"));
  EXPECT_EQ(m.nodes()[0].text, "认识钟表");
  EXPECT_EQ(m.nodes()[1].text, "凑十法");
  EXPECT_EQ(m.Open(0), m.topicFolder() / "认识钟表.html");
}
