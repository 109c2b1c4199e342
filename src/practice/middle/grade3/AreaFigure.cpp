/*
 * Scales and centres the rectangle in its box, puts the length label under it, and places the
 * width label in coordinates turned about the bottom-left corner.
 */
#include "AreaFigure.h"

namespace lumadi::practice::grade3 {

AreaRectangleGeometry AreaRectangle(double length, double width, double boxW, double boxH) {
  AreaRectangleGeometry g;
  // For example, length 9 in a 240 box gives w = 180 and x = 30.
  double w = length / 9 * 180, h = width / 9 * 180;
  g.rect = {(boxW - w) / 2, (boxH - h) / 2, w, h};
  double bottom = g.rect.y + h;
  g.lengthText = {g.rect.x + w / 2 - 38, bottom + 6, 76, 35};
  g.turnX = g.rect.x;
  g.turnY = bottom;
  g.widthText = {h / 2 - 38, -25, 76, 30};
  return g;
}

std::string SideText(long long n, const std::string& unit) { return std::to_string(n) + "    " + unit; }

}  // namespace lumadi::practice::grade3
