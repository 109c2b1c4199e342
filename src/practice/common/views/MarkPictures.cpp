#include "MarkPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace lumadi::practice {

namespace {

// Drawn at 4x and kept with that device pixel ratio, so the 16 x 16 mark
// stays sharp where a page shows it larger.
constexpr int kScale = 4;

QPixmap Canvas() {
  QPixmap pm(16 * kScale, 16 * kScale);
  pm.fill(Qt::transparent);
  return pm;
}

QPixmap Finish(QPixmap pm) {
  pm.setDevicePixelRatio(kScale);
  return pm;
}

}  // namespace

QPixmap RightMarkPicture() {
  QPixmap pm = Canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kScale, kScale);
  p.setPen(QPen(QColor(0x2E, 0xA0, 0x44), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath tick(QPointF(2.5, 8.5));
  tick.lineTo(6.5, 12.5);
  tick.lineTo(13.5, 3.5);
  p.drawPath(tick);
  p.end();
  return Finish(pm);
}

QPixmap WrongMarkPicture() {
  QPixmap pm = Canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kScale, kScale);
  p.setPen(QPen(QColor(0xE0, 0x3C, 0x31), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
  p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
  p.end();
  return Finish(pm);
}

}  // namespace lumadi::practice
