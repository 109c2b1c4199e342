#include "UntXiaoXue03.h"

#include "AllGrades.h"
#include "AreaPainter.h"
#include "FractionPainter.h"

namespace {

// The grade's table; its pictures are known before any page is built.
const lumadi::practice::GradeDef& Grade3() {
  lumadi::practice::grade3::RegisterAreaPainter();
  lumadi::practice::grade3::RegisterFractionPainters();
  return *lumadi::practice::AllExercises().grade(3);
}

}  // namespace

TfrmXiaoXue03::TfrmXiaoXue03(QWidget* parent)
    : TPracticeFrame(Grade3(), lumadi::practice::AllExercises(), parent) {
  setObjectName(QStringLiteral("frmXiaoXue03"));
}
