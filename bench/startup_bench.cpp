// Start-up of the main window, run by hand: bench_startup
// Reports the time from process start to the first painted main window and
// the resident memory then, each as a ratio of its goal (300 ms, 80 MB), and
// what share of the time went into building the window.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "AppServices.h"
#include "Paths.h"
#include "untkobMath.h"

namespace {

// Seconds since this process started, from the kernel's own clock.
double secondsSinceProcessStart() {
  QFile stat("/proc/self/stat"), uptime("/proc/uptime");
  if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return -1;
  const QByteArray s = stat.readAll();
  const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');  // field 3 onwards
  const double started = fields.value(19).toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
  return uptime.readAll().split(' ').value(0).toDouble() - started;
}

double residentMegabytes() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return -1;
}

// Watches every widget: the first paint of any part of `window` ends the loop.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && !painted && widget && widget->window() == window_) {
      painted = true;
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });  // quit() would ask to close the window
    }
    return false;
  }
  bool painted = false;

 private:
  QWidget* window_;
};

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QTemporaryDir dir;
  lumadi::Paths::overrideForTesting(lumadi::Paths::appDir(), dir.path().toStdString());
  lumadi::AppServices services;

  QElapsedTimer build;
  build.start();
  TfrmKOBMath window;
  const double buildSeconds = build.nsecsElapsed() / 1e9;
  FirstPaint probe(&window);
  app.installEventFilter(&probe);
  window.start();
  app.exec();
  const double firstPaint = secondsSinceProcessStart();
  const double rss = residentMegabytes();

  std::printf("first paint after process start: %.0f ms  (%.2f of the 300 ms goal)\n", firstPaint * 1000,
              firstPaint / 0.300);
  std::printf("  of which building the window:   %.0f ms  (%.2f of the first paint)\n", buildSeconds * 1000,
              buildSeconds / firstPaint);
  std::printf("resident memory after start:     %.1f MB  (%.2f of the 80 MB goal)\n", rss, rss / 80.0);
  return probe.painted ? 0 : 1;
}
