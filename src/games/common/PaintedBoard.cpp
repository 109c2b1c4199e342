#include "PaintedBoard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumadi {

// Mouse tracking is switched on so that moved also receives moves made with no button held.
PaintedBoard::PaintedBoard(QWidget* parent, const char* objectName, const QString& accessibleName) : QWidget(parent) {
  setObjectName(objectName);
  setAccessibleName(accessibleName);
  setMouseTracking(true);
}

void PaintedBoard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (paint) paint(p);
}

void PaintedBoard::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && pressed) pressed(e->position().toPoint());
}

void PaintedBoard::mouseMoveEvent(QMouseEvent* e) {
  if (moved) moved(e->position().toPoint());
}

void PaintedBoard::keyPressEvent(QKeyEvent* e) {
  // A key the handler does not use, or any key when no handler is set, goes to QWidget, which
  // passes it up to the parent.
  if (!key || !key(e->key())) QWidget::keyPressEvent(e);
}

}  // namespace lumadi
