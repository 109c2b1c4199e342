/*
 * Drives the main window through QtTest. It covers the named controls and pages the window must
 * carry, the ribbon built from the module catalog, the history that ribbon clicks fill, centre
 * page switching and its signals, the story browser, settings and the exit prompt. init() gives
 * each test a fresh window, first deleting the settings file and pointing paths and the settings
 * global at one shared temporary folder, so each test starts from default settings. cleanup()
 * destroys the window before it clears those globals. Modal dialogs are answered by handlers
 * registered with whenModal before the action that opens them.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <functional>

#include "ModuleCatalog.h"
#include "Paths.h"
#include "PlaceholderGradeFrame.h"
#include "Ribbon.h"
#include "UntParamConfig.h"
#include "UntSystemSet.h"
#include "UntXiaoXue01.h"
#include "LearningRecord.h"
#include "ProgressPage.h"
#include "UntIniLanguage.h"
#include <fstream>
#include "untkobMath.h"
#include "WhenModal.h"
#include "WorksheetDialog.h"

namespace {

// Returns the item texts in row order, so the whole history list can be compared in one step.
QStringList historyTexts(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // Handed to the settings global in init(); tests change its fields and call ApplySettings() to
  // see the effect.
  std::unique_ptr<lumadi::TParamConfig> cfg_;
  std::unique_ptr<TfrmKOBMath> w_;

  std::filesystem::path settingsFile() const {
    return std::filesystem::path(dir_.path().toStdString()) / "ParamConfig.ini";
  }
  // Logs the name it was looking for, so a failed lookup names the control in the output before
  // the null result is checked or used.
  template <typename T>
  T* find(const char* name) const {
    auto* child = w_->findChild<T*>(name);
    if (!child) qWarning() << "missing control" << name;
    return child;
  }
  // A button that is not found fails the test with the action name and returns from this helper
  // without clicking.
  void click(const char* action) {
    auto* b = w_->ribbon()->buttonFor(action);
    QVERIFY2(b, action);
    b->click();
  }
  // Null when the frame for grade g is not a TPlaceholderGradeFrame.
  TPlaceholderGradeFrame* grade(int g) const { return dynamic_cast<TPlaceholderGradeFrame*>(w_->gradeFrame(g)); }

 private slots:
  // The settings file is removed first so no earlier test's file carries over; paths and settings
  // must be in place before the window is built.
  void init() {
    std::filesystem::remove(settingsFile());
    lumadi::Paths::overrideForTesting(dir_.path().toStdString(), dir_.path().toStdString());
    cfg_ = std::make_unique<lumadi::TParamConfig>(settingsFile(), settingsFile());
    lumadi::SetParamConfig(cfg_.get());
    w_ = std::make_unique<TfrmKOBMath>();
  }
  // The window goes first, while the settings object it was built against is still the global one.
  void cleanup() {
    w_.reset();
    lumadi::SetParamConfig(nullptr);
    lumadi::Paths::overrideForTesting({}, {});
  }

  void everyRegionCarriesItsName() {
    for (const char* name :
         {"PnlLeft", "ReSourcePage", "lstMoKuaiView", "pnlMokuaiViewBottom", "btnClearMoKuaiView", "frameFlash_Ctl",
          "GamesPage", "frameCHMBOOK_Ctl", "pnlCenter", "nbCenter", "pnlRight", "FuZhuToolPage", "frameCaoGaoZhi1",
          "nbToolPage", "PageTool_None", "PageTool_Tools", "frameXiaoXueTool1", "scrlbxCalendar", "pnlRightBottom",
          "pnlQuWei", "wbQuWei", "JHPQuWeiCtl", "wbChmBook", "wbFlashBook", "pnlLeftQuWei", "pnlRightQuWei",
          "frameGameTemplate1", "frmXiaoXue01", "frmXiaoXue06", "dxRibbon1", "dxrbnstsbrBar"})
      QVERIFY2(w_->findChild<QWidget*>(name), name);
    QVERIFY(find<QSplitter>("splChm_QuWei"));
    QVERIFY(find<QMenu>("pmMoKuaiView"));

    // Centre pages in stack order, from the paint box page through the six grade pages to the
    // learning record and mistakes pages.
    auto* nb = find<QStackedWidget>("nbCenter");
    QStringList pages;
    for (int i = 0; i < nb->count(); ++i) pages << nb->widget(i)->objectName();
    QCOMPARE(pages, QStringList({"MainPaintBoxPage", "Page_None", "Page_XiaoXue01", "Page_XiaoXue02",
                                 "Page_XiaoXue03", "Page_XiaoXue04", "Page_XiaoXue05", "Page_XiaoXue06",
                                 "Page_Games", "Page_ChmBook", "Page_QuWei", "Page_Flash",
                                 "Page_LearningRecord", "Page_Mistakes"}));
    // A new window starts on Page_None, not on the page at index 0.
    QCOMPARE(w_->currentCenterPage(), QString("Page_None"));

    auto tabTexts = [](QTabWidget* t) {
      QStringList out;
      for (int i = 0; i < t->count(); ++i) out << t->tabText(i);
      return out;
    };
    auto* left = find<QTabWidget>("ReSourcePage");
    QCOMPARE(tabTexts(left), QStringList({"操作历史记录", "课件库", "智力游戏", "知识宝典"}));
    QCOMPARE(left->currentIndex(), 0);
    // The resource tabs run down the left side.
    QCOMPARE(left->tabPosition(), QTabWidget::West);
    QCOMPARE(tabTexts(find<QTabWidget>("FuZhuToolPage")), QStringList({"草稿纸", "工具", "万年历"}));
    QStringList menu;
    for (auto* a : find<QMenu>("pmMoKuaiView")->actions()) menu << a->text();
    QCOMPARE(menu, QStringList({"删除当前选择模块", "清除所有模块"}));
    QCOMPARE(find<QToolButton>("btnClearMoKuaiView")->size(), QSize(25, 25));
    QCOMPARE(find<QWidget>("pnlMokuaiViewBottom")->height(), 31);

    auto* timerStory = find<QTimer>("tmrChmQuWeiPos");
    // The story position timer ticks every second and is already running before any show.
    QCOMPARE(timerStory->interval(), 1000);
    QVERIFY(timerStory->isActive());

    auto* product = find<QStatusBar>("dxrbnstsbrBar")->findChild<QLabel*>("stsProduct");
    QCOMPARE(product->text(), QString("Lumadi"));
    QCOMPARE(product->width(), 80);
  }

  // 学习记录 and 错题本 open from the application menu, 学习记录 also from the
  // history's bottom strip; a weak module listed there opens as its ribbon
  // button would.
  void learningRecordPagesOpen() {
    QMenu* menu = w_->ribbon()->applicationMenu();
    const std::pair<const char*, const char*> items[] = {{"mniLearningRecord", "Page_LearningRecord"},
                                                         {"mniMistakes", "Page_Mistakes"}};
    // Each pass starts from Page_None, so reaching the page can only come from the menu action.
    for (auto [item, page] : items) {
      w_->showCenterPage(QStringLiteral("Page_None"));
      menu->findChild<QAction*>(item)->trigger();
      QCOMPARE(w_->currentCenterPage(), QString(page));
    }
    w_->showCenterPage(QStringLiteral("Page_None"));
    find<QToolButton>("btnLearningRecord")->click();
    QCOMPARE(w_->currentCenterPage(), QStringLiteral("Page_LearningRecord"));
    // On the learning record page, its mistakes button switches to the mistakes page.
    w_->progressPage()->findChild<QPushButton*>("btnMistakes")->click();
    QCOMPARE(w_->currentCenterPage(), QStringLiteral("Page_Mistakes"));
    // Emitting the signal directly stands in for a click on a weak module: grade 1 tag 3 opens the
    // first grade page and adds exactly one history entry.
    emit w_->progressPage()->moduleRequested(1, 3);
    QCOMPARE(w_->currentCenterPage(), QStringLiteral("Page_XiaoXue01"));
    QCOMPARE(historyTexts(w_->historyList()).size(), 1);
  }

  // "打印练习纸…" opens from the application menu with nothing ticked, and
  // from the status bar of a practice page with that page's module ticked;
  // the button shows only while a practice page with exercises is shown.
  void worksheetDialogOpensForTheModuleShown() {
    using lumadi::practice::worksheet::TfrmWorksheet;
    // The window is shown so that isVisible() reflects the button's own visibility.
    w_->show();
    auto* button = find<QToolButton>("btnPrintWorksheet");
    QVERIFY(button);
    QVERIFY(!button->isVisible());
    int requested = -1;
    // The handler must be registered before the trigger, because the dialog runs modally inside
    // it; reject() closes the dialog and lets the trigger return.
    whenModal<TfrmWorksheet>([&](TfrmWorksheet* d) {
      requested = static_cast<int>(d->request().modules.size());
      d->reject();
    });
    w_->ribbon()->applicationMenu()->findChild<QAction*>("mniWorksheet")->trigger();
    QCOMPARE(requested, 0);
    // Opening grade 1 tag 3 shows the button, and the dialog opened from it has exactly that
    // module ticked.
    click("actX01_LiangShuJiaFa1_5");
    QVERIFY(button->isVisible());
    std::vector<std::pair<int, int>> ticked;
    whenModal<TfrmWorksheet>([&](TfrmWorksheet* d) {
      for (const auto& m : d->request().modules) ticked.emplace_back(m.grade, m.tag);
      d->reject();
    });
    button->click();
    QCOMPARE(ticked, (std::vector<std::pair<int, int>>{{1, 3}}));
    // On Page_None the button hides again.
    w_->showCenterPage(QStringLiteral("Page_None"));
    QVERIFY(!button->isVisible());
  }

  // A learning record that is no database is set aside, a new one is
  // started and recorded into, and the status bar says so in one line.
  void aBrokenLearningRecordIsSetAside() {
    // The window is destroyed before the file it uses is replaced.
    w_.reset();
    const std::filesystem::path folder = dir_.path().toStdString();
    // SQLite's -wal and -shm companions left by earlier windows are removed, so only the junk file
    // is found.
    for (const char* companion : {"lumadi.sqlite-wal", "lumadi.sqlite-shm"}) std::filesystem::remove(folder / companion);
    std::ofstream(folder / "lumadi.sqlite") << "not a database";
    w_ = std::make_unique<TfrmKOBMath>();
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    QCOMPARE(w_->statusBar()->currentMessage(), QString::fromStdString(lumadi::LangText("LearningRecord", "SetAside")));
    const auto aside = w_->learningRecord().setAsidePath();
    QCOMPARE(aside.parent_path(), folder);
    // The set-aside file keeps the 14 bytes of "not a database" written above.
    QCOMPARE(QFile(QString::fromStdString(aside.string())).size(), qint64(std::string("not a database").size()));
    // Answers now go into the window's new record.
    QVERIFY(lumadi::practice::AnswerRecorder() == &w_->learningRecord());
    std::filesystem::remove(aside);
  }

  // No window but the main window maps while it is built and started (the
  // game buttons once flashed as ten small windows of their own).
  void startShowsOnlyTheMainWindow() {
    w_.reset();
    // Sees events for every object in the application and notes each window other than the main
    // one that receives Show; returning false lets every event through.
    struct Watch : QObject {
      QStringList others;
      bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Show && w && w->isWindow() && !qobject_cast<TfrmKOBMath*>(w))
          others << QString::fromLatin1(w->metaObject()->className()) + " " + w->objectName();
        return false;
      }
    } watch;
    // Installed before the window is constructed, so shows during construction are caught too.
    qApp->installEventFilter(&watch);
    w_ = std::make_unique<TfrmKOBMath>();
    w_->start();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    QTest::qWait(50);
    qApp->removeEventFilter(&watch);
    QVERIFY2(watch.others.isEmpty(), qPrintable(watch.others.join(", ")));
  }

  // The window shows once, already maximised and opaque: no see-through
  // first map, no second show from a timer.
  void firstShowIsMaximisedAndOpaque() {
    struct Watch : QObject {
      int shows = 0;
      bool maximised = false;
      double opacity = -1;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
          auto* w = static_cast<QWidget*>(o);
          // Only the first Show is sampled; the comma operator sets both fields.
          if (++shows == 1) maximised = w->isMaximized(), opacity = w->windowOpacity();
        }
        return false;
      }
    } watch;
    w_->installEventFilter(&watch);
    w_->start();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    QTest::qWait(50);
    w_->removeEventFilter(&watch);
    QCOMPARE(watch.shows, 1);
    QVERIFY(watch.maximised);
    QCOMPARE(watch.opacity, 1.0);
    // There is no timer named tmrShow that could show the window a second time.
    QVERIFY(!w_->findChild<QTimer*>("tmrShow"));
  }

  // Hiding a semester closes the gap in the tab row at once.
  void hiddenSemesterTabLeavesNoGap() {
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    QTabBar* bar = w_->ribbon()->tabBar();
    // Left edges of the second and third tabs before any change.
    const int secondLeft = bar->tabRect(1).left();
    const int thirdLeft = bar->tabRect(2).left();
    // Hiding tab 1 must move tab 2 to tab 1's old left edge as soon as ApplySettings() returns,
    // without waiting for events.
    cfg_->ShowSemester[1] = false;
    w_->ApplySettings();
    QCOMPARE(bar->tabRect(2).left(), secondLeft);
    cfg_->ShowSemester[1] = true;
    w_->ApplySettings();
    QCOMPARE(bar->tabRect(2).left(), thirdLeft);
  }

  void gamesPaneAndStoryButtons() {
    auto* pane = find<QToolBox>("GamesPage");
    QCOMPARE(pane->count(), 3);
    QCOMPARE(pane->itemText(0), QString("算术游戏"));
    QCOMPARE(pane->itemText(1), QString("棋类游戏"));
    QCOMPARE(pane->itemText(2), QString("其他游戏"));
    QCOMPARE(pane->currentIndex(), 0);
    // Captions and Tag properties per group, in the order findChildren returns the buttons.
    const QList<QList<QPair<QString, int>>> expected = {
        {{"24点游戏", 2}, {"数字九宫格", 11}},
        {{"中国象棋", 10}, {"国际象棋", 9}, {"围棋", 7}, {"黑白棋", 3}, {"五子棋", 4}},
        {{"扫雷", 5}, {"俄罗斯方块", 8}, {"推箱子", 1}, {"连连看", 6}}};
    for (int g = 0; g < 3; ++g) {
      QList<QPair<QString, int>> got;
      for (auto* b : pane->widget(g)->findChildren<QToolButton*>()) got.append({b->text(), b->property("Tag").toInt()});
      QCOMPARE(got, expected[g]);
    }
    // The 围棋 button is among them but hidden.
    QVERIFY(pane->widget(1)->findChild<QToolButton*>("btnWeiQiGame")->isHidden());

    QList<QPair<QString, int>> story;
    auto buttons = find<QWidget>("JHPQuWeiCtl")->findChildren<QToolButton*>();
    // Sorted by x, so the comparison follows the left-to-right order on screen rather than
    // creation order.
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    for (auto* b : buttons) story.append({b->objectName(), b->property("Tag").toInt()});
    QCOMPARE(story, (QList<QPair<QString, int>>{
                        {"btnChmQuWeiPre", 2}, {"btnChmQuWeiNext", 3}, {"btnChmQuWeiViewAll", 1}, {"btnChmQuWeiView", 0}}));
    for (auto* b : buttons) QCOMPARE(b->size(), QSize(32, 32));
  }

  void ribbonHoldsTheCatalog() {
    auto* ribbon = w_->ribbon();
    const auto& tabs = lumadi::ModuleCatalog::instance().tabs();
    QCOMPARE(ribbon->tabCount(), 13);
    w_->start();  // the other tabs are built after the first show
    // Waits until the last tab's widget, CThreeTitleBar, exists.
    QTRY_VERIFY(ribbon->findChild<QWidget*>("CThreeTitleBar"));
    for (int i = 0; i < 13; ++i) {
      // A narrow window shows the captions without "小学"; the full one is the tab's name.
      const QString caption = QString::fromStdString(tabs[static_cast<size_t>(i)].caption);
      QCOMPARE(ribbon->tabBar()->accessibleTabName(i), caption);
      QCOMPARE(ribbon->tabBar()->tabToolTip(i), caption);
      // For example, the caption 小学一年级上 may show as 一年级上 on the tab itself.
      QVERIFY(ribbon->tabBar()->tabText(i) == caption || "小学" + ribbon->tabBar()->tabText(i) == caption);
      QVERIFY(ribbon->findChild<QWidget*>(QString::fromStdString(tabs[static_cast<size_t>(i)].name)));
      for (const auto& g : tabs[static_cast<size_t>(i)].groups)
        QVERIFY2(ribbon->findChild<QWidget*>(QString::fromStdString(g.name)), g.name.c_str());
    }
    for (const auto& a : lumadi::ModuleCatalog::instance().actions())
      QVERIFY2(ribbon->buttonFor(QString::fromStdString(a.name)), a.name.c_str());
    // The button takes the caption 表面积, while the catalog action's own caption is 面积.
    QCOMPARE(ribbon->buttonFor("actX05_MianJi")->accessibleName(), QString("表面积"));
    QStringList menu;
    for (auto* a : ribbon->applicationMenu()->actions()) menu << a->text();
    // The learning record's two pages and the worksheets, a separator, then the three commands.
    const QString record = QString::fromStdString(lumadi::LangText("LearningRecord", "Title"));
    const QString mistakes = QString::fromStdString(lumadi::LangText("LearningRecord", "Mistakes"));
    const QString worksheet = QString::fromStdString(lumadi::LangText("Worksheet", "Title"));
    // The empty text belongs to the separator.
    QCOMPARE(menu, QStringList({record, mistakes, worksheet, "", "系统设置", "关于", "退出"}));
    for (const char* q : {"qatSystemSet", "qatAbout", "qatExit"}) QVERIFY(ribbon->findChild<QToolButton*>(q));
  }

  void ribbonClicksFillTheHistory() {
    auto* list = w_->historyList();
    click("actX01_LiangShuJiaFa1_5");
    QCOMPARE(historyTexts(list), QStringList({"1.          两数加法运算"}));
    QCOMPARE(w_->currentCenterPage(), QString("Page_XiaoXue01"));
    auto* grade1 = dynamic_cast<TfrmXiaoXue01*>(w_->gradeFrame(1));
    QVERIFY(grade1);
    // The grade frame turns its own page stack to the module's page.
    QCOMPARE(grade1->pageList()->currentWidget()->objectName(), QString("Page08_LiangXiangJia1_5"));
    auto* answer = grade1->findChild<QLabel*>("lblLiangXiangJia1_5Result");
    answer->setText("4");
    click("actX05_XiaoShuChengZhengShu");
    click("actX01_LiangShuJiaFa1_5");  // again: selected, with a fresh exercise
    QCOMPARE(historyTexts(list), QStringList({"1.          两数加法运算", "2.          小数乘整数"}));
    // Clicking a module already in the history selects its row instead of adding one, and its
    // answer label is reset to "?".
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(answer->text(), QString("?"));
    // Set again so the resume below can show that the answer was kept.
    answer->setText("4");

    // A lesson whose exercises are still to come (the first one of the
    // catalog, while there is one) opens its card and stays out of the history.
    const lumadi::CatalogAction* toCome = nullptr;
    // Finds the first action of a grade that has a frame but not that tag; tag 0 and non-grade
    // categories, for which GradeOfCategory gives 0, are passed over.
    for (const lumadi::CatalogAction& a : lumadi::ModuleCatalog::instance().actions()) {
      int grade = lumadi::ModuleCatalog::GradeOfCategory(a.category);
      if (grade >= 1 && a.tag > 0 && w_->gradeFrame(grade) && !w_->gradeFrame(grade)->HasModule(a.tag)) {
        toCome = &a;
        break;
      }
    }
    // When every lesson has exercises, this block is skipped.
    if (toCome) {
      click(toCome->name.c_str());
      int grade = lumadi::ModuleCatalog::GradeOfCategory(toCome->category);
      QCOMPARE(w_->currentCenterPage(), QString("Page_XiaoXue0%1").arg(grade));
      QVERIFY(w_->findChild<QLabel*>("lblComingSoon"));
      QCOMPARE(w_->findChild<QLabel*>("lblComingSoon")->text(), QString("这一课的练习即将推出"));
      // The history stays at the two entries above.
      QCOMPARE(list->count(), 2);
    }

    // A click in the history resumes the module as it was left.
    click("actX03_WanJiaFaBiSuan");
    // A grade 3 module took the centre and became the third entry; a click in the middle of row 0,
    // in viewport coordinates, goes back to grade 1 with its answer kept.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(w_->currentCenterPage(), QString("Page_XiaoXue01"));
    QCOMPARE(answer->text(), QString("4"));

    // Delete the middle entry: renumbered, the last one re-opened.
    list->setCurrentRow(1);
    // With rows 两数加法运算, 小数乘整数 and 加法笔算, removing row 1 leaves two, renumbers 加法笔算 as 2, selects it
    // and opens its grade 3 page.
    find<QMenu>("pmMoKuaiView")->findChild<QAction*>("mniDelNowSelMokuaiView")->trigger();
    QCOMPARE(historyTexts(list), QStringList({"1.          两数加法运算", "2.          加法笔算"}));
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(w_->currentCenterPage(), QString("Page_XiaoXue03"));

    // Clearing the history must emit pagesSuspended exactly once, with 2.
    QSignalSpy suspended(w_.get(), &TfrmKOBMath::pagesSuspended);
    find<QToolButton>("btnClearMoKuaiView")->click();
    QCOMPARE(list->count(), 0);
    // The data module's history empties along with the list.
    QCOMPARE(w_->dataModule().History().Count(), 0);
    QCOMPARE(w_->currentCenterPage(), QString("Page_None"));
    QCOMPARE(suspended.size(), 1);
    QCOMPARE(suspended[0][0].toInt(), 2);

    // The calculator buttons record nothing and leave the centre alone.
    click("actX04_RenShiJiSuanGongJu");
    QCOMPARE(list->count(), 0);
    QCOMPARE(w_->currentCenterPage(), QString("Page_None"));
  }

  void centrePageSwitching() {
    QStringList events;  // "<signal> <argument> on <centre page at that moment>"
    // Each event notes the page that is current when the signal fires, which shows whether it came
    // before or after the page switch.
    connect(w_.get(), &TfrmKOBMath::pagesSuspended, this,
            [&](int mode) { events << QString("suspend %1 on %2").arg(mode).arg(w_->currentCenterPage()); });
    connect(w_.get(), &TfrmKOBMath::gameRequested, this,
            [&](int page) { events << QString("game %1 on %2").arg(page).arg(w_->currentCenterPage()); });
    connect(w_.get(), &TfrmKOBMath::toolRequested, this, [&](int tag) { events << QString("tool %1").arg(tag); });

    w_->showCenterPage("Page_Flash");
    click("actX06_JieBiLi");  // the courseware is quietened before the grade page shows
    w_->findChild<QToolButton*>("btnMineSweepingGame")->click();  // paused after the game page shows
    // The story view button suspends with 0 only after Page_QuWei is current.
    w_->findChild<QToolButton*>("btnChmQuWeiView")->click();
    QCOMPARE(events, QStringList({"suspend 0 on Page_Flash", "game 4 on Page_Games", "suspend 2 on Page_Games",
                                  "suspend 0 on Page_QuWei"}));
    events.clear();
    click("actXTool_YueFenTool");
    // A tool only emits toolRequested and leaves the centre page as it was, while the right side
    // switches to its tools tab and page.
    QCOMPARE(events, QStringList({"tool 5"}));
    QCOMPARE(w_->currentCenterPage(), QString("Page_QuWei"));
    QCOMPARE(find<QTabWidget>("FuZhuToolPage")->currentIndex(), 1);
    QCOMPARE(find<QStackedWidget>("nbToolPage")->currentWidget()->objectName(), QString("PageTool_Tools"));
  }

  void storyBrowserVisitsTheCentreAndComesBack() {
    w_->show();
    auto* browser = find<QWidget>("wbQuWei");
    QCOMPARE(browser->parentWidget()->objectName(), QString("pnlQuWei"));
    // 1 and 0 are the Tags of btnChmQuWeiViewAll and btnChmQuWeiView; 1 moves the browser into
    // pnlRightQuWei and shows pnlLeftQuWei.
    w_->btnChmQuWeiViewClick(1);
    QCOMPARE(browser->parentWidget()->objectName(), QString("pnlRightQuWei"));
    QVERIFY(find<QWidget>("pnlLeftQuWei")->isVisible());
    w_->btnChmQuWeiViewClick(0);
    QVERIFY(!find<QWidget>("pnlLeftQuWei")->isVisible());
    QVERIFY(find<QTimer>("tmrChmQuWeiPos")->isActive());
    // Opening a module sends the browser back to pnlQuWei within 3 seconds and stops the position
    // timer.
    click("actX02_JiuJiuChengFaBiao");
    QTRY_COMPARE_WITH_TIMEOUT(browser->parentWidget()->objectName(), QString("pnlQuWei"), 3000);
    QVERIFY(!find<QTimer>("tmrChmQuWeiPos")->isActive());
  }

  void storyButtonsWrapAroundTheTree() {
    QStandardItemModel model;
    // Two chapters with one child each, so the nodes in tree order are A, A1, B, B1.
    for (const char* chapter : {"A", "B"}) {
      auto* item = new QStandardItem(chapter);
      item->appendRow(new QStandardItem(QString(chapter) + "1"));
      model.appendRow(item);
    }
    QTreeView tree;
    tree.setModel(&model);
    QStringList opened;
    // The callback records each node that the story buttons open.
    w_->attachStoryTree(&tree, [&](const QModelIndex& i) { opened << i.data().toString(); });
    w_->btnChmQuWeiViewClick(2);  // nothing selected: node 0, then the one before it, the last
    // Tag 3 steps forward: from the last node B1 it wraps to A, then goes on into A's child A1.
    w_->btnChmQuWeiViewClick(3);
    w_->btnChmQuWeiViewClick(3);
    QCOMPARE(opened, QStringList({"B1", "A", "A1"}));
  }

  void settingsChooseTabsAndSkin() {
    cfg_->ShowSemester.fill(false);
    // Only semester 3 is on; tab 12, the tools tab, stays visible as well.
    cfg_->ShowSemester[3] = true;
    cfg_->PiFuStyle = 13;
    w_->ApplySettings();
    auto* ribbon = w_->ribbon();
    for (int i = 0; i < 13; ++i) QCOMPARE(ribbon->isTabVisible(i), i == 3 || i == 12);
    QCOMPARE(ribbon->colorScheme(), QString("Office2007Black"));
    cfg_->PiFuStyle = 200;  // no such skin: the ribbon keeps its scheme
    cfg_->ShowSemester.fill(false);
    w_->ApplySettings();
    // An unknown skin keeps the previous scheme, and with every semester off, tab 12 still shows.
    QCOMPARE(ribbon->colorScheme(), QString("Office2007Black"));
    QVERIFY(ribbon->isTabVisible(12));
  }

  void settingsDialogPreviewUndoneOnCancelAppliedOnOk() {
    auto* ribbon = w_->ribbon();
    const QString stored = ribbon->colorScheme();
    QCOMPARE(stored, QString("Caramel"));  // no settings file: skin 4
    whenModal<TfrmSystemSet>([ribbon](TfrmSystemSet* d) {
      // Picking entry 19 previews its scheme on the ribbon at once, before OK or Cancel.
      d->findChild<QComboBox*>("imgComboBoxPiFu")->setCurrentIndex(19);
      QCOMPARE(ribbon->colorScheme(), QString("Valentine"));
      d->findChild<QPushButton*>("btnCancel")->click();
    });
    w_->settingsCommand();
    QCOMPARE(ribbon->colorScheme(), stored);

    whenModal<TfrmSystemSet>([](TfrmSystemSet* d) {
      // Gives the dialog an autostart folder under the temp path before OK applies.
      d->setAutoStartDir(QDir::tempPath() + "/lumadi-test-autostart-unused");
      // With that box cleared, OK hides tab 3 while tab 2 stays.
      d->findChild<QCheckBox*>("chkErNianJi_02")->setChecked(false);
      d->findChild<QPushButton*>("btnOK")->click();
    });
    w_->settingsCommand();
    QVERIFY(!ribbon->isTabVisible(3));
    QVERIFY(ribbon->isTabVisible(2));
  }

  void exitAsksFirst() {
    w_->show();
    QString text, title;
    bool noIsDefault = false, onTop = false;
    auto answer = [&](QMessageBox::StandardButton reply) {
      // reply is captured by value because the handler runs after answer() has returned; the other
      // captures are locals of this test that outlive the handler.
      whenModal<QMessageBox>([&, reply](QMessageBox* box) {
        text = box->text();
        title = box->windowTitle();
        onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        box->button(reply)->click();
      });
    };
    answer(QMessageBox::No);
    w_->findChild<QAction*>("mniExit")->trigger();
    QCOMPARE(text, QString("确认要退出本系统吗?"));
    QCOMPARE(title, QString("系统提示"));
    // No is the default button, so Enter keeps the program running.
    QVERIFY(noIsDefault);
    // Above the stay-on-top calculator and tool windows, never hidden under them.
    QVERIFY(onTop);
    // Answering No leaves the window shown.
    QVERIFY(w_->isVisible());
    answer(QMessageBox::Yes);
    // The quick access exit button asks the same question, and Yes hides the window.
    w_->findChild<QToolButton*>("qatExit")->click();
    QVERIFY(!w_->isVisible());
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
