#pragma once
// Where the fraction pages' pictures go: a circle cut into equal sectors or
// a bar cut into equal cells, the first ones shaded, and two such bars one
// above the other for a comparison. The fill colour and the numbers come
// from the instance, so every repaint draws the same picture.
#include <vector>

#include "AreaFigure.h"
#include "Exercise.h"

namespace lumadi::practice::grade3 {

// One part of a picture: a bar's cell, or a sector of the circle inside
// `box` (angles in degrees, counter-clockwise from three o'clock, as
// QPainter::drawPie takes them).
struct FractionPart {
  Box box;
  double start = 0, sweep = 0;
  bool filled = false;
  bool operator==(const FractionPart&) const = default;
};

struct FractionPicture {
  bool circle = false;
  Box outline;  // the circle's square or the whole bar
  std::vector<FractionPart> parts;
};

// The figure ids and the paint boxes' sizes.
inline constexpr const char* kReadFractionFigure = "g3.fraction_picture";
inline constexpr int kReadFractionWidth = 505, kReadFractionHeight = 157;
inline constexpr const char* kCompareFractionFigure = "g3.fraction_bars";
inline constexpr int kCompareFractionWidth = 407, kCompareFractionHeight = 115;

// The reading page's picture (fig "num", "den", "circle"); before the first
// exercise 6 of 10 are shaded.
FractionPicture ReadingPicture(const Instance& inst, double boxW, double boxH);
// The comparison page's two bars (fig "p1", "d1", "p2", "d2"); none unless
// every number is positive and each numerator at most its denominator.
std::vector<FractionPicture> ComparisonBars(const Instance& inst, double boxW, double boxH);

// The fill colour kept in the instance (fig "red", "green", "blue").
struct Rgb {
  int red = 0, green = 0, blue = 0;
};
Rgb FillOf(const Instance& inst);
// A new colour: each part RandomBetween(10, 255).
void DrawFill(Dice& dice, Instance& inst);

}  // namespace lumadi::practice::grade3
