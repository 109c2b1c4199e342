/*
 * Opens the main window against a temporary folder with default settings and checks that it starts
 * maximised and opaque. It saves a screenshot after three modules are opened from the ribbon. It
 * then shows each ribbon tab in turn and stacks the grabs into one tall image.
 */
#include <QPainter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "Paths.h"
#include "Ribbon.h"
#include "UntParamConfig.h"
#include "untkobMath.h"

// Renders the main window, and the ribbon with each tab in turn, to PNG files
// in the build folder for a person to look at.
class MainWindowScreenshot : public QObject {
  Q_OBJECT
 private slots:
  void render() {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    lumadi::Paths::overrideForTesting(folder, folder);
    lumadi::TParamConfig cfg(folder / "ParamConfig.ini", folder / "ParamConfig.ini");
    lumadi::SetParamConfig(&cfg);
    {
      TfrmKOBMath w;
      w.start();
      QTest::qWait(300);
      QVERIFY(w.isMaximized());
      QCOMPARE(w.windowOpacity(), 1.0);
      for (const char* action : {"actX01_LiangShuJiaFa1_5", "actX03_YuShuChuFa", "actX05_MianJi"})
        w.ribbon()->buttonFor(action)->click();
      QTest::qWait(50);
      QVERIFY(w.grab().save(QDir::current().filePath("main-window.png")));

      TRibbon* ribbon = w.ribbon();
      QList<QPixmap> strips;
      for (int i = 0; i < ribbon->tabCount(); ++i) {
        ribbon->setCurrentTab(i);
        QTest::qWait(20);
        strips << ribbon->grab();
      }
      // Every strip is taken to be the size of the first, and the height is its height times the
      // tab count: 13 tabs give 13 strips' height.
      QPixmap all(strips[0].width(), strips[0].height() * static_cast<int>(strips.size()));
      all.fill(Qt::white);
      QPainter p(&all);
      for (int i = 0; i < strips.size(); ++i) p.drawPixmap(0, i * strips[0].height(), strips[i]);
      p.end();
      QVERIFY(all.save(QDir::current().filePath("ribbon-tabs.png")));
    }
    // Cleared while cfg, which it points to, still exists.
    lumadi::SetParamConfig(nullptr);
    lumadi::Paths::overrideForTesting({}, {});
  }
};

QTEST_MAIN(MainWindowScreenshot)
#include "MainWindowScreenshot.moc"
