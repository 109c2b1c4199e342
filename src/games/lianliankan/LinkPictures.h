#pragma once
#include <QPixmap>
#include <QSize>

namespace lumadi::link {

// The tiles, 40 × 50, drawn once: theme -1 the built-in set (numbers), 0
// "QQ图像" (round faces), 1 "动物图像", 2 "人物图像" (animals and people as
// their written names), 3 "字母图像" (A–Z); kind 1..26, 0 the empty tile.
const QPixmap& LinkTilePicture(int theme, int kind);
// What covers the board while the gauge is paused.
QPixmap LinkPausePicture(QSize size);

}  // namespace lumadi::link
