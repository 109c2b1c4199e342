// The book viewer on the offscreen platform: its controls, navigation and the
// history, search, bookmarks and links between pages. No web view is created;
// the browser's target shows what it would load.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include "BookBrowser.h"
#include "BookSource.h"
#include "IniFile.h"
#include "UntCHMBOOK_Ctl.h"

namespace fs = std::filesystem;
using namespace lumadi::books;

// Each private slot gets a fresh pack and viewer: QtTest calls init before it and cleanup after
// it. The QTemporaryDir lives as long as the test object, so every slot shares one directory.
class BookViewerTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // Written by init. coursewareTitlesLoseSwf overwrites it with another book and then reopens.
  fs::path pack_;
  // OpenBook is handed a raw pointer to this browser. cleanup therefore releases frame_ before
  // browser_.
  std::unique_ptr<TBookBrowser> browser_;
  std::unique_ptr<TframeCHMBOOK_Ctl> frame_;

  // Config, cache and the pack all sit under this directory, so the viewer's files stay inside it.
  fs::path root() const { return dir_.path().toStdString(); }
  template <typename T>
  T* find(const char* name) const {
    // A missing child ends the whole run with qFatal, so later lines never dereference null.
    auto* w = frame_->findChild<T*>(name);
    if (!w) qFatal("no %s", name);
    return w;
  }
  QString shown() const { return QFileInfo(browser_->target().toLocalFile()).fileName(); }
  void open(bool flash = false) {
    browser_ = std::make_unique<TBookBrowser>("wbChmBook");
    frame_ = std::make_unique<TframeCHMBOOK_Ctl>();
    QVERIFY(frame_->OpenBook(browser_.get(), QString::fromStdString(pack_.string()), flash, "KOBMath_CHMEBOOK_TEMP",
                             "KOBMath_CHMBOOK"));
  }
  // Nodes are numbered in book order. For the tiny book that is 0 home, 1 the chapter, 2 加法, 3
  // 1/2的认识 and 4 减法, and 2 and 3 are children of 1. The top level therefore holds 3 items: 0, 1
  // and 4.
  void clickNode(int node) { frame_->treeNodeClick(frame_->itemOf(node)); }

 private slots:
  // Points XDG config and cache into the temporary directory, so bookmarks and the topic folder
  // land there rather than in the user's home.
  void init() {
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((root() / "config").string()));
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString((root() / "cache").string()));
    auto book = LoadBookSource(fs::path(LUMADI_SOURCE_DIR) / "tests/fixtures/books/tiny", "小书");
    QVERIFY(book.has_value());
    // The pack is written under the shipped pack's file name.
    pack_ = root() / "ResCHM_Book.exe";
    QVERIFY(lumadi::WriteFileAtomically(pack_, *WritePack(*book)));
    open();
  }
  // The config folder is removed so one slot's bookmarks are not read back by the next. The cache
  // is left in place.
  void cleanup() {
    frame_.reset();
    browser_.reset();
    fs::remove_all(root() / "config");
  }

  // Sizes and captions are fixed values. The trailing spaces in the label texts are part of the
  // expected captions.
  void controlsAndCaptions() {
    QCOMPARE(frame_->size(), QSize(224, 517));
    for (const char* name : {"btnBack", "btnForward", "btnHome"}) {
      QCOMPARE(find<QToolButton>(name)->size(), QSize(30, 30));
      QVERIFY(!find<QToolButton>(name)->accessibleName().isEmpty());
    }
    auto* tabs = find<QTabWidget>("pgcBook");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QString("目录"));
    QCOMPARE(tabs->tabText(1), QString("搜索"));
    QCOMPARE(tabs->tabText(2), QString("书签"));
    QCOMPARE(find<QLabel>("lblSearchWord")->text(), QString("输入要查找的单词：      "));
    QCOMPARE(find<QLabel>("lblBookmarkTopics")->text(), QString("主题：   "));
    QCOMPARE(find<QLabel>("lblCurrentTopic")->text(), QString("当前主题：  "));
    QCOMPARE(find<QPushButton>("btnSearch")->text(), QString("搜索"));
    QCOMPARE(find<QPushButton>("btnAddBookmark")->text(), QString("添加"));
    QCOMPARE(find<QMenu>("pmBookmark")->actions().first()->text(), QString("删除"));
    QCOMPARE(browser_->copyMenu()->actions().first()->text(), QString("复制"));
    // Titles in the tree cannot be edited in place.
    QVERIFY(frame_->tree()->editTriggers() == QAbstractItemView::NoEditTriggers);
  }

  void openShowsTopicZeroAndTheTree() {
    // The frame's text is the book title, and topic 0 is the first page shown.
    QCOMPARE(frame_->text(), QString("小书"));
    QCOMPARE(shown(), QString("小书首页.html"));
    QCOMPARE(frame_->tree()->topLevelItemCount(), 3);
    QCOMPARE(frame_->tree()->topLevelItem(1)->text(0), QString("第一章 数的认识"));
    QCOMPARE(frame_->tree()->topLevelItem(1)->child(1)->text(0), QString("1/2的认识"));
    // Requests: the topic folder's files only.
    const QString folder = browser_->topicFolder();
    // The folder sits under XDG_CACHE_HOME from init, as cache/Lumadi/TempFolder/<temp name>.
    QVERIFY(folder.endsWith("cache/Lumadi/TempFolder/KOBMath_CHMEBOOK_TEMP"));
    QVERIFY(browser_->allowed(QUrl::fromLocalFile(folder + "/jiafa.files/dots.svg")));
    QVERIFY(browser_->allowed(QUrl("about:blank")));
    QVERIFY(browser_->allowed(QUrl("data:image/png;base64,AA")));
    // The ".." climbs out of the folder, so the request is refused even though the path starts
    // with the folder.
    QVERIFY(!browser_->allowed(QUrl::fromLocalFile(folder + "/../x.html")));
    // This sibling shares the folder's name as a prefix. A plain string-prefix test would accept
    // it, but the browser must refuse it.
    QVERIFY(!browser_->allowed(QUrl::fromLocalFile(folder + "-other/x.html")));
    QVERIFY(!browser_->allowed(QUrl::fromLocalFile("/etc/passwd")));
    QVERIFY(!browser_->allowed(QUrl("http://example.com/a.png")));
    QVERIFY(!browser_->allowed(QUrl("about:config")));
  }

  // OpenBook reports failure through its return value and the error text, and leaves an empty
  // tree. Home then has nothing to load, and the target stays empty.
  void missingPackIsTheCallersError() {
    TBookBrowser browser("wbFlashBook");
    TframeCHMBOOK_Ctl frame;
    QString error;
    QVERIFY(!frame.OpenBook(&browser, dir_.filePath("none.exe"), true, "T", "KOBMath_FlashBOOK", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(frame.tree()->topLevelItemCount(), 0);
    frame.btnHomeClick();  // nothing to show, nothing breaks
    QVERIFY(browser.target().isEmpty());
  }

  void treeClicksAndTheHistory() {
    // treeNodeOpened fires for every click, including the chapter click, which gives 3 signals.
    // Only pages enter the history, which gives {2, 3}.
    QSignalSpy opened(frame_.get(), &TframeCHMBOOK_Ctl::treeNodeOpened);
    clickNode(2);
    QCOMPARE(shown(), QString("加法.html"));
    QCOMPARE(find<QLineEdit>("edtCurrentTopic")->text(), QString("加法"));
    clickNode(1);  // a chapter: the folder is emptied, the browser keeps what it shows
    QCOMPARE(shown(), QString("加法.html"));
    QVERIFY(fs::is_empty(frame_->model().topicFolder()));
    clickNode(3);
    QCOMPARE(shown(), QString("topic3.html"));
    QCOMPARE(opened.count(), 3);
    QCOMPARE(frame_->model().history().entries(), std::vector<int>({2, 3}));

    // Back and Forward move within the history without adding to it, and they also select the
    // matching tree item. Home adds an entry: {2, 3} becomes {2, 3, 0}.
    find<QToolButton>("btnBack")->click();
    QCOMPARE(shown(), QString("加法.html"));
    QCOMPARE(frame_->tree()->currentItem()->text(0), QString("加法"));
    find<QToolButton>("btnBack")->click();  // the first entry: nothing happens
    QCOMPARE(shown(), QString("加法.html"));
    find<QToolButton>("btnForward")->click();
    find<QToolButton>("btnForward")->click();  // the last entry
    QCOMPARE(shown(), QString("topic3.html"));
    find<QToolButton>("btnHome")->click();
    QCOMPARE(shown(), QString("小书首页.html"));
    QCOMPARE(frame_->model().history().entries(), std::vector<int>({2, 3, 0}));

    // Enter in the tree opens the current node.
    frame_->tree()->setCurrentItem(frame_->tree()->topLevelItem(2));
    QTest::keyClick(frame_->tree(), Qt::Key_Return);
    QCOMPARE(shown(), QString("减法.html"));
  }

  void linksBetweenPagesOpenThatTopic() {
    QSignalSpy opened(frame_.get(), &TframeCHMBOOK_Ctl::topicOpened);
    emit browser_->pageLinkClicked("jianfa.html");
    QCOMPARE(shown(), QString("减法.html"));
    QCOMPARE(frame_->tree()->currentItem()->text(0), QString("减法"));
    QCOMPARE(opened.count(), 1);
    emit browser_->pageLinkClicked("gone.html");
    QCOMPARE(shown(), QString("减法.html"));
  }

  // Results are topic titles in node order. "加法" occurs in node 0 and node 2, so the list is the
  // home page first, then 加法. An empty word finds nothing.
  void searchFindsPagesAndOpensThem() {
    auto* word = find<QLineEdit>("edtSearchWord");
    auto* results = find<QListWidget>("lstSearchResult");
    const struct {
      const char* word;
      QStringList found;
    } cases[] = {{"", {}}, {"苹果", {"1/2的认识"}}, {"加法", {"小书首页", "加法"}}, {"doctype", {}}};
    for (const auto& c : cases) {
      word->setText(c.word);
      find<QPushButton>("btnSearch")->click();
      QStringList found;
      for (int i = 0; i < results->count(); ++i) found << results->item(i)->text();
      QCOMPARE(found, c.found);
    }
    // The field still holds "doctype" from the last case, so this only checks that Enter searches
    // without failing.
    QTest::keyClick(word, Qt::Key_Return);  // Enter searches too
    word->setText("苹果");
    QTest::keyClick(word, Qt::Key_Return);
    QCOMPARE(results->count(), 1);
    // Opening a result counts as a visit: node 3 becomes the last history entry.
    frame_->searchResultClick(results->item(0));
    QCOMPARE(shown(), QString("topic3.html"));
    QCOMPARE(frame_->model().history().entries().back(), 3);
  }

  void searchHeaderFollowsItsWidth() {
    // The header is laid out only while the search tab is current and the frame is shown.
    find<QTabWidget>("pgcBook")->setCurrentIndex(1);
    frame_->show();
    auto* header = find<QWidget>("pnlSearchHeader");
    for (int width : {180, 300, 520}) {
      header->resize(width, header->height());
      QCoreApplication::processEvents();
      const QRect edit = find<QLineEdit>("edtSearchWord")->geometry();
      // The edit keeps a 2-pixel margin on each side, and the button's right edge lines up with
      // it. At width 300 the edit spans x = 2..297, because right() = 2 + 296 − 1.
      QCOMPARE(edit.left(), 2);
      QCOMPARE(edit.width(), width - 4);
      QCOMPARE(find<QPushButton>("btnSearch")->geometry().right(), edit.right());
    }
  }

  // Bookmarks are stored per book section in the user's config. Adding a topic that is already
  // marked adds nothing, so after nodes 2 and 4 the list holds 2 entries.
  void bookmarksAreKeptOncePerUser() {
    clickNode(2);
    auto* add = find<QPushButton>("btnAddBookmark");
    add->click();
    add->click();  // the same topic again: still one
    clickNode(4);
    add->click();
    auto* list = find<QListWidget>("lstBookmark");
    QCOMPARE(list->count(), 2);
    list->item(0)->setSelected(true);
    // Deleting the selected first entry, node 2, goes through the context menu's first action. No
    // message box follows, so the save succeeded.
    find<QMenu>("pmBookmark")->actions().first()->trigger();
    QCOMPARE(list->count(), 1);
    QVERIFY(frame_->findChild<QMessageBox*>() == nullptr);

    // A new viewer on the same config reads back only the remaining bookmark.
    open();  // a new viewer reads them back
    list = find<QListWidget>("lstBookmark");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QString("减法"));
    frame_->bookmarkClick(list->item(0));
    QCOMPARE(shown(), QString("减法.html"));
    const auto ini = lumadi::IniFile::load(root() / "config/Lumadi/Bookmarks.ini");
    // The bookmark is stored as its node index, 4, under key Index0 of the section passed to
    // OpenBook. A missing key would read as the default −1.
    QCOMPARE(ini.readInteger("KOBMath_CHMBOOK", "Index0", -1), 4LL);
  }

  void unsavedBookmarkIsReported() {
    // XDG_CONFIG_HOME now names a regular file, so no config folder can be made under it. The
    // change comes after open, so it only takes effect if the save path is looked up at save time.
    QVERIFY(lumadi::WriteFileAtomically(root() / "blocked", "x"));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((root() / "blocked").string()));
    clickNode(2);
    find<QPushButton>("btnAddBookmark")->click();
    // The failure is reported by a child message box with this object name.
    auto* box = frame_->findChild<QMessageBox*>("msgBookmarkSaveFailed");
    QVERIFY(box);
    QCOMPARE(box->text(), QString("书签保存失败"));
    box->close();
  }

  // With flash true, a trailing ".swf" is dropped from a title. The shorter title is used both in
  // the tree and as the page's file name.
  void coursewareTitlesLoseSwf() {
    Book book;
    book.title = "课件库";
    book.nodes.push_back({0, "认识钟表.swf", true, "clock.html", "<p>钟</p>", "", {}});
    QVERIFY(lumadi::WriteFileAtomically(pack_, *WritePack(book)));
    open(true);
    QCOMPARE(frame_->tree()->topLevelItem(0)->text(0), QString("认识钟表"));
    QCOMPARE(shown(), QString("认识钟表.html"));
  }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(BookViewerTest)
#include "BookViewerTest.moc"
