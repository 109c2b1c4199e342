#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

namespace lumadi::link {

// The tiles, 40 × 50, made once: theme -1 the built-in set (numbers), 0
// "QQ图像" (round faces), 1 "动物图像" and 2 "人物图像" (the shipped pictures
// "Images/LinkChess/LUI_0t_kk.png"; without them the animals' and people's
// written names), 3 "字母图像" (A–Z); kind 1..26, 0 the empty tile.
const QPixmap& LinkTilePicture(int theme, int kind);
// Where the shipped picture of kind 1..26 of theme 1 or 2 lies.
QString LinkTileFile(int theme, int kind);
// The picture of kind 1..26 of theme 1 or 2 as the tile maker draws it: the
// kind's emoji from the Noto Color Emoji font on the tile.
QPixmap LinkEmojiTile(int theme, int kind);
// What covers the board while the gauge is paused.
QPixmap LinkPausePicture(QSize size);

}  // namespace lumadi::link
