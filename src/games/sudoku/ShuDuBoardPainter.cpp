/*
 * Paints a sudoku board with QPainter from a BoardLook, a digit grid and per-cell callbacks, and
 * packs colours to and from an integer. PaintBoard fills the background, draws the grid lines,
 * then refills each cell's interior and draws its digit; the painter's state is saved and restored
 * around all of it.
 */
#include "ShuDuBoardPainter.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace lumadi::sudoku {

QFont DigitFont(int pointSize) {
  QFont f;
  f.setFamilies({"Arial", "Liberation Sans", "Arimo"});
  f.setPointSize(pointSize);
  f.setBold(true);
  return f;
}

void PaintBoard(QPainter& p, const BoardLook& look, const Grid& digits, const std::function<QColor(int cell)>& colourOf,
                const std::function<int(int cell)>& pointSizeOf) {
  // With the default 50-pixel cell the board is 450 pixels. Each edge below is rounded from cell
  // times its index, so neighbouring squares share edges: a 33.3 cell gives edges 0, 33, 67.
  const double side = look.cell * kSize;
  const int full = static_cast<int>(std::lround(side));
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(0, 0, full, full), look.background);
  for (int i = 0; i <= kSize; ++i) {
    const int at = static_cast<int>(std::lround(look.cell * i));
    // Every third position is a box border, drawn with the main pen and shifted by mainOffset. The
    // other lines stop one pixel short of the board edge.
    if (i % 3 != 0) {
      p.setPen(QPen(look.innerLines, look.innerWidth));
      p.drawLine(1, at, full - 1, at);
      p.drawLine(at, 1, at, full - 1);
    } else {
      p.setPen(QPen(look.mainLines, look.mainWidth));
      p.drawLine(0, at + look.mainOffset, full, at + look.mainOffset);
      p.drawLine(at + look.mainOffset, 0, at + look.mainOffset, full);
    }
  }
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (int cell = 0; cell < kCells; ++cell) {
    const int x0 = static_cast<int>(std::lround(look.cell * ColOf(cell)));
    const int y0 = static_cast<int>(std::lround(look.cell * RowOf(cell)));
    const int x1 = static_cast<int>(std::lround(look.cell * (ColOf(cell) + 1)));
    const int y1 = static_cast<int>(std::lround(look.cell * (RowOf(cell) + 1)));
    const QRect square(x0 + look.inset, y0 + look.inset, x1 - x0 - 2 * look.inset, y1 - y0 - 2 * look.inset);
    p.fillRect(square, look.background);
    if (digits[cell] == kEmpty) continue;
    // An empty pointSizeOf falls back to look.pointSize. colourOf is only called for filled cells,
    // and the digit, held as 0..8, is shown plus one.
    p.setFont(DigitFont(pointSizeOf ? pointSizeOf(cell) : look.pointSize));
    p.setPen(colourOf(cell));
    p.drawText(QRect(x0, y0, x1 - x0, y1 - y0), Qt::AlignCenter, QString::number(digits[cell] + 1));
  }
  p.restore();
}

// Red is the low byte, so 0x00336699 gives red 0x99, green 0x66 and blue 0x33; ToStored packs the
// same way and drops alpha.
QColor FromStored(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

std::uint32_t ToStored(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
         static_cast<std::uint32_t>(c.blue()) << 16;
}

}  // namespace lumadi::sudoku
