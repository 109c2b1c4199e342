/*
 * Paints the area exercise's rectangle and describes it for a screen reader. PaintAreaRectangle
 * reads the sides and colour from the instance's fig map and the side unit from its text map. It
 * lets AreaRectangle place the shape and both side labels in the paint box, then draws the width
 * label rotated a quarter turn about the geometry's turn point. ReadableOnWhite, built on
 * Luminance, darkens the outline colour for the label text. RegisterAreaPainter files the painter,
 * its square box size and DescribeAreaRectangle under kAreaFigure.
 */
#include "AreaPainter.h"

#include <cmath>

#include "AreaFigure.h"
#include "FigureView.h"

namespace lumadi::practice::grade3 {

namespace {

// A missing figure number reads as 0, which PaintAreaRectangle takes as nothing to draw.
double Fig(const Instance& inst, const char* key) {
  auto it = inst.fig.find(key);
  return it == inst.fig.end() ? 0 : it->second;
}

QRectF ToRect(const Box& b) { return {b.x, b.y, b.w, b.h}; }

std::string UnitOf(const Instance& inst) {
  auto unit = inst.text.find(kAreaSideUnit);
  return unit == inst.text.end() ? "" : unit->second;
}

}  // namespace

void PaintAreaRectangle(QPainter& p, QSizeF size, const Instance& inst) {
  double l = Fig(inst, "l"), w = Fig(inst, "w");
  // Nothing is drawn while either side is missing or zero, so AreaRectangle never gets a zero
  // side.
  if (l == 0 || w == 0) return;
  AreaRectangleGeometry g = AreaRectangle(l, w, size.width(), size.height());
  QColor line(static_cast<int>(Fig(inst, "red")), static_cast<int>(Fig(inst, "green")),
              static_cast<int>(Fig(inst, "blue")));
  QColor fill = line;
  // Alpha 128 of 255 makes the fill half transparent, while the outline keeps the full colour.
  fill.setAlpha(128);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QPen(line, 3));
  p.setBrush(fill);
  p.drawRect(ToRect(g.rect));

  std::string name = UnitOf(inst);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(12);
  font.setBold(true);
  p.setFont(font);
  // The sides' texts in the line's hue, dark enough to read on white.
  p.setPen(ReadableOnWhite(line));
  // Sides are truncated to whole numbers before SideText joins them with the unit name, so 5.0
  // prints as 5.
  auto side = [&](double n) { return QString::fromStdString(SideText(static_cast<long long>(n), name)); };
  p.drawText(ToRect(g.lengthText), Qt::AlignCenter | Qt::TextDontClip, side(l));
  // save/restore keeps the translation and rotation from reaching later painting. After
  // rotate(-90), widthText is read in the turned coordinates, so the width's text runs from bottom
  // to top.
  p.save();
  p.translate(g.turnX, g.turnY);
  p.rotate(-90);
  p.drawText(ToRect(g.widthText), Qt::AlignCenter | Qt::TextDontClip, side(w));
  p.restore();
}

double Luminance(QColor c) {
  // Each channel is linearised, then weighted and summed. Pure white gives 1 and black gives 0.
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

QColor ReadableOnWhite(QColor c) {
  // The result is always opaque, whatever alpha the input colour had.
  c.setAlpha(255);
  // Contrast with white of at least 4.5 : 1 (luminance at most about 0.18).
  for (int i = 0; i < 40 && 1.05 / (Luminance(c) + 0.05) < 4.5; ++i) c = c.darker(115);
  return c;
}

QString DescribeAreaRectangle(const Instance& inst) {
  std::string unit = UnitOf(inst);
  auto side = [&](const char* key) {
    return QString::number(static_cast<long long>(Fig(inst, key))) + QStringLiteral(" ") + QString::fromStdString(unit);
  };
  return QStringLiteral("长方形：长 %1，宽 %2").arg(side("l"), side("w"));
}

void RegisterAreaPainter() {
  if (!FindFigure(kAreaFigure))
    RegisterFigure(kAreaFigure, {PaintAreaRectangle, QSize(kAreaBoxSize, kAreaBoxSize), DescribeAreaRectangle});
}

}  // namespace lumadi::practice::grade3
