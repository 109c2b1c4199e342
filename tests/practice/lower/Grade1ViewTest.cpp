// Every grade-1 module opened in its frame: answered right by control name,
// revealed, renewed, and re-opened from the history as it was left.
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

#include "AllGrades.h"
#include "PageDriver.h"
#include "ExerciseController.h"
#include "FormView.h"
#include "Grade1Kinds.h"
#include "RecordingFeedback.h"
#include "UntParamConfig.h"
#include "UntXiaoXue01.h"

using namespace lumadi::practice;
using lumadi::practice::testing::PageDriver;

namespace {

const GradeDef& Grade1Def() { return *AllExercises().grade(1); }

// The first kind of the module with this tag, and that kind's first form.
const ExerciseKind& KindOf(int tag) { return *AllExercises().kind(Grade1Def().module(tag)->kinds.at(0)); }
const Form& form0(int tag) { return KindOf(tag).form(0); }

}  // namespace

class Grade1ViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before every test in this class.
  void initTestCase() { lumadi::practice::testing::AllFeedbackOn(); }

  void everyModule_data() {
    QTest::addColumn<int>("tag");
    // Modules whose first form has no answer slots get no row here.
    for (const ModuleDef& m : Grade1Def().modules)
      if (!KindOf(m.tag).form(0).answerSlots.empty())
        QTest::newRow(qPrintable(QStringLiteral("tag %1").arg(m.tag))) << m.tag;
  }

  void everyModule() {
    QFETCH(int, tag);
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue01 frame;
    frame.resize(1000, 700);
    frame.show();
    frame.InitFrame();
    // true opens the module fresh, as from the ribbon.
    frame.ShowModule(tag, true);
    const ModuleDef& module = *Grade1Def().module(tag);
    QCOMPARE(frame.pageList()->currentIndex(), module.page);
    QWidget* page = frame.pageList()->currentWidget();
    QVERIFY(PageDriver::findIn<QWidget>(page, form0(tag).panel)->isVisible());
    QCOMPARE(page->objectName().toStdString(), Grade1Def().pages[static_cast<size_t>(module.page)].name);

    TExerciseController* ctl = frame.controller(module.kinds[0]);
    QVERIFY(ctl && ctl->hasExercise());
    const ExerciseKind& kind = ctl->kind();
    const Form& form = kind.form(0);
    auto answers = kind.answers(ctl->instance());
    // Enters each slot's right answer through its control.
    for (const SlotDef& s : form.answerSlots) PageDriver(frame).fill(s, answers[s.name]);

    // buttons[1] checks the answer: the picture is named 正确 and gets a pixmap, and the last
    // animation shown has kind 1.
    PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[1]));
    auto* picture = PageDriver::findIn<QLabel>(page, form.pictures[0]);
    QCOMPARE(picture->accessibleName(), QStringLiteral("正确"));
    QVERIFY(!picture->pixmap().isNull());
    QVERIFY(!feedback.animation.shown.empty());
    QCOMPARE(feedback.animation.shown.back().first, 1);
    for (const SlotDef& s : form.answerSlots)
      QCOMPARE(PageDriver::findIn<QLabel>(page, s.name)->text().toStdString(), answers[s.name]);

    // The right-answer row shows the whole exercise with its answer.
    auto* rowR = PageDriver::findIn<QWidget>(page, form.panel + "_R");
    QVERIFY(!rowR->isVisible());
    // buttons[2] reveals the right-answer row, whose labels are named after each slot with "R"
    // added.
    PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[2]));
    QVERIFY(rowR->isVisible());
    for (const SlotDef& s : form.answerSlots)
      QCOMPARE(PageDriver::findIn<QLabel>(page, s.name + "R")->text().toStdString(), answers[s.name]);
    QCOMPARE(feedback.sound.played.back().filename().string(), std::string("RightAnswer.mp3"));

    // 下一题 hides the row again, clears the mark and empties the slots.
    PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[0]));
    QVERIFY(!rowR->isVisible());
    QVERIFY(picture->pixmap().isNull());
    for (const SlotDef& s : form.answerSlots) QCOMPARE(PageDriver::findIn<QLabel>(page, s.name)->text(), QStringLiteral("?"));

    // An unfinished answer survives a module switch and a history re-open.
    Instance left = ctl->instance();
    const SlotDef& first = form.answerSlots[0];
    PageDriver(frame).fill(first, kind.answers(left)[first.name]);
    QString shown = PageDriver::findIn<QLabel>(page, first.name)->text();
    // Tag 3 and tag 12 sit on different pages, so this always leaves the page under test; false
    // then reopens it without a new exercise, keeping the instance and the half-filled slot.
    frame.ShowModule(tag == 3 ? 12 : 3, true);
    QVERIFY(frame.pageList()->currentIndex() != module.page);
    frame.ShowModule(tag, false);
    QCOMPARE(frame.pageList()->currentWidget(), page);
    QVERIFY(ctl->instance() == left);
    QCOMPARE(PageDriver::findIn<QLabel>(page, first.name)->text(), shown);
    if (first.input == Input::IntSpin) QVERIFY(PageDriver::findIn<QSpinBox>(page, first.editor)->isVisible());

    // The ribbon opens it fresh: the answer is gone.
    frame.ShowModule(tag, true);
    QCOMPARE(PageDriver::findIn<QLabel>(page, first.name)->text(), QStringLiteral("?"));
  }

  void tables_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("box");
    // Tags 7, 8 and 9 show the tables up to 5, 10 and 20, each in its own text box.
    QTest::newRow("tag 7") << 7 << 5 << "RichEdit1";
    QTest::newRow("tag 8") << 8 << 10 << "RichEdit2";
    QTest::newRow("tag 9") << 9 << 20 << "RichEdit3";
  }

  void tables() {
    QFETCH(int, tag);
    QFETCH(int, n);
    QFETCH(QString, box);
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue01 frame;
    frame.resize(1000, 700);
    frame.show();
    frame.ShowModule(tag, true);
    auto* edit = frame.pageList()->currentWidget()->findChild<QTextEdit*>(box);
    QVERIFY(edit);
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(edit->toPlainText().toStdString(), AddSubTableText(n));
    // A mouse press inside the box rebuilds the same table.
    edit->clear();
    // The box is emptied first, so the same text after the press shows that it was rebuilt;
    // rebuilding plays no sound.
    QTest::mousePress(edit->viewport(), Qt::LeftButton);
    QCOMPARE(edit->toPlainText().toStdString(), AddSubTableText(n));
    QVERIFY(feedback.sound.played.empty());
  }

  void unknownTagDoesNothing() {
    TfrmXiaoXue01 frame;
    frame.ShowModule(3, true);
    int before = frame.pageList()->currentIndex();
    // Neither 26 nor 0 is a grade-1 tag, so neither call moves the page list.
    frame.ShowModule(26, true);
    frame.ShowModule(0, false);
    QCOMPARE(frame.pageList()->currentIndex(), before);
  }

  // Pages are built the first time they are shown, not before.
  void pagesAreBuiltLazily() {
    TfrmXiaoXue01 frame;
    // All 25 page slots exist from the start, but a page's panels appear only after it is shown:
    // JvPanel8 after tag 3, not JvPanel9.
    QCOMPARE(frame.pageList()->count(), 25);
    QVERIFY(!frame.findChild<QWidget*>(QStringLiteral("JvPanel8")));
    frame.ShowModule(3, true);
    QVERIFY(frame.findChild<QWidget*>(QStringLiteral("JvPanel8")));
    QVERIFY(!frame.findChild<QWidget*>(QStringLiteral("JvPanel9")));
  }

  // Set LUMADI_SCREENSHOTS to a folder to save pictures of a few pages.
  void screenshots() {
    QString dir = qEnvironmentVariable("LUMADI_SCREENSHOTS");
    // Without the variable the test skips, so ordinary runs write no files.
    if (dir.isEmpty()) QSKIP("LUMADI_SCREENSHOTS not set");
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue01 frame;
    frame.resize(1000, 640);
    frame.show();
    frame.InitFrame();
    for (int tag : {1, 2, 4, 23, 7}) {
      frame.ShowModule(tag, true);
      QWidget* page = frame.pageList()->currentWidget();
      TExerciseController* ctl = frame.controller(Grade1Def().module(tag)->kinds[0]);
      const Form& form = ctl->kind().form(0);
      // Tags 2 and 23 are revealed and checked, and tag 4 has its first answer label clicked,
      // before the frame is grabbed.
      if (tag == 2 || tag == 23) {
        PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[2]));
        PageDriver::click(PageDriver::findIn<QPushButton>(page, form.buttons[1]));
      }
      if (tag == 4) PageDriver::click(PageDriver::findIn<QLabel>(page, form.answerSlots[0].name));
      QTest::qWait(50);
      // One PNG per tag, named after the tag, in the chosen folder.
      QVERIFY(frame.grab().save(QStringLiteral("%1/grade1_tag%2.png").arg(dir).arg(tag)));
    }
  }
};

QTEST_MAIN(Grade1ViewTest)
#include "Grade1ViewTest.moc"
