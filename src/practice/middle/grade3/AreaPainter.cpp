#include "AreaPainter.h"

#include "AreaFigure.h"
#include "FigureView.h"

namespace lumadi::practice::grade3 {

namespace {

double Fig(const Instance& inst, const char* key) {
  auto it = inst.fig.find(key);
  return it == inst.fig.end() ? 0 : it->second;
}

QRectF ToRect(const Box& b) { return {b.x, b.y, b.w, b.h}; }

}  // namespace

void PaintAreaRectangle(QPainter& p, QSizeF size, const Instance& inst) {
  double l = Fig(inst, "l"), w = Fig(inst, "w");
  if (l == 0 || w == 0) return;
  AreaRectangleGeometry g = AreaRectangle(l, w, size.width(), size.height());
  QColor line(static_cast<int>(Fig(inst, "red")), static_cast<int>(Fig(inst, "green")),
              static_cast<int>(Fig(inst, "blue")));
  QColor fill = line;
  fill.setAlpha(128);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QPen(line, 3));
  p.setBrush(fill);
  p.drawRect(ToRect(g.rect));

  auto unit = inst.text.find(kAreaSideUnit);
  std::string name = unit == inst.text.end() ? "" : unit->second;
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(12);
  font.setBold(true);
  p.setFont(font);
  p.setPen(fill);
  auto side = [&](double n) { return QString::fromStdString(SideText(static_cast<long long>(n), name)); };
  p.drawText(ToRect(g.lengthText), Qt::AlignCenter | Qt::TextDontClip, side(l));
  p.save();
  p.translate(g.turnX, g.turnY);
  p.rotate(-90);
  p.drawText(ToRect(g.widthText), Qt::AlignCenter | Qt::TextDontClip, side(w));
  p.restore();
}

void RegisterAreaPainter() {
  if (!FindFigure(kAreaFigure)) RegisterFigure(kAreaFigure, {PaintAreaRectangle, QSize(kAreaBoxSize, kAreaBoxSize)});
}

}  // namespace lumadi::practice::grade3
