// Opening each practice module's page for the first time, run by hand:
// bench_practice_pages
// Builds each grade frame, then times ShowModule(tag, fresh) for every
// module whose page has not been built yet (widgets, first exercises, first
// layout) and reports the median and the slowest against the 50 ms goal.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "AllGrades.h"
#include "Paths.h"
#include "UntXiaoXue01.h"
#include "UntXiaoXue02.h"
#include "UntXiaoXue03.h"

namespace {

constexpr double kGoalMs = 50;

struct Opened {
  int grade, tag;
  double ms;
};

template <class Frame>
void OpenAll(int grade, std::vector<Opened>& out) {
  Frame frame;
  frame.resize(1024, 640);
  frame.show();
  frame.InitFrame();
  QApplication::processEvents();
  std::set<int> pages;
  for (const auto& m : lumadi::practice::AllExercises().grade(grade)->modules) {
    if (!pages.insert(m.page).second) continue;  // only a page's first opening
    QElapsedTimer t;
    t.start();
    frame.ShowModule(m.tag, true);
    QApplication::processEvents();
    out.push_back({grade, m.tag, t.nsecsElapsed() / 1e6});
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QTemporaryDir dir;
  lumadi::Paths::overrideForTesting(lumadi::Paths::appDir(), dir.path().toStdString());
  std::vector<Opened> opened;
  OpenAll<TfrmXiaoXue01>(1, opened);
  OpenAll<TfrmXiaoXue02>(2, opened);
  OpenAll<TfrmXiaoXue03>(3, opened);
  // The process's very first page also pays for loading fonts and styles.
  const Opened first = opened.front();
  opened.erase(opened.begin());
  std::vector<double> ms;
  for (const Opened& o : opened) ms.push_back(o.ms);
  std::sort(ms.begin(), ms.end());
  const Opened& slowest = *std::max_element(opened.begin(), opened.end(),
                                            [](const Opened& a, const Opened& b) { return a.ms < b.ms; });
  double median = ms[ms.size() / 2];
  std::printf("the program's first practice page: %.1f ms  (%.2f of the %.0f ms goal)\n", first.ms,
              first.ms / kGoalMs, kGoalMs);
  std::printf("first opening of %zu more practice pages\n", ms.size());
  std::printf("  median:  %.1f ms  (%.2f of the %.0f ms goal)\n", median, median / kGoalMs, kGoalMs);
  std::printf("  slowest: %.1f ms  (%.2f of the goal; grade %d tag %d)\n", slowest.ms, slowest.ms / kGoalMs,
              slowest.grade, slowest.tag);
  return 0;
}
