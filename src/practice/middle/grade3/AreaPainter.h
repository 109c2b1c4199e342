#pragma once
// The area page's picture: the rectangle to scale, filled half-transparent
// and outlined in its colour, its sides labelled with their lengths.
#include <QPainter>

#include "Exercise.h"

namespace lumadi::practice::grade3 {

void PaintAreaRectangle(QPainter& p, QSizeF size, const Instance& inst);
// "长方形：长 5 厘米，宽 3 厘米" for a screen reader.
QString DescribeAreaRectangle(const Instance& inst);
// The relative luminance of a colour (0 black .. 1 white).
double Luminance(QColor c);
// `c` darkened until its text reads on white (contrast at least 4.5 : 1).
QColor ReadableOnWhite(QColor c);
// Makes the painter known to the figure views (once; later calls do nothing).
void RegisterAreaPainter();

}  // namespace lumadi::practice::grade3
