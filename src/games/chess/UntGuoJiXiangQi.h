#pragma once
#include <QPointer>
#include <QWidget>

#include "ChessBrd.h"
#include "GameFrame.h"

class QCheckBox;
class QPushButton;


// The chess page: the board in the left panel, the settings and "开始" on
// the right. A board lives from NewChessGame until StopEngine; the games
// host stops it whenever another game opens and starts a new one each time
// this page opens.
class TFrameGuoJiXiangQi : public QWidget, public lumadi::IGameFrame {
  Q_OBJECT
 public:
  explicit TFrameGuoJiXiangQi(QWidget* parent = nullptr);
  ~TFrameGuoJiXiangQi() override;

  void NewChessGame();
  // Frees the board and with it the computer's search.
  void StopEngine();

  void DoneGame() override { StopEngine(); }
  void StopWork() override { StopEngine(); }
  bool StartNewGame() override;
  bool IsBusy() const override;

  TChessBrd* board() const { return board_; }

 private:
  void apply();

  QWidget* pnlLeft_ = nullptr;
  QPointer<TChessBrd> board_;
  QCheckBox* chkRenJiDuiYi_ = nullptr;
  QCheckBox* chkBaiFangZaiShang_ = nullptr;
  QCheckBox* chkXianShiBianHao_ = nullptr;
  QCheckBox* chkXianShiWangGe_ = nullptr;
  QPushButton* btnKaiShi_ = nullptr;
};
