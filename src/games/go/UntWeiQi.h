#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "GameFrame.h"
#include "GoGame.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace lumadi {
class EngineWorker;
class PaintedBoard;
}

// The Go page: the board with its cell size taken from the screen height,
// the right panel's buttons and mode group, and a four-panel status bar. The
// rules live in GoGame; the computer's reply is worked out on the engine
// worker, and the board takes no click until it arrives.
class TframeWeiQiChess : public QWidget, public lumadi::IGameFrame {
  Q_OBJECT
 public:
  explicit TframeWeiQiChess(QWidget* parent = nullptr);
  ~TframeWeiQiChess() override;

  void InitGame() override;
  void DoneGame() override;
  bool IsBusy() const override;

  const lumadi::go::GoGame& game() const { return game_; }
  QWidget* boardPicture() const;
  // The board's cell size: (screen height - 140) div 20.
  int CellSize() const { return s_; }
  bool TwoPlayers() const { return twoPlayers_; }
  bool Marking() const { return mode_ == 2; }

  void BoardMouseDown(QPoint pos);
  void btnHuiQiClick();
  void btnBiaoJiSiZiClick();
  void btnQingChuSiZiClick();
  void btnJiSuanShengFuClick();
  void NewGoGame();

  void paintBoard(QPainter& p) const;

  // Shows the count (a message box; replaceable).
  std::function<void(const QString&)> tellCount;

 signals:
  // The computer's reply (or its pass) is on the board.
  void computerMoved();

 private:
  void buildControls();
  void setTwoPlayers(bool two);
  void startReply();
  void afterMove(lumadi::go::Point p);
  void refresh();

  lumadi::go::GoGame game_;
  lumadi::EngineWorker* worker_ = nullptr;
  int s_ = 30;
  int mode_ = 0;
  bool twoPlayers_ = false;
  QString passNote_;
  QPixmap back_, black_, white_;

  lumadi::PaintedBoard* board_ = nullptr;
  QWidget* pnlRight_ = nullptr;
  QPushButton* btnHuiQi_ = nullptr;
  QPushButton* btnBiaoJiSiZi_ = nullptr;
  QPushButton* btnQingChuSiZi_ = nullptr;
  QPushButton* btnJiSuanShengFu_ = nullptr;
  QRadioButton* rbShuangRen_ = nullptr;
  QRadioButton* rbDanRen_ = nullptr;
  QLabel* status_[4] = {};
};
