/*
 * Keeps a protractor as its unturned box (corner, width, height) plus a turn in degrees, and does
 * its geometry in the box's own frame. ToLocal and ToScreen convert points through that turn, and
 * HitTest and CentrePoint are built on them. RotateBy swings the corner about the measuring
 * centre, so that centre stays put while the angle changes.
 */
#include "LiangJiaoQi.h"

#include <cmath>
#include <numbers>

namespace lumadi::practice::grade4 {

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

double NormalisedDegrees(double degrees) {
  // Non-finite input gives 0. fmod keeps the sign, so 370 gives 10, -190 gives 170, and 540 gives
  // exactly 180, which is kept.
  if (!std::isfinite(degrees)) return 0;
  double d = std::fmod(degrees, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

TLiangJiaoQi::TLiangJiaoQi(float left, float top, float width, float height)
    : left_(left), top_(top), width_(width), height_(height), colour_(Argb(160, 10, 250, 250)) {}

TPointF TLiangJiaoQi::ToLocal(TPointF screen) const {
  TPointF r;
  CommonAlgorithm().RotatePoint({screen.X - left_, screen.Y - top_}, {0, 0}, -Radians(angle_), r);
  return r;
}

TPointF TLiangJiaoQi::ToScreen(TPointF local) const {
  TPointF r;
  CommonAlgorithm().RotatePoint({local.X + left_, local.Y + top_}, {left_, top_}, Radians(angle_), r);
  return r;
}

int TLiangJiaoQi::HitTest(float x, float y) const {
  TPointF p = ToLocal({x, y});
  float r = height_, cx = width_ / 2;
  if (CommonAlgorithm().PointDistance(p, {cx, -kHandleLift}) <= kHandleRadius) return kHandle;
  // The body is the upper half of the disc of radius `height_` about the base middle; a point
  // below the base line, in the strip, falls through to kNothing.
  if (p.Y <= r && CommonAlgorithm().PointDistance(p, {cx, r}) <= r) return kBody;
  return kNothing;
}

TPointF TLiangJiaoQi::CentrePoint() const { return ToScreen({width_ / 2, height_}); }

void TLiangJiaoQi::MoveBy(float dx, float dy) {
  left_ += dx;
  top_ += dy;
}

void TLiangJiaoQi::RotateBy(double degrees) {
  double d = NormalisedDegrees(degrees);
  TPointF c = CentrePoint();
  angle_ = NormalisedDegrees(angle_ + d);
  TPointF corner;
  CommonAlgorithm().RotatePoint({left_, top_}, c, Radians(d), corner);
  left_ = corner.X;
  top_ = corner.Y;
}

}  // namespace lumadi::practice::grade4
