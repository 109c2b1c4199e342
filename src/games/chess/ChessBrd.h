#pragma once
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "ChessPosition.h"

namespace lumadi {
class EngineWorker;
}

// The chess board control: draws the position with its border, coordinates
// and grid, takes the pupil's moves by drag and drop (or the arrow keys and
// Enter), and lets the computer move the sides it plays. Its search runs on
// the engine worker with its own copy of the position; the answer slides
// in. Drops are refused whenever the side to move is the computer's.
class TChessBrd : public QWidget {
  Q_OBJECT
 public:
  explicit TChessBrd(QWidget* parent = nullptr);
  ~TChessBrd() override;

  // 64 characters from a8 to h1 (" " empty, "PNBRQK" white, "pnbrqk" black).
  QString Position() const { return QString::fromLatin1(pos_.BoardText()); }
  const lumadi::chess::Position& position() const { return pos_; }
  bool WhiteToMove() const { return pos_.side == lumadi::chess::kWhite; }
  // Sets up a position (tests); the computer starts if it is its turn.
  void SetPosition(const lumadi::chess::Position& pos);

  bool ComputerPlaysBlack() const { return computer_[1]; }
  void SetComputerPlaysBlack(bool on);
  bool ComputerPlaysWhite() const { return computer_[0]; }
  void SetComputerPlaysWhite(bool on);
  bool WhiteOnTop() const { return whiteOnTop_; }
  void SetWhiteOnTop(bool on);
  bool DisplayCoords() const { return displayCoords_; }
  void SetDisplayCoords(bool on);
  bool BoardLines() const { return boardLines_; }
  void SetBoardLines(bool on);
  void SetPictures(const QPixmap& dark, const QPixmap& light, const QPixmap& border, const QPixmap& pieces);

  int SquareSize() const { return squareSize_; }
  int BorderSize() const { return border_; }
  // The file letters along the border, left to right.
  QString FileLetters() const;
  QPoint SquareCentre(int sq) const;
  int SquareAt(QPoint pos) const;

  // The drop test: the pupil may put the piece of `from` on `to`.
  bool CanDrop(int from, int to);
  // Plays the pupil's move from `from` to `to` when the drop test allows it.
  bool DropPiece(int from, int to);
  // The computer is working out or sliding in its move.
  bool Thinking() const;
  int cursorSquare() const { return cursor_; }

 signals:
  // The computer's move is on the board.
  void computerMoved();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void SetComputerPlays(int side, bool on);
  QRect SquareRect(int sq) const;
  void drawPiece(QPainter& p, int sq, QPointF topLeft) const;
  bool computerToMove() const;
  void startThinking();
  void slide(lumadi::chess::Move m);
  void afterMove();
  void describe();

  lumadi::chess::Position pos_;
  bool computer_[2] = {false, true};
  bool whiteOnTop_ = false;
  bool displayCoords_ = true;
  bool boardLines_ = false;
  int squareSize_ = 40;
  int border_ = 24;
  QPixmap dark_, light_, borderImage_, pieces_;

  lumadi::EngineWorker* worker_ = nullptr;
  // The piece being dragged: its square and where the pointer is.
  int dragFrom_ = -1;
  QPoint dragAt_;
  int cursor_ = 52;  // e2
  int picked_ = -1;  // keyboard: the square picked up
  // The computer's move while it slides in.
  std::optional<lumadi::chess::Move> sliding_;
  int slideStep_ = 0;
  QTimer slideTimer_;
};
