#pragma once
#include "PracticeFrame.h"

// The grade-1 practice frame: 25 modules on 25 pages (comparing, decomposing,
// adding and subtracting within 5, 10, 20 and 100, three tables).
class TfrmXiaoXue01 : public lumadi::practice::TPracticeFrame {
  Q_OBJECT
 public:
  explicit TfrmXiaoXue01(QWidget* parent = nullptr);
};
