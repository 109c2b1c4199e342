/*
 * Computes the fraction pictures' shapes, without painting, from an instance's fig numbers, and
 * keeps their fill colour in the same map. Bar cuts an outline into equal cells. ReadingPicture
 * builds either such a bar or a circle of equal sectors, and ComparisonBars builds two bars
 * stacked in the paint box. FillOf reads the red, green and blue keys, and DrawFill writes them.
 */
#include "FractionFigure.h"

#include "Dice.h"

namespace lumadi::practice::grade3 {

namespace {

double Fig(const Instance& inst, const char* key, double otherwise = 0) {
  auto it = inst.fig.find(key);
  return it == inst.fig.end() ? otherwise : it->second;
}

// A bar of `den` equal cells, the first `num` shaded.
FractionPicture Bar(Box outline, int num, int den) {
  FractionPicture p;
  p.outline = outline;
  // Example: den 4 across a width of 400 gives cells 100 wide at x, x+100, x+200 and x+300. Part i
  // is shaded when i < num.
  double w = outline.w / den;
  for (int i = 0; i < den; ++i) p.parts.push_back({{outline.x + i * w, outline.y, w, outline.h}, 0, 0, i < num});
  return p;
}

}  // namespace

FractionPicture ReadingPicture(const Instance& inst, double boxW, double boxH) {
  int num = static_cast<int>(Fig(inst, "num", 6)), den = static_cast<int>(Fig(inst, "den", 10));
  // Invalid counts give an empty picture, so nothing is painted. den < 1 also keeps the divisions
  // by den away from zero.
  if (den < 1 || num < 0 || num > den) return {};
  if (Fig(inst, "circle") == 0) return Bar({10, 40, boxW - 20, boxH - 80}, num, den);
  FractionPicture p;
  p.circle = true;
  double side = boxH - 10;
  p.outline = {boxW / 2 - side / 2, 5, side, side};
  // A negative sweep runs the sectors clockwise from three o'clock. Example: den 4 gives starts 0,
  // -90, -180 and -270, each with sweep -90.
  double sweep = -360.0 / den;
  for (int i = 0; i < den; ++i) p.parts.push_back({p.outline, i * sweep, sweep, i < num});
  return p;
}

std::vector<FractionPicture> ComparisonBars(const Instance& inst, double boxW, double boxH) {
  int p1 = static_cast<int>(Fig(inst, "p1")), d1 = static_cast<int>(Fig(inst, "d1"));
  int p2 = static_cast<int>(Fig(inst, "p2")), d2 = static_cast<int>(Fig(inst, "d2"));
  if (p1 <= 0 || d1 <= 0 || p2 <= 0 || d2 <= 0 || p1 > d1 || p2 > d2) return {};
  // h and the y positions leave 20-pixel margins above, between and below the bars. Example: boxH
  // 115 gives h = 27.5, with bars at y 20 and 67.5.
  double h = (boxH - 60) / 2, w = boxW - 40;
  return {Bar({20, 20, w, h}, p1, d1), Bar({20, h + 40, w, h}, p2, d2)};
}

Rgb FillOf(const Instance& inst) {
  auto part = [&](const char* key) { return static_cast<int>(Fig(inst, key, -1)); };
  if (part("red") < 0) return {0xF3, 0x9C, 0x34};  // before the first exercise
  return {part("red"), part("green"), part("blue")};
}

void DrawFill(Dice& dice, Instance& inst) {
  for (const char* key : {"red", "green", "blue"}) inst.fig[key] = dice.between(10, 255);
}

}  // namespace lumadi::practice::grade3
