#pragma once
#include <string>
#include <vector>

#include "BoxLevels.h"

// A box-pushing level drawn for a test: '-' outside, '#' wall, ' ' floor,
// '.' goal, '$' box, '*' box on goal, '@' player, '+' player on goal; padded
// with outside to 14 rows of 16.
inline lumadi::sokoban::Layer LevelPicture(std::vector<std::string> rows) {
  using namespace lumadi::sokoban;
  const std::string symbols = "-# .$*@+";
  Layer level;
  rows.resize(kRows);
  for (int r = 0; r < kRows; ++r) {
    rows[r].resize(kColumns, '-');
    for (int c = 0; c < kColumns; ++c) level[r][c] = static_cast<int>(symbols.find(rows[r][c])) - 1;
  }
  return level;
}

// The picture as section [n] of a level file; `loose` puts blanks round each
// row and an empty line after it, which reading ignores.
inline std::string LevelSection(int n, const std::vector<std::string>& rows, bool loose = false) {
  std::string text = "[" + std::to_string(n) + "]\n";
  for (const std::string& row : lumadi::sokoban::LevelRows(LevelPicture(rows)))
    text += loose ? "  " + row + "  \n\n" : row + "\n";
  return text;
}
