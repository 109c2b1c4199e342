/*
 * Drives the tile-matching page. It builds the navy picture with its stage label, time gauge,
 * score and pause cover, and puts the size, function and theme groups beneath it. Clicks and timer
 * ticks are forwarded to the LinkGame run. A found link is not removed at once: showLink stores it
 * in pending_ and starts the single-shot link timer, and FinishLink then has the game remove the
 * pair and reacts to what is left. While pending_ is set, board clicks, hints, shuffles and pair
 * removal are ignored, and records are checked against heroes_ after a stage ends or the time runs
 * out.
 */
#include "UntLinkChess.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "LinkPictures.h"
#include "PaintedBoard.h"
#include "Paths.h"

using namespace lumadi;
using namespace lumadi::link;

namespace {

// The picture holds the largest board with its ring: "高" starts at (40, 60)
// and its ring reaches 40 + 16 · 40 across and 60 + 10 · 50 down.
constexpr QSize kPictureSize(640, 560);
// Height of the control strip under the picture, so the frame is 560 + 130 = 690 pixels tall.
constexpr int kGroupsHeight = 130;
// Gauge timer period in milliseconds; each timeout is one LinkGame::GaugeTick.
constexpr int kGaugeInterval = 3000;
// How long a found link stays drawn before FinishLink takes it off, in milliseconds.
constexpr int kLinkPause = 500;
const QColor kNavy(0, 0, 128);

// Every load, reset and save of the link records in this file goes through this pair of read and
// write paths.
SettingsFiles settingsFiles() { return {Paths::settingsRead(), Paths::settingsWrite()}; }

// Cells are 1-based: cell (1, 1) starts at the board origin, and cell (3, 2) starts two tile
// widths right of it and one tile height down.
QRect CellRect(const BoardSize& s, Cell c) {
  return {s.originX + kTileWidth * (c.x - 1), s.originY + kTileHeight * (c.y - 1), kTileWidth, kTileHeight};
}

// Indexed by size code minus one in CheckRecord, so there is one prompt for each of the three
// sizes.
const char* const kRecordPrompts[] = {"已破简单级纪录,请留尊姓大名", "已破普通级纪录,请留尊姓大名",
                                      "已破困难级纪录,请留尊姓大名"};

}  // namespace

TfrmLinkChessScore::TfrmLinkChessScore(const Entries& entries, std::function<Entries()> reset, QWidget* parent)
    : RecordsDialog(LinkRecords(), entries, " 分", std::move(reset), parent) {
  setObjectName("frmLinkChessScore");
  setWindowTitle("英雄榜");
  // The window deletes itself on close, so showHeroBoard can create it with new and exec it
  // without keeping the pointer.
  setAttribute(Qt::WA_DeleteOnClose);
}

TFrameLinkChess::TFrameLinkChess(QWidget* parent)
    : QWidget(parent), rng_(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
  setObjectName("FrameLinkChess1");
  setAccessibleName("连连看");
  // These default dialogs are plain std::function members, so they can be swapped out before any
  // of them is used.
  tell = [this](const QString& text) { QMessageBox::information(this, "连连看", text); };
  ask = [this](const QString& text) {
    return QMessageBox::information(this, "连连看", text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  askName = [this](const QString& prompt) { return QInputDialog::getText(this, "破纪录", prompt); };
  showHeroBoard = [this] {
    // The reset callback clears the stored records and reloads them, so heroes_ and the dialog
    // show the same entries afterwards.
    auto* board = new TfrmLinkChessScore(heroes_, [this] {
      LinkRecords().reset(settingsFiles());
      heroes_ = LinkRecords().load(settingsFiles());
      return heroes_;
    }, this);
    board->exec();
  };
  // Repeats every interval until a run ends, the time runs out or the game is paused.
  tmrGauge_ = new QTimer(this);
  tmrGauge_->setInterval(kGaugeInterval);
  connect(tmrGauge_, &QTimer::timeout, this, &TFrameLinkChess::GaugeTick);
  tmrLink_ = new QTimer(this);
  // Single-shot, so each shown link is finished exactly once by the timer.
  tmrLink_->setSingleShot(true);
  tmrLink_->setInterval(kLinkPause);
  connect(tmrLink_, &QTimer::timeout, this, &TFrameLinkChess::FinishLink);
  buildControls();
  // Before any run, Started() is false, so this refresh hides the gauge and score and leaves a
  // plain navy picture.
  refresh();
}

TFrameLinkChess::~TFrameLinkChess() = default;

void TFrameLinkChess::buildControls() {
  setFixedSize(kPictureSize.width(), kPictureSize.height() + kGroupsHeight);
  picture_ = new PaintedBoard(this, "imgPicture", "连连看棋盘");
  picture_->setFixedSize(kPictureSize);
  picture_->paint = [this](QPainter& p) { paintPicture(p); };
  picture_->pressed = [this](QPoint pos) { PictureMouseDown(pos); };
  picture_->move(0, 0);

  // The labels, gauge and pause cover are children of the picture, so they lie on top of the
  // painted board.
  lblStage_ = new QLabel(picture_);
  lblStage_->setObjectName("lblStage");
  lblStage_->move(8, 8);
  lblStage_->setStyleSheet("QLabel { color: white; font-size: 16px; }");
  gauge_ = new QProgressBar(picture_);
  gauge_->setObjectName("pbTime");
  gauge_->setAccessibleName("剩余时间");
  gauge_->setGeometry(208, 8, 289, 25);
  gauge_->setRange(0, kGaugeFull);
  gauge_->setTextVisible(false);
  gauge_->hide();
  lblScore_ = new QLabel(picture_);
  lblScore_->setObjectName("lblScore");
  lblScore_->setGeometry(560, 8, 76, 25);
  lblScore_->setStyleSheet("QLabel { color: yellow; background: rgb(0, 0, 128); font-size: 16px; }");
  lblScore_->hide();
  imgPause_ = new QLabel(picture_);
  imgPause_->setObjectName("imgPause");
  // Covers the whole picture, so a paused board cannot be seen.
  imgPause_->setGeometry(picture_->rect());
  imgPause_->setPixmap(LinkPausePicture(kPictureSize));
  imgPause_->hide();

  auto* groups = new QWidget(this);
  groups->setGeometry(0, kPictureSize.height(), kPictureSize.width(), kGroupsHeight);
  // The size and picture groups side by side, the functions below them.
  auto* rows = new QVBoxLayout(groups);
  rows->setContentsMargins(2, 0, 2, 2);
  auto* row = new QHBoxLayout;
  rows->addLayout(row);

  auto* sizeGroup = new QGroupBox("级别选择", groups);
  sizeGroup->setObjectName("grpJiBie");
  auto* sizeLayout = new QHBoxLayout(sizeGroup);
  const char* sizeTexts[] = {"低", "中", "高"};
  for (int i = 0; i < 3; ++i) {
    sizes_[i] = new QRadioButton(QString::fromUtf8(sizeTexts[i]), sizeGroup);
    sizes_[i]->setObjectName(QStringLiteral("rbSize%1").arg(i + 1));
    sizes_[i]->setAccessibleName(sizes_[i]->text());
    sizeLayout->addWidget(sizes_[i]);
    // Clicking a size deals a new run at once; button i gives size code i + 1 (1..3).
    connect(sizes_[i], &QRadioButton::clicked, this, [this, i] { StartRun(i + 1); });
  }
  sizes_[0]->setChecked(true);
  row->addWidget(sizeGroup);

  auto* functions = new QGroupBox("功能", groups);
  functions->setObjectName("grpGongNeng");
  auto* fnLayout = new QHBoxLayout(functions);
  auto button = [&](const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), functions);
    b->setObjectName(name);
    b->setAccessibleName(b->text());
    fnLayout->addWidget(b);
    return b;
  };
  connect(button("btnXiaoChu", "消除一对"), &QPushButton::clicked, this, &TFrameLinkChess::RemovePairClick);
  connect(button("btnTiShi", "提示"), &QPushButton::clicked, this, &TFrameLinkChess::HintClick);
  connect(button("btnXiPai", "洗牌"), &QPushButton::clicked, this, &TFrameLinkChess::ShuffleClick);
  // 开始 redeals at whichever size is checked.
  connect(button("btnKaiShi", "开始"), &QPushButton::clicked, this, [this] {
    for (int i = 0; i < 3; ++i)
      if (sizes_[i]->isChecked()) StartRun(i + 1);
  });
  btnPause_ = button("btnZanTing", "暂停");
  // Checkable, so toggled carries the pressed state that PauseToggled needs.
  btnPause_->setCheckable(true);
  connect(btnPause_, &QPushButton::toggled, this, &TFrameLinkChess::PauseToggled);
  connect(button("btnYingXiongBang", "查看英雄榜"), &QPushButton::clicked, this, &TFrameLinkChess::ShowHeroes);
  rows->addWidget(functions);

  auto* themeGroup = new QGroupBox("图像类型选择", groups);
  themeGroup->setObjectName("grpTuXiang");
  auto* themeLayout = new QHBoxLayout(themeGroup);
  const char* themeTexts[] = {"QQ图像", "动物图像", "人物图像", "字母图像"};
  for (int i = 0; i < 4; ++i) {
    themes_[i] = new QRadioButton(QString::fromUtf8(themeTexts[i]), themeGroup);
    themes_[i]->setObjectName(QStringLiteral("rbTheme%1").arg(i));
    themes_[i]->setAccessibleName(themes_[i]->text());
    themeLayout->addWidget(themes_[i]);
    // theme_ stays -1 until one of these is clicked, even though the first button starts checked.
    connect(themes_[i], &QRadioButton::clicked, this, [this, i] { LoadTheme(i); });
  }
  themes_[0]->setChecked(true);
  row->addWidget(themeGroup);
}

QWidget* TFrameLinkChess::picture() const { return picture_; }

// Loads the stored records once; CheckRecord reloads them only if the count does not match.
void TFrameLinkChess::InitGame() { heroes_ = LinkRecords().load(settingsFiles()); }

// Stops both timers and drops a shown link without removing it, so a late FinishLink call returns
// at once.
void TFrameLinkChess::DoneGame() {
  tmrGauge_->stop();
  tmrLink_->stop();
  pending_.reset();
}

// Redeals at the checked size and always reports success.
bool TFrameLinkChess::StartNewGame() {
  for (int i = 0; i < 3; ++i)
    if (sizes_[i]->isChecked()) StartRun(i + 1);
  return true;
}

QPoint TFrameLinkChess::CellCentre(Cell c) const {
  return CellRect(game_.Size(), c).center() + QPoint(1, 1);
}

// The old link and hint are cleared before the deal so they are never drawn on or applied to the
// new board. Unchecking the pause button while a run is paused sends toggled(false), and
// PauseToggled then lifts the pause.
void TFrameLinkChess::StartRun(int sizeCode) {
  tmrLink_->stop();
  pending_.reset();
  hint_.reset();
  game_.StartRun(sizeCode, rng_);
  sizes_[sizeCode - 1]->setChecked(true);
  btnPause_->setChecked(false);
  tmrGauge_->start();
  refresh();
}

// The board rectangle excludes the ring, so clicks there are ignored. Integer division maps a
// pixel to its cell: a point 2.5 tile widths right of the origin gives 2 + 1 = column 3.
void TFrameLinkChess::PictureMouseDown(QPoint pos) {
  if (pending_ || !game_.Live()) return;
  const BoardSize& s = game_.Size();
  const QRect board(s.originX, s.originY, kTileWidth * s.width, kTileHeight * s.height);
  if (!board.contains(pos)) return;
  const Cell c{(pos.x() - s.originX) / kTileWidth + 1, (pos.y() - s.originY) / kTileHeight + 1};
  const auto click = game_.ClickCell(c);
  // A click that completes a link waits for the pause; any other click only updates the selection
  // on screen.
  if (click.link) showLink(click, true);
  else refresh();
}

// byPupil is true for the player's own clicks and false for 消除一对; FinishRemoval and the no-pair
// question depend on it.
void TFrameLinkChess::showLink(const LinkGame::Click& click, bool byPupil) {
  hint_.reset();
  pending_ = Pending{click, byPupil};
  picture_->update();
  tmrLink_->start();
}

// Can be called by the timer or directly. Stopping the timer keeps a direct call from being
// followed by a second timeout. pending_ is cleared before the dialogs below, so IsBusy is already
// false while they are open.
void TFrameLinkChess::FinishLink() {
  if (!pending_) return;
  tmrLink_->stop();
  const bool byPupil = pending_->byPupil;
  pending_.reset();
  const LinkGame::After after = game_.FinishRemoval(byPupil, rng_);
  // Shows the board after removal before any message box appears.
  refresh();
  switch (after) {
    case LinkGame::After::NoPairLeft:
      // Only a link the player made offers the reshuffle; after 消除一对 nothing is asked here.
      if (byPupil && ask("没有可提示的方块，是否洗牌？")) shuffleThrice();
      break;
    case LinkGame::After::StageComplete:
    case LinkGame::After::AllStagesComplete:
      tell(after == LinkGame::After::AllStagesComplete ? "你太厉害了！" : "恭喜你，过关了！");
      CheckRecord();
      break;
    case LinkGame::After::Nothing: break;
  }
  // Picks up anything the shuffle or record dialogs changed.
  refresh();
  emit linkFinished();
}

void TFrameLinkChess::RemovePairClick() {
  if (pending_ || !game_.Live()) return;
  // A pair found here goes through the same pause as a clicked link. When there is no pair, the
  // board is shuffled without asking.
  if (auto click = game_.RemoveAPair()) {
    showLink(*click, false);
    return;
  }
  tell("没有可提示的方块");
  shuffleThrice();
}

void TFrameLinkChess::HintClick() {
  if (pending_ || !game_.Live()) return;
  // The hint stays drawn until the next link, shuffle or deal clears it.
  hint_ = game_.Board().FindPair();
  if (!hint_) tell("没有可提示的方块");
  picture_->update();
}

void TFrameLinkChess::ShuffleClick() {
  if (pending_ || !game_.Live()) return;
  game_.Shuffle(rng_);
  hint_.reset();
  refresh();
}

void TFrameLinkChess::shuffleThrice() {
  // Shuffles three times in a row and then redraws once.
  for (int i = 0; i < 3; ++i) game_.Shuffle(rng_);
  hint_.reset();
  refresh();
}

// Down stops the gauge and covers the board; up goes on. Only in a live run.
void TFrameLinkChess::PauseToggled(bool down) {
  // Without a live run, a press is undone at once. setChecked(false) re-enters here with down
  // false and returns on this branch.
  if (!game_.Live()) {
    if (down) btnPause_->setChecked(false);
    return;
  }
  game_.SetPaused(down);
  if (down) tmrGauge_->stop();
  else tmrGauge_->start();
  imgPause_->setVisible(down);
}

void TFrameLinkChess::GaugeTick() {
  // A true result means the time has run out: the gauge stops and the score is checked as a
  // record.
  if (!game_.GaugeTick()) {
    refresh();
    return;
  }
  tmrGauge_->stop();
  refresh();
  tell("时间到了！");
  CheckRecord();
}

void TFrameLinkChess::CheckRecord() {
  // Reloads if heroes_ was never filled, for example when InitGame was not called; at() below
  // relies on one entry per level.
  if (heroes_.size() != LinkRecords().levels()) heroes_ = LinkRecords().load(settingsFiles());
  // Size codes 1..3 become levels 0..2, the index into heroes_, the prompts and the stored
  // records.
  const int level = game_.Size().code - 1;
  if (!LinkRecords().beats(game_.Score(), heroes_.at(static_cast<size_t>(level)))) return;
  const QString typed = askName(QString::fromUtf8(kRecordPrompts[level]));
  // The typed name goes through RecordBoard::CleanName with "无名英雄" as its fallback.
  const RecordEntry entry{RecordBoard::CleanName(typed.toStdString(), "无名英雄"), game_.Score(), {}};
  heroes_[static_cast<size_t>(level)] = entry;
  // The new entry is stored in memory and in the settings file before the board is shown, so the
  // board already lists it.
  LinkRecords().save(settingsFiles(), static_cast<size_t>(level), entry);
  showHeroBoard();
}

void TFrameLinkChess::ShowHeroes() { showHeroBoard(); }

void TFrameLinkChess::LoadTheme(int theme) {
  // Only the repaint changes; the tiles themselves stay where they are.
  theme_ = theme;
  picture_->update();
}

void TFrameLinkChess::refresh() {
  const bool started = game_.Started();
  lblStage_->setText(started ? QString::fromStdString(StageLabel(game_.Stage())) : QString());
  lblStage_->adjustSize();
  gauge_->setVisible(started);
  lblScore_->setVisible(started);
  gauge_->setValue(game_.Gauge());
  const int g = game_.Gauge();
  // Thresholds on the gauge value: 50 and above is green, 11..49 is yellow and 10 or less is red.
  // For example, 50 is green, 11 is yellow and 10 is red.
  const QString colour = g >= 50 ? "#00c000" : g > 10 ? "#e0e000" : "#e00000";
  gauge_->setStyleSheet("QProgressBar { background: #202060; border: 1px solid #8080c0; }"
                        " QProgressBar::chunk { background: " + colour + "; }");
  lblScore_->setText(QString::number(game_.Score()));
  // The pause cover follows the game's own state, so a new run hides it.
  imgPause_->setVisible(game_.Paused());
  picture_->setAccessibleDescription(lblStage_->text() + QStringLiteral("，得分 %1").arg(game_.Score()));
  picture_->update();
}

// The layers are drawn in order: navy ground, every tile, the selected cell, the crosshatched hint
// pair, then a pending link. The link is drawn as its two marked ends joined by a polyline through
// the link's corner cells.
void TFrameLinkChess::paintPicture(QPainter& p) const {
  p.fillRect(QRect(QPoint(0, 0), kPictureSize), kNavy);
  if (!game_.Started()) return;
  const BoardSize& s = game_.Size();
  const LinkBoard& b = game_.Board();
  for (int x = 1; x <= s.width; ++x)
    for (int y = 1; y <= s.height; ++y) p.drawPixmap(CellRect(s, {x, y}), LinkTilePicture(theme_, b.At({x, y})));
  auto mark = [&](Cell c, Qt::BrushStyle brush) {
    p.setPen(QPen(Qt::blue, 2));
    p.setBrush(QBrush(QColor(80, 160, 255, 110), brush));
    p.drawRect(CellRect(s, c).adjusted(1, 1, -1, -1));
  };
  if (const auto sel = game_.Selected()) mark(*sel, Qt::SolidPattern);
  if (hint_) {
    mark(hint_->first, Qt::DiagCrossPattern);
    mark(hint_->second, Qt::DiagCrossPattern);
  }
  if (pending_) {
    const auto& click = pending_->click;
    mark(click.from, Qt::SolidPattern);
    mark(click.to, Qt::SolidPattern);
    QPolygon line;
    // Each point is 20 and 25 pixels in from the cell's top-left corner, so the line runs through
    // the same spot of every cell it passes.
    line << CellRect(s, click.from).topLeft() + QPoint(20, 25);
    for (Cell c : click.link->corners) line << CellRect(s, c).topLeft() + QPoint(20, 25);
    line << CellRect(s, click.to).topLeft() + QPoint(20, 25);
    p.setPen(QPen(Qt::blue, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
  }
}
