#pragma once
#include <QPixmap>
#include <QString>

namespace lumadi::chess {

// The chess board's pictures by name, drawn in code: "GJXQ_SquareDark" and
// "GJXQ_SquareLight" (one 40 x 40 square each), "GJXQ_BackImage" (the
// border's texture) and "GJXQ_Chess" (the twelve pieces in a row, white
// pawn, knight, bishop, rook, queen, king, then black's, each 40 x 40, from
// DejaVu Sans's chess glyphs). An unknown name gives a null picture.
QPixmap ChessPicture(const QString& name);

}  // namespace lumadi::chess
