// Every module of every grade in the registry, worked from the keyboard
// alone: the page opens with the focus on the first "?", the right answer
// typed slot by slot (Enter on the last presses 确定) gets the right mark,
// Ctrl+N brings a new exercise, a wrong answer gets the wrong mark, and
// Ctrl+R reveals the right answer. A grade gets this coverage by
// registering its modules.
#include <QApplication>
#include <QTabWidget>
#include <QtTest>

#include "AllGrades.h"
#include "PageDriver.h"
#include "RecordingFeedback.h"
#include "UntParamConfig.h"

using namespace lumadi::practice;
using lumadi::practice::testing::PageDriver;

namespace {

// The right answers with one slot changed so that the exercise judges them
// wrong: a number slot one off (within its range) or a symbol slot given
// another symbol of its menu. Empty when no such change exists.
std::map<std::string, std::string> OneOff(const TExerciseController& ctl, const GradeDef& grade) {
  const auto right = ctl.kind().answers(ctl.instance());
  auto judgedWrong = [&](const std::map<std::string, std::string>& a) {
    Entry e;
    e.text = a;
    ctl.kind().normalise(ctl.instance(), e);
    return !ctl.kind().check(ctl.instance(), e, ctl.context()).right;
  };
  for (const SlotDef& s : PageDriver::form(ctl).answerSlots) {
    if (ctl.instance().hidden.count(s.name)) continue;
    auto it = right.find(s.name);
    if (it == right.end()) continue;
    std::vector<std::string> others;
    if (s.input == Input::IntSpin && !it->second.empty() && it->second != "?") {
      int v = std::stoi(it->second);
      if (v < s.hi) others.push_back(std::to_string(v + 1));
      if (v > s.lo) others.push_back(std::to_string(v - 1));
    } else if (s.input == Input::Symbol) {
      if (const MenuDef* menu = grade.menu(s.menu))
        for (const MenuItem& item : menu->items)
          if (item.writes != it->second) others.push_back(item.writes);
    }
    for (const std::string& o : others) {
      auto a = right;
      a[s.name] = o;
      if (judgedWrong(a)) return a;
    }
  }
  return {};
}

}  // namespace

class AllModulesViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { lumadi::practice::testing::AllFeedbackOn(); }

  void everyModuleByKeyboard_data() {
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("tag");
    for (const GradeDef& g : AllExercises().grades())
      for (const ModuleDef& m : g.modules)
        QTest::newRow(qPrintable(QStringLiteral("grade %1 tag %2").arg(g.grade).arg(m.tag))) << g.grade << m.tag;
  }

  void everyModuleByKeyboard() {
    QFETCH(int, grade);
    QFETCH(int, tag);
    lumadi::RecordingFeedback feedback;
    const GradeDef& def = *AllExercises().grade(grade);
    const ModuleDef& module = *def.module(tag);
    TPracticeFrame frame(def, AllExercises());
    QVERIFY(lumadi::practice::testing::ShowActive(frame));
    frame.ShowModule(tag, true);
    PageDriver page(frame);
    QCOMPARE(frame.pageList()->currentIndex(), module.page);
    if (!frame.HasModule(tag)) {
      QVERIFY(page.find<QLabel>("lblComingSoon")->isVisible());
      return;
    }

    bool first = true;
    const PageDef& onPage = def.pages[static_cast<size_t>(module.page)];
    for (size_t k = 0; k < onPage.kinds.size(); ++k) {
      const std::string& id = onPage.kinds[k];
      // A pupil picks the tab an exercise lies on.
      if (QTabWidget* tabs = frame.tabs(module.page); tabs && tabs->currentIndex() != onPage.tabOfKind(k)) {
        tabs->setCurrentIndex(onPage.tabOfKind(k));
      }
      TExerciseController* ctl = frame.controller(id);
      QVERIFY(ctl && ctl->hasExercise());
      if (ctl->view()->isHidden()) continue;
      const Form& form = PageDriver::form(*ctl);
      if (form.kind == Form::Kind::TextPage) {
        QVERIFY(!ctl->view()->textBox()->toPlainText().isEmpty());
        continue;
      }
      if (!first) QVERIFY(ctl->view()->focusFirstSlot());
      first = false;

      // Right, from the keyboard: the focus starts on the first slot.
      page.answerByKeyboard(*ctl, ctl->kind().answers(ctl->instance()));
      for (size_t i = 0; i < form.pictures.size(); ++i) QCOMPARE(page.mark(*ctl, i), QStringLiteral("正确"));
      QCOMPARE(feedback.animation.shown.back().first, 1);

      // Ctrl+N: a new exercise, the focus back on its first "?".
      QVERIFY2(QApplication::focusWidget() && ctl->view()->isAncestorOf(QApplication::focusWidget()),
               qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
      QCOMPARE(page.mark(*ctl), QString());
      // Marks, radios, points and calculator edits have no "?" state: they
      // start unset, or at "0".
      for (const SlotDef& s : PageDriver::form(*ctl).answerSlots) {
        static const std::map<Input, std::string> fresh = {
            {Input::BorrowMark, ""}, {Input::Radio, ""}, {Input::PointToggle, ""},
            {Input::PointMarker, ""}, {Input::CalcEdit, "0"}};
        auto f = fresh.find(s.input);
        QCOMPARE(ctl->view()->entry().text[s.name], f == fresh.end() ? std::string("?") : f->second);
      }

      // Wrong by one slot: the wrong mark.
      auto wrong = OneOff(*ctl, def);
      if (!wrong.empty()) {
        page.answerByKeyboard(*ctl, wrong);
        QVERIFY(std::any_of(PageDriver::form(*ctl).pictures.begin(), PageDriver::form(*ctl).pictures.end(), [&](const std::string& p) {
          return page.find<QLabel>(p)->accessibleName() == QStringLiteral("错误");
        }));
      }

      // Ctrl+R: the right answer shows.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
      QVERIFY(ctl->view()->rightShown());
    }
  }
};

QTEST_MAIN(AllModulesViewTest)
#include "AllModulesViewTest.moc"
