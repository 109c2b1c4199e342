/*
 * Moves the top-level window of a handle widget while the left button is dragged over the handle.
 * A press records the mouse and window positions, and each later move places the window by the
 * mouse offset. The filter is a child of the handle, so it is deleted with it.
 */
#include "WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

void WindowDragger::install(QWidget* handle) {
  handle->setCursor(Qt::SizeAllCursor);
  new WindowDragger(handle);
}

WindowDragger::WindowDragger(QWidget* handle) : QObject(handle) { handle->installEventFilter(this); }

bool WindowDragger::eventFilter(QObject* watched, QEvent* event) {
  auto* window = static_cast<QWidget*>(watched)->window();
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      dragging_ = true;
      pressGlobal_ = mouse->globalPosition().toPoint();
      windowAtPress_ = window->pos();
      // The press is consumed so the handle itself does not also react to it.
      return true;
    }
    case QEvent::MouseMove:
      if (dragging_) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Window at (100, 100), pressed at (300, 300), mouse now at (310, 305): the window moves
        // to (110, 105).
        window->move(windowAtPress_ + mouse->globalPosition().toPoint() - pressGlobal_);
        return true;
      }
      break;
    case QEvent::MouseButtonRelease:
      dragging_ = false;
      break;
    default:
      break;
  }
  return false;
}
