#pragma once
#include "PracticeFrame.h"

// The grade-5 practice frame: 33 topics, one per page (decimal
// multiplication, the meaning of fractions, and the later topics).
class TfrmXiaoXue05 : public lumadi::practice::TPracticeFrame {
  Q_OBJECT
 public:
  explicit TfrmXiaoXue05(QWidget* parent = nullptr);
};
