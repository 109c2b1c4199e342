#include "PrintedFigures.h"

// Each grade's frame library brings its painters when it is part of the build.
#ifdef LUMADI_HAS_MIDDLE_VIEWS
#include "AnglePainters.h"
#include "AreaPainter.h"
#include "FractionPainter.h"
#endif

namespace lumadi::practice {

void RegisterPrintedFigures() {
#ifdef LUMADI_HAS_MIDDLE_VIEWS
  grade3::RegisterAreaPainter();
  grade3::RegisterFractionPainters();
  grade4::RegisterAnglePainters();
#endif
}

}  // namespace lumadi::practice
