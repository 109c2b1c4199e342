#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace lumadi {
class Rng;
}

namespace lumadi::sudoku {

// A digit is held as 0..8 (shown as 1..9); an empty cell holds kEmpty.
inline constexpr std::uint8_t kEmpty = 255;
inline constexpr int kSize = 9;
inline constexpr int kCells = 81;

// Cells are numbered row by row: cell = row * 9 + column.
using Grid = std::array<std::uint8_t, kCells>;
// Per cell, bit d set while digit d may still go there.
using Candidates = std::array<std::uint16_t, kCells>;
inline constexpr std::uint16_t kAllDigits = 0x1FF;

constexpr int CellAt(int col, int row) { return row * kSize + col; }
constexpr int ColOf(int cell) { return cell % kSize; }
constexpr int RowOf(int cell) { return cell / kSize; }
constexpr int BoxOf(int cell) { return RowOf(cell) / 3 * 3 + ColOf(cell) / 3; }

Grid EmptyGrid();
int EmptyCount(const Grid& g);
// No digit twice in a row, column or box (empty cells allowed).
bool IsConsistent(const Grid& g);
// Every cell filled and consistent.
bool IsCompleteGrid(const Grid& g);
// 81 characters, digits 1..9 and '.' or '0' for empty; anything else (or a
// wrong length) gives an all-empty grid and false.
bool ParseGrid(std::string_view text, Grid& out);

// The 27 units: rows 0..8, columns 9..17, boxes 18..26, each its nine cells
// in ascending order.
using Unit = std::array<std::uint8_t, kSize>;
const std::array<Unit, 27>& Units();
// The 20 other cells sharing a row, column or box with a cell.
const std::array<std::uint8_t, 20>& Peers(int cell);

// A random complete grid, built digit by digit from the 46 656 ways one digit
// can fill every box once without repeating in a row or column. Every digit's
// placement avoids those of the digits before it; a dead end starts again.
Grid CompleteGrid(Rng& rng);

}  // namespace lumadi::sudoku
