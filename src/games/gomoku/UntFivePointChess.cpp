/*
 * The widget shows a five-in-a-row board picture in a scroll area, a two-panel status bar and tabs
 * of options and modes, and turns mouse, key and button input into calls on the FivePointGame it
 * holds. A player's move goes through playAt to game_.Play; when the game then awaits a reply,
 * startReply hands a copy of the board and the side to move to the engine worker, and the answer
 * comes back through ComputerMoved. New game, undo, redo, the mode switch and DoneGame cancel any
 * pending reply first. After each change, refresh rebuilds the overlay, the buttons and the status
 * text from the game.
 */
#include "UntFivePointChess.h"

#include <QCheckBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "EngineWorker.h"
#include "PaintedBoard.h"
#include "StonePictures.h"

using namespace lumadi;
using namespace lumadi::gomoku;

namespace {

// The 364x371 picture sits in a scroll area 375 high; the 22-high status bar follows, and the tabs
// take the remaining 480 - 375 - 22 = 83 pixels.
constexpr QSize kFrameSize(380, 480);
constexpr QSize kPictureSize(364, 371);
constexpr int kBoardHeight = 375;
constexpr int kStatusHeight = 22;

// The game's pictures by name; the stones are drawn large and stretched
// into their squares.
QPixmap FivePointPicture(const char* name) {
  const QString n = QString::fromLatin1(name);
  if (n == "WuZiQiBlackChess") return StonePixmap(true, 40);
  if (n == "WuZiQiWhiteChess") return StonePixmap(false, 40);
  // Any other name, such as "WuZiQiBack", gets the wood background.
  return WoodPixmap(kPictureSize);
}

// Cell{3, 7} gives "3 : 7".
QString cellText(Cell c) { return QStringLiteral("%1 : %2").arg(c.x).arg(c.y); }

}  // namespace

TframeFivePointChess::TframeFivePointChess(QWidget* parent) : QWidget(parent) {
  setObjectName("frameFivePointChess1");
  setAccessibleName("五子棋");
  worker_ = new EngineWorker(this);
  buildControls();
  // This runs last because refresh writes to the labels and buttons made by buildControls.
  refresh();
}

// A reply still being worked out is cancelled before the frame goes.
TframeFivePointChess::~TframeFivePointChess() { stopReply(); }

void TframeFivePointChess::buildControls() {
  setFixedSize(kFrameSize);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("ScrollBox1");
  scroll_->setAccessibleName("棋盘区域");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setGeometry(0, 0, kFrameSize.width(), kBoardHeight);
  Image1_ = new PaintedBoard(this, "Image1", "五子棋棋盘");
  Image1_->setFixedSize(kPictureSize);
  Image1_->setFocusPolicy(Qt::StrongFocus);
  Image1_->paint = [this](QPainter& p) { paintBoard(p, Image1_->size()); };
  Image1_->pressed = [this](QPoint pos) { Image1MouseDown(pos); };
  Image1_->moved = [this](QPoint pos) { Image1MouseMove(pos); };
  // Keyboard play: arrows move the hover marker, Enter or Space plays there.
  Image1_->key = [this](int key) {
    switch (key) {
      case Qt::Key_Left: MoveHover(-1, 0); return true;
      case Qt::Key_Right: MoveHover(1, 0); return true;
      case Qt::Key_Up: MoveHover(0, -1); return true;
      case Qt::Key_Down: MoveHover(0, 1); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space: PlayAtHover(); return true;
      default: return false;
    }
  };
  scroll_->setWidget(Image1_);

  // The result lies over the board, see-through, until a new game or a take-back.
  pnlResult_ = new QLabel(Image1_);
  pnlResult_->setObjectName("pnlResult");
  pnlResult_->setGeometry(Image1_->rect());
  pnlResult_->setAlignment(Qt::AlignCenter);
  // Clicks pass through the overlay to the board beneath it.
  pnlResult_->setAttribute(Qt::WA_TransparentForMouseEvents);
  pnlResult_->setStyleSheet("QLabel { background: transparent; color: red; font-weight: bold; font-size: 64px; }");
  pnlResult_->hide();

  auto* bar = new QWidget(this);
  bar->setObjectName("StatusBar1");
  bar->setGeometry(0, kBoardHeight, kFrameSize.width(), kStatusHeight);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(4, 0, 4, 0);
  for (int i = 0; i < 2; ++i) {
    status_[i] = new QLabel(bar);
    status_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    status_[i]->setFrameShape(QFrame::StyledPanel);
    status_[i]->setFrameShadow(QFrame::Sunken);
    // A stretch of 3 to 1 gives the state text three quarters of the bar and the cursor position
    // one quarter.
    barLayout->addWidget(status_[i], i == 0 ? 3 : 1);
  }
  status_[1]->setAccessibleName("光标位置");

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("PageControl1");
  tabs_->setAccessibleName("游戏选项和模式");
  tabs_->setGeometry(0, kBoardHeight + kStatusHeight, kFrameSize.width(),
                     kFrameSize.height() - kBoardHeight - kStatusHeight);
  auto* options = new QWidget;
  options->setObjectName("TabSheet1");
  auto* optionsLayout = new QHBoxLayout(options);
  // Each button has its text as its accessible name, is connected to its slot and is added to the
  // options row.
  auto button = [&](const char* name, const char* text, void (TframeFivePointChess::*slot)()) {
    auto* b = new QPushButton(QString::fromUtf8(text), options);
    b->setObjectName(name);
    b->setAccessibleName(b->text());
    connect(b, &QPushButton::clicked, this, slot);
    optionsLayout->addWidget(b);
    return b;
  };
  btnNewGame_ = button("btnNewGame", "新游戏", &TframeFivePointChess::btnNewGameClick);
  btnUnDo_ = button("btnUnDo", "后退一步", &TframeFivePointChess::btnUnDoClick);
  btnReDo_ = button("btnReDo", "前进一步", &TframeFivePointChess::btnReDoClick);
  tabs_->addTab(options, "游戏选项");

  auto* modes = new QWidget;
  modes->setObjectName("TabSheet2");
  auto* modesLayout = new QHBoxLayout(modes);
  rbSingle_ = new QRadioButton("单人游戏", modes);
  rbSingle_->setObjectName("rbDanRenYouXi");
  rbSingle_->setChecked(true);
  rbDouble_ = new QRadioButton("双人游戏", modes);
  rbDouble_->setObjectName("rbShuangRenYouXi");
  chkComputerFirst_ = new QCheckBox("电脑先走", modes);
  chkComputerFirst_->setObjectName("chkDianNaoXianZou");
  chkComputerFirst_->setChecked(true);
  // The casts give the initializer list a single element type.
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(rbSingle_), static_cast<QAbstractButton*>(rbDouble_),
                             static_cast<QAbstractButton*>(chkComputerFirst_)}) {
    b->setAccessibleName(b->text());
    modesLayout->addWidget(b);
  }
  tabs_->addTab(modes, "游戏模式选择");

  // The mode acts at once; a reply being worked out is dropped.
  connect(rbSingle_, &QRadioButton::toggled, this, [this](bool single) {
    stopReply();
    game_.SetSinglePlayer(single);
    refresh();
  });
  // Computer first acts at the next new game.
  connect(chkComputerFirst_, &QCheckBox::toggled, this, [this](bool on) { game_.computerFirst = on; });
}

QWidget* TframeFivePointChess::boardPicture() const { return Image1_; }

void TframeFivePointChess::InitGame() {
  back_ = FivePointPicture("WuZiQiBack");
  black_ = FivePointPicture("WuZiQiBlackChess");
  white_ = FivePointPicture("WuZiQiWhiteChess");
  // If the box is already checked, setChecked emits no toggled signal, so the next line sets the
  // game's flag directly.
  chkComputerFirst_->setChecked(true);
  game_.computerFirst = true;
  refresh();
}

void TframeFivePointChess::DoneGame() {
  stopReply();
  // No refresh follows, because the frame is going.
  game_.NewGame();
}

bool TframeFivePointChess::StartNewGame() {
  btnNewGameClick();
  // Always true, since this game has a new-game action.
  return true;
}

bool TframeFivePointChess::IsBusy() const { return worker_->busy(); }

// A picture is split into 16 steps each way: a margin of one cell and 15 grid lines. For 364x371,
// this gives min(23, 22) = 22.
int TframeFivePointChess::CellSize() const { return std::min(Image1_->height() / 16, Image1_->width() / 16); }

// These are grid intersections, so with c = 22, cell (1, 1) is at (22, 22).
QPoint TframeFivePointChess::CellCentre(Cell cell) const { return {cell.x * CellSize(), cell.y * CellSize()}; }

void TframeFivePointChess::btnNewGameClick() {
  stopReply();
  game_.NewGame();
  refresh();
}

void TframeFivePointChess::btnUnDoClick() {
  stopReply();
  game_.Undo();
  refresh();
}

void TframeFivePointChess::btnReDoClick() {
  stopReply();
  game_.Redo();
  refresh();
}

void TframeFivePointChess::Image1MouseDown(QPoint pos) {
  if (game_.Board().GameOver()) return;
  const int c = CellSize();
  // Subtracting half a cell makes each cell cover the pixels nearest its line. With c = 22, x = 40
  // gives (29 / 22) + 1 = 2. Division truncates toward zero, so x = 0..32 all give 1. There is no
  // range check here, so whether a click off the grid counts is left to game_.Play's result.
  playAt({(pos.x() - c / 2) / c + 1, (pos.y() - c / 2) / c + 1});
}

void TframeFivePointChess::Image1MouseMove(QPoint pos) {
  if (game_.Board().GameOver()) return;
  const int c = CellSize();
  const Cell cell{(pos.x() - c / 2) / c + 1, (pos.y() - c / 2) / c + 1};
  // A pointer off the 15x15 grid leaves the last hover cell as it was.
  if (cell.x < 1 || cell.x > kSize || cell.y < 1 || cell.y > kSize) return;
  hover_ = cell;
  status_[1]->setText(cellText(cell));
  Image1_->update();
}

void TframeFivePointChess::MoveHover(int dx, int dy) {
  // The marker stops at the edge: Left at x = 1 stays at 1.
  hover_ = {std::clamp(hover_.x + dx, 1, kSize), std::clamp(hover_.y + dy, 1, kSize)};
  status_[1]->setText(cellText(hover_));
  Image1_->update();
}

void TframeFivePointChess::PlayAtHover() {
  if (!game_.Board().GameOver()) playAt(hover_);
}

void TframeFivePointChess::playAt(Cell cell) {
  // A refused move changes nothing on screen. Refreshing before the reply starts shows the
  // player's stone.
  if (!game_.Play(cell)) return;
  refresh();
  if (game_.AwaitingReply()) startReply();
}

void TframeFivePointChess::startReply() {
  // Position holds the board by value, so the search reads its own copy and not game_, which can
  // change while the search runs.
  struct Position {
    TGameBoard board;
    std::uint8_t side;
  };
  worker_->start(
      Position{game_.Board(), game_.SideToMove()},
      [](const Position& in, SearchControl& control) { return in.board.ChooseMove(in.side, control); },
      [this](std::optional<Cell> move) {
        if (move) game_.ComputerMoved(*move);
        refresh();
        emit computerMoved();
      });
  // The worker is now busy, so this refresh shows the thinking text.
  refresh();
}

void TframeFivePointChess::stopReply() { worker_->cancel(); }

void TframeFivePointChess::refresh() {
  const TGameBoard& b = game_.Board();
  // The overlay shows only when the game is over; its text is set either way.
  pnlResult_->setVisible(b.GameOver());
  pnlResult_->setText(QString::fromUtf8(OutcomeText(b.Result())));
  btnUnDo_->setEnabled(game_.CanUndo());
  btnReDo_->setEnabled(game_.CanRedo());
  QString state;
  if (b.GameOver()) state = QString::fromUtf8(OutcomeText(b.Result()));
  else if (worker_->busy()) state = "电脑思考中……";
  else state = game_.SideToMove() == kBlack ? "轮到黑方" : "轮到白方";
  status_[0]->setText(state);
  // Screen readers get the current state followed by the key help.
  Image1_->setAccessibleDescription(state + "。方向键移动，回车或空格落子");
  Image1_->update();
}

void TframeFivePointChess::paintBoard(QPainter& p, QSize size) const {
  // This repeats CellSize but uses the given size, so painting to another size keeps the same
  // layout.
  const int c = std::min(size.height() / 16, size.width() / 16);
  if (!back_.isNull()) p.drawPixmap(QRect(QPoint(0, 0), size), back_);
  else p.fillRect(QRect(QPoint(0, 0), size), QColor(0xe0, 0xb8, 0x78));
  p.setPen(QPen(Qt::black, 1));
  for (int i = 1; i <= kSize; ++i) {
    // Fifteen lines each way run from c to 15c.
    p.drawLine(i * c, c, i * c, kSize * c);
    p.drawLine(c, i * c, kSize * c, i * c);
  }
  p.setPen(QPen(Qt::black, 2));
  // The frame lies 4 pixels outside the outermost lines.
  p.drawRect(QRect(QPoint(c - 4, c - 4), QPoint(kSize * c + 4, kSize * c + 4)));

  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const TGameBoard& b = game_.Board();
  for (int x = 1; x <= kSize; ++x)
    for (int y = 1; y <= kSize; ++y) {
      const std::uint8_t s = b.At(x, y);
      if (s != kBlack && s != kWhite) continue;
      // Each stone fills the cell's square less a 2-pixel inset at the top left. With c = 22, the
      // stone at x = 1 spans from 13 to 33.
      const QRect square(QPoint(x * c - c / 2 + 2, y * c - c / 2 + 2), QPoint(x * c - c / 2 + c, y * c - c / 2 + c));
      p.drawPixmap(square, s == kBlack ? black_ : white_);
    }

  // Corner brackets of a cell's square: yellow under the pointer, green on the last move.
  auto brackets = [&](Cell cell, QColor colour) {
    // Each corner draws two arms a quarter cell long; sx and sy turn them inward from the right
    // and bottom corners.
    const int left = cell.x * c - c / 2, top = cell.y * c - c / 2, arm = c / 4;
    p.setPen(QPen(colour, 2));
    for (int cx : {0, 1})
      for (int cy : {0, 1}) {
        const int x = left + cx * c, y = top + cy * c;
        const int sx = cx ? -1 : 1, sy = cy ? -1 : 1;
        p.drawLine(x, y, x + sx * arm, y);
        p.drawLine(x, y, x, y + sy * arm);
      }
  };
  if (!b.GameOver()) brackets(hover_, Qt::yellow);
  // The last-move brackets are drawn after the hover brackets, so they show on top when both mark
  // the same cell.
  if (const auto last = game_.LastMove()) brackets(*last, Qt::green);
}
