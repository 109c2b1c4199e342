/*
 * Draws the Tetris game's pictures with QPainter and caches each one by name. TetrisPicture looks
 * a name up in a static hash and, on a miss, calls make, which picks the field, the window, a
 * special block with a sign, or a plain bevelled block whose face colour comes from a table. Each
 * picture is drawn on its first request and then returned from the cache, so later calls with the
 * same name share one pixmap.
 */
#include "TetrisPictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace lumadi::tetris {

namespace {

// Side of a block picture in pixels; the field below uses the same 20-pixel step for its grid.
constexpr int kBlock = 20;

// A bevelled block: light top-left edge, dark bottom-right edge, a glossy face.
QPixmap block(QColor face) {
  QPixmap pm(kBlock, kBlock);
  // The whole square is filled first, so the 2-pixel border left outside the gloss rectangle still
  // shows the face colour under the edge lines.
  pm.fill(face);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Diagonal gloss from top-left (face lightened to 145%) to bottom-right (darkened to 115%),
  // painted into the inner 16 × 16 square at (2, 2).
  QLinearGradient gloss(0, 0, kBlock, kBlock);
  gloss.setColorAt(0, face.lighter(145));
  gloss.setColorAt(1, face.darker(115));
  p.fillRect(2, 2, kBlock - 4, kBlock - 4, gloss);
  p.setPen(QPen(face.lighter(170), 2));
  p.drawLine(1, 1, kBlock - 2, 1);
  p.drawLine(1, 1, 1, kBlock - 2);
  // The dark bottom and right edges are drawn after the light ones, so they cover the light lines
  // where the two meet at the corners.
  p.setPen(QPen(face.darker(170), 2));
  p.drawLine(1, kBlock - 1, kBlock - 1, kBlock - 1);
  p.drawLine(kBlock - 1, 1, kBlock - 1, kBlock - 1);
  p.setPen(Qt::NoPen);
  // A small translucent white ellipse near the top-left corner gives the face its shine.
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawEllipse(QRectF(4, 4, 5, 4));
  return pm;
}

// The special pieces carry a sign of what they do.
QPixmap special(QColor face, int sign) {
  // A special block starts as a normal bevelled block; sign 49 adds a plus, 50 a downward
  // triangle, and any other value a ring.
  QPixmap pm = block(face);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(Qt::white);
  // The centre is (10, 10), so the plus arms run from 5 to 15 on each axis.
  const QPointF c(kBlock / 2.0, kBlock / 2.0);
  if (sign == 49) {  // filler: a plus
    p.drawLine(QPointF(c.x(), 5), QPointF(c.x(), 15));
    p.drawLine(QPointF(5, c.y()), QPointF(15, c.y()));
  } else if (sign == 50) {  // drill: a point downwards
    p.drawPolygon(QPolygonF({QPointF(6, 6), QPointF(14, 6), QPointF(10, 15)}));
  } else {  // slipper: a ring
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 4.5, 4.5);
  }
  return pm;
}

QPixmap field() {
  // 240 × 420 holds kColumns × kRows = 12 × 21 cells of 20 pixels.
  QPixmap pm(240, 420);
  QPainter p(&pm);
  QLinearGradient sky(0, 0, 0, 420);
  sky.setColorAt(0, QColor(0x10, 0x1c, 0x3a));
  sky.setColorAt(1, QColor(0x1e, 0x35, 0x5e));
  p.fillRect(pm.rect(), sky);
  p.setPen(QColor(255, 255, 255, 22));
  // Faint grid lines every 20 pixels, starting at 20, so the outer border gets no line: 11
  // vertical and 20 horizontal lines.
  for (int x = 20; x < 240; x += 20) p.drawLine(x, 0, x, 420);
  for (int y = 20; y < 420; y += 20) p.drawLine(0, y, 240, y);
  return pm;
}

QPixmap window() {
  QPixmap pm(365, 471);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient bg(0, 0, 365, 471);
  bg.setColorAt(0, QColor(0x3f, 0x7c, 0xc4));
  bg.setColorAt(1, QColor(0x1d, 0x43, 0x7d));
  p.fillRect(pm.rect(), bg);
  // The title strip, the two preview boxes and the frame round the field.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 40));
  p.drawRoundedRect(QRectF(4, 2, 357, 28), 8, 8);
  p.setBrush(QColor(0, 0, 0, 70));
  // These two dark boxes enclose the preview boxes kNextBox and kAfterNextBox from the header with
  // about 5 pixels to spare, e.g. 12..95 across around 17..90.
  p.drawRoundedRect(QRectF(12, 36, 83, 99), 6, 6);
  p.drawRoundedRect(QRectF(12, 138, 81, 94), 6, 6);
  p.drawRoundedRect(QRectF(12, 386, 83, 76), 6, 6);
  p.setPen(QPen(QColor(0xd8, 0xe8, 0xff), 3));
  p.setBrush(Qt::NoBrush);
  // The half-pixel corner puts the centre of the odd 3-pixel pen on pixel centres, and the 247 ×
  // 427 frame surrounds the 240 × 420 field.
  p.drawRoundedRect(QRectF(105.5, 34.5, 247, 427), 4, 4);
  return pm;
}

QPixmap make(const QString& name) {
  // The colour table is built once on the first call and shared by all later ones.
  static const QHash<QString, QColor> faces = {
      {"ELSFK_Tt", QColor(0x2b, 0xb7, 0xe0)}, {"ELSFK_Zz", QColor(0xe0, 0x3b, 0x3b)},
      {"ELSFK_Fz", QColor(0x3c, 0xb8, 0x4a)}, {"ELSFK_Z7", QColor(0xf0, 0x8a, 0x1c)},
      {"ELSFK_F7", QColor(0x3a, 0x5c, 0xd8)}, {"ELSFK_Z3", QColor(0xa0, 0x48, 0xd0)},
      {"ELSFK_Ff", QColor(0xf2, 0xc8, 0x1e)}, {"ELSFK_Hy", QColor(0x8c, 0x8c, 0x8c)},
      {"ELSFK_Back", QColor(0x24, 0x3a, 0x63)}};
  if (name == "back1") return field();
  if (name == "ELSFK_Window") return window();
  if (name == "ELSFK_Fk49") return special(QColor(0x1f, 0x9e, 0x8e), 49);
  if (name == "ELSFK_Fk50") return special(QColor(0xb0, 0x4a, 0x2a), 50);
  if (name == "ELSFK_Fk51") return special(QColor(0xd6, 0x3c, 0x9a), 51);
  // Any name not handled above becomes a plain block: an unknown name such as "ELSFK_Xx" gets the
  // "ELSFK_Z3" face colour.
  return block(faces.value(name, faces.value("ELSFK_Z3")));
}

}  // namespace

const QPixmap& TetrisPicture(const QString& name) {
  static QHash<QString, QPixmap> drawn;
  auto it = drawn.find(name);
  // On a miss the picture is drawn and stored, and the reference returned points into the cache.
  if (it == drawn.end()) it = drawn.insert(name, make(name));
  return *it;
}

}  // namespace lumadi::tetris
