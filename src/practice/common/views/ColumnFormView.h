#pragma once
// The written column calculation (竖式) of an exercise: digits in place-value
// columns of equal width, digit slots (one spin edit open at a time), small
// carry cells, borrow marks (check box <-> small blue dot), the bar, and
// labels that mirror a slot as the pupil fills it. Built from the cells of a
// Form; the right-answer copy is built from the same form with "R" names.
#include <QLabel>
#include <QWidget>
#include <map>
#include <vector>

#include "Exercise.h"

namespace lumadi::practice {

class TNumberSlot;
class TSlot;

class TColumnFormView : public QWidget {
  Q_OBJECT
 public:
  // `right`: build the right-answer copy (labels only, marks as dots).
  TColumnFormView(const Form& form, const std::vector<GridCell>& cells, bool right, QWidget* parent = nullptr);

  bool isRightCopy() const { return right_; }
  // Texts and hidden cells of a new exercise (or of the revealed answer).
  void apply(const Instance& inst);
  // Every slot "?", every mark unset, every mirror blank, editors closed;
  // spin edits back to their lowest value unless the form keeps them.
  void reset();
  // Adds what the slots and marks show to `e`.
  void readEntry(Entry& e) const;
  // Shows tidied texts: slots, marks, mirrors and other named labels.
  void writeEntry(const Entry& e);
  void closeEditors();
  // The answer slots in reading order (row by row, left to right).
  const std::vector<TSlot*>& slotsInOrder() const { return order_; }

  int columnWidth() const { return cellWidth_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // Decimal points stand between two columns, over the layout.
  struct Between {
    QWidget* widget;
    int row, col;
  };
  void placeBetween();
  std::vector<Between> between_;
  bool hasPoints_ = false;
  QWidget* buildCell(const GridCell& cell);
  void openOnly(TNumberSlot* slot);
  void copyMirrors(const SlotDef& def, const QString& text);
  std::vector<TSlot*> order_;

  Form form_;
  bool right_;
  int cellWidth_;
  std::map<std::string, QLabel*> labels_;      // named labels (digits, mirrors, R copies)
  std::map<std::string, QWidget*> cells_;      // every named cell, for hiding
  std::map<std::string, TNumberSlot*> slots_;  // digit and carry slots by name
  std::map<std::string, TSlot*> answers_;      // every answer slot by name
  std::map<std::string, QLabel*> dotsR_;       // right copy: borrow marks as dots
};

}  // namespace lumadi::practice
