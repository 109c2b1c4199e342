// The pages in a real web view (under Xvfb): every page of the test book and
// of each shipped book loads without a script error and without asking for
// anything outside its topic folder; a faulty page is caught; pictures of a
// knowledge page, a lesson and a story are saved for a person to look at.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWebEngineView>
#include <QtTest>

#include "BookBrowser.h"
#include "BookSource.h"
#include "IniFile.h"
#include "UntCHMBOOK_Ctl.h"

namespace fs = std::filesystem;
using namespace lumadi::books;

class BookPagesTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  // Opens `pack` in a viewer with a live web view of the given size.
  struct Viewer {
    TBookBrowser browser{"wbChmBook"};
    TframeCHMBOOK_Ctl frame;
  };
  std::unique_ptr<Viewer> open(const QString& pack, bool flash, QSize size) {
    auto v = std::make_unique<Viewer>();
    v->browser.resize(size);
    v->browser.show();
    v->browser.createView();
    if (!v->frame.OpenBook(&v->browser, pack, flash, "KOBMath_TEST_TEMP", "")) return nullptr;
    return v;
  }
  // Shows node and waits until the page and its first script work are done.
  static bool load(Viewer& v, int node, int settleMs = 150) {
    QSignalSpy loaded(&v.browser, &TBookBrowser::loadFinished);
    v.frame.openNode(node);
    if (!loaded.wait(15000)) return false;
    QTest::qWait(settleMs);
    return loaded.first().first().toBool();
  }
  // Every page of the pack loads cleanly; returns the number of pages.
  int checkEveryPage(const QString& pack, bool flash) {
    auto v = open(pack, flash, QSize(800, 600));
    if (!v) return -1;
    int pages = 0;
    const auto& nodes = v->frame.model().nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
      const auto record = v->frame.model().pack()->topic(i);
      if (!record || !record->isPage()) continue;
      v->browser.clearReports();
      const QString title = QString::fromStdString(nodes[i].text);
      if (!load(*v, static_cast<int>(i))) qWarning() << "did not load:" << title;
      if (!v->browser.scriptErrors().isEmpty()) qWarning() << title << v->browser.scriptErrors();
      if (!v->browser.refused().isEmpty()) qWarning() << title << "refused" << v->browser.refused();
      if (!v->browser.scriptErrors().isEmpty() || !v->browser.refused().isEmpty()) return -1;
      ++pages;
    }
    return pages;
  }
  QString writeBook(const Book& book, const char* name) {
    const fs::path file = fs::path(dir_.path().toStdString()) / name;
    lumadi::WriteFileAtomically(file, *WritePack(book));
    return QString::fromStdString(file.string());
  }
  void save(QWidget* w, const char* name) { QVERIFY(w->grab().save(QDir::current().filePath(name))); }

 private slots:
  void initTestCase() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir_.filePath("cache")));
  }

  void testBookPagesLoadCleanly() {
    auto book = LoadBookSource(fs::path(LUMADI_SOURCE_DIR) / "tests/fixtures/books/tiny", "小书");
    QVERIFY(book.has_value());
    QCOMPARE(checkEveryPage(writeBook(*book, "tiny.exe"), false), 4);
  }

  void faultsAreCaught() {
    Book book;
    book.title = "坏书";
    book.nodes.push_back({0, "坏页", true, "bad.html",
                          "<!DOCTYPE html><meta charset=\"utf-8\"><img id=\"far\" src=\"http://example.com/x.png\">"
                          "<img src=\"file:///etc/hostname\">"
                          "<a id=\"next\" href=\"good.html\">下一页</a><script>noSuchFunction();</script>",
                          "", {}});
    book.nodes.push_back({0, "好页", true, "good.html", "<p>好</p>", "", {}});
    auto v = open(writeBook(book, "bad.exe"), false, QSize(400, 300));
    QVERIFY(v);
    QVERIFY(load(*v, 0));
    QTRY_VERIFY(!v->browser.scriptErrors().isEmpty());
    QVERIFY(v->browser.scriptErrors().first().contains("noSuchFunction"));
    // Files outside the topic folder are refused; the network is never reached.
    QTRY_VERIFY(v->browser.refused().contains(QUrl("file:///etc/hostname")));
    QVariant width;
    v->browser.view()->page()->runJavaScript("document.getElementById('far').naturalWidth",
                                             [&](const QVariant& w) { width = w; });
    QTRY_VERIFY(width.isValid());
    QCOMPARE(width.toInt(), 0);
    // A link to another page of the book opens that topic.
    QSignalSpy loaded(&v->browser, &TBookBrowser::loadFinished);
    v->browser.view()->page()->runJavaScript("document.getElementById('next').click();");
    QVERIFY(loaded.wait(15000));
    QCOMPARE(QFileInfo(v->browser.target().toLocalFile()).fileName(), QString("好页.html"));
    QCOMPARE(v->frame.tree()->currentItem()->text(0), QString("好页"));
  }

  // The shipped books, built beside the program.
  void shippedBooksLoadCleanly_data() {
    QTest::addColumn<QString>("pack");
    QTest::addColumn<bool>("flash");
    QTest::newRow("知识宝典") << "ResCHM_Book.exe" << false;
    QTest::newRow("课件库") << "ResFlash_Shell.exe" << true;
    QTest::newRow("趣味故事") << "ResCHM_QuWei.exe" << false;
  }
  void shippedBooksLoadCleanly() {
    QFETCH(QString, pack);
    QFETCH(bool, flash);
    if (!QFile::exists(pack)) QSKIP("this book's sources are not in assets/books yet");
    QVERIFY(checkEveryPage(pack, flash) > 0);
  }

  void pictures() {
    if (auto v = QFile::exists("ResCHM_Book.exe") ? open("ResCHM_Book.exe", false, QSize(1000, 700)) : nullptr) {
      QVERIFY(load(*v, firstPage(*v, 2), 600));
      save(&v->browser, "book-knowledge.png");
    }
    if (auto v = QFile::exists("ResFlash_Shell.exe") ? open("ResFlash_Shell.exe", true, QSize(1000, 700)) : nullptr) {
      QVERIFY(load(*v, firstPage(*v, 2), 300));
      // Two steps into the lesson's animation.
      v->browser.view()->page()->runJavaScript(
          "for (let i = 0; i < 2; ++i) { const b = document.getElementById('next'); if (b) b.click(); }");
      QTest::qWait(1200);
      save(&v->browser, "book-lesson.png");
    }
    if (auto v = QFile::exists("ResCHM_QuWei.exe") ? open("ResCHM_QuWei.exe", false, QSize(290, 420)) : nullptr) {
      QVERIFY(load(*v, firstPage(*v, 1), 600));
      save(&v->browser, "book-story-panel.png");
      v->browser.resize(1000, 700);
      QTest::qWait(600);
      save(&v->browser, "book-story-wide.png");
    }
  }

  // The first page at or after node `from`.
  static int firstPage(Viewer& v, int from) {
    const auto& nodes = v.frame.model().nodes();
    for (int i = from; i < static_cast<int>(nodes.size()); ++i)
      if (const auto r = v.frame.model().pack()->topic(static_cast<size_t>(i)); r && r->isPage()) return i;
    return 0;
  }
};

int main(int argc, char** argv) {
  TBookBrowser::prepareProcess();
  QApplication app(argc, argv);
  BookPagesTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "BookPagesTest.moc"
