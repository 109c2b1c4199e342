#pragma once
#include <QObject>
#include <QPoint>

class QWidget;

// Lets a borderless window be moved by dragging the background of `handle`
// (presses its child controls take for themselves do not start a drag).
class WindowDragger : public QObject {
  Q_OBJECT
 public:
  static void install(QWidget* handle);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit WindowDragger(QWidget* handle);

  bool dragging_ = false;
  QPoint pressGlobal_;
  QPoint windowAtPress_;
};
