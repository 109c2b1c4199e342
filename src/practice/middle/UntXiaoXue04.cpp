#include "UntXiaoXue04.h"

#include "AllGrades.h"
#include "AnglePainters.h"
#include "ProtractorView.h"

namespace {

// The grade's table; its pictures are known before any page is built.
const lumadi::practice::GradeDef& Grade4() {
  lumadi::practice::grade4::RegisterAnglePainters();
  return *lumadi::practice::AllExercises().grade(4);
}

}  // namespace

TfrmXiaoXue04::TfrmXiaoXue04(QWidget* parent)
    : TPracticeFrame(Grade4(), lumadi::practice::AllExercises(), parent) {
  setObjectName(QStringLiteral("frmXiaoXue04"));
}

void TfrmXiaoXue04::DoneFrame() {
  for (auto* box : findChildren<lumadi::practice::grade4::TLiangJiaoQiBox*>()) box->ReleaseProtractor();
}
