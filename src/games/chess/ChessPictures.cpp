/*
 * Draws the chess board's pictures in code and hands them out by name. Squares and the border are
 * flat colours or a gradient with thin grain lines from a generator with a fixed seed, so each
 * call gives the same picture. Each piece comes from a font glyph: Inside fills everything the
 * glyph's outline encloses, that mask is tinted as the body, and the outline is painted over it.
 * The twelve pieces sit side by side in one strip.
 */
#include "ChessPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <vector>

namespace lumadi::chess {
namespace {

constexpr int kSize = 40;

// A square with a faint grain, the same every time.
QPixmap Square(QColor base, quint32 seed) {
  QPixmap pm(kSize, kSize);
  pm.fill(base);
  QPainter p(&pm);
  // The fixed seed repeats the grain exactly; darker(100..107) shades each line by 0 to 7 percent,
  // and its far end drifts by -1, 0 or 1 pixel.
  QRandomGenerator rng(seed);
  for (int y = 0; y < kSize; y += 2) {
    QColor c = base.darker(100 + static_cast<int>(rng.bounded(8)));
    p.setPen(c);
    p.drawLine(0, y, kSize, y + static_cast<int>(rng.bounded(3)) - 1);
  }
  return pm;
}

QPixmap Border() {
  QPixmap pm(64, 64);
  QLinearGradient g(0, 0, 64, 64);
  g.setColorAt(0, QColor(92, 58, 34));
  g.setColorAt(1, QColor(120, 78, 44));
  QPainter p(&pm);
  p.fillRect(pm.rect(), g);
  QRandomGenerator rng(9);
  for (int y = 0; y < 64; y += 3) {
    // Alpha from 60 to 119 keeps the grain lines see-through over the gradient.
    p.setPen(QColor(70, 42, 24, 60 + static_cast<int>(rng.bounded(60))));
    p.drawLine(0, y, 64, y + static_cast<int>(rng.bounded(5)) - 2);
  }
  return pm;
}

// The inside of a line drawing: every pixel that cannot be reached from the
// picture's edge without crossing a line.
QImage Inside(const QPainterPath& lines) {
  QImage ink(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  ink.fill(Qt::transparent);
  {
    QPainter p(&ink);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(lines, Qt::black);
  }
  std::vector<char> outside(kSize * kSize, 0);
  std::vector<QPoint> todo;
  for (int i = 0; i < kSize; ++i)
    for (QPoint q : {QPoint(i, 0), QPoint(i, kSize - 1), QPoint(0, i), QPoint(kSize - 1, i)}) todo.push_back(q);
  // Flood fill from every edge pixel, where a pixel with alpha above 8 counts as ink and stops the
  // fill; only the ink and the pixels a closed outline surrounds stay unmarked.
  while (!todo.empty()) {
    const QPoint q = todo.back();
    todo.pop_back();
    if (q.x() < 0 || q.y() < 0 || q.x() >= kSize || q.y() >= kSize) continue;
    char& seen = outside[q.y() * kSize + q.x()];
    if (seen || qAlpha(ink.pixel(q)) > 8) continue;
    seen = 1;
    todo.insert(todo.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
  }
  QImage inside(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  inside.fill(Qt::transparent);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (!outside[y * kSize + x]) inside.setPixel(x, y, 0xff000000);
  return inside;
}

QPixmap Pieces() {
  // The outlined glyphs, white pawn U+2659 up to white king U+2654: the
  // inside of their lines is a piece's body, the lines are drawn over it.
  const char16_t glyphs[6] = {0x2659, 0x2658, 0x2657, 0x2656, 0x2655, 0x2654};
  QPixmap strip(kSize * 12, kSize);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font("DejaVu Sans");
  font.setPixelSize(34);
  for (int colour = 0; colour < 2; ++colour)
    for (int k = 0; k < 6; ++k) {
      const QString glyph = QString(QChar(glyphs[k]));
      const QRectF box = QFontMetricsF(font).boundingRect(glyph);
      QPainterPath lines;
      lines.setFillRule(Qt::WindingFill);
      // Subtracting the bounding box's left and top centres the glyph's ink in the 40-pixel cell
      // rather than its advance box.
      lines.addText(QPointF((kSize - box.width()) / 2 - box.left(), (kSize - box.height()) / 2 - box.top()), font,
                    glyph);
      QImage body = Inside(lines);
      {
        QPainter tint(&body);
        // SourceIn keeps the mask's alpha and swaps in the fill colour, so only the marked body is
        // painted.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(body.rect(), colour == 0 ? QColor(252, 250, 242) : QColor(28, 28, 28));
      }
      // Cell colour*6+k: the white pawn is cell 0 and the black king cell 11.
      const int x = kSize * (colour * 6 + k);
      p.drawImage(x, 0, body);
      // Dark lines go over white bodies and light lines over black ones.
      p.fillPath(lines.translated(x, 0), colour == 0 ? QColor(30, 30, 30) : QColor(215, 215, 215));
    }
  return strip;
}

}  // namespace

QPixmap ChessPicture(const QString& name) {
  if (name == "GJXQ_SquareDark") return Square(QColor(181, 136, 99), 3);
  if (name == "GJXQ_SquareLight") return Square(QColor(240, 217, 181), 5);
  if (name == "GJXQ_BackImage") return Border();
  if (name == "GJXQ_Chess") return Pieces();
  return {};
}

}  // namespace lumadi::chess
