/*
 * Builds the main window with its paths and settings redirected to a temporary folder. It then
 * checks that the scratch paper sits in the first tab of the tool page, ready to draw: a
 * screen-sized sheet, the history at snapshot 0, and bitmap cursors matching the copied pen and
 * eraser pictures. After the window starts, the test saves a grab of the tab to the working
 * folder.
 */
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "Paths.h"
#include "UntCaoGaoZhi.h"
#include "UntParamConfig.h"
#include "untkobMath.h"

// The scratch paper as the main window hosts it in the tab "草稿纸".
class ScratchTabTest : public QObject {
  Q_OBJECT
 private slots:
  void hostedReadyToDrawInTheScratchTab() {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    // The cursor pictures come with the assets; the settings stay in a temporary folder.
    QVERIFY(QDir(dir.path()).mkpath("Images/Mouse"));
    // The four cursor pictures must be in place under the temporary Images/Mouse before the window
    // is built.
    for (const char* file : {"Pen.png", "Eraser_Small.png", "Eraser_Middle.png", "Eraser_Big.png"})
      QVERIFY(QFile::copy(QStringLiteral(LUMADI_SOURCE_DIR "/assets/Images/Mouse/") + file,
                          dir.filePath(QStringLiteral("Images/Mouse/") + file)));
    lumadi::Paths::overrideForTesting(folder, folder);
    lumadi::TParamConfig cfg(folder / "ParamConfig.ini", folder / "ParamConfig.ini");
    // The settings object is created before the window and outlives it through the inner scope.
    // The global pointer is cleared only after the window is destroyed.
    lumadi::SetParamConfig(&cfg);
    {
      TfrmKOBMath w;
      auto* tabs = w.findChild<QTabWidget*>("FuZhuToolPage");
      QVERIFY(tabs);
      QCOMPARE(tabs->tabText(0), QStringLiteral("草稿纸"));
      auto* paper = tabs->widget(0)->findChild<TframeCaoGaoZhi*>("frameCaoGaoZhi1");
      QVERIFY(paper);
      // Initialised with the window: a sheet as large as the screen, the pen's cursor.
      QVERIFY(!paper->sheet().isNull());
      QVERIFY(paper->sheet().width() >= 1024 && paper->sheet().height() >= 768);
      QCOMPARE(paper->history().index(), 0);
      QCOMPARE(paper->paintBox()->cursor().shape(), Qt::BitmapCursor);
      // Compares the cursor's pixmap with the asset file, both converted to ARGB32 so that format
      // differences do not matter.
      const auto shows = [&](const char* file) {
        return paper->paintBox()->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
               QImage(QStringLiteral(LUMADI_SOURCE_DIR "/assets/Images/Mouse/") + file).convertToFormat(QImage::Format_ARGB32);
      };
      QVERIFY(shows("Pen.png"));
      // Choosing eraser button 3 must switch the cursor to the big eraser's picture.
      paper->btnBanCaClick(3);
      QVERIFY(shows("Eraser_Big.png"));
      w.start();
      // start() and a short wait let the window finish showing before the visibility and size
      // checks.
      QTest::qWait(200);
      tabs->setCurrentIndex(0);
      QVERIFY(paper->isVisible());
      QVERIFY(paper->paintBox()->height() > 200);
      QVERIFY(tabs->grab().save(QDir::current().filePath("scratch-tab.png")));
    }
    lumadi::SetParamConfig(nullptr);
    // Resetting the overrides keeps later code in the process away from the temporary folder,
    // which is deleted when dir goes out of scope.
    lumadi::Paths::overrideForTesting({}, {});
  }
};

QTEST_MAIN(ScratchTabTest)
#include "ScratchTabTest.moc"
