#pragma once
// Works a practice page the way a pupil does, for view tests: finds controls
// by name within the page, fills slots with the mouse (label, spin edit,
// symbol menu, borrow box) or from the keyboard, and presses the buttons.
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QtTest>
#include <string>

#include "Dice.h"
#include "ExerciseController.h"
#include "FormView.h"
#include "PracticeFrame.h"
#include "CalcWindow.h"
#include "SlotWidgets.h"
#include "UntJianDanJiSuanQi.h"
#include "UntJianDanJianPan.h"
#include "UntJianDanJianPanForm.h"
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

class PageDriver;

// A new exercise of `id` that meets `want`: the program's generator seeded
// so that 下一题 draws it. False when no seed below 100000 draws one.
template <class Pred>
bool DrawWhere(TPracticeFrame& frame, const std::string& id, Pred want);

class PageDriver {
 public:
  explicit PageDriver(TPracticeFrame& frame) : frame_(frame) {}

  // The shown page of the frame.
  QWidget* page() const { return frame_.pageList()->currentWidget(); }

  // The control `name` within `in` (a shown one first: an exercise's other
  // layouts may use the same names), or nullptr with a warning.
  template <class W = QWidget>
  static W* findIn(QWidget* in, const std::string& name) {
    QList<W*> all = in->findChildren<W*>(QString::fromStdString(name));
    for (W* w : all)
      if (w->isVisible()) return w;
    if (all.isEmpty()) qWarning("no control %s", name.c_str());
    return all.isEmpty() ? nullptr : all.first();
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
  // The form of an exercise's drawn layout (the first before any exercise).
  static const Form& form(const TExerciseController& ctl) {
    return ctl.hasExercise() ? ctl.kind().form(ctl.instance()) : ctl.kind().form(0);
  }
  // Presses button i (0 下一题, 1 确定, 2 正确答案) of an exercise.
  void press(const TExerciseController& ctl, int i) const { click(form(ctl).buttons[static_cast<size_t>(i)]); }
  // What the result picture i of an exercise says: "正确", "错误" or "".
  QString mark(const TExerciseController& ctl, size_t i = 0) const {
    auto* pic = find<QLabel>(form(ctl).pictures.at(i));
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
    if (slot.input == Input::Fraction) {
      QString t = QString::fromStdString(text);
      auto* num = find<QLineEdit>(slot.name);
      auto* den = find<QLineEdit>(slot.name + "_Den");
      QVERIFY(num && den);
      num->setText(t.section('/', 0, 0));
      den->setText(t.section('/', 1, 1));
      return;
    }
    if (slot.input == Input::PointToggle || slot.input == Input::PointMarker) {
      auto* label = find<QLabel>(slot.name);
      QVERIFY(label);
      if ((SlotOf(label)->text() == ".") != (text == ".")) click(label);
      QCOMPARE(SlotOf(label)->text().toStdString(), text);
      return;
    }
    if (slot.input == Input::CalcEdit) {
      // Typed into the edit over its "0".
      auto* edit = find<QLineEdit>(slot.name + "_Edit");
      QVERIFY(edit);
      click(edit);
      edit->selectAll();
      QTest::keyClicks(edit, QString::fromStdString(text));
      QCOMPARE(SlotOf(edit)->text().toStdString(), text);
      return;
    }
    if (slot.input == Input::PocketCalc) {
      // Worked out on its drop-down calculator: the value and "=".
      auto* pocket = find<TfrmJianDanJiSuan>(slot.name);
      QVERIFY(pocket);
      click(pocket->button());
      pocket->calcEdit()->pad()->typeText(QString::fromStdString(text) + "=");
      QCOMPARE(SlotOf(pocket)->text().toStdString(), text);
      return;
    }
    if (slot.input == Input::Keypad) {
      // The keypad window opens under the label; its keys type the answer.
      auto* label = find<QLabel>(slot.name);
      QVERIFY(label);
      click(label);
      auto* pad = TfrmUntJianDanJianPan::Current();
      QVERIFY(pad);
      pad->keypad()->KeyClick(TfrmJianDanJianPan::kClear);
      for (QChar c : QString::fromStdString(text)) pad->keypad()->key(TfrmJianDanJianPan::TagOf(c))->click();
      pad->close();
      QCOMPARE(label->text().toStdString(), text);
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
    if (slot.input == Input::DecSpin) {
      auto* spin = find<QDoubleSpinBox>(slot.editor);
      QVERIFY(spin && spin->isVisible());
      double value = std::stod(text);
      if (spin->value() == value) spin->setValue(value == spin->minimum() ? spin->maximum() : spin->minimum());
      spin->setValue(value);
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
    for (const SlotDef& s : form(ctl).answerSlots)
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
      if (c == '\n') {
        QTest::keyClick(w, Qt::Key_Return);
      } else if (c == '\t') {
        QTest::keyClick(w, Qt::Key_Tab);
      } else if (c.unicode() > 0x7F) {
        // A character no key code names (a Chinese word's first character).
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
      } else {
        QTest::keyClicks(w, QString(c));
      }
    }
  }

  // The keys that answer `text` into the focused slot and move on with
  // Enter; "" for a slot to be left as it is.
  static std::string keysFor(const SlotDef& slot, const std::string& text) {
    if (slot.input == Input::BorrowMark || slot.input == Input::Radio) return text == "1" ? " \n" : "\n";
    if (slot.input == Input::PointToggle || slot.input == Input::PointMarker) return text + "\n";
    // A fraction: numerator, Enter to the denominator, denominator, Enter.
    if (slot.input == Input::Fraction) {
      size_t bar = text.find('/');
      return text.substr(0, bar) + "\n" + (bar == std::string::npos ? "" : text.substr(bar + 1)) + "\n";
    }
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

template <class Pred>
bool DrawWhere(TPracticeFrame& frame, const std::string& id, Pred want) {
  TExerciseController* ctl = frame.controller(id);
  for (std::uint32_t seed = 1; seed < 100000; ++seed) {
    lumadi::Rng rng(seed);
    Dice dice(rng);
    if (!want(ctl->kind().generate(dice))) continue;
    lumadi::Rng::global().seed(seed);
    PageDriver(frame).press(*ctl, 0);
    return want(ctl->instance());
  }
  return false;
}

}  // namespace lumadi::practice::testing
