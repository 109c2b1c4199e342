#pragma once
// Works a practice page the way a pupil does, for view tests: finds controls
// by name within the page, fills slots with the mouse (label, spin edit,
// symbol menu, borrow box) or from the keyboard, and presses the buttons.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QtTest>
#include <string>

#include "ExerciseController.h"
#include "FormView.h"
#include "PracticeFrame.h"
#include "SlotWidgets.h"
#include "UntParamConfig.h"

namespace lumadi::practice::testing {

// Every voice and animation switched on, so tests see each cue.
inline void AllFeedbackOn() {
  auto& cfg = lumadi::ParamConfig();
  cfg.NextVoice = cfg.RightVoice = cfg.WrongVoice = cfg.RightAnswerVoice = true;
  cfg.RightAnmt = cfg.WrongAnmt = true;
}

// Shows a frame at `size` as the active window, so it takes the keyboard.
inline bool ShowActive(QWidget& frame, QSize size = {1280, 800}) {
  frame.resize(size);
  frame.show();
  QApplication::setActiveWindow(&frame);
  return QTest::qWaitForWindowActive(&frame);
}

class PageDriver {
 public:
  explicit PageDriver(TPracticeFrame& frame) : frame_(frame) {}

  // The shown page of the frame.
  QWidget* page() const { return frame_.pageList()->currentWidget(); }

  // The control `name` within `in`, or nullptr with a warning.
  template <class W = QWidget>
  static W* findIn(QWidget* in, const std::string& name) {
    W* w = in->findChild<W*>(QString::fromStdString(name));
    if (!w) qWarning("no control %s", name.c_str());
    return w;
  }
  // The control `name` on the shown page.
  template <class W = QWidget>
  W* find(const std::string& name) const {
    return findIn<W>(page(), name);
  }

  // Clicks `w`, scrolling its page to it first as a pupil would.
  static void click(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(p)) {
        area->ensureWidgetVisible(w);
        break;
      }
    QTest::mouseClick(w, Qt::LeftButton);
  }
  void click(const std::string& name) const {
    QWidget* w = find(name);
    QVERIFY2(w, name.c_str());
    click(w);
  }
  // Presses button i (0 下一题, 1 确定, 2 正确答案) of an exercise.
  void press(const TExerciseController& ctl, int i) const { click(ctl.kind().form(0).buttons[static_cast<size_t>(i)]); }
  // What the result picture i of an exercise says: "正确", "错误" or "".
  QString mark(const TExerciseController& ctl, size_t i = 0) const {
    auto* pic = find<QLabel>(ctl.kind().form(0).pictures.at(i));
    return pic && !pic->pixmap().isNull() ? pic->accessibleName() : QString();
  }

  // Fills one slot with `text` by mouse: a click on the "?" and its spin
  // edit, the symbol menu, or the borrow box.
  void fill(const SlotDef& slot, const std::string& text) const {
    if (slot.input == Input::BorrowMark) {
      // Clicking the check box turns it into the dot.
      if (text != "1") return;
      auto* box = find<QCheckBox>(slot.name);
      QVERIFY(box && box->isVisible());
      click(box);
      QVERIFY(!box->isVisible());
      return;
    }
    if (slot.input == Input::Radio) {
      auto* radio = find<QRadioButton>(slot.name);
      QVERIFY(radio);
      if (text == "1") click(radio);
      return;
    }
    if (slot.input == Input::Text) {
      auto* edit = find<QLineEdit>(slot.name);
      QVERIFY(edit);
      edit->setText(QString::fromStdString(text));
      return;
    }
    auto* label = find<QLabel>(slot.name);
    QVERIFY(label);
    click(label);
    if (slot.input == Input::Symbol) {
      QMenu* menu = frame_.symbolMenu(QString::fromStdString(slot.menu));
      QVERIFY(menu);
      QCOMPARE(frame_.symbolTarget(menu->objectName()), label);
      for (QAction* a : menu->actions())
        if (a->text().toStdString() == text) a->trigger();
      menu->close();
      QCOMPARE(label->text().toStdString(), text);
      return;
    }
    auto* spin = find<QSpinBox>(slot.editor);
    QVERIFY(spin);
    QVERIFY(spin->isVisible());
    // A pupil steps away from the value and back when it is already there.
    int value = std::stoi(text);
    if (spin->value() == value) spin->setValue(value == spin->minimum() ? value + 1 : value - 1);
    spin->setValue(value);
    if (slot.writeOnLeave) return;  // shows once the pupil leaves the spin edit
    QVERIFY2(label->text().toStdString() == text,
             qPrintable(QStringLiteral("%1 shows %2, want %3 (spin %4..%5)")
                            .arg(QString::fromStdString(slot.name), label->text(), QString::fromStdString(text))
                            .arg(spin->minimum())
                            .arg(spin->maximum())));
  }

  // Fills every shown slot of an exercise with `answers` by mouse.
  void fillAll(const TExerciseController& ctl, const std::map<std::string, std::string>& answers) const {
    for (const SlotDef& s : ctl.kind().form(0).answerSlots)
      if (!ctl.instance().hidden.count(s.name)) {
        auto it = answers.find(s.name);
        fill(s, it == answers.end() ? "" : it->second);
      }
  }
  void fillRight(const TExerciseController& ctl) const { fillAll(ctl, ctl.kind().answers(ctl.instance())); }

  // Types `keys` into the widget holding the focus, one key at a time
  // ("\n" is Enter, "\t" Tab).
  static void type(const std::string& keys) {
    for (QChar c : QString::fromStdString(keys)) {
      QWidget* w = QApplication::focusWidget();
      QVERIFY2(w, "nothing has the keyboard focus");
      if (c == '\n') QTest::keyClick(w, Qt::Key_Return);
      else if (c == '\t') QTest::keyClick(w, Qt::Key_Tab);
      else QTest::keyClicks(w, QString(c));
    }
  }

  // The keys that answer `text` into the focused slot and move on with
  // Enter; "" for a slot to be left as it is.
  static std::string keysFor(const SlotDef& slot, const std::string& text) {
    if (slot.input == Input::BorrowMark || slot.input == Input::Radio) return text == "1" ? " \n" : "\n";
    if (slot.input == Input::Symbol) {
      std::string t = text;
      t.erase(0, t.find_first_not_of(' '));
      if (t == "×") return "*\n";
      if (t == "÷") return "/\n";
      return t + "\n";
    }
    return text + "\n";
  }

  // Answers an exercise from the keyboard alone: starting at the focused
  // first slot, each shown slot in reading order gets its keys and Enter;
  // Enter on the last presses 确定.
  void answerByKeyboard(const TExerciseController& ctl, const std::map<std::string, std::string>& answers) const {
    const std::vector<TSlot*>& order = ctl.view()->slotsInOrder();
    auto shown = [&](TSlot* s) { return !s->isHidden() && s->isVisibleTo(ctl.view()); };
    // Slots before the first "?" (borrow marks above it) are reached with
    // Shift+Tab.
    auto first = std::find_if(order.begin(), order.end(), shown);
    for (int back = 0; first != order.end() && back < 50 && SlotOf(QApplication::focusWidget()) != *first; ++back)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    for (TSlot* s : order) {
      if (!shown(s)) continue;
      QWidget* focus = QApplication::focusWidget();
      QVERIFY2(focus && SlotOf(focus) == s,
               qPrintable(QStringLiteral("focus on %1, want slot %2")
                              .arg(focus ? focus->objectName() : QStringLiteral("nothing"),
                                   QString::fromStdString(s->def().name))));
      auto it = answers.find(s->def().name);
      type(keysFor(s->def(), it == answers.end() ? "" : it->second));
    }
  }

 private:
  TPracticeFrame& frame_;
};

}  // namespace lumadi::practice::testing
