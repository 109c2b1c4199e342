#include "AnglePainters.h"

#include <QFont>
#include <QFontMetricsF>
#include <cmath>
#include <numbers>

#include "AngleFigure.h"
#include "FigureView.h"
#include "ProtractorView.h"

namespace lumadi::practice::grade4 {

namespace {

double Fig(const Instance& inst, const char* key) {
  auto it = inst.fig.find(key);
  return it == inst.fig.end() ? 0 : it->second;
}

QColor FigColour(const Instance& inst, const char* red, const char* green, const char* blue) {
  return QColor(static_cast<int>(Fig(inst, red)), static_cast<int>(Fig(inst, green)), static_cast<int>(Fig(inst, blue)));
}

// Qt counts arc angles counter-clockwise in 1/16 degree; the pictures turn
// clockwise.
int ArcAngle(double clockwiseDegrees) { return static_cast<int>(std::lround(-clockwiseDegrees * 16)); }

// The two rays from `o`, the first `length` long turned by `turn`, the
// second turned a further `angle`.
void Rays(QPainter& p, QPointF o, double length, double turn, double angle, double pen) {
  QPointF first = Turned({o.x() + length, o.y()}, o, turn);
  QPointF second = Turned(first, o, angle);
  p.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(o, first);
  p.drawLine(o, second);
}

// "Times New Roman", else a serif cut to its widths (Liberation Serif,
// Nimbus Roman): a wider serif crowds the labels of the inner scale.
QFont ScaleFont(double points) {
  QFont f;
  f.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman"),
                 QStringLiteral("DejaVu Serif")});
  f.setStyleHint(QFont::Serif);
  f.setPointSizeF(points);
  f.setBold(true);
  return f;
}

// A label whose top edge lies on the local x axis at height `y`, centred on 0.
void Label(QPainter& p, const QString& text, double y) {
  QFontMetricsF m(p.font());
  double w = m.horizontalAdvance(text);
  p.drawText(QRectF(-w / 2, y, w, m.height()), Qt::AlignCenter, text);
}

}  // namespace

QPointF Turned(QPointF p, QPointF centre, double degrees) {
  TPointF r;
  CommonAlgorithm().RotatePoint({static_cast<float>(p.x()), static_cast<float>(p.y())},
                                {static_cast<float>(centre.x()), static_cast<float>(centre.y())},
                                degrees * std::numbers::pi / 180.0, r);
  return {r.X, r.Y};
}

void PaintMeasuredAngle(QPainter& p, QSizeF size, const Instance& inst) {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(QPointF(0, 0), size), FigColour(inst, kBackRed, kBackGreen, kBackBlue));
  if (inst.fig.empty()) return;
  QPointF o(std::floor(size.width() / 2), std::floor(size.height() / 2));
  double turn = Fig(inst, kTurn), angle = Fig(inst, kAngle);
  Rays(p, o, std::floor(size.height() / 2), turn, angle, 2);
  p.setPen(QPen(Qt::blue, 1));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(o.x() - 10, o.y() - 10, 20, 20), ArcAngle(turn), ArcAngle(angle));
}

void DrawLiangJiaoQi(QPainter& p, const TLiangJiaoQi& tool) {
  const double r = tool.Height(), w = tool.Width();
  const QColor fill = QColor::fromRgba(tool.Colour());
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.translate(tool.Left(), tool.Top());
  p.rotate(tool.Angle());
  QPen outline(Qt::black, 1.6);
  // The half disc and the base strip below it.
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPie(QRectF(0, 0, w, 2 * r), 0, 180 * 16);
  p.drawRect(QRectF(0, r, w, TLiangJiaoQi::kStripHeight));
  p.setPen(outline);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(0, 0, w, 2 * r), 0, 180 * 16);
  const double strip = r + TLiangJiaoQi::kStripHeight;
  p.drawPolyline(QPolygonF({{0, r}, {0, strip}, {w, strip}, {w, r}}));
  // The inner arc and the handle above the apex.
  const double inner = r - 60;
  p.drawArc(QRectF(w / 2 - inner, r - inner, 2 * inner, 2 * inner), 0, 180 * 16);
  p.setBrush(fill);
  const double hr = TLiangJiaoQi::kHandleRadius;
  p.drawEllipse(QRectF(w / 2 - hr, -TLiangJiaoQi::kHandleLift - hr, 2 * hr, 2 * hr));
  p.setBrush(Qt::NoBrush);
  // Ticks and scales about the measuring centre: 0 to the right, 90 up,
  // 180 to the left.
  p.translate(w / 2, r);
  p.setPen(QPen(Qt::black, 1));
  const QFont small = ScaleFont(12), large = ScaleFont(18);
  for (int n = 0; n <= 180; ++n) {
    p.save();
    p.rotate(-n);
    double tick = n % 10 == 0 ? 16 : n % 5 == 0 ? 12 : 6;
    p.drawLine(QPointF(r - tick, 0), QPointF(r, 0));
    if (n % 10 == 0) {
      double end = n == 0 || n == 180 ? 0 : n == 90 ? -10 : 15;
      p.drawLine(QPointF(inner, 0), QPointF(end, 0));
      // The labels stand upright along the arc, their tops outwards.
      p.translate(r - 20, 0);
      p.rotate(90);
      if (n == 90) {
        p.setFont(large);
        Label(p, QStringLiteral("90"), 4);
      } else {
        p.setFont(small);
        Label(p, QString::number(180 - n), 0);
        Label(p, QString::number(n), 20);
      }
    }
    p.restore();
  }
  p.restore();
}

void PaintAngleClass(QPainter& p, QSizeF size, const Instance& inst) {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(QPointF(0, 0), size), FigColour(inst, kBackRed, kBackGreen, kBackBlue));
  if (inst.fig.empty()) return;
  QPointF o(size.width() / 2, size.height() / 2);
  double turn = Fig(inst, kTurn), angle = Fig(inst, kAngle);
  Rays(p, o, size.width() / 2 - 10, turn, angle, 1.6);
  p.setPen(QPen(Qt::blue, 1.6));
  p.setBrush(Qt::NoBrush);
  if (angle == 90) {
    QPointF a = Turned({o.x() + 15, o.y()}, o, turn);
    QPointF corner = Turned({o.x() + 15 * std::numbers::sqrt2, o.y()}, o, turn + 45);
    QPointF b = Turned({o.x() + 15, o.y()}, o, turn + 90);
    p.drawPolyline(QPolygonF({a, corner, b}));
    return;
  }
  p.drawArc(QRectF(o.x() - 20, o.y() - 20, 40, 40), ArcAngle(turn), ArcAngle(angle));
}

void RegisterAnglePainters() {
  if (FindFigure(kAngleClassFigure)) return;
  RegisterFigure(kAngleClassFigure, {PaintAngleClass, QSize(kAngleClassBoxW, kAngleClassBoxH),
                                     [](const Instance&) { return QStringLiteral("要判断类别的角"); }});
  // On screen the protractor page is a widget of its own; on paper the angle
  // alone, to be measured with a real protractor.
  RegisterFigure(kProtractorFigure, {PaintMeasuredAngle, QSize(kProtractorBoxW, kProtractorBoxH),
                                     [](const Instance&) { return QStringLiteral("要量的角"); },
                                     [](QWidget* parent) -> TFigureView* { return new TLiangJiaoQiView(parent); }});
}

}  // namespace lumadi::practice::grade4
