#pragma once
// Builds the widgets of one exercise from its Form and shows an Instance:
// question labels, answer slots, figures, the result picture, the hidden
// right-answer copy ("R" names) and the three buttons. Holds no exercise logic.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <functional>
#include <map>
#include <vector>

#include "Exercise.h"

namespace lumadi::practice {

class TColumnFormView;
class TFigureView;
class TSlot;

class TFormView : public QFrame {
  Q_OBJECT
 public:
  TFormView(const Form& form, QWidget* parent = nullptr);
  QSize sizeHint() const override;

  const Form& form() const { return form_; }
  // 0 下一题, 1 确定, 2 正确答案; nullptr where the form has none.
  QPushButton* button(int i) const { return buttons_[static_cast<size_t>(i)]; }
  QTextEdit* textBox() const { return textBox_; }

  // A new exercise: question texts and hidden controls, every slot "?",
  // spin edits hidden, result picture empty, right-answer copy hidden.
  void showInstance(const Instance& inst);
  // What the slots show.
  Entry entry() const;
  // Writes tidied slot texts back.
  void setEntry(const Entry& entry);
  // Leaves every open spin edit (its value is written) and hides it.
  void closeEditors();
  // Copies `marks[i]` as the right or wrong picture into result picture i.
  void showVerdict(const Verdict& v, const QPixmap& right, const QPixmap& wrong);
  // Fills and shows the right-answer copy.
  void showRight(const Instance& revealed);
  bool rightShown() const;
  // Rewrites the question's texts (unit names) without touching the answer.
  void showTexts(const Instance& inst);
  // The "国际标准书写" box is ticked.
  bool standardUnits() const { return unitToggle_ && unitToggle_->isChecked(); }
  // The answer slots in reading order.
  const std::vector<TSlot*>& slotsInOrder() const { return order_; }
  // Puts the keyboard focus on the first shown slot still showing "?" (or
  // the first shown slot). False when the form has none.
  bool focusFirstSlot();
  // Narrow: a written form's right-answer copy goes below it, not beside;
  // a long line of a row form breaks before its last "=" (a comparison
  // before its sign).
  void setNarrow(bool narrow);
  bool isNarrow() const { return narrow_; }
  // The width the form takes with a written form's copy beside it.
  int wideWidth() const;

 signals:
  // A symbol slot was clicked or activated: the frame pops up `menu` for it
  // at `at` (global).
  void symbolRequested(QLabel* slot, const QString& menu, QPoint at);
  // A symbol was typed on a symbol slot.
  void symbolTyped(QLabel* slot, const QString& menu, const QString& symbol);
  // A mouse button was pressed inside a text page.
  void textPageClicked();
  // The "国际标准书写" box was toggled.
  void unitStyleChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QWidget* buildRow(const std::vector<Token>& tokens, bool right);
  QWidget* buildGrid(const std::vector<GridCell>& cells, bool right);
  QWidget* buildToken(const Token& t, bool right, QWidget* parent);
  void buildTextPage();
  void applyTexts(const Instance& inst, bool right);
  QWidget* buttonRow();
  QWidget* addSlot(const SlotDef& def, QWidget* parent);
  void finishSlots();
  // Enter or Tab left `from`: the next shown slot, or after the last the
  // buttons (Enter presses 确定).
  void moveFrom(TSlot* from, bool forward, bool enter);
  // Runs `change` with the radio groups open (a checked radio can be cleared).
  void withGroupsOpen(const std::function<void()>& change);

  // A line of a row form that breaks before its last "=" (or its sign)
  // when narrow.
  struct Wrap {
    QWidget* box;          // the question or the right-answer row
    QBoxLayout* line;      // head and tail side by side, or one above the other
    QHBoxLayout* head;
    QHBoxLayout* tail;
  };
  // A symbol slot, or its copy in the right-answer row.
  bool isSign(const Token& t) const;
  int balanceWidth() const;
  // How much wider `box` is with its lines unbroken.
  int unwrapped(QWidget* box) const;

  Form form_;
  std::vector<Wrap> wraps_;
  QWidget* question_ = nullptr;
  std::map<std::string, QLabel*> labels_;  // named question and R labels
  std::map<std::string, QRadioButton*> radiosR_;  // right copy of radio slots
  std::map<std::string, TSlot*> named_;       // slot name -> its slot
  std::map<std::string, QWidget*> hideable_;  // controls an instance may hide
  std::vector<TSlot*> order_;                 // slots in reading order
  std::map<std::string, QButtonGroup*> groups_;
  std::vector<TFigureView*> figures_;
  // Pocket calculator fields by name: a new exercise writes their caption.
  std::map<std::string, QPushButton*> pocketButtons_;
  // Fraction bars by their denominator: a hidden denominator hides its bar
  // (the fraction shows as a whole number).
  std::vector<std::pair<QWidget*, std::string>> bars_;
  std::vector<QLabel*> pictures_;
  std::vector<TColumnFormView*> columns_;
  QCheckBox* unitToggle_ = nullptr;
  QWidget* rightBox_ = nullptr;
  QBoxLayout* body_ = nullptr;  // question (and a written form's copy)
  QSpacerItem* balance_ = nullptr;  // left of a row, as wide as its result pictures
  bool narrow_ = false;
  QTextEdit* textBox_ = nullptr;
  std::array<QPushButton*, 3> buttons_{};
};

}  // namespace lumadi::practice
