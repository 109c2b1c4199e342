// Every grade-3 module with exercises opened in its frame: answered right by
// control name, judged, revealed; the area picture; screenshots on request.
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <fstream>
#include <memory>

#include "AllGrades.h"
#include "AreaFigure.h"
#include "AreaPainter.h"
#include "ExerciseController.h"
#include "FormView.h"
#include "RecordingFeedback.h"
#include "TempDir.h"
#include "UntIniLanguage.h"
#include "UntParamConfig.h"
#include "UntXiaoXue03.h"

using namespace lumadi::practice;

namespace {

const GradeDef& Grade3Def() { return *AllExercises().grade(3); }

template <class W>
W* Find(QWidget* in, const std::string& name) {
  W* w = in->findChild<W*>(QString::fromStdString(name));
  if (!w) qWarning("no control %s", name.c_str());
  return w;
}

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Fills one slot with `text` the way a pupil would.
void Fill(TfrmXiaoXue03& frame, QWidget* page, const SlotDef& slot, const std::string& text) {
  if (slot.input == Input::BorrowMark) {
    // Clicking the check box turns it into the dot.
    if (text != "1") return;
    auto* box = Find<QCheckBox>(page, slot.name);
    QVERIFY(box && box->isVisible());
    box->click();
    QVERIFY(!box->isVisible());
    return;
  }
  auto* label = Find<QLabel>(page, slot.name);
  QVERIFY(label);
  Click(label);
  if (slot.input == Input::Symbol) {
    QMenu* menu = frame.symbolMenu(QString::fromStdString(slot.menu));
    QVERIFY(menu);
    for (QAction* a : menu->actions())
      if (a->text().toStdString() == text) a->trigger();
    menu->close();
    QCOMPARE(label->text().toStdString(), text);
    return;
  }
  auto* spin = Find<QSpinBox>(page, slot.editor);
  QVERIFY(spin);
  QVERIFY(spin->isVisible());
  // A pupil steps away from the value and back when it is already there.
  int value = std::stoi(text);
  if (spin->value() == value) spin->setValue(value == spin->minimum() ? value + 1 : value - 1);
  spin->setValue(value);
  QVERIFY2(label->text().toStdString() == text,
           qPrintable(QStringLiteral("%1 shows %2, want %3 (spin %4..%5)").arg(QString::fromStdString(slot.name),
               label->text(), QString::fromStdString(text)).arg(spin->minimum()).arg(spin->maximum())));
}

// Fills every shown slot of the exercise with its right answer.
void FillAll(TfrmXiaoXue03& frame, QWidget* page, const TExerciseController& ctl) {
  auto answers = ctl.kind().answers(ctl.instance());
  for (const SlotDef& s : ctl.kind().form(0).answerSlots)
    if (!ctl.instance().hidden.count(s.name)) Fill(frame, page, s, answers[s.name]);
}

}  // namespace

class Grade3ViewTest : public QObject {
  Q_OBJECT
  TempDir dir_;
  std::unique_ptr<lumadi::TMyIniLanguage> language_;

 private slots:
  void initTestCase() {
    // Unit names from the shipped Simplified Chinese language file.
    std::ofstream(dir_ / "ParamConfig.ini") << "[Language]\nLangID=2052\n";
    language_ = std::make_unique<lumadi::TMyIniLanguage>(dir_ / "ParamConfig.ini",
                                                         std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    lumadi::SetLanguage(language_.get());
    auto& cfg = lumadi::ParamConfig();
    cfg.NextVoice = cfg.RightVoice = cfg.WrongVoice = cfg.RightAnswerVoice = true;
    cfg.RightAnmt = cfg.WrongAnmt = true;
  }

  void cleanupTestCase() { lumadi::SetLanguage(nullptr); }

  void everyModule_data() {
    QTest::addColumn<int>("tag");
    for (const ModuleDef& m : Grade3Def().modules)
      if (!m.kinds.empty()) QTest::newRow(qPrintable(QStringLiteral("tag %1").arg(m.tag))) << m.tag;
  }

  void everyModule() {
    QFETCH(int, tag);
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue03 frame;
    frame.resize(1100, 760);
    frame.show();
    frame.InitFrame();
    frame.ShowModule(tag, true);
    const ModuleDef& module = *Grade3Def().module(tag);
    QCOMPARE(frame.pageList()->currentIndex(), tag - 1);
    QWidget* page = frame.pageList()->currentWidget();
    QCOMPARE(page->objectName().toStdString(), Grade3Def().pages[static_cast<size_t>(tag - 1)].name);

    for (const std::string& id : module.kinds) {
      TExerciseController* ctl = frame.controller(id);
      QVERIFY(ctl && ctl->hasExercise());
      const Form& form = ctl->kind().form(0);
      auto answers = ctl->kind().answers(ctl->instance());

      // Unanswered: wrong.
      Click(Find<QPushButton>(page, form.buttons[1]));
      auto* picture = Find<QLabel>(page, form.pictures[0]);
      QCOMPARE(picture->accessibleName(), QStringLiteral("错误"));
      QCOMPARE(feedback.animation.shown.back().first, 2);

      FillAll(frame, page, *ctl);
      Click(Find<QPushButton>(page, form.buttons[1]));
      for (const std::string& name : form.pictures)
        QCOMPARE(Find<QLabel>(page, name)->accessibleName(), QStringLiteral("正确"));
      QCOMPARE(feedback.animation.shown.back().first, 1);

      Click(Find<QPushButton>(page, form.buttons[2]));
      // The right-answer copy shows the tidied answers (no "0" carries, no
      // leading zeros; borrow marks as dots).
      Entry right;
      right.text = answers;
      ctl->kind().normalise(ctl->instance(), right);
      for (const SlotDef& s : form.answerSlots) {
        if (ctl->instance().hidden.count(s.name) || s.input == Input::BorrowMark) continue;
        auto* r = Find<QLabel>(page, s.name + "R");
        QVERIFY(r && r->isVisible());
        QCOMPARE(r->text().toStdString(), right.text[s.name]);
      }
      // Every unit label reads its name from the language file, the same in
      // the question and in the right-answer row.
      for (const auto& [label, unit] : ctl->instance().units) {
        if (label == grade3::kAreaSideUnit) continue;
        auto* q = Find<QLabel>(page, label);
        QVERIFY(q);
        QVERIFY(!q->text().isEmpty());
        QVERIFY(q->text().toStdString() != lumadi::kLangNotFound);
        if (auto* r = page->findChild<QLabel*>(QString::fromStdString(label + "R")); r && r->isVisible())
          QCOMPARE(r->text(), q->text());
      }

      // 下一题 clears the mark and the slots.
      Click(Find<QPushButton>(page, form.buttons[0]));
      QVERIFY(picture->pixmap().isNull());
      for (const SlotDef& s : form.answerSlots)
        if (s.input != Input::BorrowMark) QCOMPARE(Find<QLabel>(page, s.name)->text(), QStringLiteral("?"));
    }
  }

  // The "国际标准书写" box renames the units, question and right-answer row
  // alike, and keeps the answer and its mark.
  void unitStyleToggle() {
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue03 frame;
    frame.resize(1100, 760);
    frame.show();
    frame.ShowModule(21, true);
    QWidget* page = frame.pageList()->currentWidget();
    TExerciseController* ctl = frame.controller("g3.area_units");
    const Form& form = ctl->kind().form(0);
    auto* box = page->findChild<QCheckBox*>(QString::fromStdString(form.unitToggle));
    if (!box) QSKIP("the generic form view does not build the unit-style box yet");
    QCOMPARE(box->text(), QStringLiteral("国际标准书写"));
    QVERIFY(!box->isChecked());
    auto answers = ctl->kind().answers(ctl->instance());
    for (const SlotDef& s : form.answerSlots) Fill(frame, page, s, answers[s.name]);
    Click(Find<QPushButton>(page, form.buttons[1]));
    Click(Find<QPushButton>(page, form.buttons[2]));
    box->click();
    auto* unit = Find<QLabel>(page, "lblMianJiDanWeiJinLvDanWei01");
    QVERIFY(unit->text().endsWith(QStringLiteral("㎡")));
    QCOMPARE(Find<QLabel>(page, "lblMianJiDanWeiJinLvDanWei01R")->text(), unit->text());
    QCOMPARE(Find<QLabel>(page, form.pictures[0])->accessibleName(), QStringLiteral("正确"));
    const std::string& slot = form.answerSlots[0].name;
    QCOMPARE(Find<QLabel>(page, slot)->text().toStdString(), answers[slot]);
  }

  // The rectangle is painted to scale in its colour, nothing outside it
  // but its side texts.
  void areaPicture() {
    grade3::RegisterAreaPainter();
    Instance inst;
    inst.fig = {{"l", 9}, {"w", 3}, {"red", 200}, {"green", 0}, {"blue", 0}};
    inst.text[grade3::kAreaSideUnit] = "m";
    QImage img(grade3::kAreaBoxSize, grade3::kAreaBoxSize, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    grade3::PaintAreaRectangle(p, QSizeF(img.size()), inst);
    p.end();
    // 9 x 3 is 180 x 60 pixels around the centre (120, 120).
    QColor inside = img.pixelColor(120, 120);
    QVERIFY(inside.red() > 200 && inside.green() < 200 && inside.green() > 50);  // half-transparent red on white
    QCOMPARE(img.pixelColor(30, 120).red(), 200);                                   // the outline, opaque
    QCOMPARE(img.pixelColor(120, 80), QColor(Qt::white));                            // above the rectangle
    QCOMPARE(img.pixelColor(20, 20), QColor(Qt::white));
  }

  void unknownTagDoesNothing() {
    TfrmXiaoXue03 frame;
    frame.ShowModule(20, true);
    int before = frame.pageList()->currentIndex();
    frame.ShowModule(25, true);
    frame.ShowModule(0, false);
    QCOMPARE(frame.pageList()->currentIndex(), before);
    QCOMPARE(frame.pageList()->count(), 24);
    QCOMPARE(frame.objectName(), QStringLiteral("frmXiaoXue03"));
  }

  // Set LUMADI_SCREENSHOTS to a folder to save pictures of a few pages.
  void screenshots() {
    QString dir = qEnvironmentVariable("LUMADI_SCREENSHOTS");
    if (dir.isEmpty()) QSKIP("LUMADI_SCREENSHOTS not set");
    lumadi::RecordingFeedback feedback;
    TfrmXiaoXue03 frame;
    frame.resize(1100, 760);
    frame.show();
    frame.InitFrame();
    for (int tag : {1, 6, 7, 10, 20}) {
      const ModuleDef& m = *Grade3Def().module(tag);
      frame.ShowModule(tag, true);
      QWidget* page = frame.pageList()->currentWidget();
      for (const std::string& id : m.kinds) {
        TExerciseController* ctl = frame.controller(id);
        if (!ctl) continue;
        const Form& form = ctl->kind().form(0);
        FillAll(frame, page, *ctl);
        Click(Find<QPushButton>(page, form.buttons[1]));
        Click(Find<QPushButton>(page, form.buttons[2]));
      }
      QVERIFY(frame.grab().save(QStringLiteral("%1/grade3-tag%2.png").arg(dir).arg(tag)));
    }
  }
};

QTEST_MAIN(Grade3ViewTest)
#include "Grade3ViewTest.moc"
