// The protractor's geometry: what a point is over at several turns, moving,
// turning by its handle about a fixed centre, and measuring a straight angle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "LiangJiaoQi.h"

namespace lumadi::practice::grade4 {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr float kR = 210;

// The screen point at (dx, dy) from the measuring centre in the protractor's
// own frame (x along its base towards the 0 mark, y down towards the strip).
TPointF FromCentre(const TLiangJiaoQi& t, double dx, double dy) {
  TPointF c = t.CentrePoint();
  double a = t.Angle() * kPi / 180;
  return {static_cast<float>(c.X + dx * std::cos(a) - dy * std::sin(a)),
          static_cast<float>(c.Y + dx * std::sin(a) + dy * std::cos(a))};
}

TEST(LiangJiaoQi, HitTestInTheTurnedFrame) {
  struct Where {
    const char* what;
    double dx, dy;
    int hit;
  };
  const Where points[] = {
      {"handle", 0, -kR - 20, 2},          {"handle's rim", 8, -kR - 20, 2},
      {"apex", 0, -kR + 2, 1},             {"middle of the disc", 0, -kR / 2, 1},
      {"near the 0 mark", kR - 3, -2, 1},  {"near the 180 mark", -kR + 3, -2, 1},
      {"base strip", 0, 10, 0},            {"strip under the 0 mark", kR - 5, 15, 0},
      {"above the handle", 0, -kR - 45, 0}, {"box corner outside the arc", -kR + 5, -kR + 5, 0},
      {"far away", 3 * kR, 0, 0},
  };
  for (double turn : {0.0, 30.0, 90.0, -45.0, 180.0, -135.5}) {
    TLiangJiaoQi t(100, 80, 2 * kR, kR);
    t.RotateBy(turn);
    for (const Where& w : points) {
      TPointF p = FromCentre(t, w.dx, w.dy);
      EXPECT_EQ(t.HitTest(p.X, p.Y), w.hit) << w.what << " at turn " << turn;
    }
  }
}

TEST(LiangJiaoQi, StartsLevelWithItsCentreUnderTheBoxMiddle) {
  TLiangJiaoQi t(78.5f, 127.5f, 420, 210);
  EXPECT_EQ(t.Angle(), 0);
  EXPECT_FLOAT_EQ(t.CentrePoint().X, 78.5f + 210);
  EXPECT_FLOAT_EQ(t.CentrePoint().Y, 127.5f + 210);
  EXPECT_EQ(t.Colour(), Argb(160, 10, 250, 250));
}

TEST(LiangJiaoQi, MoveByShiftsBoxAndCentreAlike) {
  struct Move {
    float dx, dy;
  };
  for (double turn : {0.0, 60.0, -170.0}) {
    TLiangJiaoQi t(50, 60, 420, 210);
    t.RotateBy(turn);
    for (const Move& m : {Move{10, 0}, Move{0, -25}, Move{-7.5f, 12.25f}, Move{0, 0}}) {
      float left = t.Left(), top = t.Top();
      TPointF c = t.CentrePoint();
      double angle = t.Angle();
      t.MoveBy(m.dx, m.dy);
      EXPECT_FLOAT_EQ(t.Left(), left + m.dx);
      EXPECT_FLOAT_EQ(t.Top(), top + m.dy);
      EXPECT_NEAR(t.CentrePoint().X, c.X + m.dx, 1e-3);
      EXPECT_NEAR(t.CentrePoint().Y, c.Y + m.dy, 1e-3);
      EXPECT_EQ(t.Angle(), angle);
    }
  }
}

// The handle dragged once round the centre in small steps, as the view turns
// it: each step turns by the change of the pointer's direction.
TEST(LiangJiaoQi, AFullTurnOfTheHandleKeepsTheCentre) {
  for (double step : {1.0, -1.0, 7.5, -13.0}) {
    TLiangJiaoQi t(150, 120, 420, 210);
    TPointF c = t.CentrePoint();
    TPointF h = FromCentre(t, 0, -kR - 20);
    double direction = std::atan2(h.Y - c.Y, h.X - c.X), radius = kR + 20;
    double turned = 0;
    while (std::abs(turned) < 360) {
      turned += step;
      double pointer = direction + turned * kPi / 180;
      double x = c.X + radius * std::cos(pointer), y = c.Y + radius * std::sin(pointer);
      double now = std::atan2(y - c.Y, x - c.X), before = std::atan2(h.Y - c.Y, h.X - c.X);
      t.RotateBy((now - before) * 180 / kPi);
      h = {static_cast<float>(x), static_cast<float>(y)};
      ASSERT_GE(t.Angle(), -180) << turned;
      ASSERT_LE(t.Angle(), 180) << turned;
      ASSERT_NEAR(t.CentrePoint().X, c.X, 0.05) << turned;
      ASSERT_NEAR(t.CentrePoint().Y, c.Y, 0.05) << turned;
      // The handle follows the pointer.
      TPointF handle = FromCentre(t, 0, -kR - 20);
      ASSERT_NEAR(handle.X, x, 0.05) << turned;
      ASSERT_NEAR(handle.Y, y, 0.05) << turned;
      ASSERT_EQ(t.HitTest(handle.X, handle.Y), TLiangJiaoQi::kHandle) << turned;
    }
    EXPECT_NEAR(std::remainder(t.Angle() - turned, 360), 0, 1e-3);
  }
}

TEST(LiangJiaoQi, TurnsAreKeptWithinAHalfTurnEitherWay) {
  struct Case {
    double by, angle;
  };
  for (const Case& c : {Case{190, -170}, Case{-190, 170}, Case{540, 180}, Case{360, 0}, Case{-725, -5}}) {
    TLiangJiaoQi t(0, 0, 420, 210);
    t.RotateBy(c.by);
    EXPECT_NEAR(t.Angle(), c.angle, 1e-9) << c.by;
  }
  EXPECT_EQ(NormalisedDegrees(std::nan("")), 0);
}

// A straight angle: its rays leave the vertex turned θ and θ + 180 degrees
// (clockwise on screen). The protractor turned with its base along the first
// ray (−θ counted counter-clockwise) and centred on the vertex has its 0 on
// the first ray and its 180 on the second.
TEST(LiangJiaoQi, MeasuresAStraightAngle) {
  const TPointF vertex{288, 232};
  for (double theta : {0.0, 37.0, 90.0, 179.0, 200.0, 333.0, 360.0}) {
    TLiangJiaoQi t(vertex.X - 210, vertex.Y - 105, 420, 210);  // where the page puts it
    t.RotateBy(theta);
    TPointF c = t.CentrePoint();
    t.MoveBy(vertex.X - c.X, vertex.Y - c.Y);
    ASSERT_NEAR(t.CentrePoint().X, vertex.X, 1e-3);
    ASSERT_NEAR(t.CentrePoint().Y, vertex.Y, 1e-3);
    auto direction = [&](TPointF p) { return std::atan2(p.Y - vertex.Y, p.X - vertex.X) * 180 / kPi; };
    TPointF zero = FromCentre(t, kR, 0), straight = FromCentre(t, -kR, 0);
    EXPECT_NEAR(std::remainder(direction(zero) - theta, 360), 0, 1e-3) << theta;
    EXPECT_NEAR(std::remainder(direction(straight) - (theta + 180), 360), 0, 1e-3) << theta;
  }
}

}  // namespace
}  // namespace lumadi::practice::grade4
