#include "UntGamesTemplate.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "EngineWorker.h"
#include "GameFrame.h"
#include "MainUnit.h"
#include "Unt24Point_Game.h"
#include "UntBoxWorldGame.h"
#include "UntFivePointChess.h"
#include "UntGuoJiXiangQi.h"
#include "UntLinkChess.h"
#include "UntMineSweeping.h"
#include "UntShuDuGame.h"
#include "UntTwoColorChessGame.h"
#include "UntWeiQi.h"
#include "UntZhongGuoXiangQiFrm.h"

using lumadi::IGameFrame;

namespace {
// How a page holds its game.
enum class Hosting {
  Frame,   // made with the host, kept for the whole run
  Window,  // made each time the page opens, freed when another game opens
};

struct PageDef {
  const char* page;
  const char* panel;
  const char* caption;
  Hosting hosting;
  QWidget* (*make)();           // none yet: a coming-soon card
  bool newGameOnOpen = false;   // every opening starts a new game
  double heightRatio = 0;       // the panel's height is its width / this, fixed at start
  bool newGameAtStart = false;  // a new game right after the game's InitGame
};

template <class Game>
QWidget* make() {
  return new Game;
}

// Page-list order: index = games-pane button Tag - 1. The frames are
// initialised and closed in this order.
const PageDef kPages[TframeGameTemplate::kPageCount] = {
    {"Page02_Box", "JvPanel2", "推箱子", Hosting::Frame, make<TframeBoxWorldGame>},
    {"Page01_24Point", "JvPanel1", "24点游戏", Hosting::Frame, make<TFrame24Point_Game>},
    {"Page03_TwoColorChess", "JvPanel3", "黑白棋", Hosting::Frame, make<TframeTwoColorChessGame>, false, 1.3},
    {"Page04_FivePointChess", "JvPanel4", "五子棋", Hosting::Frame, make<TframeFivePointChess>, false, 0, true},
    {"Page05_MineSweeping", "JvPanel5", "扫雷", Hosting::Frame, make<TframeMineSweeping>},
    {"Page06_LinkChar", "JvPanel6", "连连看", Hosting::Frame, make<TFrameLinkChess>},
    {"Page07_WeiQiChess", "JvPanel7", "围棋", Hosting::Frame, make<TframeWeiQiChess>},
    {"Page08_ErLuoSiFangKuai", "JvPanel8", "俄罗斯方块", Hosting::Window, make<TfrmErLuoSiMainFrm>},
    {"Page09_GuoJiXiangQi", "JvPanel9", "国际象棋", Hosting::Frame, make<TFrameGuoJiXiangQi>, true},
    {"Page10_ZhongGuoXiangQi", "JvPanel10", "中国象棋", Hosting::Window, make<TfrmZhongGuoXiangQiFrm>},
    {"Page11_ShuDuJiuGongGe", "JvPanel11", "数字九宫格", Hosting::Window, make<TfrmShuDuGame>},
};
const char* kTag = "Tag";
}  // namespace

TframeGameTemplate::TframeGameTemplate(QWidget* parent) : QWidget(parent) {
  setObjectName("frameGameTemplate1");
  JvPageList1_ = new QStackedWidget(this);
  JvPageList1_->setObjectName("JvPageList1");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(JvPageList1_);

  for (int i = 0; i < kPageCount; ++i) {
    auto* page = new QWidget(JvPageList1_);
    page->setObjectName(kPages[i].page);
    page->setAccessibleName(QString::fromUtf8(kPages[i].caption));
    auto* panel = new QFrame(page);
    panel->setObjectName(kPages[i].panel);
    panel->setProperty(kTag, 0);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSizeConstraint(QLayout::SetFixedSize);
    panel->installEventFilter(this);
    panels_[i] = panel;
    JvPageList1_->addWidget(page);
    if (!kPages[i].make) placeholder(i);
    else if (windowHosted(i)) factories_[i] = kPages[i].make;
    else adopt(i, kPages[i].make());
  }

  // Esc pauses or resumes the shown game, F2 starts a new one.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &TframeGameTemplate::pausePupil);
  esc->setContext(Qt::WidgetWithChildrenShortcut);
  auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this, this, &TframeGameTemplate::newGame);
  f2->setContext(Qt::WidgetWithChildrenShortcut);
}

TframeGameTemplate::~TframeGameTemplate() { CancelWork(); }

// A friendly card for a game that is not in this version yet.
void TframeGameTemplate::placeholder(int index) {
  auto* card = new QLabel(QString::fromUtf8(kPages[index].caption) + "\n\n即将推出", panels_[index]);
  card->setObjectName(QString("lblComingSoon%1").arg(index));
  card->setAlignment(Qt::AlignCenter);
  card->setFixedSize(360, 240);
  card->setStyleSheet(
      "QLabel { font-size: 22px; color: #35527a; background: #eef4fb;"
      " border: 2px dashed #8fb0d8; border-radius: 12px; }");
  panels_[index]->layout()->addWidget(card);
  placeholders_[index] = card;
}

bool TframeGameTemplate::windowHosted(int index) { return kPages[index].hosting == Hosting::Window; }

void TframeGameTemplate::setWindowFactory(int index, WindowFactory make) {
  if (index >= 0 && index < kPageCount && windowHosted(index)) factories_[index] = std::move(make);
}

void TframeGameTemplate::setSoundService(lumadi::SoundService* sound) {
  sound_ = sound;
  for (int i = 0; i < kPageCount; ++i)
    if (auto* g = gameFrame(i)) g->UseSound(sound);
}

QWidget* TframeGameTemplate::game(int index) const {
  return index >= 0 && index < kPageCount ? games_[index].data() : nullptr;
}

IGameFrame* TframeGameTemplate::gameFrame(int index) const { return dynamic_cast<IGameFrame*>(game(index)); }

bool TframeGameTemplate::busy() const {
  for (int i = 0; i < kPageCount; ++i)
    if (auto* g = gameFrame(i); g && g->IsBusy()) return true;
  for (auto* worker : findChildren<lumadi::EngineWorker*>())
    if (worker->busy()) return true;
  return false;
}

// Puts a game into its page's panel.
void TframeGameTemplate::adopt(int index, QWidget* game) {
  if (placeholders_[index]) placeholders_[index]->hide();
  game->setParent(panels_[index], Qt::Widget);
  panels_[index]->layout()->addWidget(game);
  games_[index] = game;
  if (auto* g = gameFrame(index)) g->UseSound(sound_);
}

// Opening a window-hosted game always starts it afresh: one still held is
// freed before the new one is made.
void TframeGameTemplate::embed(int index) {
  release(index);
  if (!factories_[index]) return;
  QWidget* w = factories_[index]();
  if (!w) return;
  adopt(index, w);
  w->move(0, 0);
  w->show();
  if (auto* g = gameFrame(index)) g->InitGame();
}

void TframeGameTemplate::release(int index) {
  if (!games_[index]) return;
  if (auto* g = gameFrame(index)) g->DoneGame();
  delete games_[index].data();
  if (placeholders_[index]) placeholders_[index]->show();
}

void TframeGameTemplate::ShowGame(int index) {
  if (index < 0 || index >= kPageCount) return;
  // Opening another game leaves the one shown before as it is (a Minesweeper
  // clock keeps running behind 24点); the page-switch hook decides pausing.
  for (int page = 0; page < kPageCount; ++page) {
    if (!windowHosted(page)) {
      if (page != index)
        if (auto* g = gameFrame(page)) g->StopWork();
      continue;
    }
    if (page == index) embed(page);
    else release(page);
  }
  if (kPages[index].newGameOnOpen)
    if (auto* g = gameFrame(index)) g->StartNewGame();
  JvPageList1_->setCurrentIndex(index);
  if (QWidget* w = game(index)) w->setFocus();
}

int TframeGameTemplate::activeIndex() const { return JvPageList1_->currentIndex(); }

void TframeGameTemplate::CenterPageSwitched() {
  IGameFrame* g = gameFrame(activeIndex());
  if (!g || g->PausedByPupil()) return;
  if (g->IsPaused()) g->ResumeGame();
  else g->PauseGame();
}

void TframeGameTemplate::pausePupil() {
  if (auto* g = gameFrame(activeIndex())) g->SetPausedByPupil(!g->IsPaused());
}

void TframeGameTemplate::newGame() {
  if (auto* g = gameFrame(activeIndex())) g->StartNewGame();
}

void TframeGameTemplate::InitGames() {
  for (int i = 0; i < kPageCount; ++i) {
    // This board keeps the height it gets here.
    if (kPages[i].heightRatio > 0) {
      QFrame* p = panels_[i];
      p->adjustSize();  // the game's own width, also on a page not shown yet
      p->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
      p->setFixedSize(p->width(), static_cast<int>(std::nearbyint(p->width() / kPages[i].heightRatio)));
    }
    if (windowHosted(i)) continue;
    if (auto* g = gameFrame(i)) {
      g->InitGame();
      if (kPages[i].newGameAtStart) g->StartNewGame();
    }
  }
}

void TframeGameTemplate::DoneGames() {
  CancelWork();
  for (int i = 0; i < kPageCount; ++i) {
    if (windowHosted(i)) release(i);
    else if (auto* g = gameFrame(i)) g->DoneGame();
  }
}

void TframeGameTemplate::CancelWork() {
  for (auto* worker : findChildren<lumadi::EngineWorker*>()) worker->cancel();
}

void TframeGameTemplate::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  FrameResize();
}

bool TframeGameTemplate::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Resize)
    if (auto* panel = qobject_cast<QFrame*>(watched)) centre(panel);
  return QWidget::eventFilter(watched, e);
}

// Every game panel stays centred in the page (Tag -3: centred across, at the top).
void TframeGameTemplate::FrameResize() {
  for (QFrame* panel : panels_) centre(panel);
  panelsPrepared_ = true;
}

void TframeGameTemplate::centre(QFrame* panel) {
  const int tag = panel->property(kTag).toInt();
  if (tag != 0 && tag != -3) return;
  const QSize area = JvPageList1_->size();
  panel->move(area.width() / 2 - panel->width() / 2, tag == -3 ? 0 : area.height() / 2 - panel->height() / 2);
}
