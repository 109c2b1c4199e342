// The Othello page on a real X server (xvfb-run): the OpenGL view comes up,
// draws a frame that is not blank and takes clicks in the same plane as the
// 2-D view; where OpenGL is refused, the 2-D view stands in.
#include <QDir>
#include <QOpenGLWidget>
#include <QSignalSpy>
#include <QtTest>
#include <set>

#include <QTemporaryDir>
#include <QToolButton>

#include "Paths.h"
#include "ReversiGlView.h"
#include "Screenshots.h"
#include "UntGamesTemplate.h"
#include "UntParamConfig.h"
#include "UntTwoColorChessGame.h"
#include "untkobMath.h"

using namespace lumadi;
using namespace lumadi::othello;

namespace {

QPoint PixelOf(const QWidget* view, PlanePoint p) {
  const PlanePoint px = FromPlane(p, view->width(), view->height());
  return {static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y))};
}

}  // namespace

class TwoColorChessGlTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    Paths::overrideForTesting(QDir::currentPath().toStdString(), QDir::currentPath().toStdString());
  }
  void cleanupTestCase() { Paths::overrideForTesting({}, {}); }

  void theGlViewDrawsAndPlays() {
    TframeTwoColorChessGame frame;
    frame.SetAnimationSpeed(4);
    QSignalSpy turns(&frame, &TframeTwoColorChessGame::turnEnded);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.InitGame();
    QVERIFY(frame.UsesGl());
    auto* gl = qobject_cast<QOpenGLWidget*>(frame.view());
    QVERIFY(gl);
    QCOMPARE(gl->objectName(), QString("imgTwoColorChess3D"));
    QVERIFY(turns.wait(10000));
    QVERIFY(frame.UsesGl());  // it did not fail over to 2-D
    QVERIFY(gl->isValid());

    // Not blank: many colours, the board's green in an empty square, the
    // player's dark disc on (4, 3) and the computer's light one on (3, 3).
    const QImage start = gl->grabFramebuffer();
    std::set<QRgb> colours;
    for (int y = 0; y < start.height(); y += 7)
      for (int x = 0; x < start.width(); x += 7) colours.insert(start.pixel(x, y));
    QVERIFY2(colours.size() > 200, qPrintable(QString::number(colours.size())));
    const QColor empty = start.pixelColor(PixelOf(gl, SquareCentre({0, 7})));
    QVERIFY2(empty.green() > empty.red() && empty.green() > empty.blue(), qPrintable(empty.name()));
    const QColor black = start.pixelColor(PixelOf(gl, SquareCentre({4, 3})));
    const QColor white = start.pixelColor(PixelOf(gl, SquareCentre({3, 3})));
    QVERIFY2(white.lightness() > 180 && white.lightness() - black.lightness() > 80,
             qPrintable(white.name() + " " + black.name()));

    // Clicks hit the same squares as in 2-D.
    for (int turn = 0; turn < 4 && HasMove(frame.board(), kPlayer); ++turn) {
      const Square s = LegalMoves(frame.board(), kPlayer).front();
      QTest::mouseClick(gl, Qt::LeftButton, {}, PixelOf(gl, SquareCentre(s)));
      QVERIFY(frame.IsBusy());
      if (turn == 1) SaveScreenshot(gl->grabFramebuffer(), "othello-3d-drop.png");  // the disc falls
      QVERIFY(turns.wait(10000));
      QCOMPARE(frame.board().At(s), kPlayer);
    }
    QTest::mouseMove(gl, PixelOf(gl, {120, 260}));
    QTest::qWait(50);
    SaveScreenshot(gl->grabFramebuffer(), "othello-3d-midgame.png");

    // On to the end: the result panel covers the middle of the board.
    frame.SetAnimationSpeed(40);
    for (int turn = 0; turn < 64 && HasMove(frame.board(), kPlayer); ++turn) {
      QTest::mouseClick(gl, Qt::LeftButton, {}, PixelOf(gl, SquareCentre(LegalMoves(frame.board(), kPlayer).front())));
      QVERIFY(turns.wait(10000));
    }
    if (ResultOf(frame.board()) != Result::None) {
      const QImage end = gl->grabFramebuffer();
      SaveScreenshot(end, "othello-3d-end.png");
      const QColor panel = end.pixelColor(PixelOf(gl, {kResultPanel.left + 8, 200}));
      QVERIFY2(panel.green() < panel.red() || panel.green() < panel.blue() || panel.red() > 200, qPrintable(panel.name()));
    }
  }

  void refusedOpenGlShowsThe2dView() {
    TframeTwoColorChessGame::SetGlProbe([] { return false; });
    TframeTwoColorChessGame frame;
    frame.show();
    frame.InitGame();
    QVERIFY(!frame.UsesGl());
    QVERIFY(!qobject_cast<QOpenGLWidget*>(frame.view()));
    QSignalSpy turns(&frame, &TframeTwoColorChessGame::turnEnded);
    QVERIFY(turns.wait(10000));
    QCOMPARE(frame.board(), StartBoard());
    TframeTwoColorChessGame::SetGlProbe(nullptr);
  }

  // A context that fails after the probe said yes: the view says so, and
  // the frame carries on with the 2-D view in the middle of the game.
  void aFailingContextHandsOverToThe2dView() {
    TframeTwoColorChessGame frame;
    frame.SetAnimationSpeed(4);
    QSignalSpy turns(&frame, &TframeTwoColorChessGame::turnEnded);
    frame.show();
    frame.InitGame();
    QVERIFY(turns.wait(10000));
    QTest::mouseClick(frame.view(), Qt::LeftButton, {}, PixelOf(frame.view(), SquareCentre({3, 2})));
    QVERIFY(frame.UsesGl() && frame.IsBusy());
    QVERIFY(QMetaObject::invokeMethod(frame.view(), "failed"));
    QTRY_VERIFY(!frame.UsesGl());
    QCOMPARE(frame.view()->objectName(), QString("imgTwoColorChess2D"));
    QVERIFY(frame.view()->isVisible());
    QVERIFY(turns.wait(10000));
    QCOMPARE(frame.board().At({3, 2}), kPlayer);

    // A view whose context cannot be made at all reports it once shown.
    ReversiGlView view(&frame, nullptr);
    QSurfaceFormat impossible = view.format();
    impossible.setVersion(9, 9);
    impossible.setProfile(QSurfaceFormat::CoreProfile);
    view.setFormat(impossible);
    QSignalSpy failed(&view, &ReversiGlView::failed);
    view.resize(200, 150);
    view.show();
    QVERIFY(failed.count() == 1 || failed.wait(5000));
  }

  // In the main window: the games pane opens the page with the OpenGL view,
  // or, with OpenGL refused, with the 2-D view, and the window runs on.
  void theMainWindowShowsEitherView() {
    QTemporaryDir dir;
    const auto settings = std::filesystem::path(dir.path().toStdString()) / "ParamConfig.ini";
    Paths::overrideForTesting(QDir::currentPath().toStdString(), dir.path().toStdString());
    TParamConfig cfg(settings, settings);
    SetParamConfig(&cfg);
    for (bool refused : {false, true}) {
      if (refused) TframeTwoColorChessGame::SetGlProbe([] { return false; });
      TfrmKOBMath w;
      w.resize(1024, 768);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      w.findChild<QToolButton*>("btnTwoColorChessGame")->click();
      auto* host = w.findChild<TframeGameTemplate*>();
      QCOMPARE(host->activeIndex(), 2);
      auto* frame = qobject_cast<TframeTwoColorChessGame*>(host->game(2));
      QVERIFY(frame);
      QCOMPARE(frame->UsesGl(), !refused);
      QSignalSpy turns(frame, &TframeTwoColorChessGame::turnEnded);
      QVERIFY(turns.wait(10000));
      QTest::mouseClick(frame->view(), Qt::LeftButton, {}, PixelOf(frame->view(), SquareCentre({3, 2})));
      QVERIFY(turns.wait(10000));
      QCOMPARE(frame->board().At({3, 2}), kPlayer);
      QCOMPARE(frame->UsesGl(), !refused);
      QVERIFY(w.isVisible() && frame->view()->isVisible());
      if (refused) SaveScreenshot(w.grab().toImage(), "othello-main-window-2d.png");
      else SaveScreenshot(w.grab().toImage(), "othello-main-window-3d.png");
    }
    TframeTwoColorChessGame::SetGlProbe(nullptr);
    SetParamConfig(nullptr);
    initTestCase();
  }
};

QTEST_MAIN(TwoColorChessGlTest)
#include "TwoColorChessGlTest.moc"
