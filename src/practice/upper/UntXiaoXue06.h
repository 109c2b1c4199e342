#pragma once
#include "PracticeFrame.h"

// The grade-6 practice frame: 25 topics, one per page (fraction
// multiplication, and the later topics).
class TfrmXiaoXue06 : public lumadi::practice::TPracticeFrame {
  Q_OBJECT
 public:
  explicit TfrmXiaoXue06(QWidget* parent = nullptr);
};
