/*
 * Builds the grade-1 practice frame from grade 1 of AllExercises(), which must be registered.
 */
#include "UntXiaoXue01.h"

#include "AllGrades.h"

TfrmXiaoXue01::TfrmXiaoXue01(QWidget* parent)
    : TPracticeFrame(*lumadi::practice::AllExercises().grade(1), lumadi::practice::AllExercises(), parent) {
  setObjectName(QStringLiteral("frmXiaoXue01"));
}
