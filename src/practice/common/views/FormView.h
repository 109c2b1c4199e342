#pragma once
// Builds the widgets of one exercise from its Form and shows an Instance:
// question labels, answer slots, figures, the result picture, the hidden
// right-answer copy ("R" names) and the three buttons. Holds no exercise logic.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <map>
#include <vector>

#include "Exercise.h"

namespace lumadi::practice {

class TColumnFormView;
class TFigureView;
class TNumberSlot;
class TSlotLabel;

class TFormView : public QFrame {
  Q_OBJECT
 public:
  TFormView(const Form& form, QWidget* parent = nullptr);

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

 signals:
  // A symbol slot was clicked: the frame pops up `menu` for it.
  void symbolRequested(QLabel* slot, const QString& menu);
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

  Form form_;
  std::map<std::string, QLabel*> labels_;  // named question and R labels
  std::map<std::string, QWidget*> named_;     // slot name -> its "?" label
  std::map<std::string, QWidget*> hideable_;  // controls an instance may hide
  std::vector<TNumberSlot*> numberSlots_;
  std::vector<TSlotLabel*> symbolSlots_;
  std::vector<TFigureView*> figures_;
  std::vector<QLabel*> pictures_;
  std::vector<TColumnFormView*> columns_;
  QCheckBox* unitToggle_ = nullptr;
  QWidget* rightBox_ = nullptr;
  QTextEdit* textBox_ = nullptr;
  std::array<QPushButton*, 3> buttons_{};
};

}  // namespace lumadi::practice
