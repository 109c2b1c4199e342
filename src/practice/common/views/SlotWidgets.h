#pragma once
// The answer slots of a practice page: a "?" label the pupil clicks (or
// activates from the keyboard), and the number slot's spin edit lying over it.
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

#include "Exercise.h"

namespace lumadi::practice {

// A label that reacts to a click, Enter or Space.
class TSlotLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TSlotLabel(const QString& text, QWidget* parent = nullptr);
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// A "?" label with a hidden spin edit over it. Clicking the label shows the
// spin edit; each change writes its value into the label (unless the slot
// writes only on leaving); leaving writes it once more and hides it.
class TNumberSlot : public QWidget {
  Q_OBJECT
 public:
  TNumberSlot(const SlotDef& def, QWidget* parent = nullptr);

  TSlotLabel* label() const { return label_; }
  QSpinBox* editor() const { return spin_; }
  void openEditor();
  // Leaves the spin edit if it is open: writes its value, then hides it.
  void closeEditor();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void write();

  TSlotLabel* label_;
  QSpinBox* spin_;
  bool writeOnLeave_;
};

}  // namespace lumadi::practice
