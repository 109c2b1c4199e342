/*
 * Paints the fraction pages' pictures. ReadingPicture and ComparisonBars supply the shapes, FillOf
 * supplies the colour, and the local Paint draws any picture in two passes. The Describe functions
 * spell out the same numbers in Chinese for a screen reader; when a key is missing they fall back
 * to 10 parts with 6 shaded, as ReadingPicture does. RegisterFractionPainters files each painter
 * under its figure id with its box size, but only if that id is still free.
 */
#include "FractionPainter.h"

#include "FigureView.h"
#include "FractionFigure.h"

namespace lumadi::practice::grade3 {

namespace {

QRectF ToRect(const Box& b) { return {b.x, b.y, b.w, b.h}; }

QColor Fill(const Instance& inst) {
  Rgb c = FillOf(inst);
  return {c.red, c.green, c.blue};
}

// Shaded parts first, then every outline on top, black, 2 pixels wide.
void Paint(QPainter& p, const FractionPicture& pic, QColor fill) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  auto part = [&](const FractionPart& f) {
    // QPainter::drawPie takes angles in sixteenths of a degree, hence the × 16. A sweep of -36
    // degrees becomes -576.
    if (pic.circle) p.drawPie(ToRect(f.box), static_cast<int>(f.start * 16), static_cast<int>(f.sweep * 16));
    else p.drawRect(ToRect(f.box));
  };
  // Shaded parts are filled with no pen first, and the outlines are drawn over them afterwards, so
  // no fill covers a neighbour's border.
  for (const FractionPart& f : pic.parts)
    if (f.filled) part(f);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::NoBrush);
  for (const FractionPart& f : pic.parts) part(f);
  // The whole outline comes last, on top of the parts' borders.
  if (pic.circle) p.drawEllipse(ToRect(pic.outline));
  else p.drawRect(ToRect(pic.outline));
}

int Num(const Instance& inst, const char* key, int otherwise) {
  auto it = inst.fig.find(key);
  // The stored double is truncated to an int.
  return it == inst.fig.end() ? otherwise : static_cast<int>(it->second);
}

QString DescribeReading(const Instance& inst) {
  bool circle = Num(inst, "circle", 0) != 0;
  return QStringLiteral("%1平均分成%2份，涂色%3份")
      .arg(circle ? QStringLiteral("圆") : QStringLiteral("长方形"))
      .arg(Num(inst, "den", 10))
      .arg(Num(inst, "num", 6));
}

QString DescribeBars(const Instance& inst) {
  return QStringLiteral("两个长方形：上面平均分成%1份，涂色%2份；下面平均分成%3份，涂色%4份")
      .arg(Num(inst, "d1", 0))
      .arg(Num(inst, "p1", 0))
      .arg(Num(inst, "d2", 0))
      .arg(Num(inst, "p2", 0));
}

}  // namespace

void PaintReadingPicture(QPainter& p, QSizeF size, const Instance& inst) {
  Paint(p, ReadingPicture(inst, size.width(), size.height()), Fill(inst));
}

void PaintComparisonBars(QPainter& p, QSizeF size, const Instance& inst) {
  // Invalid numbers give an empty list and paint nothing. Both bars get the same fill colour.
  for (const FractionPicture& bar : ComparisonBars(inst, size.width(), size.height())) Paint(p, bar, Fill(inst));
}

void RegisterFractionPainters() {
  if (!FindFigure(kReadFractionFigure))
    RegisterFigure(kReadFractionFigure,
                   {PaintReadingPicture, QSize(kReadFractionWidth, kReadFractionHeight), DescribeReading});
  if (!FindFigure(kCompareFractionFigure))
    RegisterFigure(kCompareFractionFigure,
                   {PaintComparisonBars, QSize(kCompareFractionWidth, kCompareFractionHeight), DescribeBars});
}

}  // namespace lumadi::practice::grade3
