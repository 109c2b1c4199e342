#pragma once
#include <QColor>
#include <QFont>
#include <functional>

#include "SudokuGrid.h"

class QPainter;

namespace lumadi::sudoku {

// How a board is drawn: the game's 450 × 450 board and the preview of the
// preferences dialog differ only in these.
struct BoardLook {
  double cell = 50;          // cell size in pixels
  int innerWidth = 2;        // pen of the lines inside a box
  int mainWidth = 6;         // pen of the box borders
  int mainOffset = -1;       // the box borders sit this far before their cell edge
  int inset = 2;             // each cell's square is refilled this far inside its lines
  int pointSize = 18;
  QColor background, mainLines, innerLines;
};

// The font of the digits: bold Arial, or a sans with the same metrics.
QFont DigitFont(int pointSize);

// Draws the grid and then, cell by cell, the square and its digit (if any)
// in the colour `colourOf(cell)` returns; `fontOf` may enlarge or shrink one.
void PaintBoard(QPainter& p, const BoardLook& look, const Grid& digits, const std::function<QColor(int cell)>& colourOf,
                const std::function<int(int cell)>& pointSizeOf = {});

// A stored 0x00BBGGRR colour and back.
QColor FromStored(std::uint32_t bgr);
std::uint32_t ToStored(const QColor& c);

}  // namespace lumadi::sudoku
