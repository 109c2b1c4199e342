// At 1024×768 and at 1600×1000 every control of the welcome page, the ribbon,
// the side regions, the scratch paper, the tools, the calendar, the games and
// the settings dialog can be seen and reached, in place or by scrolling.
// Screenshots of the small size are written to the build folder for a person
// to look at.
#include <QDir>
#include <QTabBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "Paths.h"
#include "ReachCheck.h"
#include "Ribbon.h"
#include "UntDate.h"
#include "UntGamesTemplate.h"
#include "UntMineSweeping.h"
#include "UntParamConfig.h"
#include "UntSystemSet.h"
#include "untkobMath.h"

class FitTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  std::unique_ptr<lumadi::TParamConfig> cfg_;

  static void shot(QWidget* w, QSize size, const QString& name) {
    if (size.width() == 1024) QVERIFY(w->grab().save(QDir::current().filePath("fit-1024-" + name + ".png")));
  }

 private slots:
  void initTestCase() {
    // The language files beside the test (the build folder), settings in a temporary folder.
    lumadi::Paths::overrideForTesting(QDir::currentPath().toStdString(), dir_.path().toStdString());
    const auto file = std::filesystem::path(dir_.path().toStdString()) / "ParamConfig.ini";
    cfg_ = std::make_unique<lumadi::TParamConfig>(file, file);
    lumadi::SetParamConfig(cfg_.get());
  }
  void cleanupTestCase() {
    lumadi::SetParamConfig(nullptr);
    lumadi::Paths::overrideForTesting({}, {});
  }

  void everyPageFitsOrScrolls_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1600x1000") << QSize(1600, 1000);
  }

  void everyPageFitsOrScrolls() {
    QFETCH(QSize, size);
    TfrmKOBMath w;
    w.resize(size);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(50);
    QCOMPARE(w.size(), size);
    auto check = [&](const QString& where, QWidget* top = nullptr) {
      QTest::qWait(20);
      const QStringList bad = reach::Unreachable(top ? top : &w);
      QVERIFY2(bad.isEmpty(), qPrintable(where + ":\n  " + bad.join("\n  ")));
    };

    check("welcome page");
    shot(&w, size, "welcome");

    // Every semester and 工具 in the tab row at once; a wide window keeps the full captions.
    TRibbon* ribbon = w.ribbon();
    QTabBar* row = ribbon->tabBar();
    for (int i = 0; i < ribbon->tabCount(); ++i) {
      ribbon->setCurrentTab(i);
      QTRY_VERIFY2(reach::WhyTabsCutOff(row).isEmpty(), qPrintable(reach::WhyTabsCutOff(row)));
      QCOMPARE(row->accessibleTabName(i), row->tabToolTip(i));
      if (size.width() >= 1600) QCOMPARE(row->tabText(i), row->tabToolTip(i));
      QVERIFY2(row->tabToolTip(i).endsWith(row->tabText(i)), qPrintable(row->tabText(i)));
      check("ribbon tab " + row->tabText(i), ribbon);
    }

    // The left region's pages: history, courseware, games, knowledge books.
    auto* left = w.findChild<QTabWidget*>("ReSourcePage");
    for (int i = 0; i < left->count(); ++i) {
      left->setCurrentIndex(i);
      check("left region " + left->tabText(i));
    }

    auto* side = w.findChild<QTabWidget*>("FuZhuToolPage");
    side->setCurrentIndex(0);
    auto* scratchTabs = w.findChild<QTabWidget*>("pcCaoGaoZhiSet");
    for (int i = 0; i < scratchTabs->count(); ++i) {
      scratchTabs->setCurrentIndex(i);
      QTRY_VERIFY2(reach::WhyTabsCutOff(scratchTabs->tabBar()).isEmpty(),
                   qPrintable(reach::WhyTabsCutOff(scratchTabs->tabBar())));
      check("scratch paper " + scratchTabs->tabText(i));
    }
    side->setCurrentIndex(1);
    for (int tag = 2; tag <= 12; ++tag) {
      w.ShowTool(tag);
      check(QStringLiteral("tool %1").arg(tag));
      if (tag == 2) shot(&w, size, "factors-tool");
    }

    side->setCurrentIndex(2);
    auto* calendar = w.findChild<TFRM_Date*>();
    QVERIFY(calendar);
    // The calendar fits its tab; with its term list open it scrolls only up and down.
    auto* calendarArea = w.findChild<QScrollArea*>("scrlbxCalendar");
    check("calendar");
    shot(&w, size, "calendar");
    QTRY_VERIFY2(calendarArea->viewport()->width() >= calendar->width(),
                 qPrintable(QStringLiteral("%1 px for %2").arg(calendarArea->viewport()->width()).arg(calendar->width())));
    QTRY_VERIFY(!calendarArea->horizontalScrollBar()->isVisible());
    calendar->SetExtended(true);
    QTest::qWait(20);
    QTRY_VERIFY(calendarArea->verticalScrollBar()->isVisible() && !calendarArea->horizontalScrollBar()->isVisible());
    check("calendar with its term list");
    calendar->SetExtended(false);

    // Every game the games pane offers.
    auto* host = w.findChild<TframeGameTemplate*>();
    auto* gamesPane = w.findChild<QWidget*>("GamesPage");
    int games = 0;
    for (auto* button : gamesPane->findChildren<QToolButton*>()) {
      if (button->isHidden() || button->property("Tag").isNull()) continue;
      button->click();
      check("game " + button->text());
      ++games;
    }
    QVERIFY(games >= 2);
    w.findChild<QToolButton*>("btn24PointGame")->click();
    shot(&w, size, "24point");
    w.findChild<QToolButton*>("btnMineSweepingGame")->click();
    for (auto level : {lumadi::mines::Level::Beginner, lumadi::mines::Level::Expert, lumadi::mines::Level::Professional}) {
      qobject_cast<TframeMineSweeping*>(host->game(4 /* Minesweeper */))->NewMineGame(level, lumadi::mines::PresetOf(level));
      check(QStringLiteral("Minesweeper level %1").arg(static_cast<int>(level)));
    }
    shot(&w, size, "minesweeper-professional");

    TfrmSystemSet settings(&w);
    settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    auto* pages = settings.findChild<QTabWidget*>("PageSet");
    for (int i = 0; i < pages->count(); ++i) {
      pages->setCurrentIndex(i);
      QVERIFY(reach::WhyTabsUnreachable(pages->tabBar()).isEmpty());
      check("settings " + pages->tabText(i), &settings);
    }
    QVERIFY(settings.width() <= size.width() && settings.height() <= size.height());
  }
};

QTEST_MAIN(FitTest)
#include "FitTest.moc"
