#include "UntXiaoXue05.h"

#include "AllGrades.h"
#include "FractionPainter.h"

namespace {

// The grade's table; its pictures are known before any page is built.
const lumadi::practice::GradeDef& Grade5() {
  // Page 24 paints grade 3's fraction picture.
  lumadi::practice::grade3::RegisterFractionPainters();
  return *lumadi::practice::AllExercises().grade(5);
}

}  // namespace

TfrmXiaoXue05::TfrmXiaoXue05(QWidget* parent)
    : TPracticeFrame(Grade5(), lumadi::practice::AllExercises(), parent) {
  setObjectName(QStringLiteral("frmXiaoXue05"));
}
