#pragma once
// The answer slots of a practice page. Every kind of slot is a TSlot made by
// the factory for its Input: a "?" label the pupil clicks or types into, the
// spin edit over a number slot, a symbol slot's label, a borrow mark, a radio
// button, a text box, a fraction, a keypad label, a decimal-point place. The
// form views place slots and read them through TSlot only; a new kind of
// input is a new factory entry.
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>
#include <functional>

#include "Exercise.h"

class TCalcEdit;
class TfrmJianDanJiSuan;

namespace lumadi::practice {

// A label that reacts to a click, Space, and the keys a slot understands.
class TSlotLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TSlotLabel(const QString& text, QWidget* parent = nullptr);
 signals:
  void clicked();
  // Space: act as a click made from the keyboard.
  void keyActivated();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// One answer slot.
class TSlot : public QWidget {
  Q_OBJECT
 public:
  TSlot(const SlotDef& def, QWidget* parent);

  const SlotDef& def() const { return def_; }
  // What the slot shows, as the check reads it.
  virtual QString text() const = 0;
  // Shows a tidied or restored text.
  virtual void setText(const QString& text) = 0;
  // A new exercise: unanswered again. `keepEditor`: a spin edit keeps its
  // value for the next time it opens.
  virtual void clear(bool keepEditor) = 0;
  // Leaves an open editor, writing its value.
  virtual void closeEditor() {}
  // The widget that takes the keyboard focus.
  virtual QWidget* focusTarget() const = 0;
  // The most characters (or digits) this draw allows; 0 = the slot's own.
  virtual void setLimit(int) {}
  // The slot's control as tests and the check know it by name.
  virtual QWidget* control() const { return focusTarget(); }

  // The screen reader's name: the slot's own, else its input's with `number`.
  void setAccessibleBase(int number);

 signals:
  // After every write, the same value included.
  void changed(const QString& text);
  // Enter (forward, `enter` true) or Tab/Shift+Tab left the slot.
  void leave(bool forward, bool enter);
  // A symbol slot asks for its menu; `at` is where it pops up (global).
  void symbolRequested(QLabel* slot, const QString& menu, QPoint at);
  // A symbol typed on a symbol slot ("<", "×", …).
  void symbolTyped(QLabel* slot, const QString& menu, const QString& symbol);

 protected:
  // Tells the screen reader what the slot shows and announces the change.
  void wrote(const QString& shown);
  // Keys every slot shares: Enter, Tab, Shift+Tab. True when handled.
  bool commonKey(QKeyEvent* e);
  // A text box of the slot: Escape puts back what it held when it took the
  // focus, the shared keys leave. True when handled.
  bool boxKey(QLineEdit* box, QEvent* e);

  SlotDef def_;
  QString accessibleBase_;

 private:
  QString boxBefore_;  // a text box's text when it took the focus
};

// Makes the slot widget of an Input.
using SlotMaker = std::function<TSlot*(const SlotDef&, QWidget*)>;
TSlot* MakeSlot(const SlotDef& def, QWidget* parent);
// Adds or replaces the maker of an Input.
void RegisterSlotWidget(Input input, SlotMaker maker);
// The slot widget a control belongs to (the control itself or a child of it).
TSlot* SlotOf(QWidget* control);

// A "?" label with a hidden spin edit over it, of whole numbers or (DecSpin)
// of decimals. Clicking the label (or typing a digit on it) shows the spin
// edit; each change writes its value into the label (unless the slot writes
// only on leaving); leaving writes it once more and hides it; Escape hides it
// and puts the label back as it was.
class TNumberSlot : public TSlot {
  Q_OBJECT
 public:
  TNumberSlot(const SlotDef& def, QWidget* parent = nullptr);

  TSlotLabel* label() const { return label_; }
  // A QSpinBox, or a QDoubleSpinBox for decimals.
  QAbstractSpinBox* editor() const { return spin_; }
  void openEditor();
  void closeEditor() override;
  QString text() const override { return label_->text(); }
  void setText(const QString& text) override;
  void clear(bool keepEditor) override;
  QWidget* focusTarget() const override { return label_; }
  void setLimit(int digits) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void write();
  void cancel();
  // The editor's value as the label shows it ("12", "2.5").
  QString valueText() const;
  void toLowest();

  TSlotLabel* label_;
  QAbstractSpinBox* spin_;
  bool writeOnLeave_;
  QString before_;  // the label's text when the editor opened
};

// A "?" label that pops up its symbol menu; typed symbols the menu offers
// fill it at once.
class TSymbolSlot : public TSlot {
  Q_OBJECT
 public:
  TSymbolSlot(const SlotDef& def, QWidget* parent = nullptr);

  TSlotLabel* label() const { return label_; }
  QString text() const override { return label_->text(); }
  void setText(const QString& text) override;
  void clear(bool) override { setText(QStringLiteral("?")); }
  QWidget* focusTarget() const override { return label_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  TSlotLabel* label_;
};

// The dot of a borrow mark: a small blue dot drawn in the middle of a target
// big enough for a child's finger.
class TBorrowDot : public TSlotLabel {
  Q_OBJECT
 public:
  explicit TBorrowDot(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A borrow mark: a check box above the digit borrowed from. Clicking it
// (mouse, Space or the screen reader's toggle) hides it and shows a small
// blue dot; clicking the dot brings the check box back. Reads "1" while the
// dot shows.
class TBorrowMark : public TSlot {
  Q_OBJECT
 public:
  TBorrowMark(const SlotDef& def, QWidget* parent = nullptr);

  bool isSet() const { return set_; }
  void setSet(bool set);
  QCheckBox* box() const { return box_; }
  QLabel* dot() const { return dot_; }
  QString text() const override { return set_ ? QStringLiteral("1") : QString(); }
  void setText(const QString& text) override { setSet(text == QStringLiteral("1")); }
  void clear(bool) override { setSet(false); }
  QWidget* focusTarget() const override { return set_ ? static_cast<QWidget*>(dot_) : box_; }
  QWidget* control() const override { return box_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QCheckBox* box_;
  TBorrowDot* dot_;
  bool set_ = false;
};

// One radio button of a Choice form; its group is kept exclusive by the form.
class TRadioSlot : public TSlot {
  Q_OBJECT
 public:
  TRadioSlot(const SlotDef& def, QWidget* parent = nullptr);

  QRadioButton* button() const { return button_; }
  QString text() const override { return button_->isChecked() ? QStringLiteral("1") : QString(); }
  void setText(const QString& text) override;
  void clear(bool) override { setText(QString()); }
  QWidget* focusTarget() const override { return button_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QRadioButton* button_;
};

// A text box of a limited length; reads "?" while empty.
class TTextSlot : public TSlot {
  Q_OBJECT
 public:
  TTextSlot(const SlotDef& def, QWidget* parent = nullptr);

  QLineEdit* edit() const { return edit_; }
  QString text() const override;
  void setText(const QString& text) override;
  void clear(bool) override { setText(QString()); }
  QWidget* focusTarget() const override { return edit_; }
  void setLimit(int chars) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QLineEdit* edit_;
};

// A fraction: a box for the numerator over a box for the denominator. Enter
// or "/" in the numerator goes on to the denominator; Tab and Shift+Tab step
// between the two boxes before leaving the slot.
class TFractionSlot : public TSlot {
  Q_OBJECT
 public:
  TFractionSlot(const SlotDef& def, QWidget* parent = nullptr);

  QLineEdit* numerator() const { return num_; }
  QLineEdit* denominator() const { return den_; }
  QString text() const override;
  void setText(const QString& text) override;
  void clear(bool) override { setText(QString()); }
  QWidget* focusTarget() const override { return num_; }
  void setLimit(int digits) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void announce();

  QLineEdit* num_;
  QLineEdit* den_;
};

// The label as the keypad writes it: every write, through the keypad's
// "text" property too, is announced.
class TKeypadLabel : public TSlotLabel {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE write)
 public:
  using TSlotLabel::TSlotLabel;
  void write(const QString& text);
 signals:
  void written(const QString& text);
};

// A "?" label bound to the simple keypad: a click (or Space) opens the keypad
// window under it; the keys the keypad has, typed on the label, go straight
// in, Backspace takes one back, Delete clears; Escape puts back what the
// label held when it took the focus.
class TKeypadSlot : public TSlot {
  Q_OBJECT
 public:
  TKeypadSlot(const SlotDef& def, QWidget* parent = nullptr);

  TKeypadLabel* label() const { return label_; }
  QString text() const override { return label_->text(); }
  void setText(const QString& text) override { label_->write(text); }
  void clear(bool) override;
  void closeEditor() override;
  QWidget* focusTarget() const override { return label_; }
  void setLimit(int chars) override { limit_ = chars > 0 ? chars : def_.maxLen; }
  // The keypad window opens for this slot.
  void openKeypad();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  TKeypadLabel* label_;
  int limit_;
  QString before_;  // the text when the label took the focus
};

// A place for the decimal point: a toggle (blank <-> ".") or one marker of
// an exclusive group (a small "?" that becomes "." and clears the others of
// its group in the same exercise). Click or Space switches it, "." sets it,
// Backspace or Delete clears it.
class TPointSlot : public TSlot {
  Q_OBJECT
 public:
  TPointSlot(const SlotDef& def, QWidget* parent = nullptr);

  TSlotLabel* label() const { return label_; }
  bool isSet() const { return set_; }
  QString text() const override { return set_ ? QStringLiteral(".") : QString(); }
  void setText(const QString& text) override { setSet(text == QStringLiteral(".")); }
  void clear(bool) override { setSet(false); }
  QWidget* focusTarget() const override { return label_; }
  void setSet(bool set);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // Sets the point here by the pupil's hand: the group's others clear.
  void choose(bool set);

  TSlotLabel* label_;
  bool set_ = false;
};

// A calculator edit: a number edit with a drop-down calculator. The pupil
// types the value, or opens the calculator (the arrow, or F4 / Alt+Down)
// and "=" writes its result in. Shows "0" until answered; a digit typed on
// that "0" replaces it.
class TCalcEditSlot : public TSlot {
  Q_OBJECT
 public:
  TCalcEditSlot(const SlotDef& def, QWidget* parent = nullptr);

  TCalcEdit* calcEdit() const { return calc_; }
  QString text() const override;
  void setText(const QString& text) override;
  void clear(bool) override { setText(QStringLiteral("0")); }
  QWidget* focusTarget() const override;
  QWidget* control() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  TCalcEdit* calc_;
};

// The pocket calculator field as an answer slot: its button opens the
// drop-down calculator (click, Space or Enter), "=" there writes the result
// into the button's caption, which is the answer.
class TPocketCalcSlot : public TSlot {
  Q_OBJECT
 public:
  TPocketCalcSlot(const SlotDef& def, QWidget* parent = nullptr);

  TfrmJianDanJiSuan* pocket() const { return pocket_; }
  QString text() const override;
  void setText(const QString& text) override;
  void clear(bool) override;
  // The caption a new exercise shows ("计算器").
  void setCaption(const QString& caption);
  QWidget* focusTarget() const override;
  QWidget* control() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  TfrmJianDanJiSuan* pocket_;
  bool worked_ = false;  // the calculator has given a result
};

}  // namespace lumadi::practice
