// Worksheets, run by hand: bench_worksheet
// Draws, lays out and writes to PDF a sheet of 100 exercises with its key
// (written subtraction: the most items per exercise; and a mix of modules)
// and reports the median time of each step as a ratio of the goal: the whole
// sheet in one second.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "AllGrades.h"
#include "PrintedFigures.h"
#include "Worksheet.h"
#include "WorksheetPainter.h"

namespace ws = lumadi::practice::worksheet;

namespace {

constexpr double kGoalMs = 1000;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Measure(const char* name, const ws::Request& request, const QString& path) {
  std::vector<double> draw, layout, pdf, total;
  for (int run = 0; run < 7; ++run) {
    QElapsedTimer t;
    t.start();
    auto drawn = ws::Draw(lumadi::practice::AllExercises(), request);
    double a = t.nsecsElapsed() / 1e6;
    ws::Sheet sheet = ws::LayOut(std::move(drawn), request, ws::FontMetrics());
    double b = t.nsecsElapsed() / 1e6;
    ws::WritePdf(sheet, path);
    double c = t.nsecsElapsed() / 1e6;
    draw.push_back(a);
    layout.push_back(b - a);
    pdf.push_back(c - b);
    total.push_back(c);
  }
  std::printf("%-34s draw %.3f  layout %.3f  pdf %.3f  whole sheet %.3f of the 1 s goal\n", name,
              Median(draw) / kGoalMs, Median(layout) / kGoalMs, Median(pdf) / kGoalMs, Median(total) / kGoalMs);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  lumadi::practice::RegisterPrintedFigures();
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("sheet.pdf"));
  Measure("100 written subtractions + key", {{{2, 4, 100}}, 1, true}, path);
  Measure("mixed modules, 100 + key", {{{1, 3, 25}, {2, 3, 25}, {3, 17, 25}, {3, 13, 25}}, 2, true}, path);
  return 0;
}
