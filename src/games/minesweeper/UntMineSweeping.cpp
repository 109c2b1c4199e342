/*
 * Builds the Qt frame around a MineSweeperGame: a painted field, a top panel holding two digit
 * counters and the face, a four-panel status bar and a strip of level and action controls. Mouse
 * and keyboard input from the field, the top panel and the face is turned into cells by cellAt and
 * passed to the game. The handlers then call refresh, which repaints, updates counters and status
 * texts, and starts or stops the one-second timer to match the game clock. InitGame reads the
 * settings and hero records, while DoneGame and storeRecord write them. Each new game takes its
 * best time from the hero list, or the empty record for Custom.
 */
#include "UntMineSweeping.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "MineDialogs.h"
#include "MinePictures.h"
#include "Paths.h"
#include "Rng.h"

using namespace lumadi;
using namespace lumadi::mines;

namespace {
// Each settings access gets both the read and the write location from Paths.
SettingsFiles settingsFiles() { return {Paths::settingsRead(), Paths::settingsWrite()}; }

constexpr int kCell = 16;
constexpr int kBorder = 12;  // border 8 + bevel 4
constexpr int kTopHeight = 55;

// Draws `width` nested one-pixel frames; when sunken, the top and left edges are dark and the
// bottom and right light, and the reverse otherwise.
void bevel(QPainter& p, QRect r, int width, bool sunken) {
  const QColor light = Qt::white, dark(0x80, 0x80, 0x80);
  for (int i = 0; i < width; ++i) {
    p.setPen(sunken ? dark : light);
    p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
    p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
    p.setPen(sunken ? light : dark);
    p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
    p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
  }
}
}  // namespace

namespace lumadi::mines {

// The painted field: every cell a 16 x 16 block picture.
class MineFieldView : public QWidget {
 public:
  explicit MineFieldView(TframeMineSweeping* frame) : QWidget(frame), frame_(frame) {
    setObjectName("imgField");
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName("雷区");
    setAccessibleDescription("方向键移动，空格翻开，F 标记，D 翻开四周");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xc0, 0xc0, 0xc0));
    // The 4-pixel bevel inside an 8-pixel margin ends at kBorder, where the cells begin.
    bevel(p, rect().adjusted(8, 8, -8, -8), 4, true);
    const auto& g = frame_->game();
    for (int r = 1; r <= g.size().rows; ++r)
      for (int c = 1; c <= g.size().cols; ++c)
        p.drawPixmap(kBorder + (c - 1) * kCell, kBorder + (r - 1) * kCell, BlockPixmap(BlockPicture(g.display({c, r}))));
    if (hasFocus()) {
      p.setPen(QPen(Qt::blue, 1, Qt::DotLine));
      p.drawRect(kBorder + (cursor_.col - 1) * kCell, kBorder + (cursor_.row - 1) * kCell, kCell - 1, kCell - 1);
    }
  }
  void mousePressEvent(QMouseEvent* e) override { frame_->fieldPress(e->button(), e->position().toPoint()); }
  void mouseMoveEvent(QMouseEvent* e) override { frame_->fieldMove(e->position().toPoint()); }
  void mouseReleaseEvent(QMouseEvent* e) override { frame_->fieldRelease(e->button(), e->position().toPoint()); }

  // Keyboard play: arrows move, Space/Enter uncovers, F marks, D chords.
  void keyPressEvent(QKeyEvent* e) override {
    const auto& size = frame_->game().size();
    // A point one pixel inside the cursor's cell, taken before any arrow moves the cursor, which
    // cellAt maps back to that cell.
    const QPoint at(kBorder + (cursor_.col - 1) * kCell + 1, kBorder + (cursor_.row - 1) * kCell + 1);
    switch (e->key()) {
      case Qt::Key_Left: cursor_.col = std::max(1, cursor_.col - 1); break;
      case Qt::Key_Right: cursor_.col = std::min(size.cols, cursor_.col + 1); break;
      case Qt::Key_Up: cursor_.row = std::max(1, cursor_.row - 1); break;
      case Qt::Key_Down: cursor_.row = std::min(size.rows, cursor_.row + 1); break;
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Replays a full left click, so it opens exactly as the mouse would, first-click mine
        // laying included.
        frame_->fieldPress(Qt::LeftButton, at);
        frame_->fieldRelease(Qt::LeftButton, at);
        break;
      case Qt::Key_F:
        frame_->fieldPress(Qt::RightButton, at);
        frame_->fieldRelease(Qt::RightButton, at);
        break;
      // Left down, right down, right up, left up: the right release performs the chord and the
      // left release is then ignored through the game's chordDone_.
      case Qt::Key_D:
        frame_->fieldPress(Qt::LeftButton, at);
        frame_->fieldPress(Qt::RightButton, at);
        frame_->fieldRelease(Qt::RightButton, at);
        frame_->fieldRelease(Qt::LeftButton, at);
        break;
      default: QWidget::keyPressEvent(e); return;
    }
    // Clamped again because a new game may have shrunk the field since the last key.
    cursor_.col = std::min(cursor_.col, size.cols);
    cursor_.row = std::min(cursor_.row, size.rows);
    update();
  }

 private:
  TframeMineSweeping* frame_;
  Cell cursor_{1, 1};
};

// Three digit pictures in a sunken box.
class MineCounterView : public QWidget {
 public:
  MineCounterView(const char* name, const QString& what, QWidget* parent) : QWidget(parent), what_(what) {
    setObjectName(name);
    // Three 13-pixel digit pictures plus a 1-pixel bevel on each side, 23 pixels tall.
    setFixedSize(3 * 13 + 2, 23 + 2);
  }
  void setValue(int v) {
    // Unchanged values skip the repaint; the start value is below anything the game reports, so
    // the first value always repaints and sets the accessible name.
    if (v == value_) return;
    value_ = v;
    setAccessibleName(QString("%1 %2").arg(what_).arg(v));
    update();
  }
  int value() const { return value_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    bevel(p, rect(), 1, true);
    const auto pics = CounterPictures(value_);
    // Digits sit at x = 1, 14 and 27 inside the bevel.
    for (int i = 0; i < 3; ++i) p.drawPixmap(1 + 13 * i, 1, DigitPixmap(pics[i]));
  }

 private:
  QString what_;
  int value_ = -1000000;
};

// The face: pressing shows the pressed face; releasing on it starts a new game.
class MineFaceButton : public QWidget {
 public:
  explicit MineFaceButton(TframeMineSweeping* frame, QWidget* parent) : QWidget(parent), frame_(frame) {
    setObjectName("btnFace");
    setFixedSize(24, 24);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName("笑脸：新游戏");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The Face value 1..5 is used directly as the picture number.
    p.drawPixmap(0, 0, FacePixmap(static_cast<int>(frame_->game().face())));
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) frame_->facePressed();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Whether the pointer is still over the face decides between a new game and resuming.
    if (e->button() == Qt::LeftButton) frame_->faceReleased(rect().contains(e->position().toPoint()));
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Space or Return acts as a full click on the face and so starts a new game.
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return) {
      frame_->facePressed();
      frame_->faceReleased(true);
    } else {
      QWidget::keyPressEvent(e);
    }
  }

 private:
  TframeMineSweeping* frame_;
};

// The band above the field: a press there can start a press on the field.
class MineTopPanel : public QWidget {
 public:
  MineTopPanel(TframeMineSweeping* frame, QWidget* field) : QWidget(frame), frame_(frame), field_(field) {
    setObjectName("pnlTop");
    setFixedHeight(kTopHeight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xc0, 0xc0, 0xc0));
    bevel(p, rect().adjusted(4, 4, -4, -4), 2, true);
  }
  // Presses above the field map to negative field coordinates, which cellAt turns into no cell;
  // the game still records the held button, so dragging down onto the field presses cells.
  QPoint toField(QMouseEvent* e) const { return field_->mapFromGlobal(e->globalPosition().toPoint()); }
  void mousePressEvent(QMouseEvent* e) override { frame_->fieldPress(e->button(), toField(e)); }
  void mouseMoveEvent(QMouseEvent* e) override { frame_->fieldMove(toField(e)); }
  void mouseReleaseEvent(QMouseEvent* e) override { frame_->fieldRelease(e->button(), toField(e)); }

 private:
  TframeMineSweeping* frame_;
  QWidget* field_;
};

}  // namespace lumadi::mines

TframeMineSweeping::TframeMineSweeping(QWidget* parent) : QWidget(parent), game_(Rng::global()) {
  setObjectName("frameMineSweeping1");
  // The default hooks open modal dialogs; each caller tests its hook before using it.
  askHeroName = [this](const QString& levelName) {
    TFrm_HeroName dlg(levelName, this);
    dlg.exec();
    return dlg.name();
  };
  askCustomField = [this]() -> std::optional<FieldSize> {
    TFrm_Choose dlg(game_.size(), this);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.chosen();
  };
  showHeroBoard = [this] {
    // The board's reset action clears the stored records, fills every level with the empty entry,
    // makes that the current best for a preset level and returns the new list to the dialog.
    TFrm_Hero dlg(settings_.heroes, [this] {
      MineRecords().reset(settingsFiles());
      settings_.heroes.assign(MineRecords().levels(), MineRecords().empty());
      if (game_.level() != Level::Custom) game_.setBest(MineRecords().empty().score);
      refresh();
      return settings_.heroes;
    }, this);
    dlg.exec();
  };
  game_.onSound = [this](Sound s) {
    PlaySound(s == Sound::Tick ? "second.wav" : s == Sound::Win ? "GameWin.wav" : "GameLost.wav");
  };

  field_ = new MineFieldView(this);
  pnlTop_ = new MineTopPanel(this, field_);
  mineCounter_ = new MineCounterView("pnlMineCount", "剩余雷数", pnlTop_);
  timeCounter_ = new MineCounterView("pnlTimeCount", "用时秒数", pnlTop_);
  face_ = new MineFaceButton(this, pnlTop_);
  buildControls();
  // Focus given to the frame goes to the field, where keyboard play is handled.
  setFocusProxy(field_);

  tmrTime_ = new QTimer(this);
  tmrTime_->setInterval(1000);
  // syncTimer starts and stops this timer so it runs only while the game clock does.
  connect(tmrTime_, &QTimer::timeout, this, [this] {
    game_.tick();
    refresh();
  });
  // Always running, so the wall-clock panel stays current even with no game in progress.
  tmrClock_ = new QTimer(this);
  tmrClock_->setInterval(1000);
  connect(tmrClock_, &QTimer::timeout, this, &TframeMineSweeping::showClock);
  tmrClock_->start();

  NewMineGame(Level::Beginner, PresetOf(Level::Beginner));
}

TframeMineSweeping::~TframeMineSweeping() = default;

void TframeMineSweeping::buildControls() {
  statusBar_ = new QWidget(this);
  statusBar_->setObjectName("StatusBar1");
  auto* sb = new QHBoxLayout(statusBar_);
  sb->setContentsMargins(0, 0, 0, 0);
  sb->setSpacing(2);
  // Panels 1 to 4 show the game status, the field size, the best time and the wall clock; only the
  // first three get fixed widths.
  for (int i = 0; i < 4; ++i) {
    status_[i] = new QLabel(statusBar_);
    status_[i]->setObjectName(QString("StatusPanel%1").arg(i + 1));
    status_[i]->setFrameShape(QFrame::Panel);
    status_[i]->setFrameShadow(QFrame::Sunken);
    sb->addWidget(status_[i]);
  }

  strip_ = new QWidget(this);
  strip_->setObjectName("pnlControl");
  auto* grpLevel = new QGroupBox("级别", strip_);
  grpLevel->setObjectName("grpLevel");
  auto* levelGrid = new QGridLayout(grpLevel);
  const char* names[4] = {"rbChuJi", "rbZhongJi", "rbGaoJi", "rbZhuanYeJi"};
  for (int i = 0; i < 4; ++i) {
    // Index i doubles as the Level value 0..3, so the buttons cover the four presets and Custom
    // has none.
    const Level level = static_cast<Level>(i);
    levels_[i] = new QRadioButton(QString::fromUtf8(LevelName(level)), grpLevel);
    levels_[i]->setObjectName(names[i]);
    levelGrid->addWidget(levels_[i], i / 2, i % 2);
    connect(levels_[i], &QRadioButton::clicked, this, [this, level] { NewMineGame(level, PresetOf(level)); });
  }
  levels_[0]->setChecked(true);

  auto* grpOther = new QGroupBox("其他", strip_);
  grpOther->setObjectName("grpOther");
  auto* other = new QGridLayout(grpOther);
  auto button = [&](const QString& text, const char* name) {
    auto* b = new QPushButton(text, grpOther);
    b->setObjectName(name);
    return b;
  };
  btnStart_ = button("开始", "btnStart");
  btnPause_ = button("暂停", "btnPause");
  btnPause_->setCheckable(true);
  chkSound_ = new QCheckBox("声音", grpOther);
  chkSound_->setObjectName("chkSound");
  chkSound_->setChecked(true);
  btnHero_ = button("查看英雄榜", "btnHero");
  btnCustom_ = button("自定义雷区", "btnCustom");
  other->addWidget(btnStart_, 0, 0);
  other->addWidget(btnPause_, 0, 1);
  other->addWidget(chkSound_, 0, 2);
  other->addWidget(btnHero_, 1, 0, 1, 2);
  other->addWidget(btnCustom_, 1, 2);

  connect(btnStart_, &QPushButton::clicked, this, [this] { NewMineGame(game_.level(), game_.size()); });
  connect(btnPause_, &QPushButton::clicked, this, &TframeMineSweeping::togglePause);
  connect(chkSound_, &QCheckBox::toggled, this, [this](bool on) { settings_.sound = game_.soundOn = on; });
  connect(btnHero_, &QPushButton::clicked, this, [this] {
    if (showHeroBoard) showHeroBoard();
  });
  connect(btnCustom_, &QPushButton::clicked, this, [this] {
    // Cancelling the custom dialog still restarts the current game.
    const auto chosen = askCustomField ? askCustomField() : std::nullopt;
    if (chosen)
      NewMineGame(Level::Custom, *chosen);
    else
      NewMineGame(game_.level(), game_.size());
  });

  auto* stripLayout = new QHBoxLayout(strip_);
  stripLayout->setContentsMargins(2, 2, 2, 2);
  stripLayout->addWidget(grpLevel);
  stripLayout->addWidget(grpOther);

  auto* layout = new QVBoxLayout(this);
  // The frame takes its layout's size, so LayoutField's fixed sizes decide the frame size.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(pnlTop_, 0, Qt::AlignHCenter);
  layout->addWidget(field_, 0, Qt::AlignHCenter);
  layout->addWidget(statusBar_);
  layout->addWidget(strip_);
}

void TframeMineSweeping::InitGame() {
  // On first run a default settings section is written before loading.
  if (!std::filesystem::exists(Paths::settingsRead())) SaveFirstMineSection(settingsFiles());
  settings_ = LoadMineSettings(settingsFiles());
  chkSound_->setChecked(settings_.sound);
  game_.soundOn = settings_.sound;
  game_.questionMarks = settings_.questionMarks;
  // A preset level always plays its own size, so its best time stays comparable.
  const Level level = settings_.level;
  NewMineGame(level, level == Level::Custom ? settings_.size : PresetOf(level));
  // Only preset levels have a radio button to check.
  if (level != Level::Custom) levels_[static_cast<int>(level)]->setChecked(true);
}

void TframeMineSweeping::DoneGame() {
  settings_.level = game_.level();
  settings_.size = game_.size();
  settings_.questionMarks = game_.questionMarks;
  settings_.sound = game_.soundOn;
  SaveMineOptions(settingsFiles(), settings_);
}

void TframeMineSweeping::NewMineGame(Level level, FieldSize size) {
  // Custom games get the empty record score as best, so their status shows no record.
  const int best = level == Level::Custom ? MineRecords().empty().score
                                          : settings_.heroes[static_cast<std::size_t>(level)].score;
  game_.newGame(level, size, best);
  // Lets afterMove store a record once for this game.
  recordHandled_ = false;
  LayoutField();
  btnPause_->setChecked(false);
  refresh();
}

void TframeMineSweeping::LayoutField() {
  const auto& s = game_.size();
  // e.g. 9 columns give 2 * 12 + 144 = 168 pixels.
  const int w = 2 * kBorder + kCell * s.cols;
  field_->setFixedSize(w, 2 * kBorder + kCell * s.rows);
  pnlTop_->setFixedWidth(w);
  mineCounter_->move(14, (kTopHeight - mineCounter_->height()) / 2);
  // On a 168-pixel panel the time counter sits at x = 114 and the face at x = 72, while the mine
  // counter stays 14 pixels from the left.
  timeCounter_->move(w - 14 - 40, (kTopHeight - timeCounter_->height()) / 2);
  face_->move((w - face_->width()) / 2, (kTopHeight - face_->height()) / 2);
  // Status widths follow the wider of the field and the control strip.
  const int client = std::max(w, strip_->sizeHint().width());
  status_[0]->setFixedWidth(client / 4 - 4);
  status_[1]->setFixedWidth(client / 4 - 8);
  status_[2]->setFixedWidth(client / 4 - 4);
}

void TframeMineSweeping::togglePause() {
  game_.togglePause();
  refresh();
}

bool TframeMineSweeping::IsPaused() const { return game_.paused(); }

void TframeMineSweeping::PauseGame() {
  if (!game_.paused()) togglePause();
}

void TframeMineSweeping::ResumeGame() {
  if (game_.paused()) togglePause();
}

// Reports the button's checked state, set by a click or by SetPausedByPupil.
bool TframeMineSweeping::PausedByPupil() const { return btnPause_->isChecked(); }

void TframeMineSweeping::SetPausedByPupil(bool paused) {
  if (game_.over()) return;
  btnPause_->setChecked(paused);
  // The game is toggled only when its state differs, so repeating a value changes nothing.
  if (paused != game_.paused()) togglePause();
}

bool TframeMineSweeping::StartNewGame() {
  NewMineGame(game_.level(), game_.size());
  return true;
}

std::optional<Cell> TframeMineSweeping::cellAt(QPoint p) const {
  // The negative check matters because integer division truncates toward zero: x = -5 would give
  // column 1. E.g. (44, 30) gives x 32, y 18, so column 3, row 2.
  const int x = p.x() - kBorder, y = p.y() - kBorder;
  if (x < 0 || y < 0) return std::nullopt;
  const Cell c{x / kCell + 1, y / kCell + 1};
  if (c.col > game_.size().cols || c.row > game_.size().rows) return std::nullopt;
  return c;
}

// Only left and right reach the game; other buttons still refresh the view.
static std::optional<Button> buttonOf(Qt::MouseButton b) {
  if (b == Qt::LeftButton) return Button::Left;
  if (b == Qt::RightButton) return Button::Right;
  return std::nullopt;
}

void TframeMineSweeping::fieldPress(Qt::MouseButton b, QPoint p) {
  if (const auto btn = buttonOf(b)) game_.mouseDown(*btn, cellAt(p));
  afterMove();
}

void TframeMineSweeping::fieldMove(QPoint p) {
  game_.mouseMove(cellAt(p));
  afterMove();
}

void TframeMineSweeping::fieldRelease(Qt::MouseButton b, QPoint p) {
  if (const auto btn = buttonOf(b)) game_.mouseUp(*btn, cellAt(p));
  afterMove();
}

void TframeMineSweeping::facePressed() {
  game_.facePress();
  refresh();
}

void TframeMineSweeping::faceReleased(bool onFace) {
  if (game_.paused()) return;
  // A release on the face goes through NewMineGame rather than the game's faceRelease, so the best
  // time is reread and the layout, pause button and record flag are reset.
  if (onFace)
    NewMineGame(game_.level(), game_.size());
  else
    game_.faceRelease(false);
  refresh();
}

void TframeMineSweeping::afterMove() {
  refresh();
  // recordBroken stays true after the win, so recordHandled_ stops later mouse events from asking
  // again.
  if (game_.won() && game_.recordBroken() && !recordHandled_) storeRecord();
}

void TframeMineSweeping::storeRecord() {
  // Set first, so events arriving while the name dialog is open do not start another prompt.
  recordHandled_ = true;
  const Level level = game_.level();
  const QString name = askHeroName ? askHeroName(QString::fromUtf8(LevelName(level))) : QString();
  RecordEntry& hero = settings_.heroes[static_cast<std::size_t>(level)];
  // The entry holds the cleaned name, the time in seconds and today's date in ISO form.
  hero = {RecordBoard::CleanName(name.toStdString()), game_.elapsed(),
          QDate::currentDate().toString(Qt::ISODate).toStdString()};
  SaveHero(settingsFiles(), level, hero);
  // The new best is what the status panel shows from now on.
  game_.setBest(hero.score);
  refresh();
  if (showHeroBoard) showHeroBoard();
}

void TframeMineSweeping::syncTimer() {
  // Starting only when inactive keeps a running timer's phase.
  if (game_.clockRunning() && !tmrTime_->isActive())
    tmrTime_->start();
  else if (!game_.clockRunning() && tmrTime_->isActive())
    tmrTime_->stop();
}

void TframeMineSweeping::refresh() {
  syncTimer();
  mineCounter_->setValue(game_.minesLeft());
  timeCounter_->setValue(game_.elapsed());
  face_->update();
  field_->update();
  btnPause_->setEnabled(!game_.over());
  status_[0]->setText(QString::fromStdString(game_.status()));
  status_[1]->setText(QString("%1×%2").arg(game_.size().cols).arg(game_.size().rows));
  // The stored default best time means no record yet.
  status_[2]->setText(game_.best() >= MineRecords().rules().emptyScore ? QString("暂无记录") : QString("%1 秒").arg(game_.best()));
  showClock();
}

void TframeMineSweeping::showClock() {
  const QDateTime now = QDateTime::currentDateTime();
  // Fields of 24 or more columns are wide enough to show the date too.
  status_[3]->setText(game_.size().cols >= 24 ? now.toString("yyyy-MM-dd hh:mm:ss") : now.toString("hh:mm:ss"));
}
