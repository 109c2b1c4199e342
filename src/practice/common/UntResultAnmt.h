#pragma once
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "UntCommonClass.h"

namespace lumadi {

// One looping result animation, painted frame by frame.
class ResultAnimationView : public QWidget {
  Q_OBJECT
 public:
  ResultAnimationView(int kind, QWidget* parent);
  void start();
  void stop();
  bool isAnimating() const { return timer_.isActive(); }
  const QImage& currentFrame() const { return frame_; }
  QSize sizeHint() const override { return frame_.size(); }

 signals:
  void frameChanged();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void showFrame(int frame);

  int kind_, step_ = 0;
  QImage frame_;
  QTimer timer_;
};

}  // namespace lumadi

// The small borderless window that pops up above the answer button with a
// right or wrong animation and closes itself after about two seconds. Only
// the animation's non-white pixels show. At most one exists at a time.
class TfrmResultAnmt : public QWidget {
  Q_OBJECT
 public:
  TfrmResultAnmt();  // ownerless; frees itself when it closes
  ~TfrmResultAnmt() override;

  // kind 1 = right, 2 = wrong: size the window to that animation, show only
  // it, start it and place the window above `click`. Other kinds change nothing.
  void SetupAnimation(int kind, lumadi::TScreenPoint click);

  int kind() const { return kind_; }
  int ticks() const { return ticks_; }

  // The open animation window, or none.
  static TfrmResultAnmt* current();
  // Replaces any open animation window by a new one for `kind` at `click`.
  static TfrmResultAnmt* ShowResult(int kind, lumadi::TScreenPoint click);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Timer1Timer();
  void updateShape();

  lumadi::ResultAnimationView* JvGIFAnimator1;
  lumadi::ResultAnimationView* JvGIFAnimator2;
  QTimer* Timer1;
  int kind_ = 1, ticks_ = 0;
};
