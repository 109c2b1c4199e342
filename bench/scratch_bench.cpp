// Scratch paper, run by hand: bench_scratch
// Draws handwriting-sized strokes and long lines on a 1920 × 1080 pad and
// reports, each as a ratio of its goal: one stroke segment shown (goal: one
// frame, 16.7 ms; also against one full-sheet copy, which it must not need),
// the snapshot after a stroke (goal 5 ms), and the memory of the pad holding
// ten snapshots (goal 40 MB; also at 3840 × 2160).
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "UntCaoGaoZhi.h"

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void send(QWidget* w, QEvent::Type type, QPointF at) {
  QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

struct Timings {
  std::vector<double> segment, snapshot;
};

// A digit-sized loop of segments around (cx, cy), or a long line across the pad.
void stroke(TframeCaoGaoZhi& pad, int n, Timings& t) {
  QWidget* box = pad.paintBox();
  std::vector<QPointF> points;
  if (n % 4 == 3) {
    for (int i = 0; i <= 40; ++i) points.emplace_back(20 + i * 45.0, 40 + i * 24.0);
  } else {
    const QPointF centre(100 + (n % 20) * 80, 120 + (n / 20) * 100);
    for (int i = 0; i <= 24; ++i)
      points.emplace_back(centre + QPointF(18 * std::sin(i * 0.5), 28 * std::cos(i * 0.3)));
  }
  send(box, QEvent::MouseButtonPress, points.front());
  QElapsedTimer timer;
  for (size_t i = 1; i < points.size(); ++i) {
    timer.start();
    send(box, QEvent::MouseMove, points[i]);
    // The repaint of the segment's rectangle (pen width 2 plus the margin), done now.
    box->repaint(QRectF(points[i - 1], points[i]).normalized().toAlignedRect().adjusted(-3, -3, 3, 3));
    t.segment.push_back(timer.nsecsElapsed() / 1e6);
  }
  timer.start();
  send(box, QEvent::MouseButtonRelease, points.back());
  t.snapshot.push_back(timer.nsecsElapsed() / 1e6);
}

double megabytes(std::size_t bytes) { return bytes / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  TframeCaoGaoZhi pad;
  pad.resize(1920, 1080);
  pad.show();
  pad.InitFrame(QSize(1920, 1080));
  QApplication::processEvents();
  Timings t;
  for (int n = 0; n < 60; ++n) stroke(pad, n, t);

  std::vector<double> copies;
  for (int i = 0; i < 20; ++i) {
    QElapsedTimer timer;
    timer.start();
    QImage copy = pad.sheet().copy();
    copies.push_back(timer.nsecsElapsed() / 1e6);
  }
  const double segment = median(t.segment), snapshot = median(t.snapshot), copy = median(copies);
  // The first stroke after the background was painted compares the whole sheet once.
  const double firstSnapshot = t.snapshot.front();
  std::vector<double> later(t.snapshot.begin() + 1, t.snapshot.end());
  std::sort(later.begin(), later.end());
  const double slowTenth = later[later.size() * 9 / 10];
  const double memory = megabytes(pad.memoryBytes());

  TframeCaoGaoZhi big;
  big.resize(1920, 1080);
  big.show();
  big.InitFrame(QSize(3840, 2160));
  Timings ignored;
  for (int n = 0; n < 12; ++n) stroke(big, n, ignored);
  const double memory4k = megabytes(big.memoryBytes());

  std::printf("stroke segment shown:        %7.3f ms  = %.3f of one frame (16.7 ms), %.2f of a full-sheet copy (%.3f ms)\n",
              segment, segment / 16.7, segment / copy, copy);
  std::printf("snapshot after a stroke:     %7.3f ms  = %.3f of the 5 ms goal (one in ten slower than %.3f ms;\n"
              "                             the first after the background was painted: %.3f ms)\n",
              snapshot, snapshot / 5.0, slowTenth, firstSnapshot);
  std::printf("pad with ten snapshots:      %7.1f MB  = %.3f of the 40 MB goal at 1920 x 1080\n", memory, memory / 40.0);
  std::printf("                             %7.1f MB  = %.3f of four times the goal at 3840 x 2160\n", memory4k,
              memory4k / 160.0);
  std::printf("eleven full snapshots would take %.1f MB at 1920 x 1080\n", megabytes(11ull * 1920 * 1080 * 4 + 2ull * 1920 * 1080 * 4));
  return 0;
}
