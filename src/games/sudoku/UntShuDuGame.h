#pragma once
#include <QWidget>
#include <functional>

#include "GameFrame.h"
#include "SudokuLogic.h"
#include "SudokuPrefs.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class TfrmPrefs;

namespace lumadi {
class EngineWorker;
}

namespace lumadi::sudoku {
class ShuDuBoard;
}

// "数字九宫格": the pupil fills a dealt Sudoku through a pop-up menu at the
// cell (or the keyboard), with wrong entries in a warning colour and two
// kinds of hint. Puzzles are dug on the engine worker; the rules live in the
// sudoku model, this window draws them and keeps the preferences.
class TfrmShuDuGame : public QWidget, public lumadi::IGameFrame {
  Q_OBJECT
 public:
  enum class State { Designing, Playing, Complete };
  // Pop-up tags: 1..9 a digit, 0 "擦除", 10 "提示".
  static constexpr int kEraseTag = 0, kHintTag = 10;

  explicit TfrmShuDuGame(QWidget* parent = nullptr);
  ~TfrmShuDuGame() override;

  void DoneGame() override;
  bool StartNewGame() override;
  bool IsBusy() const override;

  // The actions of the toolbar.
  void actGenerateGridExecute();
  void actSolveExecute();
  void actResetExecute();
  void actHintExecute();
  void actSetPreferencesExecute();
  // A pop-up (or keyboard) choice for a cell.
  void N11Click(int cell, int tag);
  // A click with either button on a cell: the pop-up while Playing.
  void cellClicked(int cell, QPoint globalPos);
  // The pop-up menu ("1".."9", "擦除", "提示"); it acts on the cell clicked last.
  QMenu* popup() const { return popup_; }

  State state() const { return state_; }
  bool generating() const;
  int level() const { return prefs_.level; }
  const lumadi::sudoku::Grid& board() const { return board_; }
  const lumadi::sudoku::Grid& givens() const { return givens_; }
  const lumadi::sudoku::Grid& solution() const { return solution_; }
  const lumadi::sudoku::TGamePrefs& prefs() const { return prefs_; }
  bool checking() const { return checking_; }
  // The wrong entry a hint points at (drawn smaller), or -1.
  int pointedAt() const { return pointedAt_; }
  // What the board shows in a cell: its colour and point size.
  QColor digitColour(int cell) const;
  int digitPointSize(int cell) const;
  // Puts a dealt puzzle on the board (as a finished generation does).
  void deal(const lumadi::sudoku::Grid& givens, const lumadi::sudoku::Grid& solution);
  // Seeds of the generations to come (tests); by default the clock.
  void setSeed(std::uint32_t seed) { seed_ = seed; }

  // Dialogs, replaceable (tests answer them without a modal loop).
  std::function<bool()> askNewGame;
  std::function<void()> tellSolved;
  std::function<void(QMenu&, QPoint globalPos)> openMenu;
  std::function<void()> beep;
  std::function<int(TfrmPrefs&)> execPreferences;

  // Applies preferences as "确定" of the dialog does: kept, written, shown.
  void applyPreferences(const lumadi::sudoku::TGamePrefs& prefs);

 signals:
  void generated();

 private:
  void buildControls();
  void setLevel(int level);
  void applyColours();
  void redraw(bool checking);
  void generationDone(const lumadi::sudoku::Grid& givens, const lumadi::sudoku::Grid& solution);
  void checkCompletion();

  lumadi::sudoku::TGamePrefs prefs_;
  lumadi::sudoku::Grid givens_, solution_, board_;
  State state_ = State::Designing;
  bool checking_ = true;
  int pointedAt_ = -1;
  std::uint32_t seed_ = 0;
  int popupCell_ = -1;

  lumadi::EngineWorker* worker_ = nullptr;
  lumadi::sudoku::ShuDuBoard* boardView_ = nullptr;
  QLabel* lblHint_ = nullptr;
  QLabel* pnlGenerating_ = nullptr;
  QActionGroup* levels_ = nullptr;
  QMenu* popup_ = nullptr;
};
