/*
 * Builds the grade-2 practice frame from grade 2 of AllExercises(), which must be registered.
 */
#include "UntXiaoXue02.h"

#include "AllGrades.h"

TfrmXiaoXue02::TfrmXiaoXue02(QWidget* parent)
    : TPracticeFrame(*lumadi::practice::AllExercises().grade(2), lumadi::practice::AllExercises(), parent) {
  setObjectName(QStringLiteral("frmXiaoXue02"));
}
