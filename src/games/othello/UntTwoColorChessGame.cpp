/*
 * Runs the Othello page against the computer. The constructor sizes the frame from the screen,
 * creates the engine worker and two timers, and starts on the painted view; the first showEvent
 * loads the pictures and may swap in the OpenGL view. A game moves through phases: NewReversiGame
 * queues the four starting drops (SettingOut), a player's move queues its turned discs
 * (PlayerMoving), and startShow with tick plays each queue on a 15 ms timer until the show stops.
 * showEnded then either hands the board to the worker for the reply (ComputerMoving) or returns to
 * Idle, sets the result and emits turnEnded. busy_ stays true from startShow to that idle point,
 * and look_ is the state both views read through Look().
 */
#include "UntTwoColorChessGame.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "EngineWorker.h"
#include "ReversiPictures.h"
#ifdef LUMADI_OTHELLO_GL
#include "ReversiGlView.h"
#endif

using namespace lumadi;
using namespace lumadi::othello;

namespace {

// Whether OpenGL can draw here, unless a test says otherwise.
bool DefaultGlProbe() {
#ifdef LUMADI_OTHELLO_GL
  return GlCanDraw();
#else
  return false;
#endif
}

// Holds the probe a test sets through SetGlProbe in a function-local static; while it is empty,
// GlUsable asks DefaultGlProbe instead.
std::function<bool()>& GlProbe() {
  static std::function<bool()> probe;
  return probe;
}

// Text appended to the view's accessible description when a game is over; Result::None gives an
// empty string.
QString ResultText(Result r) {
  switch (r) {
    case Result::PlayerWins: return QStringLiteral("你赢了！");
    case Result::ComputerWins: return QStringLiteral("电脑赢了");
    case Result::Tie: return QStringLiteral("平局");
    case Result::None: break;
  }
  return {};
}

}  // namespace

void TframeTwoColorChessGame::SetGlProbe(std::function<bool()> probe) { GlProbe() = std::move(probe); }

// What the main window leaves the games page beside its side regions.
int TframeTwoColorChessGame::WidthForScreen(int screenWidth) { return std::clamp(screenWidth - 490, 520, 650); }

// A probe that has been set replaces the OpenGL check entirely, so a test can force either view.
bool TframeTwoColorChessGame::GlUsable() { return GlProbe() ? GlProbe()() : DefaultGlProbe(); }

TframeTwoColorChessGame::TframeTwoColorChessGame(QWidget* parent) : QWidget(parent) {
  setObjectName("frameTwoColorChessGame1");
  setAccessibleName(QStringLiteral("黑白棋"));
  setFocusPolicy(Qt::StrongFocus);
  // Without a primary screen the width is worked out for 1024 pixels: 1024 - 490 = 534, inside
  // 520..650, so the frame is 534 by nearbyint(534 / 1.3) = 411.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int width = WidthForScreen(screen ? screen->availableGeometry().width() : 1024);
  setFixedSize(width, static_cast<int>(std::nearbyint(width / 1.3)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  worker_ = new EngineWorker(this);
  frameTimer_ = new QTimer(this);
  // The interval only paces the repaints: tick advances the show by the time actually measured, so
  // late timeouts do not slow the discs.
  frameTimer_->setInterval(15);
  connect(frameTimer_, &QTimer::timeout, this, &TframeTwoColorChessGame::tick);
  firstGame_ = new QTimer(this);
  firstGame_->setSingleShot(true);
  firstGame_->setInterval(300);
  connect(firstGame_, &QTimer::timeout, this, &TframeTwoColorChessGame::NewReversiGame);
  // look_ points at show_'s scene and at pictures_, both members of this frame, so the views read
  // them in place on each paint.
  look_.scene = &show_.scene();
  look_.pictures = &pictures_;
  // Starts on the painted view; the OpenGL view is tried only when the page is first shown.
  useView(false);
}

// The worker's search is cancelled before the frame and its board go away.
TframeTwoColorChessGame::~TframeTwoColorChessGame() { worker_->cancel(); }

void TframeTwoColorChessGame::useView(bool gl) {
  QWidget* next = nullptr;
#ifdef LUMADI_OTHELLO_GL
  if (gl) {
    auto* glView = new ReversiGlView(this, this);
    // A context that cannot be made or made current: the 2-D view takes over.
    connect(glView, &ReversiGlView::failed, this, [this] { useView(false); }, Qt::QueuedConnection);
    next = glView;
  }
#endif
  // usesGl_ is true only when a GL view was really made; in a build without LUMADI_OTHELLO_GL a
  // request for GL still gives the painted view.
  usesGl_ = next != nullptr;
  if (!next) next = new ReversiPaintedView(this, this);
  // Focus given to the view passes on to this frame, so the arrow keys and Enter always reach
  // keyPressEvent.
  next->setFocusProxy(this);
  next->setFocusPolicy(Qt::ClickFocus);
  // replaceWidget keeps the old view's place in the layout; deleteLater lets the old view finish
  // any event or signal it is in before it is deleted.
  if (view_) {
    layout()->replaceWidget(view_, next);
    view_->deleteLater();
  } else {
    layout()->addWidget(next);
  }
  view_ = next;
  next->show();  // made after the frame was shown: not shown by itself
  refresh();
}

void TframeTwoColorChessGame::InitGame() {
  look_.lightOn = true;
  look_.newGameHeld = false;
  look_.light = {200, 200};  // the middle of the board
  look_.playerDiscs = look_.computerDiscs = 2;
  // The first game is set out by NewReversiGame when this single-shot timer fires 300 ms later.
  firstGame_->start();
  refresh();
}

// The pictures and the OpenGL context wait until the page is first shown,
// so that the start of the program pays for neither.
void TframeTwoColorChessGame::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // prepared_ makes the loading and the view choice happen once; later shows only call the base
  // class.
  if (prepared_) return;
  prepared_ = true;
  for (const QString& name : ReversiPictureNames()) pictures_[name] = LoadReversiPicture(name);
  // If the GL view cannot make its context it emits failed, and useView(false) brings the painted
  // view back.
  if (GlUsable()) useView(true);
  refresh();
}

void TframeTwoColorChessGame::DoneGame() {
  // Both timers and the worker's search are stopped, and busy_ and phase_ cleared, so a later
  // StartNewGame is accepted.
  firstGame_->stop();
  frameTimer_->stop();
  worker_->cancel();
  busy_ = false;
  phase_ = Phase::Idle;
}

bool TframeTwoColorChessGame::StartNewGame() {
  // Refused while discs move or the computer thinks; the caller learns it from the false.
  if (busy_) return false;
  NewReversiGame();
  return true;
}

// An empty board, then the four discs of the start drop one after the other.
void TframeTwoColorChessGame::NewReversiGame() {
  // Stopping the single-shot timer keeps a game started by hand from being set out a second time
  // when it fires.
  firstGame_->stop();
  worker_->cancel();
  // board_ holds the start position at once, while the show begins from an empty board and drops
  // each centre disc in the colour board_ has there, so the scene matches board_ when the show
  // ends.
  board_ = StartBoard();
  show_.Reset(Board{});
  for (Square s : {Square{3, 3}, Square{4, 4}, Square{4, 3}, Square{3, 4}}) show_.QueueDrop(s, board_.At(s));
  look_.playerDiscs = look_.computerDiscs = 2;
  look_.result = Result::None;
  phase_ = Phase::SettingOut;
  // In SettingOut the end of the show goes straight to Idle, with no computer move.
  startShow();
}

void TframeTwoColorChessGame::ViewPressed(PlanePoint p) {
  if (busy_) return;
  const Hit hit = HitTest(p);
  switch (hit.kind) {
    case Hit::NewGame:
      look_.newGameHeld = true;  // shows pressed until the mouse is let go
      NewReversiGame();
      break;
    case Hit::Light:
      look_.lightOn = !look_.lightOn;
      refresh();
      break;
    case Hit::OnSquare:
      playerMove(hit.square);
      break;
    case Hit::Nothing:
      break;
  }
}

void TframeTwoColorChessGame::ViewReleased() {
  // Only a release after a press on the new-game button changes what is drawn.
  if (!look_.newGameHeld) return;
  look_.newGameHeld = false;
  refresh();
}

void TframeTwoColorChessGame::ViewMoved(PlanePoint p) {
  look_.light = p;
  // The light always follows the mouse, but a repaint is asked for only when it shows and no show
  // runs; during a show tick repaints every frame anyway.
  if (look_.lightOn && !show_.Running()) view_->update();
}

void TframeTwoColorChessGame::playerMove(Square s) {
  // SettingOut is checked besides busy_, so keys also cannot play while the start discs drop.
  if (busy_ || phase_ == Phase::SettingOut) return;
  std::vector<Square> turned = PlayDisc(board_, kPlayer, s);
  if (turned.empty()) return;  // a taken square or one that turns nothing
  show_.QueueMove({kPlayer, s, std::move(turned)});
  phase_ = Phase::PlayerMoving;
  startShow();
}

void TframeTwoColorChessGame::startShow() {
  busy_ = true;
  // Restarting the clock here makes the first tick measure from the start of this show, not from
  // the end of the last one.
  lastFrame_.start();
  frameTimer_->start();
  refresh();
}

void TframeTwoColorChessGame::tick() {
  // Milliseconds scaled to seconds and by speed_: a 15 ms frame at speed 2 advances the show by
  // 0.03 s.
  const double seconds = lastFrame_.restart() / 1000.0 * speed_;
  show_.Advance(seconds);
  if (!show_.Running()) {
    // The timer stops before showEnded, because showEnded may start the computer's show, which
    // restarts it.
    frameTimer_->stop();
    showEnded();
  }
  // The repaint also runs on the last frame, so the final position is drawn.
  view_->update();
}

void TframeTwoColorChessGame::showEnded() {
  // The counts change only when a show has ended, so the panel matches the discs that have landed.
  look_.playerDiscs = Count(board_, kPlayer);
  look_.computerDiscs = Count(board_, kComputer);
  // Only after the player's move does the computer answer; every other show ends the turn.
  if (phase_ == Phase::PlayerMoving) {
    startComputer();
    return;
  }
  phase_ = Phase::Idle;
  busy_ = false;
  look_.result = ResultOf(board_);
  refresh();
  emit turnEnded();
}

// The computer moves on a copy of the position, again and again while the
// player has no answer; its moves come back to be shown one after the other.
void TframeTwoColorChessGame::startComputer() {
  phase_ = Phase::ComputerMoving;
  refresh();
  worker_->start(
      board_,
      [](const Board& b, SearchControl&) {
        Board after = b;
        std::vector<Move> moves = ComputerTurn(after);
        return std::make_pair(after, std::move(moves));
      },
      [this](std::pair<Board, std::vector<Move>> turn) {
        // The reply replaces board_ and queues each of its moves; when none were queued the show
        // is not running and the turn ends at once, through Idle.
        board_ = turn.first;
        for (const Move& m : turn.second) show_.QueueMove(m);
        if (show_.Running()) startShow();
        else showEnded();
      });
}

void TframeTwoColorChessGame::keyPressEvent(QKeyEvent* e) {
  const int key = e->key();
  // Before any key has moved it, the cursor starts at square (3, 3), so Enter there plays that
  // square.
  const Square at = look_.cursor.value_or(Square{3, 3});
  Square next = at;
  // Each arrow moves one square and is clamped to 0..kSide-1, so at the edge the cursor stays put.
  if (key == Qt::Key_Left) next.col = std::max(0, at.col - 1);
  else if (key == Qt::Key_Right) next.col = std::min(kSide - 1, at.col + 1);
  else if (key == Qt::Key_Up) next.row = std::max(0, at.row - 1);
  else if (key == Qt::Key_Down) next.row = std::min(kSide - 1, at.row + 1);
  else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
    // The move is tried at the cursor square; a refused move changes nothing but the redraw.
    look_.cursor = at;
    playerMove(at);
    refresh();
    return;
  } else if (key == Qt::Key_L) {
    if (!busy_) look_.lightOn = !look_.lightOn;
    refresh();
    return;
  } else {
    // Other keys go to QWidget, so they can reach the parent widgets.
    QWidget::keyPressEvent(e);
    return;
  }
  look_.cursor = next;
  refresh();
}

void TframeTwoColorChessGame::refresh() {
  if (!view_) return;
  // Counts are padded to two digits: 5 and 12 give "你 05，电脑 12".
  QString state = QStringLiteral("你 %1，电脑 %2")
                      .arg(look_.playerDiscs, 2, 10, QLatin1Char('0'))
                      .arg(look_.computerDiscs, 2, 10, QLatin1Char('0'));
  // The description tells screen readers when the computer is thinking and, after the last move,
  // who won.
  if (phase_ == Phase::ComputerMoving) state += QStringLiteral("，电脑走棋中");
  if (look_.result != Result::None) state += QStringLiteral("，") + ResultText(look_.result);
  view_->setAccessibleDescription(state);
  view_->update();
}
