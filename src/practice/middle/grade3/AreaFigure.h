#pragma once
// Where the area page's rectangle and its side texts go: the rectangle to
// scale (a side of 9 is 180 pixels) and centred in its paint box.
#include <string>

namespace lumadi::practice::grade3 {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Box&) const = default;
};

struct AreaRectangleGeometry {
  Box rect;        // the rectangle, in paint-box pixels
  Box lengthText;  // the length's text box, centred under the bottom edge
  // The width's text is drawn turned by -90 degrees about the rectangle's
  // bottom-left corner; its box is given in those turned coordinates.
  double turnX = 0, turnY = 0;
  Box widthText;
};

// The painter's figure id and the paint box's size.
inline constexpr const char* kAreaFigure = "g3.rectangle";
inline constexpr int kAreaBoxSize = 240;
// The instance text that holds the side unit's name or symbol.
inline constexpr const char* kAreaSideUnit = "pbMianJiJiSuan";

// Geometry of an l x w rectangle in a paint box of the given size.
AreaRectangleGeometry AreaRectangle(double length, double width, double boxW, double boxH);

// A side's text: the number, four blanks, the length unit.
std::string SideText(long long n, const std::string& unit);

}  // namespace lumadi::practice::grade3
