#pragma once
#include <QPixmap>
#include <QWidget>

#include "FivePointGame.h"
#include "GameFrame.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;

namespace lumadi {
class EngineWorker;
class PaintedBoard;
}

// The five-in-a-row page: the board picture, a status bar and the option and
// mode tabs. The rules and the move record live in FivePointGame; the
// computer's reply is worked out on the engine worker, and the board takes no
// click until it arrives.
class TframeFivePointChess : public QWidget, public lumadi::IGameFrame {
  Q_OBJECT
 public:
  explicit TframeFivePointChess(QWidget* parent = nullptr);
  ~TframeFivePointChess() override;

  void InitGame() override;
  void DoneGame() override;
  bool StartNewGame() override;
  bool IsBusy() const override;

  const lumadi::gomoku::FivePointGame& game() const { return game_; }
  QWidget* boardPicture() const;
  // The side of a cell's square on the picture.
  int CellSize() const;
  QPoint CellCentre(lumadi::gomoku::Cell cell) const;

  void btnNewGameClick();
  void btnUnDoClick();
  void btnReDoClick();
  void Image1MouseDown(QPoint pos);
  void Image1MouseMove(QPoint pos);
  // Keyboard play: the hover marker moves, Enter or Space plays there.
  void MoveHover(int dx, int dy);
  void PlayAtHover();

  lumadi::gomoku::Cell hover() const { return hover_; }
  void paintBoard(QPainter& p, QSize size) const;

 signals:
  // The computer's reply is on the board.
  void computerMoved();

 private:
  void buildControls();
  void playAt(lumadi::gomoku::Cell cell);
  void startReply();
  void stopReply();
  void refresh();

  lumadi::gomoku::FivePointGame game_;
  lumadi::gomoku::Cell hover_{3, 3};
  lumadi::EngineWorker* worker_ = nullptr;
  QPixmap back_, black_, white_;

  QScrollArea* scroll_ = nullptr;
  lumadi::PaintedBoard* Image1_ = nullptr;
  QLabel* pnlResult_ = nullptr;
  QLabel* status_[2] = {};
  QTabWidget* tabs_ = nullptr;
  QPushButton* btnNewGame_ = nullptr;
  QPushButton* btnUnDo_ = nullptr;
  QPushButton* btnReDo_ = nullptr;
  QRadioButton* rbSingle_ = nullptr;
  QRadioButton* rbDouble_ = nullptr;
  QCheckBox* chkComputerFirst_ = nullptr;
};
