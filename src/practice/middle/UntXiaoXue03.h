#pragma once
#include "PracticeFrame.h"

// The grade-3 practice frame: 24 topics, one per page (measurement, written
// addition and subtraction with their checks, and the later topics).
class TfrmXiaoXue03 : public lumadi::practice::TPracticeFrame {
  Q_OBJECT
 public:
  explicit TfrmXiaoXue03(QWidget* parent = nullptr);
};
