// Every grade-2 module opened in its frame and answered right by control
// name; the written forms' one-open-spin-edit rule, live mirrors, borrow
// dots and tidying; the unit style; the memos; screenshots on request.
#include <QAccessible>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

#include "AllGrades.h"
#include "PageDriver.h"
#include "ExerciseController.h"
#include "FormView.h"
#include "Grade2Kinds.h"
#include "RecordingFeedback.h"
#include "UntParamConfig.h"
#include "UntXiaoXue02.h"

using namespace lumadi::practice;
using lumadi::practice::testing::PageDriver;

namespace {

const GradeDef& Grade2Def() { return *AllExercises().grade(2); }

}  // namespace

class Grade2ViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { lumadi::practice::testing::AllFeedbackOn(); }

  void everyModule_data() {
    QTest::addColumn<int>("tag");
    for (const ModuleDef& m : Grade2Def().modules)
      if (m.tag != 7 && m.tag != 9) QTest::newRow(qPrintable(QStringLiteral("tag %1").arg(m.tag))) << m.tag;
  }

  // Each exercise the module shows, answered right, gets the right mark; its
  // right-answer copy appears on 正确答案.
  void everyModule() {
    QFETCH(int, tag);
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue02 frame;
    frame.resize(1500, 1000);
    frame.show();
    frame.InitFrame();
    frame.ShowModule(tag, true);
    const ModuleDef& module = *Grade2Def().module(tag);
    QCOMPARE(frame.pageList()->currentIndex(), module.page);
    QWidget* page = frame.pageList()->currentWidget();
    int checked = 0;
    for (const std::string& id : module.kinds) {
      TExerciseController* ctl = frame.controller(id);
      QVERIFY(ctl && ctl->hasExercise());
      const Form& form = ctl->kind().form(0);
      bool shown = module.shown.empty() || module.shown[0] == id;
      QCOMPARE(PageDriver::findIn<QWidget>(page, form.panel)->isVisible(), shown);
      if (!shown) continue;
      PageDriver(frame).fillRight(*ctl);
      size_t before = feedback.animation.shown.size();
      PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[1]));
      for (const std::string& p : form.pictures) QCOMPARE(PageDriver::findIn<QLabel>(page, p)->accessibleName(), QStringLiteral("正确"));
      QCOMPARE(feedback.animation.shown.size(), before + 1);
      QCOMPARE(feedback.animation.shown.back().first, 1);
      auto* rowR = PageDriver::findIn<QWidget>(page, form.panel + "_R");
      PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[2]));
      QVERIFY(rowR->isVisible());
      ++checked;
    }
    QVERIFY(checked > 0);
  }

  // Clicking one digit opens its spin edit and closes any other; stage-1
  // digits appear at once in stage 2; a checked answer loses its 0 carries.
  void chainAdditionColumnForm() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue02 frame;
    frame.resize(1500, 1000);
    frame.show();
    frame.ShowModule(5, true);
    QWidget* page = frame.pageList()->currentWidget();
    auto* tens = PageDriver::findIn<QLabel>(page, "lblLJiaResult01_01");
    auto* units = PageDriver::findIn<QLabel>(page, "lblLJiaResult01_02");
    PageDriver::click(tens);
    QVERIFY(PageDriver::findIn<QSpinBox>(page, "edtLJiaResult01_01")->isVisible());
    PageDriver::click(units);
    QVERIFY(!PageDriver::findIn<QSpinBox>(page, "edtLJiaResult01_01")->isVisible());
    QVERIFY(PageDriver::findIn<QSpinBox>(page, "edtLJiaResult01_02")->isVisible());
    PageDriver::findIn<QSpinBox>(page, "edtLJiaResult01_02")->setValue(7);
    QCOMPARE(PageDriver::findIn<QLabel>(page, "lblLJiaShuShi02_01_02")->text(), QStringLiteral("7"));
    // Leaving the tens editor wrote its value; its mirror shows it too.
    QCOMPARE(PageDriver::findIn<QLabel>(page, "lblLJiaShuShi02_01_01")->text(), tens->text());

    TExerciseController* ctl = frame.controller("g2.chain_add");
    PageDriver(frame).fillRight(*ctl);
    PageDriver::click(PageDriver::findIn<QPushButton>(page, "btnLJOk"));
    QCOMPARE(PageDriver::findIn<QLabel>(page, "imgLianJiaResult")->accessibleName(), QStringLiteral("正确"));
    const Instance& i = ctl->instance();
    QCOMPARE(PageDriver::findIn<QLabel>(page, "lblLianJiaResult")->text().toLongLong(), i.num.at("a") + i.num.at("b") + i.num.at("c"));
    for (const char* carry : {"lblLJinWei01", "lblLJinWei02"}) {
      QString t = PageDriver::findIn<QLabel>(page, carry)->text();
      QVERIFY2(t == QStringLiteral("1") || t.isEmpty(), carry);
    }
    // 下一题 empties the slots and the mirrors.
    PageDriver::click(PageDriver::findIn<QPushButton>(page, "btnLJNext"));
    QCOMPARE(tens->text(), QStringLiteral("?"));
    QCOMPARE(PageDriver::findIn<QLabel>(page, "lblLJiaShuShi02_01_02")->text(), QString());
    QCOMPARE(PageDriver::findIn<QLabel>(page, "lblLianJiaResult")->text(), QStringLiteral("?"));
  }

  // Digits of one place sit in one column, as in an exercise book: the top
  // number, the second number, the carry and the result digit share a centre.
  void digitsAlignInColumns() {
    TfrmXiaoXue02 frame;
    frame.resize(1500, 1000);
    frame.show();
    frame.ShowModule(3, true);
    QWidget* page = frame.pageList()->currentWidget();
    auto centre = [&](const char* name) {
      QWidget* w = PageDriver::findIn<QWidget>(page, name);
      return w->mapTo(page, w->rect().center()).x();
    };
    int units = centre("lblJiaShu01_02"), tens = centre("lblJiaShu01_01");
    QVERIFY(units - tens >= 30);
    for (const char* u : {"lblJiaShu02_02", "lblJiaShuR03"}) QVERIFY2(std::abs(centre(u) - units) <= 2, u);
    for (const char* t : {"lblJiaShu02_01", "lblJiaShuR02", "lblJiaShuJinWei01"})
      QVERIFY2(std::abs(centre(t) - tens) <= 2, t);
  }

  // The borrow mark: the check box turns into a dot and back; the answer
  // without it is wrong when the column borrows.
  void borrowMarkDot() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue02 frame;
    frame.resize(1500, 1000);
    frame.show();
    TExerciseController* ctl = nullptr;
    for (int tries = 0; tries < 200; ++tries) {
      frame.ShowModule(4, true);
      ctl = frame.controller("g2.written_sub_100");
      if (ctl->instance().expect.at("ckJianFaIn100_Jie01") == "1") break;
    }
    QWidget* page = frame.pageList()->currentWidget();
    auto* box = PageDriver::findIn<QCheckBox>(page, "ckJianFaIn100_Jie01");
    auto* dot = PageDriver::findIn<QLabel>(page, "ckJianFaIn100_Jie01_Dot");
    QVERIFY(box->isVisible() && !dot->isVisible());
    PageDriver::click(box);
    QVERIFY(!box->isVisible() && dot->isVisible());
    QVERIFY(!box->isChecked());
    PageDriver::click(dot);
    QVERIFY(box->isVisible() && !dot->isVisible());

    PageDriver(frame).fillRight(*ctl);  // the answer without the dot
    PageDriver::click(box);
    PageDriver::click(dot);
    PageDriver::click(PageDriver::findIn<QPushButton>(page, "btnJianFaShuShiOK"));
    QCOMPARE(PageDriver::findIn<QLabel>(page, "imgJianFaShuShiResult")->accessibleName(), QStringLiteral("错误"));
    PageDriver::click(box);
    PageDriver::click(PageDriver::findIn<QPushButton>(page, "btnJianFaShuShiOK"));
    QCOMPARE(PageDriver::findIn<QLabel>(page, "imgJianFaShuShiResult")->accessibleName(), QStringLiteral("正确"));
    PageDriver::click(PageDriver::findIn<QPushButton>(page, "btnJiaFaShuShiRight"));
    QVERIFY(PageDriver::findIn<QLabel>(page, "ckJianFaIn100_Jie01R")->isVisible());
  }

  // "国际标准书写" renames the units of the question and of a revealed
  // The borrow box answers clicks on at least 24 x 24 pixels, drawn as
  // before; a screen reader's toggle sets the mark as a click does.
  void borrowMarkTargetAndAccessibleToggle() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue02 frame;
    frame.resize(1280, 800);
    frame.show();
    frame.ShowModule(4, true);
    QWidget* page = frame.pageList()->currentWidget();
    auto* box = PageDriver::findIn<QCheckBox>(page, "ckJianFaIn100_Jie01");
    auto* dot = PageDriver::findIn<QLabel>(page, "ckJianFaIn100_Jie01_Dot");
    QVERIFY(box->width() >= 24 && box->height() >= 24);
    QVERIFY(dot->width() >= 24 && dot->height() >= 24);
    // A click near the box's corner counts.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(dot->isVisible() && !box->isVisible());
    QTest::mouseClick(dot, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(box->isVisible() && !dot->isVisible());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    QVERIFY(a && a->actionInterface());
    a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(dot->isVisible() && !box->isVisible());
    auto entry = frame.controller("g2.written_sub_100")->view()->entry();
    QCOMPARE(entry.text["ckJianFaIn100_Jie01"], std::string("1"));
  }

  // right-answer row at once; the numbers stay.
  void unitToggle() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue02 frame;
    frame.resize(1500, 1000);
    frame.show();
    frame.ShowModule(1, true);
    QWidget* page = frame.pageList()->currentWidget();
    auto* number = PageDriver::findIn<QLabel>(page, "lblChangDuHuanSuan_Num01");
    auto* unit = PageDriver::findIn<QLabel>(page, "lblChangDuHuanSuan_DanWei01");
    QString before = number->text();
    PageDriver::click(PageDriver::findIn<QPushButton>(page, "btnChangDuHuanSuan_RightAnswer"));
    auto* box = PageDriver::findIn<QCheckBox>(page, "ckChangDuHuanSuan_GuoJi");
    QCOMPARE(box->text(), QStringLiteral("国际标准书写"));
    box->setChecked(true);
    QVERIFY(QStringList({"cm", "dm", "m"}).contains(unit->text()));
    QCOMPARE(PageDriver::findIn<QLabel>(page, "lblChangDuHuanSuan_DanWei01R")->text(), unit->text());
    QCOMPARE(number->text(), before);
    QCOMPARE(PageDriver::findIn<QLabel>(page, "lblChangDuHuanSuan_Num01R")->text(), before);
    box->setChecked(false);
    QVERIFY(!QStringList({"cm", "dm", "m"}).contains(unit->text()));
    QCOMPARE(PageDriver::findIn<QLabel>(page, "lblChangDuHuanSuan_DanWei01R")->text(), unit->text());
  }

  void memos() {
    TfrmXiaoXue02 frame;
    frame.show();
    frame.ShowModule(9, true);
    auto* nine = frame.findChild<QTextEdit*>(QStringLiteral("mmoJiuJiuChengFaBiao"));
    QVERIFY(nine && nine->isReadOnly());
    QCOMPARE(nine->toPlainText().toStdString(), NineNineMemoText());
    nine->clear();
    frame.ShowModule(9, false);  // rebuilt on every open
    QCOMPARE(nine->toPlainText().toStdString(), NineNineMemoText());
    frame.ShowModule(7, true);
    auto* six = frame.findChild<QTextEdit*>(QStringLiteral("mmoChengFa01_KJ"));
    QCOMPARE(six->toPlainText().toStdString(), RhymeMemoText());
    six->setPlainText(QStringLiteral("kept"));
    frame.ShowModule(7, false);  // only a fresh open rebuilds it
    QCOMPARE(six->toPlainText(), QStringLiteral("kept"));
  }

  // Set LUMADI_SCREENSHOTS to a folder to save pictures of the pages.
  void screenshots() {
    QString dir = qEnvironmentVariable("LUMADI_SCREENSHOTS");
    if (dir.isEmpty()) QSKIP("LUMADI_SCREENSHOTS not set");
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue02 frame;
    frame.resize(1600, 1000);
    frame.show();
    frame.InitFrame();
    for (int tag : {1, 3, 4, 5, 6, 10, 13}) {
      frame.ShowModule(tag, true);
      QWidget* page = frame.pageList()->currentWidget();
      const ModuleDef& m = *Grade2Def().module(tag);
      for (const std::string& id : m.kinds) {
        TExerciseController* ctl = frame.controller(id);
        if (!ctl->view()->isVisible()) continue;
        const Form& form = ctl->kind().form(0);
        PageDriver(frame).fillRight(*ctl);
        PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[1]));
        PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[2]));
      }
      QTest::qWait(50);
      QVERIFY(frame.grab().save(QStringLiteral("%1/grade2_tag%2.png").arg(dir).arg(tag)));
    }
  }
};

QTEST_MAIN(Grade2ViewTest)
#include "Grade2ViewTest.moc"
