#pragma once
// The angle-measuring page's picture: the paint box with the angle and the
// protractor the pupil moves (drag its body) and turns (drag its handle), and
// the "显示量角器" box that shows it. The protractor is made at the first
// paint and kept, place and turn, through new exercises until released.
#include <QCheckBox>
#include <memory>

#include "FigureView.h"
#include "LiangJiaoQi.h"

namespace lumadi::practice::grade4 {

class TLiangJiaoQiBox;

class TLiangJiaoQiView : public TFigureView {
  Q_OBJECT
 public:
  explicit TLiangJiaoQiView(QWidget* parent = nullptr);
  void setInstance(const Instance& inst) override;

  TLiangJiaoQiBox* paintBox() const { return box_; }
  QCheckBox* showBox() const { return show_; }

 protected:
  // The paint box draws the picture; the painter registered for the figure
  // is the printed one.
  void paintEvent(QPaintEvent*) override {}

 private:
  TLiangJiaoQiBox* box_;
  QCheckBox* show_;
};

// The paint box `pbLiangJiaoQi`.
class TLiangJiaoQiBox : public QWidget {
  Q_OBJECT
 public:
  TLiangJiaoQiBox(QCheckBox* shown, QWidget* parent);
  // A new exercise: its angle and colours; a drag in progress ends.
  void setExercise(const Instance& inst);
  // The protractor, or nullptr before the first paint and after release.
  TLiangJiaoQi* protractor() const { return tool_.get(); }
  void ReleaseProtractor();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // Arrow keys move the protractor (with Shift ten pixels), Page Up and Page
  // Down turn it by a degree (with Shift ten).
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool active() const { return show_->isChecked() && tool_; }
  void showCursor(int hit);
  void grab(QPointF at);

  QCheckBox* show_;
  Instance inst_;
  std::unique_ptr<TLiangJiaoQi> tool_;
  int hit_ = TLiangJiaoQi::kNothing;  // what the pointer is over, or what a drag holds
  bool dragging_ = false;
  QPointF last_;
  TPointF centre_;
  double direction_ = 0;  // radians, from the centre to the pointer
};

}  // namespace lumadi::practice::grade4
