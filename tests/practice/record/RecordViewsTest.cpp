// The learning record seen from the pages: answers given on a practice page
// are counted on 学习记录, a wrong one waits in 错题本 and leaves it when it
// is practised again and answered right.
#include <QChartView>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "AllGrades.h"
#include "LearningRecord.h"
#include "MistakesPage.h"
#include "PageDriver.h"
#include "ProgressPage.h"
#include "RecordingFeedback.h"
#include "UntIniLanguage.h"

using namespace lumadi::practice;
using lumadi::practice::testing::PageDriver;

class RecordViewsTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  std::unique_ptr<lumadi::TMyIniLanguage> language_;

  // The row of the progress table for `module` (its caption), or -1.
  static int RowOf(QTableWidget* table, const QString& module) {
    for (int r = 0; r < table->rowCount(); ++r)
      if (table->item(r, 1)->text() == module) return r;
    return -1;
  }

 private slots:
  void initTestCase() {
    std::filesystem::path folder = dir_.path().toStdString();
    std::ofstream(folder / "Lang.ini") << "[Language]\nLangID=2052\n";
    language_ = std::make_unique<lumadi::TMyIniLanguage>(folder / "Lang.ini",
                                                         std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    lumadi::SetLanguage(language_.get());
  }
  void cleanupTestCase() { lumadi::SetLanguage(nullptr); }

  void answersAreCountedAndAMistakeIsPractisedAgain() {
    lumadi::RecordingFeedback feedback;
    LearningRecord record({});
    SetAnswerRecorder(&record);
    const Registry& all = AllExercises();
    const GradeDef& grade1 = *all.grade(1);
    const ModuleDef& module = *grade1.module(3);  // 两数加法运算
    TPracticeFrame frame(grade1, all);
    QVERIFY(lumadi::practice::testing::ShowActive(frame, {1000, 700}));
    frame.InitFrame();
    frame.ShowModule(module.tag, true);
    PageDriver driver(frame);
    TExerciseController& ctl = *frame.controller(module.kinds.at(0));

    // Right, right, then wrong (left unanswered).
    driver.fillRight(ctl);
    driver.press(ctl, 1);
    QCOMPARE(driver.mark(ctl), QStringLiteral("正确"));
    driver.press(ctl, 0);
    driver.fillRight(ctl);
    driver.press(ctl, 1);
    driver.press(ctl, 0);
    const Instance wrong = ctl.instance();
    driver.press(ctl, 1);
    QCOMPARE(driver.mark(ctl), QStringLiteral("错误"));

    TProgressPage progress(record);
    progress.resize(900, 700);
    progress.show();
    const QString caption = QStringLiteral("两数加法运算");
    const int row = RowOf(progress.table(), caption);
    QVERIFY(row >= 0);
    QCOMPARE(progress.table()->item(row, 0)->text(), QStringLiteral("一年级"));
    QCOMPARE(progress.table()->item(row, 2)->text(), QStringLiteral("3"));
    QCOMPARE(progress.table()->item(row, 3)->text(), QStringLiteral("67%"));
    QCOMPARE(progress.table()->item(row, 6)->text(), QString());
    QVERIFY(progress.chart()->chart()->series().size() == 2);
    // The export is the table, readable with its Chinese in any spreadsheet.
    const QString csv = dir_.filePath(QStringLiteral("record.csv"));
    QVERIFY(progress.exportTo(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.contains(QStringLiteral("一年级,两数加法运算,3,67%").toUtf8()));
    QVERIFY(!progress.exportTo(dir_.filePath(QStringLiteral("no-such-folder/record.csv"))));

    TMistakesPage notebook(record, all);
    notebook.resize(900, 700);
    notebook.show();
    QCOMPARE(notebook.list()->count(), 1);
    QVERIFY(notebook.list()->item(0)->text().contains(caption));
    notebook.practise(0);
    QVERIFY(notebook.frame());
    PageDriver again(*notebook.frame());
    TExerciseController& ctl2 = *notebook.frame()->controller(module.kinds.at(0));
    // The kept exercise itself, not a new draw.
    QCOMPARE(ctl2.instance(), wrong);
    again.fillRight(ctl2);
    again.press(ctl2, 1);
    QCOMPARE(again.mark(ctl2), QStringLiteral("正确"));
    notebook.refresh();
    QCOMPARE(notebook.list()->count(), 0);
    // It stays in the record: four verdicts of the module now.
    progress.refresh();
    QCOMPARE(progress.table()->item(RowOf(progress.table(), caption), 2)->text(), QStringLiteral("4"));
    SetAnswerRecorder(nullptr);
  }

  // A weak module opens with one click: it is offered once done often enough
  // and mostly wrong.
  void aWeakModuleIsOneClickAway() {
    LearningRecord record({});
    Instance inst;
    inst.expect = {{"lblX", "1"}};
    for (int i = 0; i < 6; ++i)
      record.write({1000 + i, 2, 5, "g2.any", inst, Entry{{{"lblX", "2"}}}, i == 0, 3, false});
    TProgressPage progress(record);
    progress.show();
    QCOMPARE(progress.weakest()->count(), 1);
    QSignalSpy requested(&progress, &TProgressPage::moduleRequested);
    QListWidgetItem* item = progress.weakest()->item(0);
    QTest::mouseClick(progress.weakest()->viewport(), Qt::LeftButton, {},
                      progress.weakest()->visualItemRect(item).center());
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), 2);
    QCOMPARE(requested.at(0).at(1).toInt(), 5);
  }
};

QTEST_MAIN(RecordViewsTest)
#include "RecordViewsTest.moc"
