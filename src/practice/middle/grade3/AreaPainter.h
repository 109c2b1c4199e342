#pragma once
// The area page's picture: the rectangle to scale, filled half-transparent
// and outlined in its colour, its sides labelled with their lengths.
#include <QPainter>

#include "Exercise.h"

namespace lumadi::practice::grade3 {

void PaintAreaRectangle(QPainter& p, QSizeF size, const Instance& inst);
// Makes the painter known to the figure views (once; later calls do nothing).
void RegisterAreaPainter();

}  // namespace lumadi::practice::grade3
