/*
 * Keeps a five-in-a-row game as a board plus a move record and a cursor into it. cursor_ counts
 * the stones on the board, record_ may run past it for redo, and the side to move follows the
 * cursor's parity. In single-player mode awaiting_ blocks Play until ComputerMoved hands in the
 * reply.
 */
#include "FivePointGame.h"

namespace lumadi::gomoku {

void FivePointGame::NewGame() {
  board_.Clear();
  record_.clear();
  cursor_ = 0;
  awaiting_ = false;
  if (computerFirst) Put({8, 8});
}

void FivePointGame::SetSinglePlayer(bool single) {
  single_ = single;
  if (!single_) awaiting_ = false;
}

std::optional<Cell> FivePointGame::LastMove() const {
  if (cursor_ == 0) return std::nullopt;
  return record_[static_cast<size_t>(cursor_ - 1)];
}

bool FivePointGame::Put(Cell cell) {
  if (board_.GameOver() || !board_.PlaceStone(cell, SideToMove())) return false;
  // Moves past the cursor are dropped, which ends redo.
  record_.resize(static_cast<size_t>(cursor_));
  record_.push_back(cell);
  ++cursor_;
  return true;
}

bool FivePointGame::Play(Cell cell) {
  if (awaiting_ || !Put(cell)) return false;
  awaiting_ = single_ && !board_.GameOver();
  return true;
}

bool FivePointGame::ComputerMoved(Cell cell) {
  if (!awaiting_) return false;
  awaiting_ = false;
  return Put(cell);
}

void FivePointGame::Undo() {
  if (!CanUndo()) return;
  const bool ended = board_.GameOver();
  // Stones are lifted in reverse record order. The record keeps them for Redo unless the game had
  // ended.
  for (int n = UndoSteps(); n > 0; --n) board_.PlaceStone(record_[static_cast<size_t>(--cursor_)], kEmpty);
  awaiting_ = false;
  if (ended) record_.resize(static_cast<size_t>(cursor_));
}

bool FivePointGame::CanRedo() const {
  return !awaiting_ && static_cast<int>(record_.size()) - cursor_ >= RedoSteps();
}

void FivePointGame::Redo() {
  if (!CanRedo()) return;
  // Redo stops early if a replayed stone ends the game.
  for (int n = RedoSteps(); n > 0 && !board_.GameOver(); --n) {
    board_.PlaceStone(record_[static_cast<size_t>(cursor_)], SideToMove());
    ++cursor_;
  }
}

}  // namespace lumadi::gomoku
