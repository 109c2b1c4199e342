/*
 * Keeps four optional cursors, numbered 1 to 4 and loaded from image files, and maps a tool to one
 * of them through the data module. load must run before cursor can return anything but the arrow;
 * a slot whose file fails to load stays empty and falls back to the arrow. paint draws the
 * matching images: a pencil for 1 and erasers of three sizes for 2 to 4.
 */
#include "ToolCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <optional>

#include "Paths.h"
#include "UntMyDataModule.h"

namespace ToolCursors {
namespace {

std::array<std::optional<QCursor>, 4>& table() {
  // Created on first use; slot index is the cursor number minus one.
  static std::array<std::optional<QCursor>, 4> cursors;
  return cursors;
}

constexpr int kSize = 32;

void paintPen(QPainter& p) {
  // A pencil lying from the top right down to its tip at the bottom left.
  p.translate(3, 29);
  // The origin moves to the tip near the bottom-left corner and the x axis turns to point up and
  // right, so the pencil is drawn along x from its tip.
  p.rotate(-45);
  QPainterPath tip;
  tip.moveTo(0, 0);
  tip.lineTo(8, -4);
  tip.lineTo(8, 4);
  tip.closeSubpath();
  p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1));
  p.setBrush(QColor(0xF1, 0xD3, 0xA5));
  p.drawPath(tip);
  p.setBrush(QColor(0x30, 0x30, 0x30));
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(3, -1.5), QPointF(3, 1.5)}));
  p.setBrush(QColor(0xF2, 0xB1, 0x2E));
  p.drawRect(QRectF(8, -4, 24, 8));
  p.setBrush(QColor(0xE8, 0x7A, 0x90));
  p.drawRect(QRectF(32, -4, 5, 8));
}

void paintEraser(QPainter& p, int side) {
  const QRectF body((kSize - side) / 2.0, (kSize - side) / 2.0, side, side);
  p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(body, 2, 2);
  p.setBrush(QColor(0x6C, 0x9B, 0xD2));
  p.drawRoundedRect(QRectF(body.left(), body.top(), body.width(), body.height() / 3), 2, 2);
}

}  // namespace

QPixmap paint(int n) {
  QPixmap pm(kSize, kSize);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Eraser sides for numbers 2, 3 and 4; any other number but 1 leaves the pixmap transparent.
  static constexpr int eraserSides[] = {8, 16, 26};
  if (n == 1) paintPen(p);
  else if (n >= 2 && n <= 4) paintEraser(p, eraserSides[n - 2]);
  return pm;
}

// The pencil's hot spot sits by its tip at (3, 28); the erasers use the centre, (16, 16).
QPoint hotSpot(int n) { return n == 1 ? QPoint(3, 28) : QPoint(kSize / 2, kSize / 2); }

void load() {
  const auto folder = lumadi::Paths::asset("Images\\Mouse");
  for (int n = 1; n <= 4; ++n) {
    const auto file = folder / std::string(lumadi::CursorFileName(n));
    QPixmap pm;
    auto& slot = table()[static_cast<size_t>(n - 1)];
    // A failed load empties the slot, so reloading after a file is gone removes its cursor.
    if (pm.load(QString::fromStdString(file.string()))) slot = QCursor(pm, hotSpot(n).x(), hotSpot(n).y());
    else slot.reset();
  }
}

QCursor cursor(int n) {
  const int number = lumadi::TMyDataModule::CursorForTool(n);
  // A 0 from CursorForTool, or a slot that never loaded, gives the standard arrow.
  if (number == 0 || !table()[static_cast<size_t>(number - 1)]) return QCursor(Qt::ArrowCursor);
  return *table()[static_cast<size_t>(number - 1)];
}

// Numbers outside 1 to 4 report false rather than indexing the table.
bool isLoaded(int n) { return n >= 1 && n <= 4 && table()[static_cast<size_t>(n - 1)].has_value(); }

}  // namespace ToolCursors
