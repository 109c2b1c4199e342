#pragma once
#include <QWidget>
#include <functional>

#include "BoxWorld.h"
#include "GameFrame.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace lumadi {
class PaintedBoard;
}

// The level painter "设计": the level number, the tools and the buttons. The
// box-pushing frame does the painting and the saving.
class TfrmBoxWorldGameSource : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmBoxWorldGameSource(QWidget* parent = nullptr);
  // The level numbers of the level file; the first is selected.
  void setLevels(const std::vector<int>& numbers);
  // The level chosen in "局数：" (0 when none).
  int level() const;
  // The cell code the tool paints: −1 for "清    除", else 0..6 as in the level file.
  int tool() const;
  // "设计新局": the number after the last one listed, selected.
  int addLevel();

 signals:
  void levelChosen(int n);
  void saveRequested();
  void closed();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QComboBox* cbGameNum_ = nullptr;
  QButtonGroup* tools_ = nullptr;
};

// The box-pushing page "推箱子": the 16 × 14 board on navy, the level
// selector, "重新开始" and "反悔", and the status line with the pushes and
// the level's record. The rules live in BoxWorld.
class TframeBoxWorldGame : public QWidget, public lumadi::IGameFrame {
  Q_OBJECT
 public:
  explicit TframeBoxWorldGame(QWidget* parent = nullptr);
  ~TframeBoxWorldGame() override;

  void InitGame() override;
  void DoneGame() override;
  // F2: the level again, as "重新开始".
  bool StartNewGame() override;

  const lumadi::sokoban::BoxWorld& world() const { return world_; }
  int level() const { return level_; }
  QWidget* grid() const;
  TfrmBoxWorldGameSource* painter() const { return painter_; }
  bool painting() const { return painting_; }
  // The centre of a cell on the board.
  static QPoint CellCentre(int row, int col);

  void LoadLevel(int n);
  // The pupil asks the player to go to a cell (an arrow key's neighbour or a click).
  void SelectCell(int row, int col);
  void TakeBackClick();
  // One 50 ms tick of the walking picture.
  void AnimationTick();
  // Ctrl+G: the painter opens on an empty board.
  void OpenPainter();
  void ClosePainter();
  // The painter's cell codes (−1..6 as in the level file).
  int PaintedCell(int row, int col) const { return paint_[row][col]; }

  void paintBoard(QPainter& p) const;

  // Dialogs, replaceable (tests answer them without a modal loop).
  std::function<void(const QString& caption, const QString& text)> tell;
  std::function<QString(const QString& suggested)> askName;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void buildControls();
  bool keyPressed(int key);
  void afterMove(lumadi::sokoban::BoxWorld::Move move);
  void CheckSolved();
  void paintCell(int row, int col);
  void chooseLevelToPaint(int n);
  void SaveLevel();
  void showPushes();
  void showRecord();
  void saveSettings();

  lumadi::sokoban::BoxWorld world_;
  lumadi::sokoban::BoxRecords records_;
  lumadi::sokoban::Layer paint_{};
  int level_ = 1;
  int ticks_ = 0;
  bool sound_ = true;
  QString lastName_;
  bool painting_ = false;
  int cursorRow_ = 0, cursorCol_ = 0;

  lumadi::PaintedBoard* grid_ = nullptr;
  QSpinBox* seGamesNum_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnRestart_ = nullptr;
  QPushButton* btnTakeBack_ = nullptr;
  QCheckBox* cbSound_ = nullptr;
  QLabel* lblPushes_ = nullptr;
  QLabel* lblRecord_ = nullptr;
  QTimer* tmrAnimate_ = nullptr;
  TfrmBoxWorldGameSource* painter_ = nullptr;
};
