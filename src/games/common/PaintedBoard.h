#pragma once
#include <QWidget>
#include <functional>

namespace lumadi {

// A game's board picture: the game paints it and takes its left clicks, the
// pointer's moves (when asked for) and its keys, all through the handlers.
class PaintedBoard : public QWidget {
 public:
  PaintedBoard(QWidget* parent, const char* objectName, const QString& accessibleName);

  std::function<void(QPainter&)> paint;
  std::function<void(QPoint)> pressed;
  // The pointer is tracked without a button held.
  std::function<void(QPoint)> moved;
  // True when the key was used.
  std::function<bool(int key)> key;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace lumadi
