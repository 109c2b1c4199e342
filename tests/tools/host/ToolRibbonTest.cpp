// The tools tab of the ribbon opens each tool on the tools page of the main
// window, where its "确定" works.
#include <QDir>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <memory>

#include "Paths.h"
#include "Ribbon.h"
#include "UntIniLanguage.h"
#include "UntParamConfig.h"
#include "UntXiaoXueTool.h"
#include "untkobMath.h"

// Builds the whole main window against temporary settings and the shipped Simplified Chinese
// texts, then drives every button on the tools tab of the ribbon.
class ToolRibbonTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  std::unique_ptr<lumadi::TParamConfig> cfg_;
  std::unique_ptr<lumadi::TMyIniLanguage> language_;

 private slots:
  void initTestCase() {
    // Paths and the settings object point at the temporary folder before any window exists, so no
    // real settings are read or written.
    lumadi::Paths::overrideForTesting(dir_.path().toStdString(), dir_.path().toStdString());
    auto settings = std::filesystem::path(dir_.path().toStdString()) / "ParamConfig.ini";
    cfg_ = std::make_unique<lumadi::TParamConfig>(settings, settings);
    lumadi::SetParamConfig(cfg_.get());
    // Written after TParamConfig is built but before TMyIniLanguage reads the same file, so the
    // language object sees LangID=2052.
    std::ofstream(settings) << "[Language]\nLangID=2052\n";
    language_ = std::make_unique<lumadi::TMyIniLanguage>(settings, std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    lumadi::SetLanguage(language_.get());
  }
  // Global pointers are cleared in the reverse order of setup, and the path override is reset to
  // empty.
  void cleanupTestCase() {
    lumadi::SetLanguage(nullptr);
    lumadi::SetParamConfig(nullptr);
    lumadi::Paths::overrideForTesting({}, {});
  }

  void everyToolButtonOpensItsTool() {
    TfrmKOBMath w;
    w.resize(1280, 800);
    w.show();
    auto* host = w.findChild<TframeXiaoXueTool*>("frameXiaoXueTool1");
    QVERIFY(host);
    auto* tabs = w.findChild<QTabWidget*>("FuZhuToolPage");
    // Listed in tag order: the first action shows tag 2 (page 1), and so on up to the eleventh
    // with tag 12 (page 11), the same mapping PageForTag checks.
    const char* actions[] = {"actXTool_YinShuBeiShuPanDuanTool", "actXTool_ZhiShuHeShuPanDunTool",
                             "actXTool_ZuiDaGongYinShuTool",     "actXTool_YueFenTool",
                             "actXTool_ZuiXiaoGongBeiShuTool",   "actXTool_TongFenTool",
                             "actXTool_FenShuHuaXiaoShuTool",    "actXTool_XiaoShuHuaFenShuTool",
                             "actXTool_FenShuJiaJianTool",       "actXTool_FenShuChZhengShuTool",
                             "actXTool_FenShuChFenShuTool"};
    int tag = 2;
    for (const char* action : actions) {
      // Back to the first tab each time, so every click must switch to the tools tab by itself.
      tabs->setCurrentIndex(0);
      QToolButton* button = w.ribbon()->buttonFor(action);
      QVERIFY2(button, action);
      button->click();
      QCOMPARE(tabs->currentIndex(), 1);
      QCOMPARE(w.findChild<QStackedWidget*>("nbToolPage")->currentWidget()->objectName(), "PageTool_Tools");
      QCOMPARE(host->currentPage(), tag - 1);
      QWidget* tool = host->tool(tag - 1);
      QVERIFY2(tool && tool->isVisible(), action);
      // Every "确定" of the tool can be pressed.
      const auto oks = tool->findChildren<QPushButton*>();
      QVERIFY(!oks.isEmpty());
      // Every push button of the tool is clicked, not only the one named btnOK.
      for (QPushButton* ok : oks) QTest::mouseClick(ok, Qt::LeftButton);
      ++tag;
    }
    QCOMPARE(w.currentCenterPage(), "Page_None");  // the centre page never changes
    w.ribbon()->buttonFor("actXTool_FenShuJiaJianTool")->click();
    // Lets the last click's layout and painting finish before grab().
    QCoreApplication::processEvents();
    QDir().mkpath("screenshots");
    QVERIFY(w.grab().save("screenshots/main-window-tools.png"));
  }
};

QTEST_MAIN(ToolRibbonTest)
#include "ToolRibbonTest.moc"
