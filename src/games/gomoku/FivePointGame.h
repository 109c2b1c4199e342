#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "GameBoard.h"

namespace lumadi::gomoku {

// One game of five-in-a-row: the board, the move record with its undo/redo
// cursor, the mode, and whose turn it is. In single-player mode a pupil's
// move leaves the game waiting for the computer's reply, which the caller
// works out (TGameBoard::ChooseMove on a copy) and hands back; meanwhile the
// board takes no move.
class FivePointGame {
 public:
  FivePointGame() { NewGame(); }

  // A new game; with the computer moving first, black opens at (8, 8).
  void NewGame();
  bool computerFirst = true;

  bool SinglePlayer() const { return single_; }
  // Acts at once; leaving single-player mode drops a reply being waited for.
  void SetSinglePlayer(bool single);

  const TGameBoard& Board() const { return board_; }
  std::uint8_t SideToMove() const { return cursor_ % 2 == 0 ? kBlack : kWhite; }
  // The move that made the position shown.
  std::optional<Cell> LastMove() const;
  const std::vector<Cell>& Record() const { return record_; }
  int MovesOnBoard() const { return cursor_; }

  // The pupil's click: the stone of the side to move. Refused after the end,
  // while a reply is awaited, outside the board or on a stone.
  bool Play(Cell cell);
  bool AwaitingReply() const { return awaiting_; }
  // The computer's reply arrives.
  bool ComputerMoved(Cell cell);

  // One move back, two in single-player mode (only the pupil's while the
  // reply is still awaited). Taking back the end of a game drops the moves
  // taken back from the record.
  bool CanUndo() const { return cursor_ >= UndoSteps(); }
  void Undo();
  bool CanRedo() const;
  void Redo();

 private:
  int UndoSteps() const { return !single_ || awaiting_ ? 1 : 2; }
  int RedoSteps() const { return single_ ? 2 : 1; }
  bool Put(Cell cell);

  TGameBoard board_;
  std::vector<Cell> record_;
  int cursor_ = 0;
  bool single_ = true;
  bool awaiting_ = false;
};

}  // namespace lumadi::gomoku
