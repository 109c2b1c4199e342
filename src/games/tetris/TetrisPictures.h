#pragma once
#include <QPixmap>
#include <QString>

namespace lumadi::tetris {

// The game's pictures, drawn once by name: the blocks "ELSFK_Tt", "ELSFK_Zz",
// "ELSFK_Fz", "ELSFK_Z7", "ELSFK_F7", "ELSFK_Z3", "ELSFK_Ff", "ELSFK_Fk49",
// "ELSFK_Fk50", "ELSFK_Fk51", "ELSFK_Hy", "ELSFK_Back" (20 × 20), the field
// background "back1" (240 × 420) and the window background "ELSFK_Window"
// (365 × 471). An unknown name gives the "ELSFK_Z3" block.
const QPixmap& TetrisPicture(const QString& name);

}  // namespace lumadi::tetris
