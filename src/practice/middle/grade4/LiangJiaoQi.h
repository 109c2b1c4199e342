#pragma once
// The on-screen protractor of the angle-measuring page: a half disc with a
// base strip below it and a round handle above its apex. The pupil drags its
// body to move it and its handle to turn it about its measuring centre (the
// middle of the base line). Pure geometry; the view paints it.
#include <cstdint>

#include "UntCommonClass.h"

namespace lumadi::practice::grade4 {

class TLiangJiaoQi {
 public:
  // What a point is over.
  enum Hit { kNothing = 0, kBody = 1, kHandle = 2 };
  static constexpr float kStripHeight = 20;   // the base strip under the half disc
  static constexpr float kHandleRadius = 10;  // its centre 20 px above the apex
  static constexpr float kHandleLift = 20;

  // The bounding box of the half disc before turning (height = width / 2).
  TLiangJiaoQi(float left, float top, float width, float height);

  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  // Degrees, clockwise on screen, within -180..180.
  double Angle() const { return angle_; }
  std::uint32_t Colour() const { return colour_; }  // ARGB
  void SetColour(std::uint32_t argb) { colour_ = argb; }

  // 2 over the handle, 1 over the half disc (not the base strip), else 0;
  // judged in the protractor's turned frame.
  int HitTest(float x, float y) const;
  // The measuring centre on screen.
  TPointF CentrePoint() const;
  void MoveBy(float dx, float dy);
  // Turns about the measuring centre by `degrees` (clockwise on screen).
  void RotateBy(double degrees);

  // A point on screen in the protractor's own frame (origin at its box's
  // top-left corner, not turned) and back.
  TPointF ToLocal(TPointF screen) const;
  TPointF ToScreen(TPointF local) const;

 private:
  float left_, top_, width_, height_;
  double angle_ = 0;
  std::uint32_t colour_;
};

// -180..180 (180 stays 180).
double NormalisedDegrees(double degrees);
// An ARGB colour from its parts.
constexpr std::uint32_t Argb(int a, int r, int g, int b) {
  return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
         (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

}  // namespace lumadi::practice::grade4
