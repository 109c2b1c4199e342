#pragma once
#include <QDialog>
#include <functional>

#include "SudokuPrefs.h"

class QCheckBox;

// "游戏设置": the colours of the Sudoku board and whether a puzzle is dealt
// on opening. It changes a working copy; the game takes it on "确定".
class TfrmPrefs : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPrefs(const lumadi::sudoku::TGamePrefs& prefs, QWidget* parent = nullptr);

  const lumadi::sudoku::TGamePrefs& prefs() const { return prefs_; }

  // The colour chooser, replaceable (tests answer it without a modal loop);
  // an invalid colour means cancelled.
  std::function<QColor(const QColor& initial, const QString& title)> chooseColour;

 private:
  lumadi::sudoku::TGamePrefs prefs_;
  QCheckBox* chkAutoStart_ = nullptr;
};
