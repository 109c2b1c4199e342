/*
 * Paints each animation frame from a time t in 0..1 across one loop: Frame turns the frame number
 * into t, and PaintRight or PaintWrong draws the scene from it using ShinyStroke, Shadow and Star.
 * Every motion is a sine of t, so frame 0 and frame kFramesPerLoop look the same and the loop
 * repeats without a jump.
 */
#include "ResultAnimationArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace lumadi::ResultAnimationArt {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// A stroke drawn three times, dark rim, body and a thin highlight, so it
// reads as a rounded shiny bar.
void ShinyStroke(QPainter& p, const QPainterPath& path, QColor rim, QColor body, QColor shine, double width) {
  // The stroke is drawn in three passes: the rim at full width, the body at 66% over it, and a
  // highlight at 18% shifted up and left by 12% and 14% of the width. save and restore undo that
  // shift afterwards.
  auto pen = [](QColor c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };
  p.setBrush(Qt::NoBrush);
  p.setPen(pen(rim, width));
  p.drawPath(path);
  p.setPen(pen(body, width * 0.66));
  p.drawPath(path);
  p.save();
  p.translate(-width * 0.12, -width * 0.14);
  p.setPen(pen(shine, width * 0.18));
  p.drawPath(path);
  p.restore();
}

void Shadow(QPainter& p, QPointF centre, double rx, double ry) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 200, 205));
  p.drawEllipse(centre, rx, ry);
}

void Star(QPainter& p, QPointF centre, double radius, double turn) {
  QPolygonF star;
  // The ten corners alternate between the full radius and 45% of it, and at a turn of 0 the first
  // corner points straight up.
  for (int i = 0; i < 10; ++i) {
    double r = i % 2 ? radius * 0.45 : radius;
    double a = turn + i * std::numbers::pi / 5 - std::numbers::pi / 2;
    star << centre + QPointF(r * std::cos(a), r * std::sin(a));
  }
  p.setPen(QPen(QColor(230, 126, 20), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 204, 26));
  p.drawPolygon(star);
}

void PaintRight(QPainter& p, double t) {
  // Stars twinkle around the tick, each a little out of step with the others.
  struct Spot { double x, y, size, offset; } spots[] = {
      {17, 22, 9, 0.0}, {97, 16, 8, 0.35}, {104, 66, 7, 0.6}, {13, 78, 7, 0.15}, {62, 9, 6, 0.8},
  };
  for (auto s : spots) {
    double pulse = 0.5 + 0.5 * std::sin(kTau * (t + s.offset));
    // pulse runs from 0 to 1, so each star grows from 45% to 100% of its size, and each turns a
    // fifth of a full turn per loop.
    Star(p, {s.x, s.y}, s.size * (0.45 + 0.55 * pulse), kTau * (t + s.offset) / 5);
  }
  // One bounce per loop; the tick squashes a little as it lands.
  double lift = std::fabs(std::sin(std::numbers::pi * t));
  // At t = 0 the tick lands with lift 0, so squash is 0.9 and it draws 1.1 wide by 0.9 high. At t
  // = 0.5 it is 18 pixels up and unsquashed, and the shadow has narrowed from 26 to 18.
  double squash = 1 - 0.1 * (1 - lift) * (1 - lift);
  Shadow(p, {58, 103}, 26 - 8 * lift, 5 - 1.5 * lift);
  p.save();
  p.translate(58, 92 - 18 * lift);
  p.scale(2 - squash, squash);
  QPainterPath tick({-30, -32});
  tick.lineTo(-10, -10);
  tick.lineTo(30, -56);
  ShinyStroke(p, tick, QColor(25, 125, 45), QColor(60, 205, 90), QColor(200, 255, 210), 18);
  p.restore();
}

void PaintWrong(QPainter& p, double t) {
  double wobble = std::sin(kTau * t);
  // Little motion marks on the side the cross swings away from.
  p.setPen(QPen(QColor(255, 150, 150), 3, Qt::SolidLine, Qt::RoundCap));
  // The marks sit on the side opposite the wobble's sign and appear only while the swing is more
  // than 0.3 of its full size.
  double side = wobble > 0 ? -1 : 1, strength = std::fabs(wobble);
  if (strength > 0.3) {
    for (int i = -1; i <= 1; ++i) {
      double x = 62 + side * (48 + 4 * std::abs(i)), y = 52 + 14 * i;
      p.drawLine(QPointF(x, y), QPointF(x + side * 7 * strength, y));
    }
  }
  Shadow(p, {62, 104}, 28, 5);
  p.save();
  p.translate(62, 54);
  p.rotate(14 * wobble);
  p.scale(1 + 0.05 * std::sin(2 * kTau * t), 1 + 0.05 * std::sin(2 * kTau * t));
  QPainterPath cross({-28, -28});
  cross.lineTo(28, 28);
  cross.moveTo(28, -28);
  cross.lineTo(-28, 28);
  ShinyStroke(p, cross, QColor(165, 25, 30), QColor(240, 70, 70), QColor(255, 200, 200), 20);
  p.restore();
}

}  // namespace

QSize FrameSize(int kind) { return kind == 1 ? QSize(115, 115) : QSize(124, 114); }

QImage Frame(int kind, int frame) {
  QImage image(FrameSize(kind), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The double modulo also maps negative frames: frame -1 gives step 23, which is t of about 0.96.
  int step = ((frame % kFramesPerLoop) + kFramesPerLoop) % kFramesPerLoop;
  double t = static_cast<double>(step) / kFramesPerLoop;
  if (kind == 1)
    PaintRight(p, t);
  else
    PaintWrong(p, t);
  return image;
}

}  // namespace lumadi::ResultAnimationArt
