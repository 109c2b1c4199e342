#pragma once
// The angle pages' pictures: the angle to class (page 3) and the parts the
// protractor page paints (the angle, the protractor itself).
#include <QPainter>
#include <QPointF>

#include "Exercise.h"
#include "LiangJiaoQi.h"

namespace lumadi::practice::grade4 {

// `p` turned about `centre` by `degrees`, clockwise on screen.
QPointF Turned(QPointF p, QPointF centre, double degrees);
// The page-2 picture under the protractor: the background, the two rays from
// the box's centre and the small blue arc between them.
void PaintMeasuredAngle(QPainter& p, QSizeF size, const Instance& inst);
// The protractor: half disc, base strip, inner arc, handle, 181 ticks and
// the two scales.
void DrawLiangJiaoQi(QPainter& p, const TLiangJiaoQi& tool);
// The page-3 picture: the angle with a square corner for 90 degrees, else an
// arc (a half circle for 180, a full one for 360).
void PaintAngleClass(QPainter& p, QSizeF size, const Instance& inst);
// Makes the angle pages' pictures known to the figure views (once).
void RegisterAnglePainters();

}  // namespace lumadi::practice::grade4
