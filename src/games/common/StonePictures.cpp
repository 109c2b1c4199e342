/*
 * Paints a shaded stone disc and a streaked wood background onto pixmaps with QPainter.
 */
#include "StonePictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace lumadi {

QPixmap StonePixmap(bool black, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The disc is inset by half a pixel so its outline stays inside the pixmap.
  const QRectF disc(0.5, 0.5, size - 1.0, size - 1.0);
  // Light from the upper left: a bright spot there, the rim darker.
  QRadialGradient face(disc.center(), disc.width() / 2, disc.topLeft() + QPointF(size * 0.33, size * 0.3));
  if (black) {
    face.setColorAt(0, QColor(0x8a, 0x8a, 0x8a));
    face.setColorAt(0.35, QColor(0x2a, 0x2a, 0x2a));
    face.setColorAt(1, QColor(0x05, 0x05, 0x05));
  } else {
    face.setColorAt(0, QColor(0xff, 0xff, 0xff));
    face.setColorAt(0.6, QColor(0xee, 0xee, 0xe8));
    face.setColorAt(1, QColor(0xb8, 0xb8, 0xb0));
  }
  // Stones smaller than 16 pixels get a thinner outline.
  p.setPen(QPen(black ? QColor(0, 0, 0) : QColor(0x90, 0x90, 0x88), size >= 16 ? 1.0 : 0.6));
  p.setBrush(face);
  p.drawEllipse(disc);
  return pm;
}

QPixmap WoodPixmap(QSize size) {
  QPixmap pm(size);
  QPainter p(&pm);
  QLinearGradient base(0, 0, size.width(), size.height());
  base.setColorAt(0, QColor(0xe8, 0xc3, 0x82));
  base.setColorAt(1, QColor(0xd6, 0xa8, 0x62));
  p.fillRect(pm.rect(), base);
  // Soft grain: thin wavy darker streaks across the board.
  p.setRenderHint(QPainter::Antialiasing);
  // A streak runs every 7 rows; its alpha, 28 + (i*37)%30, varies between 28 and 57, so
  // neighbouring streaks differ.
  for (int i = 0; i < size.height(); i += 7) {
    p.setPen(QPen(QColor(0xb0, 0x80, 0x40, 28 + (i * 37) % 30), 1.2));
    QPainterPath grain(QPointF(0, i));
    for (int x = 0; x <= size.width(); x += 40)
      grain.quadTo(QPointF(x + 20, i + ((x / 40 + i) % 3 - 1) * 3), QPointF(x + 40, i));
    p.drawPath(grain);
  }
  return pm;
}

}  // namespace lumadi
