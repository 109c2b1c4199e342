#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace lumadi::othello {

// The pictures of the Othello scene under "Images/TwoColorChessData/":
// "wood.jpg" (the board's frame), "greenmar.jpg" (the squares), "disk.jpg"
// (a disc's face), "bk.jpg" (the background), "tex1.jpg" (the side panel,
// repeating), "tex2.jpg" (the plate of the counts), "tex3.jpg" / "tex5.jpg"
// (the "new game" button held / up), "tex4.jpg" / "tex6.jpg" (the light
// button off / on), "lmap.jpg" (the light spot), "pannel.jpg",
// "pannel1.jpg", "pannel2.jpg" (the result panels), "font.jpg" (16 × 16
// glyphs, one per character code) and "bump.bmp" (the relief of the board).
QStringList ReversiPictureNames();

// Draws a picture afresh (the generator that made the shipped files).
QImage DrawReversiPicture(const QString& name);

// The plain colour a picture becomes when its file is missing or unreadable.
QColor ReversiPlainColour(const QString& name);

// The shipped picture, read from its file; a file that is missing or cannot
// be read gives a 1 × 1 picture of the plain colour.
QImage LoadReversiPicture(const QString& name);

// The relief map with every colour byte v replaced by 127 − v.
QImage InvertedRelief(const QImage& bump);

}  // namespace lumadi::othello
