#include "UntGamesTemplate.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "GameFrame.h"
#include "Unt24Point_Game.h"
#include "UntMineSweeping.h"

namespace {
struct PageDef {
  const char* page;
  const char* panel;
  const char* caption;
};
// Page-list order: index = games-pane button Tag - 1.
constexpr PageDef kPages[TframeGameTemplate::kPageCount] = {
    {"Page02_Box", "JvPanel2", "推箱子"},
    {"Page01_24Point", "JvPanel1", "24点游戏"},
    {"Page03_TwoColorChess", "JvPanel3", "黑白棋"},
    {"Page04_FivePointChess", "JvPanel4", "五子棋"},
    {"Page05_MineSweeping", "JvPanel5", "扫雷"},
    {"Page06_LinkChar", "JvPanel6", "连连看"},
    {"Page07_WeiQiChess", "JvPanel7", "围棋"},
    {"Page08_ErLuoSiFangKuai", "JvPanel8", "俄罗斯方块"},
    {"Page09_GuoJiXiangQi", "JvPanel9", "国际象棋"},
    {"Page10_ZhongGuoXiangQi", "JvPanel10", "中国象棋"},
    {"Page11_ShuDuJiuGongGe", "JvPanel11", "数字九宫格"},
};
// The frames initialised and closed with the host, in this order.
constexpr int kFrameOrder[] = {TframeGameTemplate::kBoxPage,  TframeGameTemplate::kTwoColorPage,
                               TframeGameTemplate::kFivePointPage, TframeGameTemplate::kMinePage,
                               TframeGameTemplate::kLinkPage, TframeGameTemplate::kWeiQiPage};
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
  }

  Frame24Point_Game1_ = new TFrame24Point_Game(panels_[k24PointPage]);
  panels_[k24PointPage]->layout()->addWidget(Frame24Point_Game1_);
  frameMineSweeping1_ = new TframeMineSweeping(panels_[kMinePage]);
  panels_[kMinePage]->layout()->addWidget(frameMineSweeping1_);
  frames_[kMinePage] = frameMineSweeping1_;

  for (int i = 0; i < kPageCount; ++i)
    if (panels_[i]->layout()->isEmpty()) placeholder(i);
}

TframeGameTemplate::~TframeGameTemplate() = default;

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

bool TframeGameTemplate::windowHosted(int index) {
  return index == kTetrisPage || index == kXiangQiPage || index == kShuDuPage;
}

void TframeGameTemplate::setWindowFactory(int index, WindowFactory make) {
  if (windowHosted(index)) factories_[index] = std::move(make);
}

QWidget* TframeGameTemplate::hostedWindow(int index) const {
  return index >= 0 && index < kPageCount ? windows_[index] : nullptr;
}

// Opening a window-hosted game always starts it afresh: one still held is
// freed before the new one is made.
void TframeGameTemplate::embed(int index) {
  release(index);
  if (!factories_[index]) return;
  QWidget* w = factories_[index]();
  if (!w) return;
  if (placeholders_[index]) placeholders_[index]->hide();
  w->setParent(panels_[index], Qt::Widget);
  panels_[index]->layout()->addWidget(w);
  w->move(0, 0);
  w->show();
  w->setFocus();
  windows_[index] = w;
}

void TframeGameTemplate::release(int index) {
  delete windows_[index];
  windows_[index] = nullptr;
}

void TframeGameTemplate::ShowGame(int index) {
  if (index < 0 || index >= kPageCount) return;
  for (int page : {kTetrisPage, kXiangQiPage, kShuDuPage}) {
    if (page == index)
      embed(page);
    else
      release(page);
  }
  JvPageList1_->setCurrentIndex(index);
}

int TframeGameTemplate::activeIndex() const { return JvPageList1_->currentIndex(); }

void TframeGameTemplate::PauseMineSweeper() {
  if (activeIndex() == kMinePage && !frameMineSweeping1_->pauseButton()->isChecked())
    frameMineSweeping1_->btnPauseClick();
}

void TframeGameTemplate::InitGames() {
  // The Othello board keeps the height it gets here.
  QFrame* othello = panels_[kTwoColorPage];
  othello->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  othello->setFixedSize(othello->width(), static_cast<int>(std::nearbyint(othello->width() / 1.3)));
  for (int i : kFrameOrder)
    if (frames_[i]) frames_[i]->InitGame();
  windows_[kTetrisPage] = nullptr;
}

void TframeGameTemplate::DoneGames() {
  for (int i : kFrameOrder)
    if (frames_[i]) frames_[i]->DoneGame();
  for (int page : {kTetrisPage, kXiangQiPage, kShuDuPage}) release(page);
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
