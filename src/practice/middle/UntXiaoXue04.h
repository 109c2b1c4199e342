#pragma once
#include "PracticeFrame.h"

// The grade-4 practice frame: 19 pages (large numbers, angles with the
// protractor, multiplication and division by two-digit numbers, the four
// operations, laws of operation, decimals). Every content panel is centred,
// never further left or up than the frame's corner.
class TfrmXiaoXue04 : public lumadi::practice::TPracticeFrame {
  Q_OBJECT
 public:
  explicit TfrmXiaoXue04(QWidget* parent = nullptr);
  // Releases the protractor.
  void DoneFrame() override;
};
