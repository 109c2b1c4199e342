#pragma once
#include <QPixmap>

namespace lumadi::practice {

// The 16 x 16 right (a green tick) and wrong (a red cross) mark pictures.
QPixmap RightMarkPicture();
QPixmap WrongMarkPicture();

}  // namespace lumadi::practice
