// The three books in the main window (under Xvfb, with the shipped packs
// beside the program): the centre page each book opens, the courseware blanked
// when a practice page opens, the story buttons and the story browser's trip
// to the centre; pictures of the window at two screen sizes.
#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>
#include <QtTest>

#include "BookBrowser.h"
#include "Paths.h"
#include "Ribbon.h"
#include "UntCHMBOOK_Ctl.h"
#include "UntParamConfig.h"
#include "untkobMath.h"

namespace {
// Gives the file name of the local file the browser targets. This works whether or not its web
// view has loaded.
QString shown(const TBookBrowser* b) { return QFileInfo(b->target().toLocalFile()).fileName(); }
}  // namespace

// One main window is built in initTestCase and shared by every slot. Slots run in declaration
// order, so each one starts from the window the previous one left.
class BooksInMainWindowTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  std::unique_ptr<lumadi::TParamConfig> cfg_;
  std::unique_ptr<TfrmKOBMath> w_;

  // Finds a browser by object name and returns null if there is none.
  TBookBrowser* browser(const char* name) const { return w_->findChild<TBookBrowser*>(name); }
  // The first page node of a book at or after `from`.
  static int page(TframeCHMBOOK_Ctl* book, int from) {
    // Returns −1 when no node from `from` on is a page without children.
    for (int i = from; i < static_cast<int>(book->model().nodes().size()); ++i)
      if (!book->model().nodes()[static_cast<size_t>(i)].hasChildren && book->model().pack()->topic(static_cast<size_t>(i))->isPage())
        return i;
    return -1;
  }
  bool waitLoaded(TBookBrowser* b) {
    // The spy is made before waiting, so a load that finishes during the wait is counted. Returns
    // false after 15 seconds without a load.
    QSignalSpy loaded(b, &TBookBrowser::loadFinished);
    return loaded.wait(15000);
  }
  void picture(QSize size, const char* file) {
    // showNormal undoes any maximized state, so the resize takes effect. The picture is saved in
    // the current directory.
    w_->showNormal();
    w_->resize(size);
    QTest::qWait(2500);  // the web view's compositor follows the new size
    QVERIFY(w_->grab().save(QDir::current().filePath(file)));
  }

 private slots:
  void initTestCase() {
    // The packs are looked up relative to the current directory, which is also set as the program
    // directory below.
    if (!QFile::exists("ResCHM_Book.exe") || !QFile::exists("ResFlash_Shell.exe") || !QFile::exists("ResCHM_QuWei.exe"))
      QSKIP("the shipped packs are not built");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir_.filePath("cache")));
    const std::filesystem::path data = dir_.path().toStdString();
    // The program folder is the current directory, and data goes to the temporary directory.
    // cleanupTestCase resets both paths to empty.
    lumadi::Paths::overrideForTesting(std::filesystem::current_path(), data);
    // The same ini file is passed for both config paths.
    cfg_ = std::make_unique<lumadi::TParamConfig>(data / "ParamConfig.ini", data / "ParamConfig.ini");
    lumadi::SetParamConfig(cfg_.get());
    w_ = std::make_unique<TfrmKOBMath>();
    w_->start();
    // The web views come after the first paint.
    QTRY_VERIFY_WITH_TIMEOUT(browser("wbChmBook")->view() != nullptr, 5000);
  }
  void cleanupTestCase() {
    // The window is destroyed while the config it was given is still set. Only after that is the
    // config cleared.
    w_.reset();
    lumadi::SetParamConfig(nullptr);
    lumadi::Paths::overrideForTesting({}, {});
  }

  void booksOpenOnStart() {
    QCOMPARE(w_->knowledgeBook()->text(), QString("知识宝典"));
    QCOMPARE(w_->coursewareBook()->text(), QString("课件库"));
    // The story book is a shipped pack, so only a lower bound on its topics is checked. Its tree
    // is placed in the left story panel.
    QVERIFY(w_->storyBook()->tree()->topLevelItemCount() >= 20);
    QCOMPARE(w_->storyBook()->tree()->parentWidget()->objectName(), QString("pnlLeftQuWei"));
    QCOMPARE(browser("wbChmBook")->view()->parentWidget(), browser("wbChmBook"));
  }

  void knowledgeTreeOpensItsPage() {
    // Opening a knowledge page switches the centre to Page_ChmBook. It also emits pagesSuspended
    // once, with argument 2.
    QSignalSpy suspended(w_.get(), &TfrmKOBMath::pagesSuspended);
    TframeCHMBOOK_Ctl* book = w_->knowledgeBook();
    const int node = page(book, 1);
    book->treeNodeClick(book->itemOf(node));
    QCOMPARE(w_->currentCenterPage(), QString("Page_ChmBook"));
    QCOMPARE(suspended.count(), 1);
    QCOMPARE(suspended.first().first().toInt(), 2);
    QVERIFY(waitLoaded(browser("wbChmBook")));
    QCOMPARE(shown(browser("wbChmBook")), book->itemOf(node)->text(0) + ".html");
    // The tab index is set only for the picture.
    w_->findChild<QTabWidget*>("ReSourcePage")->setCurrentIndex(3);
    picture(QSize(1600, 1000), "books-main-knowledge-1600.png");
  }

  void coursewareOpensAndIsBlankedByPractice() {
    TframeCHMBOOK_Ctl* lessons = w_->coursewareBook();
    QSignalSpy suspended(w_.get(), &TfrmKOBMath::pagesSuspended);
    // A courseware page switches to Page_Flash without emitting pagesSuspended.
    lessons->treeNodeClick(lessons->itemOf(page(lessons, 1)));
    QCOMPARE(w_->currentCenterPage(), QString("Page_Flash"));
    QCOMPARE(suspended.count(), 0);
    QVERIFY(waitLoaded(browser("wbFlashBook")));
    w_->findChild<QTabWidget*>("ReSourcePage")->setCurrentIndex(1);
    picture(QSize(1024, 768), "books-main-lesson-1024.png");
    // A practice button blanks the Flash browser to about:blank and moves the centre to the
    // practice page.
    w_->ribbon()->buttonFor("actX01_LiangShuJiaFa1_5")->click();
    QCOMPARE(browser("wbFlashBook")->target(), QUrl("about:blank"));
    QCOMPARE(w_->currentCenterPage(), QString("Page_XiaoXue01"));
  }

  void storiesStepAndVisitTheCentre() {
    TframeCHMBOOK_Ctl* stories = w_->storyBook();
    TBookBrowser* wb = browser("wbQuWei");
    // With no story selected, view 3 selects story 1.
    w_->btnChmQuWeiViewClick(3);  // nothing selected: the first story, then the one after it
    QCOMPARE(stories->tree()->currentItem(), stories->itemOf(1));
    QCOMPARE(shown(wb), stories->itemOf(1)->text(0) + ".html");
    QVERIFY(waitLoaded(wb));
    picture(QSize(1600, 1000), "books-main-story-panel-1600.png");
    // View 1 moves the story browser into pnlRightQuWei and shows Page_QuWei, with the story tree
    // still visible.
    w_->btnChmQuWeiViewClick(1);  // the story with its list, in the centre
    QCOMPARE(wb->parentWidget()->objectName(), QString("pnlRightQuWei"));
    QCOMPARE(w_->currentCenterPage(), QString("Page_QuWei"));
    QVERIFY(stories->tree()->isVisible());
    picture(QSize(1024, 768), "books-main-story-wide-1024.png");
    // Starting from story 1, two steps of view 2 go to 0 and then wrap to count − 1.
    w_->btnChmQuWeiViewClick(2);
    w_->btnChmQuWeiViewClick(2);
    const int count = static_cast<int>(stories->model().nodes().size());
    QCOMPARE(stories->tree()->currentItem(), stories->itemOf(count - 1));  // wrapped to the last
    // Opening a practice page sends the story browser back to pnlQuWei. The test polls for up to 3
    // seconds because the move is not immediate.
    w_->ribbon()->buttonFor("actX01_LiangShuJiaFa1_5")->click();
    QTRY_COMPARE_WITH_TIMEOUT(wb->parentWidget()->objectName(), QString("pnlQuWei"), 3000);
  }
};

// A hand-written main, so that prepareProcess runs before the QApplication is constructed.
int main(int argc, char** argv) {
  TBookBrowser::prepareProcess();
  QApplication app(argc, argv);
  BooksInMainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "BooksInMainWindowTest.moc"
