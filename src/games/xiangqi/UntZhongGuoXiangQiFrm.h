#pragma once
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <string>

#include "GameFrame.h"
#include "XiangQiPosition.h"

#include <QMessageBox>

namespace lumadi {
class EngineWorker;
}

// The Chinese chess window "中国象棋窗口": the pupil plays red by clicking a
// piece and then its destination; the computer answers with black. Its
// search runs on the engine worker with its own copy of the position, so
// the window stays alive while it thinks (with a busy cursor) and takes no
// click until the answer is on the board.
class TfrmZhongGuoXiangQiFrm : public QWidget, public lumadi::IGameFrame {
  Q_OBJECT
 public:
  explicit TfrmZhongGuoXiangQiFrm(QWidget* parent = nullptr);
  ~TfrmZhongGuoXiangQiFrm() override;

  void DoneGame() override;
  bool IsBusy() const override;

  const lumadi::xiangqi::PositionStruct& position() const { return pos_; }
  // Sets up a position (tests): red to move, nothing selected.
  void SetPosition(const lumadi::xiangqi::PositionStruct& pos);
  int selected() const { return sqSelected_; }
  lumadi::xiangqi::Move lastMove() const { return mvLast_; }
  int cursorSquare() const { return cursor_; }
  QMessageBox* resultBox() const { return result_; }

  // The square under a point of the window, or -1 (the 8-pixel margin and
  // the board's 56-pixel cells).
  static int SquareAt(QPoint pos);
  void OnSquareClick(int sq);

 signals:
  // The computer's reply is on the board.
  void computerMoved();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void ReplyToPlayer();
  void Replied(lumadi::xiangqi::Move mv);
  void ShowResult(const QString& text);
  // Effects are skipped while the one before still plays; results always play.
  void Effect(const char* file, int ms);
  void describe();

  lumadi::xiangqi::PositionStruct pos_;
  int sqSelected_ = 0;
  lumadi::xiangqi::Move mvLast_ = 0;
  int cursor_ = lumadi::xiangqi::Square(7, 12);
  lumadi::EngineWorker* worker_ = nullptr;
  QPixmap board_, highlight_;
  std::array<QPixmap, 23> pieces_;
  QPointer<QMessageBox> result_;
  QElapsedTimer soundClock_;
  int soundMs_ = 0;
};
