#pragma once
#include <QHash>
#include <QWidget>

#include "GradeFrame.h"

class QLabel;

// Stands in for a grade's practice frame until that frame exists: it names
// the open module and counts the exercises made for it, so a module re-opened
// from the history visibly keeps its state.
class TPlaceholderGradeFrame : public QWidget, public lumadi::IGradeFrame {
  Q_OBJECT
 public:
  explicit TPlaceholderGradeFrame(int grade, QWidget* parent = nullptr);

  void InitFrame() override;
  void ShowModule(int tag, bool fresh) override;
  void DoneFrame() override;

  int currentTag() const { return tag_; }
  int exerciseCount(int tag) const { return exercises_.value(tag); }

 private:
  int grade_;
  int tag_ = 0;
  QHash<int, int> exercises_;  // per module: how many fresh exercises were made
  QLabel* text_ = nullptr;
};
