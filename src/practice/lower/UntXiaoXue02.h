#pragma once
#include "PracticeFrame.h"

// The grade-2 practice frame: 13 pages (units, written addition and
// subtraction, the multiplication table and division within it, comparing
// and adding within 10000), most holding two to four exercises.
class TfrmXiaoXue02 : public lumadi::practice::TPracticeFrame {
  Q_OBJECT
 public:
  explicit TfrmXiaoXue02(QWidget* parent = nullptr);
};
