#pragma once
#include <QPixmap>

namespace lumadi::xiangqi {

// The pictures of the Chinese chess window, drawn in code: the board
// (520 x 576, 56-pixel cells from (8, 8), the river "楚 河  汉 界"), a piece
// (a disc with its character, on a transparent 56 x 56 square; piece = side
// tag + kind) and the highlight frame of the selection and the last move.
QPixmap XiangQiBoard();
QPixmap XiangQiPiece(int piece);
QPixmap XiangQiHighlight();

}  // namespace lumadi::xiangqi
