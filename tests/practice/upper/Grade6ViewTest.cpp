// The grade-6 frame: its 25 pages, the comparison and operator menus on one
// SymbolTarget, the coming-soon card, and every module with exercises worked
// by control name, judged and revealed; the product line stands over its bar.
#include <QPushButton>
#include <QtTest>
#include <fstream>
#include <memory>

#include "AllGrades.h"
#include "PageDriver.h"
#include "RecordingFeedback.h"
#include "TempDir.h"
#include "ToolWindows.h"
#include "UntIniLanguage.h"
#include "UntXiaoXue06.h"

using namespace lumadi::practice;
using lumadi::practice::testing::PageDriver;

namespace {

// Pages and modules for grade 6 come from this definition, so everyModule's rows follow it.
const GradeDef& Grade6Def() { return *AllExercises().grade(6); }

}  // namespace

// Built like the grade-5 test: each slot is a test case with its own frame, and the language is
// set once around all of them.
class Grade6ViewTest : public QObject {
  Q_OBJECT
  TempDir dir_;
  // Owned for the whole run because SetLanguage receives its pointer; cleanupTestCase clears that
  // pointer first.
  std::unique_ptr<lumadi::TMyIniLanguage> language_;

 private slots:
  // The ini is written before it is loaded, and the language is set before any frame exists, so
  // captions match the Chinese strings compared below.
  void initTestCase() {
    std::ofstream(dir_ / "ParamConfig.ini") << "[Language]\nLangID=2052\n";
    language_ = std::make_unique<lumadi::TMyIniLanguage>(dir_ / "ParamConfig.ini",
                                                         std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    lumadi::SetLanguage(language_.get());
    lumadi::practice::testing::AllFeedbackOn();
  }

  void cleanupTestCase() { lumadi::SetLanguage(nullptr); }

  void frameShell() {
    TfrmXiaoXue06 frame;
    QCOMPARE(frame.objectName(), QStringLiteral("frmXiaoXue06"));
    // Also checks the names of the first and last pages, at indices 0 and 24.
    QCOMPARE(frame.pageList()->count(), 25);
    QCOMPARE(frame.pageList()->widget(0)->objectName(), QStringLiteral("Page01_FenShuChengZhengShu"));
    QCOMPARE(frame.pageList()->widget(24)->objectName(), QStringLiteral("Page25_JieBiLi"));
    struct Menu {
      const char* name;
      QStringList items;
    } menus[] = {{"pmBiJiaoDaXiao", {">0", "=1", "<2"}}, {"pmJiSuanFuHao", {" +0", " -1", " ×2", " ÷3"}}};
    for (const Menu& m : menus) {
      QMenu* menu = frame.symbolMenu(m.name);
      QVERIFY2(menu, m.name);
      QStringList items;
      // Each entry is the action text plus its data integer, so for pmJiSuanFuHao the leading
      // space in each operator's text is part of what is pinned.
      for (QAction* a : menu->actions()) items << a->text() + QString::number(a->data().toInt());
      QCOMPARE(items, m.items);
    }
    frame.resize(1024, 700);
    frame.show();
    // A lesson still to come shows its card.
    frame.ShowModule(9, true);
    // Tag 9 has no exercises, so its page shows the lblComingSoon card.
    QVERIFY(!frame.HasModule(9));
    QVERIFY(PageDriver(frame).find<QLabel>("lblComingSoon")->isVisible());
    frame.ShowModule(26, true);  // not a module: nothing happens
    // Index 8 is tag 9's page from above; tag 26, beyond the 25 pages, left it unchanged.
    QCOMPARE(frame.pageList()->currentIndex(), 8);
  }

  // Only modules with exercise kinds get a row.
  void everyModule_data() {
    QTest::addColumn<int>("tag");
    for (const ModuleDef& m : Grade6Def().modules)
      if (!m.kinds.empty()) QTest::newRow(qPrintable(QStringLiteral("tag %1").arg(m.tag))) << m.tag;
  }

  // Unlike the grade-5 version, there is no tab switch and no skipping of hidden or radio slots:
  // every answer slot must show a visible "R" label equal to its answer.
  void everyModule() {
    QFETCH(int, tag);
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue06 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame, {1100, 760}));
    frame.InitFrame();
    frame.ShowModule(tag, true);
    QCOMPARE(frame.pageList()->currentIndex(), tag - 1);
    PageDriver driver(frame);
    for (const std::string& id : Grade6Def().module(tag)->kinds) {
      TExerciseController* ctl = frame.controller(id);
      QVERIFY(ctl && ctl->hasExercise());
      QVERIFY(ctl->view()->isVisible());
      const Form& form = PageDriver::form(*ctl);
      auto answers = ctl->kind().answers(ctl->instance());

      // Button 1 judges, 2 reveals and 0 draws the next exercise; an empty answer must be marked
      // wrong.
      driver.press(*ctl, 1);
      QCOMPARE(driver.mark(*ctl), QStringLiteral("错误"));
      driver.fillRight(*ctl);
      driver.press(*ctl, 1);
      QCOMPARE(driver.mark(*ctl), QStringLiteral("正确"));
      driver.press(*ctl, 2);
      QVERIFY(ctl->view()->rightShown());
      for (const SlotDef& s : form.answerSlots) {
        auto* r = driver.find<QLabel>(s.name + "R");
        QVERIFY2(r && r->isVisible(), s.name.c_str());
        QCOMPARE(r->text().toStdString(), answers[s.name]);
      }
      // The next exercise clears the mark.
      driver.press(*ctl, 0);
      QCOMPARE(driver.mark(*ctl), QString());
    }
  }

  // Page 1: the two factors stand side by side over the bar, the
  // denominator under it; the factors count either way round; the cells take
  // two characters from the keypad.
  void productLine() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue06 frame;
    QVERIFY(lumadi::practice::testing::ShowActive(frame, {1100, 760}));
    frame.ShowModule(1, true);
    PageDriver driver(frame);
    // Maps each widget's centre into frame coordinates, so cells with different parents can be
    // compared.
    auto centre = [&](const char* name) {
      QWidget* w = driver.find<QWidget>(name);
      return w->mapTo(&frame, w->rect().center());
    };
    QPoint p1 = centre("lblFShChZhSh01_Num04"), p2 = centre("lblFShChZhSh01_Num05");
    QPoint bar = centre("rzFShChZhSh01FenHao02"), q = centre("lblFShChZhSh01_Num06");
    // Both factors share one line, the bar lies between them and the denominator vertically, and
    // the denominator sits horizontally between the two factors.
    QCOMPARE(p1.y(), p2.y());
    QVERIFY(p1.x() < p2.x());
    QVERIFY(p1.y() < bar.y() && bar.y() < q.y());
    QVERIFY(p1.x() < q.x() && q.x() < p2.x());
    // The factor cell's "Tag" of 2 is its keypad character limit.
    QCOMPARE(driver.find<QLabel>("lblFShChZhSh01_Num04")->property("Tag").toInt(), 2);

    TExerciseController* ctl = frame.controller("g6.fraction_times_whole");
    auto answers = ctl->kind().answers(ctl->instance());
    driver.fillRight(*ctl);
    // After fillRight, the two factor cells swap contents, and the exercise must still be judged
    // right.
    driver.find<QLabel>("lblFShChZhSh01_Num04")->setText(QString::fromStdString(answers["lblFShChZhSh01_Num05"]));
    driver.find<QLabel>("lblFShChZhSh01_Num05")->setText(QString::fromStdString(answers["lblFShChZhSh01_Num04"]));
    driver.press(*ctl, 1);
    QCOMPARE(driver.mark(*ctl), QStringLiteral("正确"));
    QVERIFY(driver.find<QPushButton>("btnFenShuChengZhengShu_JiSuanQi"));
    // 辅助工具 shows the tool window, once.
    using lumadi::tools::ToolWindow;
    // Both blocks' tool buttons are clicked, yet one window is expected in the FenShuChengZhengShu
    // slot.
    PageDriver::click(driver.find<QPushButton>("btnFShChZhSh01_FuZhuTool"));
    PageDriver::click(driver.find<QPushButton>("btnFShChZhSh02_FuZhuTool"));
    auto* tool = lumadi::tools::ToolWindowSlot(ToolWindow::FenShuChengZhengShu);
    QVERIFY(tool && tool->isVisible());
    QCOMPARE(tool->objectName(), QStringLiteral("frmFenShuChengZhengShuFuZhuTool"));
    tool->close();
    // Page 2's result cells take three characters.
    frame.ShowModule(2, true);
    // The result cell allows 3 characters, while the factor cell checked next allows 2.
    QCOMPARE(driver.find<QLabel>("lblFShChFSh_Num09")->property("Tag").toInt(), 3);
    QCOMPARE(driver.find<QLabel>("lblFShChFSh_Num05")->property("Tag").toInt(), 2);
    // Page 2's tool button fills a different slot, FenShuChengFenShu.
    PageDriver::click(driver.find<QPushButton>("btnFShChFSh_FuZhuTool"));
    tool = lumadi::tools::ToolWindowSlot(ToolWindow::FenShuChengFenShu);
    QVERIFY(tool && tool->isVisible());
    tool->close();
  }

  // Set LUMADI_SCREENSHOTS to a folder to save the pages, answered and
  // revealed, at two sizes.
  void screenshots() {
    QString dir = qEnvironmentVariable("LUMADI_SCREENSHOTS");
    // The test is skipped when the folder variable is unset.
    if (dir.isEmpty()) QSKIP("LUMADI_SCREENSHOTS not set");
    for (QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
      lumadi::RecordingFeedback feedback;
      TfrmXiaoXue06 frame;
      QVERIFY(lumadi::practice::testing::ShowActive(frame, size));
      // Only tags 1 and 2 are captured. Every kind there is filled, judged and revealed with no
      // visibility filter.
      for (int tag : {1, 2}) {
        frame.ShowModule(tag, true);
        PageDriver page(frame);
        for (const std::string& id : Grade6Def().module(tag)->kinds) {
          TExerciseController* ctl = frame.controller(id);
          page.fillRight(*ctl);
          page.press(*ctl, 1);
          page.press(*ctl, 2);
        }
        QTest::qWait(50);
        // Writes dir/grade6-tag<tag>-<width>x<height>.png; a failed save fails the test.
        QVERIFY(frame.grab().save(QStringLiteral("%1/grade6-tag%2-%3x%4.png").arg(dir).arg(tag).arg(size.width()).arg(size.height())));
      }
    }
  }
};

// The moc include is needed because this Q_OBJECT class is defined in the .cpp.
QTEST_MAIN(Grade6ViewTest)
#include "Grade6ViewTest.moc"
