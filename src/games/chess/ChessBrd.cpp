/*
 * A Qt widget that draws a chess board, takes the pupil's moves by mouse drag or keyboard cursor,
 * and plays any side set to the computer. Every move passes through afterMove, which repaints,
 * starts an EngineWorker search when the side to move is the computer's, and refreshes the
 * accessible description. A finished search's move is animated by slideTimer_ over kSlideSteps
 * ticks and only then made on pos_. afterMove then runs again, so two computer sides keep playing
 * each other. Squares are numbered row*8+col, and whiteOnTop_ mirrors both axes in SquareRect and
 * SquareAt.
 */
#include "ChessBrd.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ChessSearch.h"
#include "EngineWorker.h"

using namespace lumadi::chess;

namespace {
// 8 ticks of 15 ms, so a slide takes about 120 ms.
constexpr int kSlideSteps = 8;
constexpr int kSlideMs = 15;
// Piece names for the accessible description, indexed by the piece kind stored in pos_.piece.
const char* const kPieceNames[6] = {"兵", "马", "象", "车", "后", "王"};
}  // namespace

TChessBrd::TChessBrd(QWidget* parent) : QWidget(parent) {
  setObjectName("ChessBrd1");
  setAccessibleName("国际象棋棋盘");
  setFocusPolicy(Qt::StrongFocus);
  resize(2 * border_ + 8 * squareSize_, 2 * border_ + 8 * squareSize_);
  // The minimum allows 8-pixel squares, matching the floor that resizeEvent applies.
  setMinimumSize(2 * border_ + 8 * 8, 2 * border_ + 8 * 8);
  worker_ = new lumadi::EngineWorker(this);
  slideTimer_.setInterval(kSlideMs);
  connect(&slideTimer_, &QTimer::timeout, this, [this] {
    if (++slideStep_ < kSlideSteps) {
      update();
      return;
    }
    slideTimer_.stop();
    // sliding_ is cleared before the move is made, so Thinking() is false in afterMove and the
    // next computer side can start its search.
    const Move m = *sliding_;
    sliding_.reset();
    pos_.MakeMove(m);
    afterMove();
    emit computerMoved();
  });
  describe();
}

// The reply callback captures this, so the search is cancelled first.
TChessBrd::~TChessBrd() { worker_->cancel(); }

void TChessBrd::SetPosition(const lumadi::chess::Position& pos) {
  // The pending search and slide both belong to the old position; dropping them keeps a late move
  // from landing on the new one.
  worker_->cancel();
  slideTimer_.stop();
  sliding_.reset();
  pos_ = pos;
  dragFrom_ = picked_ = -1;
  afterMove();
}

void TChessBrd::SetComputerPlaysBlack(bool on) { SetComputerPlays(kBlack, on); }

void TChessBrd::SetComputerPlaysWhite(bool on) { SetComputerPlays(kWhite, on); }

// A side handed back to the pupil while its move is being searched: the
// search is dropped and the pupil moves.
void TChessBrd::SetComputerPlays(int side, bool on) {
  computer_[side] = on;
  // Cancels only when that side is the one to move; afterMove may then start a search for the
  // other side.
  if (!on && pos_.side == side) worker_->cancel();
  afterMove();
}

void TChessBrd::SetWhiteOnTop(bool on) {
  whiteOnTop_ = on;
  update();
}

void TChessBrd::SetDisplayCoords(bool on) {
  displayCoords_ = on;
  update();
}

void TChessBrd::SetBoardLines(bool on) {
  boardLines_ = on;
  update();
}

void TChessBrd::SetPictures(const QPixmap& dark, const QPixmap& light, const QPixmap& border, const QPixmap& pieces) {
  dark_ = dark;
  light_ = light;
  borderImage_ = border;
  pieces_ = pieces;
  update();
}

QString TChessBrd::FileLetters() const { return whiteOnTop_ ? "HGFEDCBA" : "ABCDEFGH"; }

QRect TChessBrd::SquareRect(int sq) const {
  // Example: sq 10 gives col 2 and row 1, which become col 5 and row 6 when white is on top.
  int col = sq % 8, row = sq / 8;
  if (whiteOnTop_) {
    col = 7 - col;
    row = 7 - row;
  }
  return QRect(border_ + col * squareSize_, border_ + row * squareSize_, squareSize_, squareSize_);
}

QPoint TChessBrd::SquareCentre(int sq) const { return SquareRect(sq).center(); }

int TChessBrd::SquareAt(QPoint pos) const {
  const int x = pos.x() - border_, y = pos.y() - border_;
  // Returns -1 for any point on the border or outside the board.
  if (x < 0 || y < 0 || x >= 8 * squareSize_ || y >= 8 * squareSize_) return -1;
  int col = x / squareSize_, row = y / squareSize_;
  if (whiteOnTop_) {
    col = 7 - col;
    row = 7 - row;
  }
  return row * 8 + col;
}

bool TChessBrd::computerToMove() const { return computer_[pos_.side]; }

// A running search or a slide both count, and either one blocks the pupil's drops.
bool TChessBrd::Thinking() const { return worker_->busy() || sliding_.has_value(); }

bool TChessBrd::CanDrop(int from, int to) {
  if (from < 0 || to < 0 || from == to || computerToMove() || Thinking()) return false;
  // Promotion by drag or keyboard always chooses a queen.
  return pos_.FindLegal(from, to, kQueen).has_value();
}

bool TChessBrd::DropPiece(int from, int to) {
  if (!CanDrop(from, to)) return false;
  pos_.MakeMove(*pos_.FindLegal(from, to, kQueen));
  afterMove();
  return true;
}

// After every move: the computer starts when the turn is its own.
void TChessBrd::afterMove() {
  update();
  // The !Thinking() guard keeps a second search from starting while one runs or a slide plays.
  if (computerToMove() && !Thinking()) startThinking();
  describe();
}

void TChessBrd::startThinking() {
  worker_->start(
      pos_,
      [](const lumadi::chess::Position& pos, lumadi::SearchControl& control) {
        // The search function receives the position handed to start and the worker's control.
        return Think(pos, control, kSearchDepth).move;
      },
      [this](std::optional<Move> m) {
        // No legal move: the board stands still.
        if (m) slide(*m);
        else describe();
      },
      ReplyLimits());
}

void TChessBrd::slide(Move m) {
  sliding_ = m;
  slideStep_ = 0;
  slideTimer_.start();
  update();
}

void TChessBrd::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The square size comes from the mean of width and height. The resize below re-enters this
  // handler once, and the second pass finds the sides already equal.
  squareSize_ = std::max(8, ((width() + height()) / 2 - 2 * border_) / 8);
  const int side = 2 * border_ + 8 * squareSize_;
  if (width() != side || height() != side) resize(side, side);
  update();
}

void TChessBrd::drawPiece(QPainter& p, int sq, QPointF topLeft) const {
  const int kind = pos_.piece[sq];
  if (kind == kEmpty || pieces_.isNull()) return;
  const int cell = pieces_.height();
  // The piece sheet is one row of square cells as tall as the sheet, ordered colour*6+kind.
  // Example: colour 1, kind 3 uses cell 9.
  const QRect source((pos_.colour[sq] * 6 + kind) * cell, 0, cell, cell);
  p.drawPixmap(QRectF(topLeft, QSizeF(squareSize_, squareSize_)), pieces_, source);
}

void TChessBrd::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!borderImage_.isNull()) p.drawTiledPixmap(rect(), borderImage_);
  else p.fillRect(rect(), Qt::black);
  for (int sq = 0; sq < 64; ++sq) {
    // Parity is taken on unflipped coordinates, so each square keeps its colour when the board
    // turns.
    const bool darkSquare = (sq / 8 + sq % 8) % 2 == 1;
    const QPixmap& tile = darkSquare ? dark_ : light_;
    if (!tile.isNull()) p.drawPixmap(SquareRect(sq), tile);
    else p.fillRect(SquareRect(sq), darkSquare ? QColor(128, 128, 128) : QColor(192, 192, 192));
  }
  if (boardLines_) {
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i <= 8; ++i) {
      const int at = border_ + i * squareSize_;
      p.drawLine(border_, at, border_ + 8 * squareSize_, at);
      p.drawLine(at, border_, at, border_ + 8 * squareSize_);
    }
  }
  if (displayCoords_) {
    QFont font("Liberation Sans");
    font.setPointSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::blue);
    const QString letters = FileLetters();
    for (int i = 0; i < 8; ++i) {
      const int at = border_ + i * squareSize_;
      for (int y : {0, border_ + 8 * squareSize_})
        p.drawText(QRect(at, y, squareSize_, border_), Qt::AlignCenter, letters.mid(i, 1));
      // Ranks count 8 down to 1 from the top, or 1 up to 8 when white is on top.
      const QString rank = QString::number(whiteOnTop_ ? i + 1 : 8 - i);
      for (int x : {0, border_ + 8 * squareSize_})
        p.drawText(QRect(x, at, border_, squareSize_), Qt::AlignCenter, rank);
    }
  }
  p.setRenderHint(QPainter::Antialiasing);
  if (hasFocus()) {
    p.setPen(QPen(QColor(0, 160, 60), 2, Qt::DashLine));
    p.drawRect(SquareRect(cursor_).adjusted(1, 1, -2, -2));
  }
  if (picked_ >= 0) {
    p.setPen(QPen(QColor(20, 110, 230), 3));
    p.drawRect(SquareRect(picked_).adjusted(2, 2, -3, -3));
  }
  for (int sq = 0; sq < 64; ++sq) {
    // The dragged piece and the sliding piece are skipped here and drawn last, so they appear
    // above the others.
    if (sq == dragFrom_ || (sliding_ && sq == sliding_->from)) continue;
    drawPiece(p, sq, SquareRect(sq).topLeft());
  }
  if (sliding_) {
    const double t = static_cast<double>(slideStep_) / kSlideSteps;
    const QPointF a = SquareRect(sliding_->from).topLeft(), b = SquareRect(sliding_->to).topLeft();
    // Linear interpolation; t runs from 0 to 7/8 before the move is made.
    drawPiece(p, sliding_->from, a + (b - a) * t);
  }
  // The dragged piece is centred on the mouse.
  if (dragFrom_ >= 0) drawPiece(p, dragFrom_, dragAt_ - QPointF(squareSize_ / 2.0, squareSize_ / 2.0));
}

void TChessBrd::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int sq = SquareAt(e->position().toPoint());
  // Any piece can be lifted at any turn; legality is checked only on the drop.
  if (sq < 0 || pos_.piece[sq] == kEmpty || sliding_) return;
  dragFrom_ = sq;
  dragAt_ = e->position().toPoint();
  update();
}

void TChessBrd::mouseMoveEvent(QMouseEvent* e) {
  if (dragFrom_ < 0) return;
  dragAt_ = e->position().toPoint();
  update();
}

void TChessBrd::mouseReleaseEvent(QMouseEvent* e) {
  if (dragFrom_ < 0) return;
  const int from = dragFrom_;
  dragFrom_ = -1;
  // A square that is no legal target puts the piece back.
  if (!DropPiece(from, SquareAt(e->position().toPoint()))) update();
}

// Arrow keys move the cursor; Enter or Space picks up a piece and puts it down.
void TChessBrd::keyPressEvent(QKeyEvent* e) {
  int dc = 0, dr = 0;
  switch (e->key()) {
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (picked_ < 0) {
        if (pos_.piece[cursor_] != kEmpty) picked_ = cursor_;
      } else {
        const int from = picked_;
        picked_ = -1;
        DropPiece(from, cursor_);
      }
      update();
      describe();
      return;
    default:
      QWidget::keyPressEvent(e);
      return;
  }
  // Mirrors the arrows so the cursor moves in the direction shown on screen.
  if (whiteOnTop_) {
    dc = -dc;
    dr = -dr;
  }
  // The cursor stops at the edges instead of wrapping.
  const int col = std::clamp(cursor_ % 8 + dc, 0, 7), row = std::clamp(cursor_ / 8 + dr, 0, 7);
  cursor_ = row * 8 + col;
  update();
  describe();
}

void TChessBrd::describe() {
  // The status (thinking, or which side moves) comes first, then the cursor square and its piece,
  // then any picked-up square and the key hints.
  QString text = Thinking() ? "电脑思考中……" : WhiteToMove() ? "白方走棋" : "黑方走棋";
  text += "。光标 " + QString::fromLatin1(SquareName(cursor_));
  if (pos_.piece[cursor_] != kEmpty)
    text += QString(pos_.colour[cursor_] == kWhite ? " 白" : " 黑") + kPieceNames[pos_.piece[cursor_]];
  if (picked_ >= 0) text += "。已拿起 " + QString::fromLatin1(SquareName(picked_));
  setAccessibleDescription(text + "。方向键移动，回车或空格拿起和放下棋子");
}
