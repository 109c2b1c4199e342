/*
 * Fills a learning record in a temporary folder with a month of made-up answers. It then opens the
 * main window at two sizes and saves screenshots of the learning record, the mistakes list and a
 * mistake opened again. The paths, settings and language globals point at the temporary folder
 * first, and they are cleared at the end, before the objects they point to go away.
 */
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <random>

#include "AllGrades.h"
#include "Dice.h"
#include "LearningRecord.h"
#include "MistakesPage.h"
#include "Paths.h"
#include "UntIniLanguage.h"
#include "UntParamConfig.h"
#include "untkobMath.h"

using namespace lumadi::practice;

// Renders 学习记录 (with its chart) and 错题本 over a month of made-up
// practice, at 1024×768 and 1600×1000, to PNG files in the build folder for
// a person to look at.
class LearningRecordScreenshot : public QObject {
  Q_OBJECT

  // 30 days of answers to real exercises of a few modules; about one in six wrong.
  static void fill(LearningRecord& record) {
    const Registry& all = AllExercises();
    const std::pair<int, int> modules[] = {{1, 3}, {1, 8}, {2, 5}, {2, 13}, {3, 4}, {3, 9}};
    // Both generators are seeded with 7, so the same registry gives the same made-up month on
    // every run.
    std::mt19937 pick(7);
    lumadi::Rng rng;
    rng.seedWide(7);
    const long long day = 86400000, now = QDateTime::currentMSecsSinceEpoch();
    for (int d = 29; d >= 0; --d) {
      // Skips days 3, 10, 17 and 24 ago, which leaves 26 of the 30 days with answers.
      if (d % 7 == 3) continue;  // a day off
      for (const auto& [grade, tag] : modules) {
        const ModuleDef* module = all.grade(grade) ? all.grade(grade)->module(tag) : nullptr;
        if (!module || module->kinds.empty() || pick() % 3 == 0) continue;
        const ExerciseKind& kind = *all.kind(module->kinds[0]);
        // Each module gets 3 to 10 answers per day.
        const int count = 3 + static_cast<int>(pick() % 8);
        for (int i = 0; i < count; ++i) {
          Dice dice(rng);
          Instance inst = kind.generate(dice);
          // Grade 1 tag 3 is always right, though pick() is still drawn for it.
          const bool right = pick() % 6 != 0 || (grade == 1 && tag == 3);
          // The entry starts as the correct answers; for a wrong answer, each slot's text is
          // replaced with "?".
          Entry entry{kind.answers(inst)};
          if (!right)
            for (auto& [slot, text] : entry.text) text = "?";
          // Answers are a minute apart and end one minute before that day's time: count 5 gives 5,
          // 4, 3, 2 and 1 minutes earlier. The last number runs from 4.0 to 23.9.
          record.write({now - d * day - (count - i) * 60000LL, grade, tag, kind.id(), inst, entry, right,
                        4.0 + static_cast<double>(pick() % 200) / 10, false});
        }
      }
    }
  }

 private slots:
  void render() {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    lumadi::Paths::overrideForTesting(folder, folder);
    // The temporary stream closes at the end of this statement, so LangID 2052 is on disk before
    // TParamConfig and the language read the file.
    std::ofstream(folder / "ParamConfig.ini") << "[Language]\nLangID=2052\n";
    lumadi::TParamConfig cfg(folder / "ParamConfig.ini", folder / "ParamConfig.ini");
    lumadi::SetParamConfig(&cfg);
    lumadi::TMyIniLanguage language(folder / "ParamConfig.ini", std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    lumadi::SetLanguage(&language);
    {
      // The braces end this record before any window is built, so each window opens the filled
      // file on its own.
      LearningRecord record(folder / "lumadi.sqlite");
      fill(record);
    }
    for (QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
      TfrmKOBMath w;
      w.resize(size);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      const QString suffix = QStringLiteral("-%1x%2.png").arg(size.width()).arg(size.height());
      w.showLearningRecord();
      QTest::qWait(300);
      QVERIFY(w.grab().save(QDir::current().filePath("learning-record" + suffix)));
      w.showMistakes();
      QTest::qWait(100);
      QVERIFY(w.mistakesPage()->list()->count() > 0);
      QVERIFY(w.grab().save(QDir::current().filePath("mistakes" + suffix)));
      w.mistakesPage()->practise(0);
      QTest::qWait(100);
      QVERIFY(w.grab().save(QDir::current().filePath("mistake-again" + suffix)));
    }
    // These are cleared before cfg and language, which they point to, are destroyed at the end of
    // this function.
    lumadi::SetLanguage(nullptr);
    lumadi::SetParamConfig(nullptr);
    lumadi::Paths::overrideForTesting({}, {});
  }
};

QTEST_MAIN(LearningRecordScreenshot)
#include "LearningRecordScreenshot.moc"
