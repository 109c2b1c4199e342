// Learning record, run by hand: bench_record
// Reports, each as a ratio of its goal:
//  - what recording adds to 确定: one verdict of a written calculation
//    encoded and committed to a record file, over 10,000 verdicts (goal 2 ms);
//  - opening the page 学习记录 on a record of 100,000 verdicts spread over
//    60 modules and 90 days (goal 100 ms), and its two queries alone.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "AllGrades.h"
#include "Dice.h"
#include "LearningRecord.h"
#include "ProgressPage.h"

using namespace lumadi::practice;

namespace {

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

// A drawn exercise of a written calculation: one of the larger instances.
AnswerRecord Sample(long long at, int n) {
  const Registry& all = AllExercises();
  const ModuleDef* module = all.grade(2)->module(13);
  const ExerciseKind& kind = *all.kind(module->kinds.at(0));
  lumadi::Rng rng;
  rng.seedWide(static_cast<std::uint64_t>(n));
  Dice dice(rng);
  Instance inst = kind.generate(dice);
  return {at, 2, 13, kind.id(), inst, Entry{inst.expect}, n % 4 != 0, 7.5, false};
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;

  {
    LearningRecord record(dir.filePath(QStringLiteral("write.sqlite")).toStdString());
    std::vector<AnswerRecord> answers;
    for (int i = 0; i < 10000; ++i) answers.push_back(Sample(1765600000000 + i * 1000LL, i % 500));
    std::vector<double> ms;
    QElapsedTimer timer;
    for (const AnswerRecord& a : answers) {
      timer.start();
      record.record(a);
      ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    const double median = Quantile(ms, 0.5), p99 = Quantile(ms, 0.99);
    std::printf("record one verdict (10,000): median %.3f ms, p99 %.3f ms, max %.3f ms\n", median, p99,
                *std::max_element(ms.begin(), ms.end()));
    std::printf("  ratio to the 2 ms goal: median %.3f, p99 %.3f\n", median / 2, p99 / 2);
  }

  LearningRecord record(dir.filePath(QStringLiteral("read.sqlite")).toStdString());
  {
    // 100,000 verdicts in one transaction, straight into the table.
    const long long now = QDateTime::currentMSecsSinceEpoch();
    const std::string instance = InstanceToJson(Sample(0, 1).instance);
    QSqlDatabase db = record.database();
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO verdicts (at, grade, tag, kind, instance, entry, correct, seconds, revealed) "
        "VALUES (?, ?, ?, 'k', ?, '{}', ?, ?, 0)"));
    for (int i = 0; i < 100000; ++i) {
      q.addBindValue(now - static_cast<long long>(i) * 90 * 86400000LL / 100000);
      q.addBindValue(1 + i % 6);
      q.addBindValue(1 + (i / 6) % 10);
      q.addBindValue(QString::fromStdString(instance));
      q.addBindValue(i % 5 != 0 ? 1 : 0);
      q.addBindValue(3.0 + i % 17);
      q.exec();
    }
    db.commit();
  }
  std::vector<double> page, progress, days;
  for (int run = 0; run < 7; ++run) {
    QElapsedTimer timer;
    timer.start();
    (void)record.progress();
    progress.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    timer.start();
    (void)record.days(QDateTime::currentMSecsSinceEpoch(), 30);
    days.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    timer.start();
    {
      TProgressPage p(record);
      p.resize(900, 700);
      p.show();  // reads the record and builds table and chart
      QApplication::processEvents();
      page.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
  }
  const double open = Quantile(page, 0.5);
  std::printf("progress page on 100,000 verdicts: open %.1f ms (median of 7), ratio to the 100 ms goal %.3f\n", open,
              open / 100);
  std::printf("  per-module query %.1f ms, 30-day query %.1f ms (medians)\n", Quantile(progress, 0.5),
              Quantile(days, 0.5));
  return 0;
}
