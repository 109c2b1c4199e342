/*
 * Drives the real result-animation window, its drawn frames and the Qt sound service under a
 * QApplication. init points the program paths at an empty temporary folder, so no voice file is
 * found, and installs fresh default settings. cleanup deletes any animation window still current,
 * so each test slot starts with none. The window tests check that at most one animation window
 * exists at a time, that it sits above the last click, closes itself on a timer and masks away its
 * white background.
 */
#include <QApplication>
#include <QPointer>
#include <QtTest>

#include "FeedbackServices.h"
#include "Paths.h"
#include "QtSoundService.h"
#include "ResultAnimationArt.h"
#include "TempDir.h"
#include "UntCommonClass.h"
#include "UntParamConfig.h"
#include "UntResultAnmt.h"

using lumadi::CommonAlgorithm;
using lumadi::TScreenPoint;
namespace Art = lumadi::ResultAnimationArt;

namespace {

// Collects the visible top-level animation windows, so a test can prove that only one is open.
QList<TfrmResultAnmt*> OpenAnimationWindows() {
  QList<TfrmResultAnmt*> open;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* a = qobject_cast<TfrmResultAnmt*>(w); a && a->isVisible()) open << a;
  return open;
}

// Compares only the RGB bits, so the alpha byte does not matter.
bool IsWhite(QRgb c) { return (c & 0xffffff) == 0xffffff; }

}  // namespace

class FeedbackViewTest : public QObject {
  Q_OBJECT

  TempDir dir_;
  std::unique_ptr<lumadi::TParamConfig> config_;

 private slots:
  void init() {
    // No voice files in this program folder: every voice stays silent.
    lumadi::Paths::overrideForTesting(dir_.path(), dir_.path());
    config_ = std::make_unique<lumadi::TParamConfig>(dir_ / "none.ini", dir_ / "none.ini");
    lumadi::SetParamConfig(config_.get());
  }
  void cleanup() {
    // If no window is current, this deletes a null pointer, which does nothing.
    delete TfrmResultAnmt::current();
    lumadi::SetParamConfig(nullptr);
    lumadi::Paths::overrideForTesting({}, {});
  }

  void twoQuickAnswersLeaveOneWindowAtTheSecondClick() {
    lumadi::RecordingSoundService sound;
    lumadi::FeedbackServices services(sound);
    auto& h = CommonAlgorithm();
    h.ClickPoint = {300, 400};
    h.MarkWrong();
    QPointer<TfrmResultAnmt> first = TfrmResultAnmt::current();
    QVERIFY(first);
    h.ClickPoint = {700, 500};
    h.MarkWrong();
    // A QPointer becomes null once its object is deleted. This proves the first window was
    // destroyed, not just hidden.
    QVERIFY(!first);  // freed at once, not stacked
    auto open = OpenAnimationWindows();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open[0], TfrmResultAnmt::current());
    QCOMPARE(open[0]->kind(), 2);
    // A wrong answer uses the 124 by 114 frame. At (700, 500) it sits at x = 700 - 62 = 638 and y
    // = 500 - 114 - 30 = 356.
    QCOMPARE(open[0]->geometry(), QRect(700 - 62, 500 - 114 - 30, 124, 114));

    // ClickPoint is still (700, 500), so the right-answer window is placed there with the 115 by
    // 115 frame. The kind decides which of the two animators is visible.
    h.MarkRight();
    open = OpenAnimationWindows();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open[0]->geometry(), QRect(700 - 57, 500 - 115 - 30, 115, 115));
    QVERIFY(open[0]->findChild<QWidget*>("JvGIFAnimator1")->isVisible());
    QVERIFY(!open[0]->findChild<QWidget*>("JvGIFAnimator2")->isVisible());
  }

  void switchesOffShowNoWindow() {
    lumadi::RecordingSoundService sound;
    lumadi::FeedbackServices services(sound);
    config_->RightAnmt = false;
    CommonAlgorithm().MarkRight();
    // With RightAnmt off, no window is created at all, not merely a hidden one.
    QVERIFY(!TfrmResultAnmt::current());
    config_->WrongAnmt = false;
    CommonAlgorithm().MarkWrong();
    QVERIFY(OpenAnimationWindows().isEmpty());
  }

  void windowMayStandAboveTheTopEdge() {
    auto* w = TfrmResultAnmt::ShowResult(1, {50, 20});
    // The position is (-7, -125). The window is not pulled back onto the screen.
    QCOMPARE(w->pos(), QPoint(50 - 57, 20 - 115 - 30));
  }

  void closesItselfAfterTheSecondTick() {
    QPointer<TfrmResultAnmt> w = TfrmResultAnmt::ShowResult(2, {400, 400});
    // After 1300 ms the window has ticked once and is still visible. QTRY then polls for up to
    // 2000 ms until the window is freed.
    QTest::qWait(1300);
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->ticks(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!w, 2000);  // closed and freed
    QVERIFY(!TfrmResultAnmt::current());
  }

  void onlyTheDrawingShows() {
    auto* w = TfrmResultAnmt::ShowResult(1, {400, 400});
    // The mask comes from the drawing, so the white corners fall outside it. A point in the shadow
    // under the tick must stay inside it.
    QRegion shape = w->mask();
    QVERIFY(!shape.isEmpty());
    for (QPoint corner : {QPoint(0, 0), QPoint(114, 0), QPoint(0, 114), QPoint(114, 114)})
      QVERIFY2(!shape.contains(corner), "white corners are see-through");
    QVERIFY(shape.contains(QPoint(58, 103)));  // the shadow under the tick
    QVERIFY(shape.boundingRect().width() > 60);
  }

  // Both loops: drawn inside their frame with a white border to cut away,
  // moving from frame to frame, and seamless where the loop starts again.
  void animationFramesLoopAndMove() {
    // For both kinds, frame kFramesPerLoop must equal frame 0. No non-white pixel may touch the
    // one-pixel border, ink must cover over a tenth of the area, and almost every frame must
    // differ from the next.
    for (int kind : {1, 2}) {
      QImage first = Art::Frame(kind, 0);
      QCOMPARE(first.size(), kind == 1 ? QSize(115, 115) : QSize(124, 114));
      QCOMPARE(Art::Frame(kind, Art::kFramesPerLoop), first);
      int moving = 0;
      for (int f = 0; f < Art::kFramesPerLoop; ++f) {
        QImage img = Art::Frame(kind, f);
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
          for (int x = 0; x < img.width(); ++x) {
            bool edge = x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1;
            if (IsWhite(img.pixel(x, y))) continue;
            ++ink;
            QVERIFY2(!edge, qPrintable(QString("kind %1 frame %2 touches its border").arg(kind).arg(f)));
          }
        QVERIFY(ink > img.width() * img.height() / 10);
        // For the last frame, f + 1 is kFramesPerLoop, which matches frame 0. The count therefore
        // includes the wrap back to the start.
        if (img != Art::Frame(kind, f + 1)) ++moving;
      }
      QVERIFY(moving >= Art::kFramesPerLoop - 1);
    }
  }

  void soundPlaysEachCueOnItsOwnAndStaysQuietWhenItCannot() {
    const std::filesystem::path voice = std::filesystem::path(LUMADI_SOURCE_DIR) / "assets/Voice/Next.mp3";
    QVERIFY(std::filesystem::exists(voice));
    // The constructor's callback reports whether an output device is available. When it returns
    // false, play starts no cue.
    lumadi::QtSoundService noDevice([] { return false; });
    noDevice.play(voice);
    QCOMPARE(noDevice.activeCues(), 0);

    lumadi::QtSoundService sound([] { return true; });
    // A file that does not exist starts no cue, even when a device is available.
    sound.play(dir_ / "Voice" / "Missing.mp3");
    QCOMPARE(sound.activeCues(), 0);
#ifdef LUMADI_TEST_MULTIMEDIA
    // Real playback is checked only when LUMADI_TEST_MULTIMEDIA is defined. Cues overlap rather
    // than replace one another.
    sound.play(voice);
    sound.play(voice);  // the second cue does not cut the first
    QCOMPARE(sound.activeCues(), 2);
    for (int i = 0; i < 20; ++i) sound.play(voice);
    // Twenty more plays stop at kMaxCues cues running at once.
    QCOMPARE(sound.activeCues(), lumadi::QtSoundService::kMaxCues);
#endif
  }
};

// QTEST_MAIN supplies main. It creates the QApplication the widgets need and runs every private
// slot between init and cleanup.
QTEST_MAIN(FeedbackViewTest)
#include "FeedbackViewTest.moc"
