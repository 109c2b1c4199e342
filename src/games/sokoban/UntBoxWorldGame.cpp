/*
 * Shows the box-pushing game as a Qt page and keeps a level-design window beside it.
 * TframeBoxWorldGame owns a BoxWorld; mouse presses and arrow keys both lead to SelectCell, which
 * hands the cell to BoxWorld::MoveTo or, while painting_ is set, writes the design window's tool
 * code into paint_. The level, records and settings files are read as text each time they are
 * needed, so a load or a solved level sees the files as they stand. Ctrl+G opens
 * TfrmBoxWorldGameSource, whose closed, saveRequested and levelChosen signals go to ClosePainter,
 * SaveLevel and chooseLevelToPaint; a timer drives the walking picture while the page is shown.
 */
#include "UntBoxWorldGame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <filesystem>

#include "BoxPictures.h"
#include "IniFile.h"
#include "PaintedBoard.h"
#include "Paths.h"

using namespace lumadi;
using namespace lumadi::sokoban;

namespace {

constexpr const char* kLevelFile = "ParamConfig/BoxData.ini";
constexpr const char* kRecordsFile = "ParamConfig/BoxYingXiongBang.ini";
constexpr const char* kSection = "TuiXiangZi";
// The highest level the spin box offers when the level file has no higher section.
constexpr int kLevelCount = 69;
// Timer period in milliseconds; with kTicksPerPicture the walking picture changes every 6 × 50 =
// 300 ms.
constexpr int kAnimationInterval = 50;
constexpr int kTicksPerPicture = 6;
constexpr const char* kRefusedSound = "Refused.wav";
const QSize kBoardSize(kColumns * kTileSize, kRows * kTileSize);
const QColor kNavy(0, 0, 128);

// A missing or unreadable file gives empty text, which the level and record readers below then
// handle as a file with no sections.
std::string FileText(const char* relative) { return ReadFileBytes(Paths::readable(relative)).value_or(""); }

// A tool button's words for assistive technology.
const char* const kToolNames[] = {"墙", "地面", "目标", "箱子", "目标上的箱子", "小人", "目标上的小人"};

}  // namespace

// A tool window that stays above the page, so it can be used while the board is clicked.
TfrmBoxWorldGameSource::TfrmBoxWorldGameSource(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("frmBoxWorldGameSource");
  setWindowTitle("设计");
  setAccessibleName("设计");
  auto* layout = new QVBoxLayout(this);
  auto* numberRow = new QHBoxLayout;
  auto* lblNum = new QLabel("局数：", this);
  cbGameNum_ = new QComboBox(this);
  cbGameNum_->setObjectName("cbGameNum");
  cbGameNum_->setAccessibleName("局数");
  lblNum->setBuddy(cbGameNum_);
  numberRow->addWidget(lblNum);
  numberRow->addWidget(cbGameNum_, 1);
  layout->addLayout(numberRow);
  // QComboBox::activated fires only on the user's choice, so the setLevels and addLevel changes
  // below emit no levelChosen.
  connect(cbGameNum_, &QComboBox::activated, this, [this] { emit levelChosen(level()); });

  auto* toolGroup = new QGroupBox("工具", this);
  toolGroup->setObjectName("grpTools");
  auto* toolLayout = new QVBoxLayout(toolGroup);
  tools_ = new QButtonGroup(this);
  auto* clear = new QRadioButton("清    除", toolGroup);
  clear->setObjectName("rbClear");
  clear->setAccessibleName("清除");
  clear->setChecked(true);
  // The clear button's id is kOutside, which tool() then returns and paintCell writes into paint_.
  tools_->addButton(clear, kOutside);
  toolLayout->addWidget(clear);
  auto* glyphs = new QHBoxLayout;
  // Ids 0..6 match the kToolNames entries and the glyphs drawn by BoxToolGlyph.
  for (int tool = 0; tool <= 6; ++tool) {
    auto* b = new QToolButton(toolGroup);
    b->setObjectName(QStringLiteral("btnTool%1").arg(tool));
    b->setAccessibleName(QString::fromUtf8(kToolNames[tool]));
    b->setToolTip(b->accessibleName());
    b->setIcon(QIcon(BoxToolGlyph(tool)));
    b->setIconSize(QSize(kTileSize, kTileSize));
    b->setCheckable(true);
    b->setAutoRaise(true);
    tools_->addButton(b, tool);
    glyphs->addWidget(b);
  }
  toolLayout->addLayout(glyphs);
  layout->addWidget(toolGroup);

  auto button = [&](const char* name, const char* text, const char* spoken) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(name);
    b->setAccessibleName(QString::fromUtf8(spoken));
    layout->addWidget(b);
    return b;
  };
  // A new number is saved at once with the painted cells, so SaveLevel's checks decide whether it
  // is written.
  connect(button("btnNewLevel", "设计新局", "设计新局"), &QPushButton::clicked, this, [this] {
    addLevel();
    emit saveRequested();
  });
  connect(button("btnSave", "存    盘", "存盘"), &QPushButton::clicked, this, &TfrmBoxWorldGameSource::saveRequested);
  connect(button("btnQuit", "退    出", "退出"), &QPushButton::clicked, this, &QWidget::close);
}

void TfrmBoxWorldGameSource::setLevels(const std::vector<int>& numbers) {
  cbGameNum_->clear();
  for (int n : numbers) cbGameNum_->addItem(QString::number(n), n);
  // With no numbers nothing is selected, and level() then reads 0 from the empty current data.
  cbGameNum_->setCurrentIndex(numbers.empty() ? -1 : 0);
}

int TfrmBoxWorldGameSource::level() const { return cbGameNum_->currentData().toInt(); }

int TfrmBoxWorldGameSource::tool() const { return tools_->checkedId(); }

int TfrmBoxWorldGameSource::addLevel() {
  // Example: items 1..69 give 70; an empty list gives 1.
  const int last = cbGameNum_->count() > 0 ? cbGameNum_->itemData(cbGameNum_->count() - 1).toInt() : 0;
  cbGameNum_->addItem(QString::number(last + 1), last + 1);
  cbGameNum_->setCurrentIndex(cbGameNum_->count() - 1);
  return last + 1;
}

// Emitted on every close, whether from the quit button or the window frame, so the page always
// leaves painting mode.
void TfrmBoxWorldGameSource::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  emit closed();
}

TframeBoxWorldGame::TframeBoxWorldGame(QWidget* parent) : QWidget(parent) {
  setObjectName("frameBoxWorldGame1");
  setAccessibleName("推箱子");
  // Default dialogs; callers may assign other functions.
  tell = [this](const QString& caption, const QString& text) { QMessageBox::information(this, caption, text); };
  // Cancel keeps the name suggested, as an input box does.
  askName = [this](const QString& suggested) {
    bool ok = false;
    const QString typed =
        QInputDialog::getText(this, "破记录", "请输入您的尊姓大名：", QLineEdit::Normal, suggested, &ok);
    return ok ? typed : suggested;
  };
  // Started and stopped by showEvent, hideEvent, LoadLevel and DoneGame.
  tmrAnimate_ = new QTimer(this);
  tmrAnimate_->setInterval(kAnimationInterval);
  connect(tmrAnimate_, &QTimer::timeout, this, &TframeBoxWorldGame::AnimationTick);
  buildControls();
  // Created once and only hidden and shown afterwards; its signals stay connected for the page's
  // lifetime.
  painter_ = new TfrmBoxWorldGameSource(this);
  connect(painter_, &TfrmBoxWorldGameSource::closed, this, &TframeBoxWorldGame::ClosePainter);
  connect(painter_, &TfrmBoxWorldGameSource::saveRequested, this, &TframeBoxWorldGame::SaveLevel);
  connect(painter_, &TfrmBoxWorldGameSource::levelChosen, this, &TframeBoxWorldGame::chooseLevelToPaint);
  // kOutside in every cell means an empty painting board, drawn as plain navy.
  for (auto& row : paint_) row.fill(kOutside);
}

TframeBoxWorldGame::~TframeBoxWorldGame() = default;

void TframeBoxWorldGame::buildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The whole board shows above the controls.
  grid_ = new PaintedBoard(this, "DrawGrid1", "推箱子棋盘");
  grid_->setFixedSize(kBoardSize);
  grid_->setFocusPolicy(Qt::StrongFocus);
  grid_->paint = [this](QPainter& p) { paintBoard(p); };
  grid_->pressed = [this](QPoint pos) {
    grid_->setFocus();
    // Pixels map to cells by integer division, e.g. y = 75 with 32-pixel tiles is row 2.
    if (QRect(QPoint(0, 0), kBoardSize).contains(pos)) SelectCell(pos.y() / kTileSize, pos.x() / kTileSize);
  };
  grid_->key = [this](int key) { return keyPressed(key); };
  // The filter lets the page see Ctrl+G before the board's own key handling.
  grid_->installEventFilter(this);  // Ctrl+G
  layout->addWidget(grid_);
  // The page opens with the keys on the board.
  setFocusProxy(grid_);

  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(4, 2, 4, 4);
  auto* choose = new QGroupBox("选择另一局", panel);
  choose->setObjectName("grpChoose");
  auto* chooseRow = new QHBoxLayout(choose);
  chooseRow->setContentsMargins(6, 2, 6, 4);
  seGamesNum_ = new QSpinBox(choose);
  seGamesNum_->setObjectName("seGamesNum");
  seGamesNum_->setAccessibleName("局数");
  seGamesNum_->setRange(1, kLevelCount);
  btnOK_ = new QPushButton("确定", choose);
  btnOK_->setObjectName("btnOK");
  btnOK_->setAccessibleName("确定");
  chooseRow->addWidget(seGamesNum_);
  chooseRow->addWidget(btnOK_);
  row->addWidget(choose);
  btnRestart_ = new QPushButton("重新开始", panel);
  btnRestart_->setObjectName("btnRestart");
  btnRestart_->setAccessibleName("重新开始");
  btnTakeBack_ = new QPushButton("反悔", panel);
  btnTakeBack_->setObjectName("btnTakeBack");
  btnTakeBack_->setAccessibleName("反悔");
  cbSound_ = new QCheckBox("声音效果", panel);
  cbSound_->setObjectName("cbSound");
  cbSound_->setAccessibleName("声音效果");
  // Kept hidden; LoadLevel still checks it so its toggled signal keeps sound_ in step.
  cbSound_->hide();
  row->addWidget(btnRestart_, 0, Qt::AlignBottom);
  row->addWidget(btnTakeBack_, 0, Qt::AlignBottom);
  row->addWidget(cbSound_);
  row->addStretch();
  layout->addWidget(panel);

  auto* status = new QStatusBar(this);
  status->setObjectName("StatusBar1");
  status->setSizeGripEnabled(false);
  lblPushes_ = new QLabel(status);
  lblPushes_->setObjectName("lblPushes");
  lblPushes_->setFixedWidth(120);
  lblRecord_ = new QLabel(status);
  lblRecord_->setObjectName("lblRecord");
  status->addWidget(lblPushes_);
  status->addWidget(lblRecord_, 1);
  layout->addWidget(status);
  setFixedWidth(kBoardSize.width());

  connect(btnOK_, &QPushButton::clicked, this, [this] {
    LoadLevel(seGamesNum_->value());
    grid_->setFocus();
  });
  connect(btnRestart_, &QPushButton::clicked, this, &TframeBoxWorldGame::StartNewGame);
  connect(btnTakeBack_, &QPushButton::clicked, this, &TframeBoxWorldGame::TakeBackClick);
  connect(cbSound_, &QCheckBox::toggled, this, [this](bool on) { sound_ = on; });
}

QWidget* TframeBoxWorldGame::grid() const { return grid_; }

QPoint TframeBoxWorldGame::CellCentre(int row, int col) {
  return {col * kTileSize + kTileSize / 2, row * kTileSize + kTileSize / 2};
}

void TframeBoxWorldGame::InitGame() {
  ticks_ = 0;
  lastName_.clear();
  int level = 1;
  sound_ = true;
  if (std::filesystem::exists(Paths::settingsRead())) {
    const IniFile ini = IniFile::load(Paths::settingsRead());
    // A stored level below 1 becomes 1; one past the last level is handled by LoadLevel's
    // fallback.
    level = static_cast<int>(std::clamp<long long>(ini.readInteger(kSection, "curstate", 1), 1, INT_MAX));
    sound_ = ini.readBool(kSection, "sound", true);
  }
  // A painted level numbered past the shipped ones can be chosen too.
  const std::vector<int> numbers = SectionNumbers(FileText(kLevelFile));
  // Example: sections up to 75 raise the maximum to 75; up to 40 leave it at 69.
  seGamesNum_->setMaximum(std::max(kLevelCount, numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end())));
  // Set before loading; LoadLevel sets it again to the level actually found.
  seGamesNum_->setValue(level);
  LoadLevel(level);
}

void TframeBoxWorldGame::DoneGame() {
  tmrAnimate_->stop();
  painter_->hide();
}

bool TframeBoxWorldGame::StartNewGame() {
  // Refused while painting, so the painted cells are not replaced by a reload.
  if (painting_) return false;
  LoadLevel(level_);
  grid_->setFocus();
  return true;
}

void TframeBoxWorldGame::LoadLevel(int n) {
  tmrAnimate_->stop();
  // A missing level falls back to the nearest lower one; with none at all
  // the board says so and refuses every move.
  if (const auto found = FindLevel(FileText(kLevelFile), n)) {
    world_.Load(found->second);
    // FindLevel reports the number it really used, which is kept as level_.
    level_ = found->first;
  } else {
    world_.Clear();
    // With no level at all the asked number is still remembered, kept at least 1.
    level_ = std::max(1, n);
  }
  seGamesNum_->setValue(level_);
  btnTakeBack_->setEnabled(false);
  // Read again on each load so the status line shows records written since.
  records_ = ParseRecords(FileText(kRecordsFile));
  showPushes();
  showRecord();
  sound_ = true;
  cbSound_->setChecked(true);
  saveSettings();
  // Only a visible page animates; showEvent starts the timer otherwise.
  if (isVisible()) tmrAnimate_->start();
  grid_->update();
}

// The level opened next time, only where a settings file exists and may be
// written (a read-only one is left alone without a word).
void TframeBoxWorldGame::saveSettings() {
  // Only updates an existing settings file, so a first run writes no settings.
  if (!std::filesystem::exists(Paths::settingsRead()) || !IniFile::updatable(Paths::settingsWrite())) return;
  IniFile::update(
      Paths::settingsWrite(),
      [this](IniFile& ini) {
        ini.writeInteger(kSection, "curstate", level_);
        ini.writeBool(kSection, "sound", sound_);
      },
      Paths::settingsRead());
}

void TframeBoxWorldGame::showPushes() {
  lblPushes_->setText(QStringLiteral("已移动步数：%1").arg(world_.Pushes()));
  // The board's accessible description carries the level and pushes, or says that no level was
  // found.
  grid_->setAccessibleDescription(world_.HasLevel() ? QStringLiteral("第%1局，%2").arg(level_).arg(lblPushes_->text())
                                                    : QStringLiteral("没有找到关卡"));
}

void TframeBoxWorldGame::showRecord() {
  const auto it = records_.find(level_);
  lblRecord_->setText("本局最高记录：" + (it == records_.end() ? QStringLiteral("无")
                                                             : QString::fromStdString(it->second.name) + "用了" +
                                                                   QString::number(it->second.pushes) + "步!"));
}

bool TframeBoxWorldGame::keyPressed(int key) {
  int dr = 0, dc = 0;
  switch (key) {
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    default: return false;
  }
  // While painting, arrows move the design cursor; otherwise they ask the neighbour of the player,
  // the same as clicking it.
  const int row = painting_ ? cursorRow_ : world_.PlayerRow(), col = painting_ ? cursorCol_ : world_.PlayerColumn();
  // The selection stays on the board, as a grid's own arrow keys keep it.
  if (row + dr < 0 || row + dr >= kRows || col + dc < 0 || col + dc >= kColumns) return true;
  SelectCell(row + dr, col + dc);
  return true;
}

void TframeBoxWorldGame::SelectCell(int row, int col) {
  if (row < 0 || row >= kRows || col < 0 || col >= kColumns) return;
  if (painting_) {
    paintCell(row, col);
    return;
  }
  afterMove(world_.MoveTo(row, col));
}

void TframeBoxWorldGame::afterMove(BoxWorld::Move move) {
  // Only a refused move makes a sound; walks and pushes are silent.
  if (move == BoxWorld::Move::Refused && sound_) PlaySound(kRefusedSound);
  if (move == BoxWorld::Move::Pushed) {
    btnTakeBack_->setEnabled(true);
    showPushes();
  }
  grid_->update();
  // The repaint is queued before CheckSolved, whose dialog and next level come after the last
  // push.
  if (move == BoxWorld::Move::Pushed) CheckSolved();
}

void TframeBoxWorldGame::TakeBackClick() {
  if (painting_ || !world_.TakeBack()) return;
  // After the last kept push is undone the button is disabled again.
  btnTakeBack_->setEnabled(world_.TakeBacks() > 0);
  showPushes();
  grid_->update();
  grid_->setFocus();
}

// Solved: a record only for strictly fewer pushes, then the next level.
void TframeBoxWorldGame::CheckSolved() {
  if (painting_ || !world_.Solved()) return;
  // Records are read again so the comparison uses the file as it stands now.
  records_ = ParseRecords(FileText(kRecordsFile));
  const auto held = records_.find(level_);
  if (held == records_.end() || world_.Pushes() < held->second.pushes) {
    // The first record of a session suggests the default name, later ones the last name typed;
    // InitGame forgets it.
    lastName_ = askName(lastName_.isEmpty() ? QStringLiteral("无名英雄") : lastName_);
    records_[level_] = {RecordName(lastName_.toStdString()), world_.Pushes()};
    WriteFileAtomically(Paths::writable(kRecordsFile), RecordsText(records_));
  }
  tell("过关", "恭喜进入下一关！");
  // Every solve moves on, whether or not a record was set.
  LoadLevel(level_ + 1);
}

void TframeBoxWorldGame::AnimationTick() {
  // The picture changes every 6th tick; the board repaints on each tick.
  if (++ticks_ % kTicksPerPicture == 0 && !painting_) world_.Animate();
  grid_->update();
}

bool TframeBoxWorldGame::eventFilter(QObject* watched, QEvent* e) {
  if (watched == grid_ && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // Exactly Control: Ctrl+Shift+G does not open the painter.
    if (k->key() == Qt::Key_G && k->modifiers() == Qt::ControlModifier) {
      OpenPainter();
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void TframeBoxWorldGame::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  tmrAnimate_->start();
}

void TframeBoxWorldGame::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  tmrAnimate_->stop();
}

void TframeBoxWorldGame::OpenPainter() {
  if (painting_) return;
  painting_ = true;
  // Take-back and restart stay off while painting; ClosePainter turns restart back on and
  // LoadLevel resets take-back.
  btnTakeBack_->setEnabled(false);
  btnRestart_->setEnabled(false);
  for (auto& row : paint_) row.fill(kOutside);
  // The design cursor starts on the player's cell.
  cursorRow_ = world_.PlayerRow();
  cursorCol_ = world_.PlayerColumn();
  painter_->setLevels(SectionNumbers(FileText(kLevelFile)));
  painter_->move(10, 30);
  grid_->update();
  painter_->show();
}

void TframeBoxWorldGame::ClosePainter() {
  if (!painting_) return;
  painting_ = false;
  painter_->hide();
  btnRestart_->setEnabled(true);
  // Reloading restarts the level, so pushes made before painting are lost.
  LoadLevel(level_);
}

void TframeBoxWorldGame::paintCell(int row, int col) {
  cursorRow_ = row;
  cursorCol_ = col;
  paint_[row][col] = painter_->tool();
  grid_->update();
}

// Choosing a number shows that level's cells, to be changed and saved again.
void TframeBoxWorldGame::chooseLevelToPaint(int n) {
  const auto cells = ReadCells(ReadSection(FileText(kLevelFile), n));
  // A number whose section cannot be read opens an empty board.
  if (cells) paint_ = *cells;
  else
    for (auto& row : paint_) row.fill(kOutside);
  grid_->update();
}

// Writes the painted level as section [n] of the pupil's copy of the level
// file, made from the shipped one; a level that cannot be played is refused.
void TframeBoxWorldGame::SaveLevel() {
  const int n = painter_->level();
  // No level selected: nothing is saved and nothing is said.
  if (n <= 0) return;
  if (const LevelFault fault = CheckLevel(paint_); fault != LevelFault::None) {
    tell("设计", QStringLiteral("不能存盘：") + QString::fromUtf8(FaultText(fault)));
    return;
  }
  // The writable copy is the readable level text with section n replaced or added.
  if (!WriteFileAtomically(Paths::writable(kLevelFile), WithLevel(FileText(kLevelFile), n, paint_))) {
    tell("设计", QStringLiteral("不能存盘：关卡文件写不进去"));
    return;
  }
  // A new number above the current maximum becomes selectable at once.
  seGamesNum_->setMaximum(std::max(seGamesNum_->maximum(), n));
  tell("设计", QStringLiteral("第%1局已存盘").arg(n));
}

void TframeBoxWorldGame::paintBoard(QPainter& p) const {
  p.fillRect(QRect(QPoint(0, 0), kBoardSize), kNavy);
  if (painting_) {
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c)
        if (paint_[r][c] >= 0) p.drawPixmap(c * kTileSize, r * kTileSize, BoxToolGlyph(paint_[r][c]));
    p.setPen(QPen(Qt::yellow, 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(cursorCol_ * kTileSize + 1, cursorRow_ * kTileSize + 1, kTileSize - 2, kTileSize - 2));
    return;
  }
  if (!world_.HasLevel()) {
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(24);
    p.setFont(f);
    p.drawText(QRect(QPoint(0, 0), kBoardSize), Qt::AlignCenter, "没有找到关卡");
    return;
  }
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const int code = world_.Display(r, c);
      if (code < 0) continue;
      const int ground = world_.Ground(r, c);
      // Ground code 6 is drawn as a goal under the box or player.
      p.drawPixmap(c * kTileSize, r * kTileSize, BoxTile(code, ground == 6 ? kGoal : ground));
    }
}
