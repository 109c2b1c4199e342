/*
 * Builds the Go page widget and connects it to GoGame and an engine worker. A click on the painted
 * board is rounded to the nearest grid point and then either toggles dead marks (mode 2) or plays
 * a stone. In single-player mode each played stone starts a background reply, and its callback
 * plays or passes and emits computerMoved. refresh rewrites the four status panels and repaints
 * after each change. paintBoard draws the wood, grid, star points, stones, dead crosses and
 * last-move dot from the game's state.
 */
#include "UntWeiQi.h"

#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "EngineWorker.h"
#include "PaintedBoard.h"
#include "StonePictures.h"

using namespace lumadi;
using namespace lumadi::go;

namespace {

constexpr int kRightPanelWidth = 120;
constexpr int kStatusHeight = 20;
// Board coordinates; grid line i lies i cells from the board's top-left corner.
constexpr Point kStarPoints[] = {{10, 10}, {4, 4}, {4, 16}, {16, 4}, {16, 16}, {10, 4}, {4, 10}, {16, 10}, {10, 16}};

// Fits 20 cells into the screen height less 140 pixels, at least 12: the lines sit at cells 1 to
// 19, leaving one cell on each side. A height of 1080 gives 47; with no screen, 768 is assumed,
// giving 31.
int CellSizeForScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int height = screen ? screen->geometry().height() : 768;
  return std::max(12, (height - 140) / 20);
}

}  // namespace

TframeWeiQiChess::TframeWeiQiChess(QWidget* parent) : QWidget(parent) {
  setObjectName("frameWeiQiChess1");
  setAccessibleName("围棋");
  worker_ = new EngineWorker(this);
  // A message box by default; tellCount can be replaced to send the text elsewhere.
  tellCount = [this](const QString& text) { QMessageBox::information(this, "围棋", text); };
  // Must come before buildControls, which sizes every widget from s_.
  s_ = CellSizeForScreen();
  buildControls();
  refresh();
}

TframeWeiQiChess::~TframeWeiQiChess() { worker_->cancel(); }

void TframeWeiQiChess::buildControls() {
  board_ = new PaintedBoard(this, "imgBoard", "围棋棋盘");
  board_->paint = [this](QPainter& p) { paintBoard(p); };
  board_->pressed = [this](QPoint pos) { BoardMouseDown(pos); };
  // The board covers 20×20 cells; the right panel and the status bar are placed around it at fixed
  // positions.
  board_->setGeometry(0, 0, 20 * s_, 20 * s_);

  pnlRight_ = new QWidget(this);
  pnlRight_->setObjectName("pnlRight");
  pnlRight_->setGeometry(20 * s_, 0, kRightPanelWidth, 20 * s_);
  auto* column = new QVBoxLayout(pnlRight_);
  // Each button goes into the right column, calls its member slot on click and takes its caption
  // as its accessible name.
  auto button = [&](const char* name, const char* text, void (TframeWeiQiChess::*slot)()) {
    auto* b = new QPushButton(QString::fromUtf8(text), pnlRight_);
    b->setObjectName(name);
    b->setAccessibleName(b->text());
    connect(b, &QPushButton::clicked, this, slot);
    column->addWidget(b);
    return b;
  };
  btnHuiQi_ = button("btnHuiQi", "悔棋", &TframeWeiQiChess::btnHuiQiClick);
  btnBiaoJiSiZi_ = button("btnBiaoJiSiZi", "标记死子", &TframeWeiQiChess::btnBiaoJiSiZiClick);
  btnQingChuSiZi_ = button("btnQingChuSiZi", "清除死子", &TframeWeiQiChess::btnQingChuSiZiClick);
  btnJiSuanShengFu_ = button("btnJiSuanShengFu", "计算胜负", &TframeWeiQiChess::btnJiSuanShengFuClick);
  // The count button is built and wired but hidden; its handler can still be called directly.
  btnJiSuanShengFu_->hide();

  auto* group = new QGroupBox("围棋", pnlRight_);
  group->setObjectName("grpWeiQi");
  auto* groupLayout = new QVBoxLayout(group);
  rbShuangRen_ = new QRadioButton("双人", group);
  rbShuangRen_->setObjectName("rbShuangRen");
  rbDanRen_ = new QRadioButton("单人", group);
  rbDanRen_->setObjectName("rbDanRen");
  rbDanRen_->setChecked(true);
  for (QRadioButton* rb : {rbShuangRen_, rbDanRen_}) {
    rb->setAccessibleName(rb->text());
    groupLayout->addWidget(rb);
  }
  column->addWidget(group);
  column->addStretch(1);
  // Either mode button starts a new game in that mode through setTwoPlayers.
  connect(rbShuangRen_, &QRadioButton::clicked, this, [this] { setTwoPlayers(true); });
  connect(rbDanRen_, &QRadioButton::clicked, this, [this] { setTwoPlayers(false); });

  auto* bar = new QWidget(this);
  bar->setObjectName("StatusBar1");
  bar->setGeometry(0, 20 * s_, 20 * s_ + kRightPanelWidth, kStatusHeight);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(2, 0, 2, 0);
  for (int i = 0; i < 4; ++i) {
    status_[i] = new QLabel(bar);
    status_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    status_[i]->setFrameShape(QFrame::StyledPanel);
    status_[i]->setFrameShadow(QFrame::Sunken);
    // The last panel, for the thinking or pass note, gets twice the stretch.
    barLayout->addWidget(status_[i], i == 3 ? 2 : 1);
  }
  setFixedSize(20 * s_ + kRightPanelWidth, 20 * s_ + kStatusHeight);
}

QWidget* TframeWeiQiChess::boardPicture() const { return board_; }

// The pictures are made here at the board's final size and s_; until then paintBoard fills a flat
// colour. Every call returns to single-player with a new game.
void TframeWeiQiChess::InitGame() {
  back_ = WoodPixmap(board_->size());
  black_ = StonePixmap(true, s_);
  white_ = StonePixmap(false, s_);
  rbDanRen_->setChecked(true);
  setTwoPlayers(false);
  move(0, 0);
}

void TframeWeiQiChess::DoneGame() { worker_->cancel(); }

bool TframeWeiQiChess::IsBusy() const { return worker_->busy(); }

void TframeWeiQiChess::NewGoGame() {
  worker_->cancel();
  game_.NewGoGame();
  passNote_.clear();
}

// Any mode change resets the game, leaves marking mode and restores the mark button's caption.
void TframeWeiQiChess::setTwoPlayers(bool two) {
  NewGoGame();
  twoPlayers_ = two;
  mode_ = 0;
  btnBiaoJiSiZi_->setText("标记死子");
  btnBiaoJiSiZi_->setAccessibleName(btnBiaoJiSiZi_->text());
  refresh();
}

// Clicks are ignored while the computer thinks.
void TframeWeiQiChess::BoardMouseDown(QPoint pos) {
  if (worker_->busy()) return;  // the computer is thinking
  // Pixel to grid: the nearest intersection. With s_ 31, x 46 gives 46/31 ≈ 1.48, which rounds to
  // 1, and x 47 rounds to 2; points rounding off the grid are dropped below.
  const Point p{static_cast<int>(std::lround(double(pos.x()) / s_)), static_cast<int>(std::lround(double(pos.y()) / s_))};
  if (!OnBoard(p)) return;
  // In marking mode a click only toggles a group; it never plays.
  if (mode_ == 2) {
    game_.ToggleDeadGroup(p);
    refresh();
    return;
  }
  // A refused move (occupied point, suicide, ko retake) leaves everything unchanged.
  if (!game_.Play(p)) return;
  passNote_.clear();
  afterMove(p);
  if (!twoPlayers_) startReply();
}

void TframeWeiQiChess::afterMove(Point p) {
  refresh();
  // The pointer follows the new stone where the platform lets a program move it.
  if (QGuiApplication::platformName() == "xcb" && board_->isVisible()) {
    // The point is mapped to the screen with the same x*s_, y*s_ layout paintBoard uses.
    QCursor::setPos(board_->mapToGlobal(QPoint(p.x * s_, p.y * s_)));
    board_->setCursor(Qt::PointingHandCursor);
  }
}

// The chooser picks for the side to move. When no move comes back, or the game refuses it, the
// computer passes and leaves a note. The trailing refresh shows the thinking note while the search
// runs.
void TframeWeiQiChess::startReply() {
  worker_->start(
      game_, [](const GoGame& g, SearchControl&) { return g.ChooseGoMove(g.SideToMove()); },
      [this](std::optional<Point> move) {
        if (move && game_.Play(*move)) {
          afterMove(*move);
        } else {
          game_.Pass();
          passNote_ = "电脑停一手";
          refresh();
        }
        emit computerMoved();
      });
  refresh();
}

// Single-player takes back two moves, so the pupil is to move again; a pending reply is cancelled
// first. At least two moves are needed in either mode.
void TframeWeiQiChess::btnHuiQiClick() {
  if (!game_.CanTakeBack()) return;
  worker_->cancel();
  game_.TakeBack(twoPlayers_ ? 1 : 2);
  passNote_.clear();
  refresh();
}

void TframeWeiQiChess::btnBiaoJiSiZiClick() {
  // Toggles between mode 0 (play) and mode 2 (marking dead stones).
  mode_ = mode_ == 2 ? 0 : 2;
  btnBiaoJiSiZi_->setText(mode_ == 2 ? "标记结束" : "标记死子");
  btnBiaoJiSiZi_->setAccessibleName(btnBiaoJiSiZi_->text());
  refresh();
}

void TframeWeiQiChess::btnQingChuSiZiClick() {
  game_.ClearDead();
  refresh();
}

void TframeWeiQiChess::btnJiSuanShengFuClick() { tellCount(QString::fromStdString(game_.CountText())); }

void TframeWeiQiChess::refresh() {
  status_[0]->setText(mode_ == 2 ? "围棋:   标记死子中" : "围棋:   对局中");
  status_[1]->setText(twoPlayers_ ? "双人对局" : "人机对局");
  status_[2]->setText(QStringLiteral("第 %1 手").arg(game_.Moves().size()));
  // The thinking note while busy, otherwise the last pass note, which is empty after any pupil
  // move.
  status_[3]->setText(worker_->busy() ? "电脑思考中……" : passNote_);
  board_->setAccessibleDescription(status_[0]->text() + "，" + status_[2]->text());
  board_->update();
}

void TframeWeiQiChess::paintBoard(QPainter& p) const {
  const int s = s_;
  // Before InitGame makes the wood picture, a flat wood colour.
  if (!back_.isNull()) p.drawPixmap(0, 0, back_);
  else p.fillRect(board_->rect(), QColor(0xe0, 0xb8, 0x78));
  p.setPen(QPen(Qt::black, 1));
  // Lines run from cell 1 to cell 19 in both directions, so point (x, y) is at pixel (x*s, y*s).
  for (int i = 1; i <= kSize; ++i) {
    p.drawLine(i * s, s, i * s, kSize * s);
    p.drawLine(s, i * s, kSize * s, i * s);
  }
  // Switched on after the grid, so the lines stay crisp while the dots and crosses are smoothed.
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::black);
  for (Point star : kStarPoints) p.drawEllipse(QPointF(star.x * s, star.y * s), 3, 3);

  const GoBoard& b = game_.Board();
  for (int x = 1; x <= kSize; ++x)
    for (int y = 1; y <= kSize; ++y) {
      const int colour = b.At({x, y});
      if (colour == kEmpty) continue;
      // Each s-by-s stone picture is shifted half a cell, so it is centred on its point.
      p.drawPixmap(x * s - s / 2, y * s - s / 2, colour == kBlack ? black_ : white_);
      if (game_.IsDead({x, y})) {
        // Each arm of the red cross ends h along both axes from the centre, inside the stone.
        const double h = s * 0.707 / 2;
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(QPointF(x * s - h, y * s - h), QPointF(x * s + h, y * s + h));
        p.drawLine(QPointF(x * s - h, y * s + h), QPointF(x * s + h, y * s - h));
      }
    }
  // The dot shows only while the last move's stone is still on the board, so a captured or cleared
  // stone shows none.
  if (const auto last = game_.LastMove(); last && b.At(*last) != kEmpty) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    p.drawEllipse(QPointF(last->x * s, last->y * s), 4, 4);
  }
}
