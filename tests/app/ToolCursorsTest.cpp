/*
 * Tests ToolCursors, which loads cursor pictures from Images/Mouse under the folder Paths gives.
 * When a picture is missing or unreadable it falls back to the arrow. One test builds a folder
 * with only the pen picture and a broken eraser file. The other compares the shipped pictures for
 * numbers 1 to 4, pixel for pixel, with what paint draws.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "Paths.h"
#include "ToolCursors.h"
#include "UntMyDataModule.h"

class ToolCursorsTest : public QObject {
  Q_OBJECT
 private slots:
  // Only the pen's picture is there: the erasers and unknown numbers use the arrow.
  void missingPicturesFallBackToTheDefaultCursor() {
    QTemporaryDir dir;
    const std::filesystem::path app = dir.path().toStdString();
    QVERIFY(QDir(dir.path()).mkpath("Images/Mouse"));
    // The pen picture comes from paint itself, so the only thing that varies is which files exist.
    QVERIFY(ToolCursors::paint(1).save(dir.filePath("Images/Mouse/Pen.png")));
    QFile broken(dir.filePath("Images/Mouse/Eraser_Big.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    lumadi::Paths::overrideForTesting(app, app);
    ToolCursors::load();
    // Paths is reset right after load, so the checks below see the cursors that load kept.
    lumadi::Paths::overrideForTesting({}, {});

    QVERIFY(ToolCursors::isLoaded(1));
    QCOMPARE(ToolCursors::cursor(1).shape(), Qt::BitmapCursor);
    QCOMPARE(ToolCursors::cursor(1).hotSpot(), ToolCursors::hotSpot(1));
    for (int n : {0, 2, 3, 4, 5, -1}) {
      QVERIFY(!ToolCursors::isLoaded(n));
      QCOMPARE(ToolCursors::cursor(n).shape(), Qt::ArrowCursor);
    }
  }

  // The shipped pictures are those the generator draws, and all four load.
  void shippedPicturesLoad() {
    for (int n = 1; n <= 4; ++n) {
      QImage shipped(QString(LUMADI_SOURCE_DIR "/assets/Images/Mouse/") +
                     QString::fromStdString(std::string(lumadi::CursorFileName(n))));
      QVERIFY2(!shipped.isNull(), lumadi::CursorFileName(n).data());
      // Both sides are converted to ARGB32, so a different stored PNG format does not fail pixels
      // that are equal.
      QCOMPARE(shipped.convertToFormat(QImage::Format_ARGB32),
               ToolCursors::paint(n).toImage().convertToFormat(QImage::Format_ARGB32));
    }
  }
};

QTEST_MAIN(ToolCursorsTest)
#include "ToolCursorsTest.moc"
