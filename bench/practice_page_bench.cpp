// Opening each practice module's page for the first time, run by hand:
// bench_practice_pages
// Builds each grade frame, then times ShowModule(tag, fresh) for every
// module whose page has not been built yet (widgets, first exercises, first
// layout) and reports the median and the slowest against the 50 ms goal, in
// wall time and in the time the process's thread ran (on a shared, busy
// machine the second is the fairer figure: it leaves out waiting for a core).
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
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
  double ms, cpuMs;
};

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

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
    double cpu = ThreadCpuMs();
    frame.ShowModule(m.tag, true);
    QApplication::processEvents();
    out.push_back({grade, m.tag, t.nsecsElapsed() / 1e6, ThreadCpuMs() - cpu});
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
  std::printf("the program's first practice page: %.1f ms, thread %.1f ms  (%.2f / %.2f of the %.0f ms goal)\n",
              first.ms, first.cpuMs, first.ms / kGoalMs, first.cpuMs / kGoalMs, kGoalMs);
  std::printf("first opening of %zu more practice pages\n", opened.size());
  for (auto [name, of] : {std::pair{"wall", &Opened::ms}, std::pair{"thread", &Opened::cpuMs}}) {
    std::vector<double> ms;
    for (const Opened& o : opened) ms.push_back(o.*of);
    std::sort(ms.begin(), ms.end());
    const Opened& slowest = *std::max_element(opened.begin(), opened.end(),
                                              [of](const Opened& a, const Opened& b) { return a.*of < b.*of; });
    double median = ms[ms.size() / 2];
    std::printf("  %-6s median %.1f ms (%.2f of the goal), slowest %.1f ms (%.2f; grade %d tag %d)\n", name, median,
                median / kGoalMs, slowest.*of, slowest.*of / kGoalMs, slowest.grade, slowest.tag);
  }
  return 0;
}
