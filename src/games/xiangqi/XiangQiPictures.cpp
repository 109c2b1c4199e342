/*
 * Draws the Chinese chess window's pictures with QPainter. The board starts from the wood texture
 * of WoodPixmap and gets its grid, river, palaces and start marks through Point, which maps a file
 * 0..8 and rank 0..9 to the centre of a 56-pixel cell behind an 8-pixel margin, the same cells the
 * window uses for painting and hit tests. A piece is a shaded disc with its character in the
 * side's ink on a transparent cell, and the highlight is four corner brackets.
 */
#include "XiangQiPictures.h"

#include <QPainter>
#include <QPainterPath>

#include "StonePictures.h"
#include "XiangQiPosition.h"

namespace lumadi::xiangqi {
namespace {

constexpr int kCell = 56;
// kOrigin = 8 + 28 = 36, so Point(8, 9) is (36 + 448, 36 + 504) = (484, 540).
constexpr int kOrigin = 8 + kCell / 2;  // centre of the top-left point
const QColor kInk(60, 35, 20);

QPointF Point(int file, int rank) { return QPointF(kOrigin + kCell * file, kOrigin + kCell * rank); }

QFont CjkFont(int pixels, bool bold) {
  QFont f("WenQuanYi Micro Hei");
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// The little corner marks where cannons and pawns start.
void StartMark(QPainter& p, int file, int rank) {
  const QPointF c = Point(file, rank);
  for (int sx : {-1, 1}) {
    // On the edge files 0 and 8 the quadrants outside the board are skipped.
    if ((file == 0 && sx < 0) || (file == 8 && sx > 0)) continue;
    for (int sy : {-1, 1}) {
      const QPointF corner = c + QPointF(sx * 5, sy * 5);
      p.drawLine(corner, corner + QPointF(sx * 10, 0));
      p.drawLine(corner, corner + QPointF(0, sy * 10));
    }
  }
}

}  // namespace

QPixmap XiangQiBoard() {
  QPixmap board = WoodPixmap(QSize(520, 576));
  QPainter p(&board);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 3));
  // The outer frame is 6 pixels outside the outermost grid lines, with a heavier pen.
  p.drawRect(QRectF(Point(0, 0) - QPointF(6, 6), Point(8, 9) + QPointF(6, 6)));
  p.setPen(QPen(kInk, 1.5));
  for (int r = 0; r <= 9; ++r) p.drawLine(Point(0, r), Point(8, r));
  for (int f = 0; f <= 8; ++f) {
    if (f == 0 || f == 8) {
      p.drawLine(Point(f, 0), Point(f, 9));
    } else {
      // Inner files stop at the river between ranks 4 and 5; the two edge files run through it.
      p.drawLine(Point(f, 0), Point(f, 4));
      p.drawLine(Point(f, 5), Point(f, 9));
    }
  }
  // The palace diagonals cross files 3..5 on ranks 0..2 and 7..9.
  for (int top : {0, 7}) {
    p.drawLine(Point(3, top), Point(5, top + 2));
    p.drawLine(Point(5, top), Point(3, top + 2));
  }
  // Cannon points are at files 1 and 7 of ranks 2 and 7; pawn points are at the even files of
  // ranks 3 and 6.
  for (int f : {1, 7}) {
    StartMark(p, f, 2);
    StartMark(p, f, 7);
  }
  for (int f = 0; f <= 8; f += 2) {
    StartMark(p, f, 3);
    StartMark(p, f, 6);
  }
  p.setFont(CjkFont(30, false));
  // The river band spans the row between the rank 4 and rank 5 lines; each half gets one pair of
  // characters.
  const QRectF river(Point(0, 4), Point(8, 5));
  p.drawText(QRectF(river.left(), river.top(), river.width() / 2, river.height()), Qt::AlignCenter,
             QString::fromUtf8("楚  河"));
  p.drawText(QRectF(river.center().x(), river.top(), river.width() / 2, river.height()), Qt::AlignCenter,
             QString::fromUtf8("汉  界"));
  return board;
}

QPixmap XiangQiPiece(int piece) {
  static const char* const kRed[7] = {"帅", "仕", "相", "马", "车", "炮", "兵"};
  static const char* const kBlack[7] = {"将", "士", "象", "马", "车", "炮", "卒"};
  const bool red = piece < kBlackTag;
  QPixmap pm(kCell, kCell);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(kCell / 2.0, kCell / 2.0);
  // A shadow, the disc, and an inner ring in the side's colour.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(c + QPointF(1.5, 2), 25, 25);
  // The gradient centre sits 6 pixels up and left of the disc centre, so the light falls from the
  // top-left.
  QRadialGradient face(c - QPointF(6, 6), 30);
  face.setColorAt(0, QColor(255, 246, 222));
  face.setColorAt(1, QColor(226, 196, 140));
  p.setBrush(face);
  p.setPen(QPen(QColor(120, 80, 40), 1.5));
  p.drawEllipse(c, 25, 25);
  const QColor ink = red ? QColor(190, 20, 20) : QColor(25, 25, 25);
  p.setPen(QPen(ink, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 20.5, 20.5);
  p.setFont(CjkFont(28, true));
  p.drawText(QRectF(0, 0, kCell, kCell), Qt::AlignCenter,
             QString::fromUtf8((red ? kRed : kBlack)[KindOf(piece) % 7]));
  return pm;
}

QPixmap XiangQiHighlight() {
  QPixmap pm(kCell, kCell);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 110, 230), 3, Qt::SolidLine, Qt::SquareCap));
  // Brackets start 2.5 pixels in from each corner, with 13-pixel arms.
  const double a = 2.5, b = kCell - 2.5, l = 13;
  for (double x : {a, b})
    for (double y : {a, b}) {
      // Each arm points toward the inside of the cell: positive from the top-left corner, negative
      // from the far corner.
      const double dx = x == a ? l : -l, dy = y == a ? l : -l;
      p.drawLine(QPointF(x, y), QPointF(x + dx, y));
      p.drawLine(QPointF(x, y), QPointF(x, y + dy));
    }
  return pm;
}

}  // namespace lumadi::xiangqi
