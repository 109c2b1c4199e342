#pragma once
#include <QPixmap>
#include <QSize>

namespace lumadi {

// The pictures of the board games with stones, drawn in code: a round
// glossy stone on a transparent square, and a wooden board face.
QPixmap StonePixmap(bool black, int size);
QPixmap WoodPixmap(QSize size);

}  // namespace lumadi
