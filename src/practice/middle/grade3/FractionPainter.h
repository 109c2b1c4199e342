#pragma once
// The fraction pages' pictures: a shaded circle or bar to read a fraction
// from, and two shaded bars to compare two fractions.
#include <QPainter>

#include "Exercise.h"

namespace lumadi::practice::grade3 {

void PaintReadingPicture(QPainter& p, QSizeF size, const Instance& inst);
void PaintComparisonBars(QPainter& p, QSizeF size, const Instance& inst);
// Makes both painters known to the figure views (once; later calls do nothing).
void RegisterFractionPainters();

}  // namespace lumadi::practice::grade3
