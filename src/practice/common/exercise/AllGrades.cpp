#include "AllGrades.h"

// Each grade's model library adds its exercises when it is part of the build.
#ifdef LUMADI_HAS_LOWER_MODEL
#include "Grade1Kinds.h"
#include "Grade2Kinds.h"
#endif
#ifdef LUMADI_HAS_MIDDLE_MODEL
#include "Grade3Kinds.h"
#include "Grade4Kinds.h"
#endif
#ifdef LUMADI_HAS_UPPER_MODEL
#include "Grade5Kinds.h"
#include "Grade6Kinds.h"
#endif

namespace lumadi::practice {

namespace {

Registry MakeAll() {
  Registry r;
#ifdef LUMADI_HAS_LOWER_MODEL
  AddGrade1(r);
  AddGrade2(r);
#endif
#ifdef LUMADI_HAS_MIDDLE_MODEL
  AddGrade3(r);
  AddGrade4(r);
#endif
#ifdef LUMADI_HAS_UPPER_MODEL
  AddGrade5(r);
  AddGrade6(r);
#endif
  return r;
}

}  // namespace

const Registry& AllExercises() {
  static const Registry all = MakeAll();
  return all;
}

}  // namespace lumadi::practice
