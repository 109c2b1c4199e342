/*
 * Draws the minesweeper pictures with QPainter instead of loading files. Bevels, a mine, a flag
 * and number glyphs make the 16 x 16 blocks. Lit and dim segments make the counter digits, and a
 * yellow disc with eyes and a mouth makes the faces. Each picture is drawn on its first request
 * and kept in a function-static array, one for each kind, through cached.
 */
#include "MinePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace lumadi::mines {

namespace {
const QColor kFace(0xc0, 0xc0, 0xc0);
const QColor kShadow(0x80, 0x80, 0x80);

// Draws a bevel w pixels wide: white along the top and left, shadow along the bottom and right,
// each ring one pixel further in.
void raised(QPainter& p, QRect r, int w) {
  p.fillRect(r, kFace);
  for (int i = 0; i < w; ++i) {
    p.setPen(Qt::white);
    p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
    p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
    p.setPen(kShadow);
    p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
    p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
  }
}

// A sunken cell has only a one-pixel shadow line along its top and left edges.
void flat(QPainter& p, const QColor& fill = kFace) {
  p.fillRect(0, 0, 16, 16, fill);
  p.setPen(kShadow);
  p.drawLine(0, 0, 15, 0);
  p.drawLine(0, 0, 0, 15);
}

void mine(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
  p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
  p.drawLine(QPointF(4.2, 4.2), QPointF(11.8, 11.8));
  p.drawLine(QPointF(4.2, 11.8), QPointF(11.8, 4.2));
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(8, 8), 4.2, 4.2);
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(6.6, 6.6), 1.2, 1.2);
}

void flag(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe0, 0x10, 0x10));
  p.drawPolygon(QPolygonF({QPointF(9, 3), QPointF(9, 9), QPointF(3.5, 6)}));
  p.setBrush(Qt::black);
  p.drawRect(QRectF(8.5, 3, 1.5, 8));
  p.drawRect(QRectF(5, 11, 7, 1.5));
  p.drawRect(QRectF(4, 12.5, 9, 1.5));
}

// Uses a bold 13-pixel font centred in the 15 x 15 area below the top-left shadow line.
void glyph(QPainter& p, const QString& text, const QColor& colour) {
  QFont f;
  f.setPixelSize(13);
  f.setBold(true);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(QRect(1, 1, 15, 15), Qt::AlignCenter, text);
}

// Index mapping: 1 raised, 2 flagged, 3 raised with "?", 4 mine on red, 5 crossed-out mine, 6
// mine, 7 flat "?", 16 empty, 8..15 numbers. cached keeps the index in 1..16, so the default case
// only sees 8..15.
QPixmap block(int index) {
  QPixmap pm(16, 16);
  QPainter p(&pm);
  static const std::array<QColor, 9> numberColour = {
      QColor(), QColor(0, 0, 0xff), QColor(0, 0x80, 0), QColor(0xff, 0, 0), QColor(0, 0, 0x80),
      QColor(0x80, 0, 0), QColor(0, 0x80, 0x80), QColor(0, 0, 0), QColor(0x80, 0x80, 0x80)};
  switch (index) {
    case 1: raised(p, QRect(0, 0, 16, 16), 2); break;
    case 2: raised(p, QRect(0, 0, 16, 16), 2); flag(p); break;
    case 3: raised(p, QRect(0, 0, 16, 16), 2); glyph(p, "?", Qt::black); break;
    case 4: flat(p, QColor(0xff, 0, 0)); mine(p); break;
    case 5:
      flat(p);
      mine(p);
      p.setPen(QPen(QColor(0xe0, 0, 0), 1.6));
      p.drawLine(QPointF(2.5, 2.5), QPointF(13.5, 13.5));
      p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
      break;
    case 6: flat(p); mine(p); break;
    case 7: flat(p); glyph(p, "?", Qt::black); break;
    case 16: flat(p); break;
    default: {
      const int n = 16 - index;  // 8..15 show 8..1
      flat(p);
      // For example, index 13 gives n = 3, drawn in pure red; colour slot 0 is never reached.
      glyph(p, QString::number(n), numberColour[n]);
    }
  }
  return pm;
}

// Seven segments: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
QPixmap digit(int index) {
  // Entry d lists the lit segments of digit d.
  static const char* lit[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
  // Index 1 lights only the middle bar as a minus sign. Otherwise index 5, for example, gives
  // digit 7, which lights "abc".
  const QString on = index == 1 ? "g" : lit[12 - index];
  QPixmap pm(13, 23);
  pm.fill(Qt::black);
  QPainter p(&pm);
  const QRect seg[7] = {QRect(3, 1, 7, 2),  QRect(10, 3, 2, 7), QRect(10, 13, 2, 7), QRect(3, 20, 7, 2),
                        QRect(1, 13, 2, 7), QRect(1, 3, 2, 7),  QRect(3, 10, 7, 2)};
  for (int i = 0; i < 7; ++i)
    p.fillRect(seg[i], on.contains(QChar('a' + i)) ? QColor(0xff, 0, 0) : QColor(0x38, 0, 0));
  return pm;
}

// Index 1 is drawn sunken with the face shifted one pixel down-right. 2 wears sunglasses, 3 has
// crossed eyes and a frown, 4 has an open mouth, and any other index gets dot eyes and a smile.
QPixmap face(int index) {
  QPixmap pm(24, 24);
  QPainter p(&pm);
  const bool pressed = index == 1;
  if (pressed) {
    p.fillRect(0, 0, 24, 24, kFace);
    p.setPen(kShadow);
    p.drawRect(0, 0, 23, 23);
  } else {
    raised(p, QRect(0, 0, 24, 24), 2);
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(pressed ? 1 : 0, pressed ? 1 : 0);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(0xff, 0xe0, 0x20));
  p.drawEllipse(QPointF(12, 12), 8, 8);
  p.setBrush(Qt::black);
  QPainterPath mouth;
  switch (index) {
    case 2:  // sunglasses
      p.drawRoundedRect(QRectF(6, 8.5, 5, 3), 1, 1);
      p.drawRoundedRect(QRectF(13, 8.5, 5, 3), 1, 1);
      p.drawLine(QPointF(5, 9), QPointF(19, 9));
      break;
    case 3:  // crossed eyes
      for (double x : {8.5, 15.5}) {
        p.drawLine(QPointF(x - 1.5, 8), QPointF(x + 1.5, 11));
        p.drawLine(QPointF(x - 1.5, 11), QPointF(x + 1.5, 8));
      }
      break;
    default:
      p.drawEllipse(QPointF(9, 9.5), 1.2, 1.2);
      p.drawEllipse(QPointF(15, 9.5), 1.2, 1.2);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 1.3));
  if (index == 4) {
    p.drawEllipse(QPointF(12, 15.5), 2, 2.3);
  } else if (index == 3) {
    mouth.moveTo(8, 17.5);
    mouth.quadTo(12, 13, 16, 17.5);
    p.drawPath(mouth);
  } else {
    mouth.moveTo(8, 14);
    mouth.quadTo(12, 18.5, 16, 14);
    p.drawPath(mouth);
  }
  return pm;
}

template <int N, QPixmap (*Make)(int)>
const QPixmap& cached(int index) {
  // There are N + 1 slots so indexes 1..N index directly, and slot 0 stays unused. Each
  // instantiation has its own array. An out-of-range index becomes N, so BlockPixmap(0) returns
  // the empty block 16.
  static std::array<QPixmap, N + 1> pics;
  if (index < 1 || index > N) index = N;
  if (pics[index].isNull()) pics[index] = Make(index);
  return pics[index];
}
}  // namespace

const QPixmap& BlockPixmap(int index) { return cached<16, block>(index); }
const QPixmap& DigitPixmap(int index) { return cached<12, digit>(index); }
const QPixmap& FacePixmap(int index) { return cached<5, face>(index); }

}  // namespace lumadi::mines
