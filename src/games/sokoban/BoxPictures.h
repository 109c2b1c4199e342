#pragma once
#include <QPixmap>

namespace lumadi::sokoban {

inline constexpr int kTileSize = 30;

// The 30 × 30 picture of a cell code 0..12 (wall, floor, goal, box, box on
// goal, the player's two pictures for each facing), drawn once. A box or the
// player stands on `ground` (floor or goal), which shows round it.
const QPixmap& BoxTile(int code, int ground);
// The painter's tool glyphs 0..6 as the level file means them: wall, floor,
// goal, box, box on goal, player on floor, player on goal.
const QPixmap& BoxToolGlyph(int tool);

}  // namespace lumadi::sokoban
