// The Othello scene at its default size, run by hand on a display:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/release/bench/bench_othello_scene
// Draws frames back to back, the light following a mouse that circles the
// board, first in the OpenGL view, then in the 2-D view, and reports each
// one's frames per second as a ratio of the goal (60) and the ratio of the
// two (OpenGL / 2-D).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "Paths.h"
#include "UntTwoColorChessGame.h"

namespace {

constexpr double kGoalFps = 60;

// Frames per second of the view the probe chooses; 0 when it is not the one asked for.
double FramesPerSecond(bool gl) {
  TframeTwoColorChessGame::SetGlProbe([gl] { return gl; });
  TframeTwoColorChessGame frame;
  frame.show();
  frame.InitGame();
  QSignalSpy setOut(&frame, &TframeTwoColorChessGame::turnEnded);
  setOut.wait(5000);
  if (frame.UsesGl() != gl) return 0;
  QWidget* view = frame.view();
  auto* glView = qobject_cast<QOpenGLWidget*>(view);
  QElapsedTimer clock;
  clock.start();
  int frames = 0;
  while (clock.elapsed() < 3000) {
    const double a = frames * 0.05;
    frame.ViewMoved({200 + 150 * std::cos(a), 200 + 150 * std::sin(a)});
    view->repaint();
    if (glView) {  // count a frame only once GL has drawn it
      glView->makeCurrent();
      QOpenGLContext::currentContext()->functions()->glFinish();
      glView->doneCurrent();
    }
    QCoreApplication::processEvents();
    ++frames;
  }
  std::printf("%s view %dx%d: %.1f frames/s\n", gl ? "OpenGL" : "2-D", view->width(), view->height(),
              frames * 1000.0 / clock.elapsed());
  return frames * 1000.0 / clock.elapsed();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir data;
  // The pictures beside the program's build folder.
  const QString resources = QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath();
  lumadi::Paths::overrideForTesting(resources.toStdString(), data.path().toStdString());
  const double gl = FramesPerSecond(true), painted = FramesPerSecond(false);
  if (gl == 0) std::printf("OpenGL cannot draw here: no OpenGL figure\n");
  std::printf("OpenGL / goal %.2f, 2-D / goal %.2f, OpenGL / 2-D %.2f\n", gl / kGoalFps, painted / kGoalFps,
              painted > 0 ? gl / painted : 0.0);
  return 0;
}
