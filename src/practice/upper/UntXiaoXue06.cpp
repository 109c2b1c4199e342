/*
 * Builds the grade-6 practice frame from grade 6's entry in the exercise table.
 */
#include "UntXiaoXue06.h"

#include "AllGrades.h"

TfrmXiaoXue06::TfrmXiaoXue06(QWidget* parent)
    : TPracticeFrame(*lumadi::practice::AllExercises().grade(6), lumadi::practice::AllExercises(), parent) {
  setObjectName(QStringLiteral("frmXiaoXue06"));
}
