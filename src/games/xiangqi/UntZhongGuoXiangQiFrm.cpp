/*
 * Runs the Chinese chess window: it paints the board pixmap, the pieces of pos_, the selection and
 * last-move frames and the keyboard cursor, and turns mouse presses and Enter or Space keys into
 * OnSquareClick. A click selects a red piece or plays the selected piece's move on pos_. If the
 * game goes on, ReplyToPlayer passes pos_ to the engine worker with ThinkMove, and Replied plays
 * black's answer on the same pos_. While the worker is busy or black is to move, clicks do
 * nothing. After each change, describe refreshes the text a screen reader gives.
 */
#include "UntZhongGuoXiangQiFrm.h"

#include <QKeyEvent>
#include <algorithm>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include "EngineWorker.h"
#include "XiangQiPictures.h"
#include "XiangQiSearch.h"

using namespace lumadi::xiangqi;

namespace {
constexpr int kCell = 56;
constexpr int kMargin = 8;

// Board square to top-left pixel: 56 × file − 160. For the leftmost file (file 3 in the value
// tables' numbering) this gives 168 − 160 = 8, the margin.
QPoint SquarePixel(int sq) { return QPoint(kCell * FileOf(sq) - 160, kCell * RankOf(sq) - 160); }

const char* const kFiles = "abcdefghi";
const char* const kKindNames[7] = {"帅", "仕", "相", "马", "车", "炮", "兵"};
const char* const kBlackKindNames[7] = {"将", "士", "象", "马", "车", "炮", "卒"};

QString SquareText(int sq) {
  // File letter a..i from the left, rank digit counted up from 0 at the bottom: the middle square
  // of the bottom rank reads "e0".
  return QString("%1%2").arg(QChar(kFiles[FileOf(sq) - kFileLeft])).arg(kRankBottom - RankOf(sq));
}
}  // namespace

TfrmZhongGuoXiangQiFrm::TfrmZhongGuoXiangQiFrm(QWidget* parent) : QWidget(parent) {
  setObjectName("frmZhongGuoXiangQiFrm");
  setWindowTitle("中国象棋窗口");
  setAccessibleName("中国象棋窗口");
  setFixedSize(520, 576);
  setFocusPolicy(Qt::StrongFocus);
  board_ = XiangQiBoard();
  highlight_ = XiangQiHighlight();
  // pieces_ is indexed by side tag + kind, the same value a square of pos_ holds, so paintEvent
  // can use a square's content directly as the index.
  for (int side : {kRedTag, kBlackTag})
    for (int kind = 0; kind < 7; ++kind) pieces_[side + kind] = XiangQiPiece(side + kind);
  worker_ = new lumadi::EngineWorker(this);
  pos_.Startup();
  describe();
}

TfrmZhongGuoXiangQiFrm::~TfrmZhongGuoXiangQiFrm() { worker_->cancel(); }

void TfrmZhongGuoXiangQiFrm::DoneGame() { worker_->cancel(); }

bool TfrmZhongGuoXiangQiFrm::IsBusy() const { return worker_->busy(); }

void TfrmZhongGuoXiangQiFrm::SetPosition(const PositionStruct& pos) {
  // The worker is cancelled and the busy cursor dropped before pos_ is replaced; the selection and
  // last-move marks are cleared because they name squares of the old position.
  worker_->cancel();
  unsetCursor();
  pos_ = pos;
  sqSelected_ = 0;
  mvLast_ = 0;
  update();
  describe();
}

int TfrmZhongGuoXiangQiFrm::SquareAt(QPoint pos) {
  // Points left of or above the margin are rejected first: integer division truncates toward zero,
  // so x = 3 would otherwise give (3 − 8) / 56 = 0 and map to the first file.
  if (pos.x() < kMargin || pos.y() < kMargin) return -1;
  // Example: the point (70, 70) gives (62 / 56, 62 / 56) = file 1, rank 1 from the top-left
  // corner.
  const int file = (pos.x() - kMargin) / kCell, rank = (pos.y() - kMargin) / kCell;
  if (file > 8 || rank > 9) return -1;
  return Square(file + kFileLeft, rank + kRankTop);
}

void TfrmZhongGuoXiangQiFrm::OnSquareClick(int sq) {
  // Red moves only while it is red's turn and no reply is on its way.
  if (!InBoard(sq) || worker_->busy() || pos_.sdPlayer != 0) return;
  const int pc = pos_.ucpcSquares[sq];
  // Clicking any red piece selects it, even with a piece already selected, and clears the
  // last-move frame.
  if (pc & SideTag(pos_.sdPlayer)) {
    sqSelected_ = sq;
    mvLast_ = 0;
    Effect("XQ_Select.wav", 60);
  } else if (sqSelected_ != 0 && pos_.MoveIsLegal(MakeMove(sqSelected_, sq))) {
    const Move mv = MakeMove(sqSelected_, sq);
    int captured;
    if (!pos_.PlayMove(mv, captured)) {
      Effect("Refused.wav", 120);
    } else {
      // PlayMove has added 1 to nDistance; the window sets it back to 0 after each move it plays.
      pos_.nDistance = 0;
      mvLast_ = mv;
      sqSelected_ = 0;
      // PlayMove has already passed the turn to black, so NoEscape asks whether black has any
      // legal move left.
      if (pos_.NoEscape()) {
        PlaySound("GameWin.wav");
        ShowResult("恭喜，你赢了!");
      } else {
        if (pos_.KingInCheck()) Effect("XQ_Check.wav", 280);
        else if (captured) Effect("XQ_Capture.wav", 190);
        else Effect("XQ_Move.wav", 90);
        // The reply is only requested when the game goes on; after a win no search starts.
        ReplyToPlayer();
      }
    }
  } else {
    return;
  }
  update();
  describe();
}

void TfrmZhongGuoXiangQiFrm::ReplyToPlayer() {
  setCursor(Qt::BusyCursor);
  // The search callback works on the position it is handed, and the result callback brings the
  // move back to Replied.
  worker_->start(
      pos_, [](const PositionStruct& pos, lumadi::SearchControl& control) { return ThinkMove(pos, control).move; },
      [this](Move mv) { Replied(mv); }, ReplyLimits());
}

void TfrmZhongGuoXiangQiFrm::Replied(Move mv) {
  unsetCursor();
  int captured = 0;
  // A zero move, or one PlayMove refuses, leaves the board as it was, but the window still
  // repaints, describes and emits computerMoved.
  if (mv != 0 && pos_.PlayMove(mv, captured)) {
    pos_.nDistance = 0;
    mvLast_ = mv;
    // Now red is to move, so no legal red move means the pupil has lost.
    if (pos_.NoEscape()) {
      PlaySound("GameLost.wav");
      ShowResult("请再接再厉！");
    } else if (pos_.KingInCheck()) {
      Effect("XQ_Checked.wav", 280);
    } else if (captured) {
      Effect("XQ_Captured.wav", 190);
    } else {
      Effect("XQ_Reply.wav", 90);
    }
  }
  update();
  describe();
  emit computerMoved();
}

// The result is told in a box that does not stop the program.
void TfrmZhongGuoXiangQiFrm::ShowResult(const QString& text) {
  // A previous box still open is removed; result_ is a QPointer, so it is null once a closed box
  // has deleted itself (WA_DeleteOnClose).
  if (result_) result_->deleteLater();
  result_ = new QMessageBox(QMessageBox::Information, "中国象棋", text, QMessageBox::NoButton, this);
  result_->setObjectName("msgResult");
  result_->addButton("确定", QMessageBox::AcceptRole);
  result_->setAttribute(Qt::WA_DeleteOnClose);
  // open() shows the box without waiting for it, so this method returns at once.
  result_->open();
}

void TfrmZhongGuoXiangQiFrm::Effect(const char* file, int ms) {
  // An effect is dropped while the last one's time has not run out. Example: a move effect at 0 ms
  // sets 90 ms; a capture effect at 50 ms is skipped; one at 100 ms plays and sets its own time.
  if (soundClock_.isValid() && soundClock_.elapsed() < soundMs_) return;
  soundClock_.start();
  soundMs_ = ms;
  PlaySound(file);
}

void TfrmZhongGuoXiangQiFrm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, board_);
  for (int sq = 0; sq < 256; ++sq)
    if (const int pc = pos_.ucpcSquares[sq]) p.drawPixmap(SquarePixel(sq), pieces_[pc]);
  if (sqSelected_) p.drawPixmap(SquarePixel(sqSelected_), highlight_);
  if (mvLast_) {
    p.drawPixmap(SquarePixel(Src(mvLast_)), highlight_);
    p.drawPixmap(SquarePixel(Dst(mvLast_)), highlight_);
  }
  if (hasFocus()) {
    p.setPen(QPen(QColor(0, 150, 60), 2, Qt::DashLine));
    // The dashed focus frame around the cursor square is inset by 1 pixel at the top and left and
    // 2 at the right and bottom, so it stays inside the 56-pixel cell.
    p.drawRect(QRect(SquarePixel(cursor_), QSize(kCell, kCell)).adjusted(1, 1, -2, -2));
  }
}

void TfrmZhongGuoXiangQiFrm::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int sq = SquareAt(e->position().toPoint());
  // A press in the margin or past the last file or rank is ignored and does not move the cursor.
  if (sq < 0) return;
  cursor_ = sq;
  OnSquareClick(sq);
}

// Arrow keys move the cursor square; Enter or Space clicks it.
void TfrmZhongGuoXiangQiFrm::keyPressEvent(QKeyEvent* e) {
  int df = 0, dr = 0;
  switch (e->key()) {
    case Qt::Key_Left: df = -1; break;
    case Qt::Key_Right: df = 1; break;
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      OnSquareClick(cursor_);
      return;
    default:
      QWidget::keyPressEvent(e);
      return;
  }
  // Clamping keeps the cursor on the board: Left on the leftmost file leaves it where it is.
  const int f = std::clamp(FileOf(cursor_) + df, kFileLeft, kFileRight);
  const int r = std::clamp(RankOf(cursor_) + dr, kRankTop, kRankBottom);
  cursor_ = Square(f, r);
  update();
  describe();
}

// What a screen reader says of the board.
void TfrmZhongGuoXiangQiFrm::describe() {
  // The first phrase follows the worker first, then the side to move.
  QString text = worker_->busy() ? "电脑思考中……" : pos_.sdPlayer == 0 ? "轮到红方" : "黑方走棋";
  const int pc = pos_.ucpcSquares[cursor_];
  text += "。光标 " + SquareText(cursor_);
  // Piece values below kBlackTag are red; KindOf picks the name from that side's list.
  if (pc) text += QString(pc < kBlackTag ? " 红" : " 黑") + (pc < kBlackTag ? kKindNames : kBlackKindNames)[KindOf(pc)];
  if (sqSelected_) text += "。已选 " + SquareText(sqSelected_);
  setAccessibleDescription(text + "。方向键移动，回车或空格选子和走子");
}
