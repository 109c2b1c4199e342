#pragma once
#include <QPixmap>

namespace lumadi::mines {

// The game's pictures, drawn once: blocks 16 x 16 (1..16), counter digits
// 13 x 23 (1 = minus, 12 - d = the digit d) and faces 24 x 24 (1 pressed,
// 2 winner, 3 loser, 4 surprised, 5 smile).
const QPixmap& BlockPixmap(int index);
const QPixmap& DigitPixmap(int index);
const QPixmap& FacePixmap(int index);

}  // namespace lumadi::mines
