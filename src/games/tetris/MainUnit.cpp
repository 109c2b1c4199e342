/*
 * Hosts a falling-block game in a frameless Qt window; the game state lives in tels_, and the
 * window forwards everything to it. Each key press, menu action, button click or timer tick calls
 * one game step and then refresh(). refresh() copies the score, level and flags into the labels
 * and buttons and brings the two Qt timers in line with the timer states tels_ reports. Sound
 * names from the game are looked up in a case-folded table of files loaded once from the Voice
 * folder. Window activation and deactivation resume and pause the game.
 */
#include "MainUnit.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "Paths.h"
#include "Rng.h"
#include "TetrisPictures.h"

using namespace lumadi::tetris;

namespace {

// The field's top-left corner inside the window picture.
constexpr QPoint kFieldPlace{109, 38};
const char* const kMusicNames[] = {"音效一", "音效二", "音效三", "音效四", "音效五", "音效六"};
const char* const kSpeedNames[] = {"级别一", "级别二", "级别三", "级别四", "级别五",
                                   "级别六", "级别七", "级别八", "级别九", "级别十"};

// Tag 3 gives "ELSFK_BKMusic_3"; callers lower-case it to match the keys of sounds_.
QString musicFile(int tag) { return QString("ELSFK_BKMusic_%1").arg(tag); }

const QPixmap& picture(int kind) { return TetrisPicture(QString::fromLatin1(BlockPicture(kind))); }

}  // namespace

// The playing field: the background picture and every occupied cell.
class TfrmErLuoSiMainFrm::Field : public QWidget {
 public:
  Field(const Tels& tels, QWidget* parent) : QWidget(parent), tels_(tels) {
    setObjectName("Panel1");
    setAccessibleName("游戏区");
    setGeometry(QRect(kFieldPlace, QSize(kColumns * kCellPixels, kRows * kCellPixels)));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawPixmap(rect(), TetrisPicture("back1"));
    // Rows and columns count from 1, and a kind of 0 is an empty cell that is skipped. Column 3,
    // row 2 is drawn at (2 × kCellPixels, kCellPixels).
    for (int row = 1; row <= kRows; ++row)
      for (int column = 1; column <= kColumns; ++column)
        if (const int kind = tels_.cell(column, row))
          p.drawPixmap((column - 1) * kCellPixels, (row - 1) * kCellPixels, picture(kind));
  }

 private:
  const Tels& tels_;
};

TfrmErLuoSiMainFrm::TfrmErLuoSiMainFrm(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), tels_(lumadi::Rng::global()) {
  setObjectName("frmErLuoSiMainFrm");
  setAccessibleName("俄罗斯方块");
  setFixedSize(365, 471);
  // Strong focus lets the window take the arrow keys itself.
  setFocusPolicy(Qt::StrongFocus);

  fallTimer_ = new QTimer(this);
  fallTimer_->setObjectName("fallTimer");
  // Each tick advances the game and refreshes, which also resyncs both timers with whatever the
  // step changed.
  connect(fallTimer_, &QTimer::timeout, this, [this] {
    tels_.FallTick();
    refresh();
  });
  flashTimer_ = new QTimer(this);
  flashTimer_->setObjectName("flashTimer");
  connect(flashTimer_, &QTimer::timeout, this, [this] {
    tels_.FlashStep();
    refresh();
  });
  // The game reports sounds and music through callbacks, and the window turns them into files.
  tels_.onSound = [this](const std::string& name) { playEffect(name); };
  tels_.onMusic = [this](bool play) { music(play); };

  // Order matters: the sound table must exist before buildActions looks for the first music file,
  // the buttons must exist before it connects them, and the actions must exist before buildMenu
  // lists them.
  loadSounds();
  buildControls();
  buildActions();
  buildMenu();
  // The first refresh sets the labels and timers from the game's starting state.
  refresh();
}

TfrmErLuoSiMainFrm::~TfrmErLuoSiMainFrm() = default;

// ---- building ----------------------------------------------------------------

QPushButton* TfrmErLuoSiMainFrm::button(const char* name, const QString& text, int x, int y) {
  auto* b = new QPushButton(text, this);
  b->setObjectName(name);
  b->setAccessibleName(text);
  b->setFocusPolicy(Qt::NoFocus);  // the keys belong to the game
  b->setGeometry(x, y, 60, 24);
  return b;
}

void TfrmErLuoSiMainFrm::buildControls() {
  Panel1_ = new Field(tels_, this);

  auto label = [](QWidget* parent, const char* name, const QString& text, const QString& style) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAccessibleName(text);
    l->setStyleSheet(style);
    return l;
  };
  labelover_ = label(Panel1_, "labelover", "游戏结束",
                     "QLabel { color: navy; background: rgba(255,255,255,200); font-size: 22px; font-weight: bold; }");
  labelover_->setAlignment(Qt::AlignCenter);
  // The label reaches one pixel past each side of the field, so its background covers the field
  // from edge to edge.
  labelover_->setGeometry(-1, 150, Panel1_->width() + 2, 36);
  Labelxinxi_ = label(Panel1_, "Labelxinxi", "请使用 ← → ↑ ↓ 键进行控制", "QLabel { color: white; font-size: 14px; }");
  Labelxinxi_->setAlignment(Qt::AlignCenter);
  Labelxinxi_->setGeometry(-1, 175, Panel1_->width() + 2, 24);

  name_ = label(this, "name", LevelName(0), "QLabel { color: white; font-size: 15px; font-weight: bold; }");
  name_->setGeometry(17, 391, 78, 20);
  Labelsoure_ = label(this, "Labelsoure", "0", "QLabel { color: lime; font-size: 12px; font-weight: bold; }");
  Labelsoure_->setGeometry(17, 413, 78, 14);  // the stars start at y 427
  auto* title = label(this, "lblTitle", "俄罗斯方块", "QLabel { color: white; font-size: 18px; font-weight: bold; }");
  title->setGeometry(114, 2, 140, 28);

  Speedstart_ = button("Speedstart", "开始", 30, 262);
  Speedstart_->setToolTip("游戏开始，更多功能请点击右键查看右键菜单！");
  Speedzanting_ = button("Speedzanting", "暂停", 30, 290);
  btnStop_ = button("btnStop", "结束", 30, 318);
  auto* more = button("SpeedButton1", "功能", 30, 346);
  more->setToolTip("功能菜单");
  // The menu opens at the pointer rather than at the button.
  connect(more, &QPushButton::clicked, this, [this] { menu_->popup(QCursor::pos()); });
}

QAction* TfrmErLuoSiMainFrm::action(const char* name, const QString& text, const QKeySequence& key) {
  auto* a = new QAction(text, this);
  a->setObjectName(name);
  a->setShortcut(key);
  // The window reads its keys itself (see event()); the shortcut shows in the menu.
  a->setShortcutContext(Qt::WidgetShortcut);
  // Added to the window so that actions() lists it for event() and keyPressEvent.
  addAction(a);
  return a;
}

void TfrmErLuoSiMainFrm::buildActions() {
  actStart_ = action("actStart", "开始", Qt::Key_F2);
  connect(actStart_, &QAction::triggered, this, &TfrmErLuoSiMainFrm::startGame);
  actPause_ = action("actPause", "暂停/继续", Qt::Key_F3);
  connect(actPause_, &QAction::triggered, this, &TfrmErLuoSiMainFrm::togglePause);
  actClearEffect_ = action("actClearEffect", "消层效果", Qt::Key_F4);
  actClearEffect_->setCheckable(true);
  actClearEffect_->setChecked(true);
  // Hidden from the menu but still listed in actions(), so event() still claims its shortcut as
  // the window's own.
  actClearEffect_->setVisible(false);
  connect(actClearEffect_, &QAction::toggled, this, [this](bool on) { tels_.clearEffect = on; });
  actSound_ = action("actSound", "音效", Qt::Key_F5);
  actSound_->setCheckable(true);
  actSound_->setChecked(true);
  connect(actSound_, &QAction::toggled, this, [this](bool on) { tels_.soundEffects = on; });
  actMusic_ = action("actMusic", "音乐", Qt::Key_F6);
  actMusic_->setCheckable(true);
  actMusic_->setChecked(true);
  connect(actMusic_, &QAction::toggled, this, &TfrmErLuoSiMainFrm::toggleMusic);
  // Without a file for music tag 1, the music switch starts off and cannot be turned on.
  // Unchecking it here already reaches toggleMusic, because the connection is made above.
  if (!sounds_.contains(musicFile(1).toLower())) {
    actMusic_->setChecked(false);
    actMusic_->setEnabled(false);
  }
  actHelp_ = action("actHelp", "帮助", Qt::Key_F1);
  connect(actHelp_, &QAction::triggered, this, &TfrmErLuoSiMainFrm::showHelp);
  actClose_ = action("actClose", "关闭", QKeySequence(Qt::CTRL | Qt::Key_X));
  connect(actClose_, &QAction::triggered, this, &TfrmErLuoSiMainFrm::closeGame);
  actMinimize_ = action("actMinimize", "最小化");
  connect(actMinimize_, &QAction::triggered, this, [this] { window()->showMinimized(); });
  actStop_ = action("actStop", "结束");
  connect(actStop_, &QAction::triggered, this, &TfrmErLuoSiMainFrm::stopGame);
  actComplex_ = action("actComplex", "复杂模式");
  actComplex_->setCheckable(true);
  connect(actComplex_, &QAction::toggled, this, [this](bool on) { tels_.complexMode = on; });

  // The buttons trigger the actions, so a click and a shortcut take the same path, including the
  // restart question.
  connect(Speedstart_, &QPushButton::clicked, actStart_, &QAction::trigger);
  connect(Speedzanting_, &QPushButton::clicked, actPause_, &QAction::trigger);
  connect(btnStop_, &QPushButton::clicked, actStop_, &QAction::trigger);
  // Hidden buttons that trigger close and minimize.
  for (auto [name, text, act] : {std::tuple{"btnClose", "关闭", actClose_}, std::tuple{"btnMinimize", "最小化", actMinimize_}}) {
    QPushButton* b = button(name, text, 0, 0);
    b->hide();
    connect(b, &QPushButton::clicked, act, &QAction::trigger);
  }
}

void TfrmErLuoSiMainFrm::buildMenu() {
  menu_ = new QMenu(this);
  menu_->setObjectName("PopupMenu1");
  menu_->addAction(actStart_);
  menu_->addSeparator();
  menu_->addAction(actPause_);
  menu_->addSeparator();
  menu_->addAction(actClearEffect_);

  QMenu* musicMenu = menu_->addMenu("背景音乐选择");
  musicMenu->setObjectName("mnuMusicChoice");
  auto* musicGroup = new QActionGroup(this);
  for (int tag = 1; tag <= 6; ++tag) {
    QAction* a = musicMenu->addAction(kMusicNames[tag - 1]);
    a->setObjectName(QString("mnuMusic%1").arg(tag));
    a->setCheckable(true);
    // Tag 1 starts checked, and the group keeps a single choice at a time.
    a->setChecked(tag == 1);
    musicGroup->addAction(a);
    connect(a, &QAction::triggered, this, [this, tag] { chooseMusic(tag); });
  }
  menu_->addAction(actMusic_);
  menu_->addAction(actSound_);
  menu_->addSeparator();
  menu_->addAction(actComplex_);

  // "级别二".."级别六" are one radio group with the hidden "正常模式"; the others are plain.
  QMenu* speedMenu = menu_->addMenu("速度设置");
  speedMenu->setObjectName("mnuSpeed");
  auto* speedGroup = new QActionGroup(this);
  QAction* normal = speedMenu->addAction("正常模式");
  normal->setObjectName("mnuNormal");
  normal->setCheckable(true);
  normal->setChecked(true);
  normal->setVisible(false);
  speedGroup->addAction(normal);
  speedMenu->addSeparator()->setVisible(false);
  for (int level = 1; level <= kLevels; ++level) {
    QAction* a = speedMenu->addAction(kSpeedNames[level - 1]);
    a->setObjectName(QString("mnuLevel%1").arg(level));
    // Only levels 2..6 join the exclusive group with the hidden "正常模式", so checking one of them
    // unchecks the rest; levels 1 and 7..10 act without a check mark.
    if (level >= 2 && level <= 6) {
      a->setCheckable(true);
      speedGroup->addAction(a);
    }
    connect(a, &QAction::triggered, this, [this, level] {
      tels_.ChooseSpeed(level);
      refresh();
    });
  }

  QAction* about = menu_->addAction("关于作品...");
  connect(about, &QAction::triggered, this,
          [this] { QMessageBox::about(this, "俄罗斯方块", "俄罗斯方块：移动、旋转落下的方块，排满一行就消去。"); });
  QAction* help = menu_->addAction("帮助说明");
  connect(help, &QAction::triggered, actHelp_, &QAction::trigger);
  QAction* quit = menu_->addAction("退出游戏");
  connect(quit, &QAction::triggered, actClose_, &QAction::trigger);
  QAction* last = menu_->addSeparator();
  // These entries are built and connected, then hidden together with the last separator.
  for (QAction* a : {about, help, quit, last}) a->setVisible(false);
}

// ---- commands ------------------------------------------------------------------

bool TfrmErLuoSiMainFrm::ask(const QString& question) {
  QMessageBox box(QMessageBox::Question, "提示", question, QMessageBox::Ok | QMessageBox::Cancel, this);
  box.setObjectName("msgTetrisQuestion");
  box.button(QMessageBox::Ok)->setText("确定");
  box.button(QMessageBox::Cancel)->setText("取消");
  return box.exec() == QMessageBox::Ok;
}

void TfrmErLuoSiMainFrm::startGame() {
  // Asks only while a game is running; otherwise the game restarts straight away.
  if (tels_.running() && !ask("游戏没结束，确定重新开始游戏吗？")) return;
  tels_.StartGame();
  refresh();
}

void TfrmErLuoSiMainFrm::togglePause() {
  tels_.TogglePause();
  refresh();
}

void TfrmErLuoSiMainFrm::stopGame() {
  tels_.StopGame();
  refresh();
}

// Leaving the game stops it; the program itself keeps running.
void TfrmErLuoSiMainFrm::closeGame() {
  // Goes through actStop_, so every way of stopping takes one path.
  if (ask("你确定退出游戏吗？")) actStop_->trigger();
}

void TfrmErLuoSiMainFrm::toggleMusic(bool on) {
  // Plays the file for the tag chosen last.
  if (on) PlayMusic(sounds_.value(musicFile(musicTag_).toLower()).toStdString());
  else StopMusic();
}

void TfrmErLuoSiMainFrm::chooseMusic(int tag) {
  StopMusic();
  musicTag_ = tag;
  // Restarts music only for an unpaused running game; music() also does nothing while the music
  // switch is off.
  if (tels_.running() && !tels_.paused()) music(true);
}

void TfrmErLuoSiMainFrm::showHelp() {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(lumadi::Paths::asset("help.htm").string())));
}

void TfrmErLuoSiMainFrm::DoneGame() {
  // Only the Qt side stops here: the timers and the music. tels_ keeps its state.
  fallTimer_->stop();
  flashTimer_->stop();
  StopMusic();
}

void TfrmErLuoSiMainFrm::PauseGame() {
  tels_.Deactivated();
  refresh();
}

void TfrmErLuoSiMainFrm::ResumeGame() {
  tels_.Activated();
  refresh();
}

void TfrmErLuoSiMainFrm::SetPausedByPupil(bool paused) {
  // Toggles only on a mismatch, so asking for the state already in force does nothing.
  if (paused != tels_.paused()) actPause_->trigger();
}

bool TfrmErLuoSiMainFrm::StartNewGame() {
  // Goes through the action, so a running game still brings up the restart question.
  actStart_->trigger();
  return true;
}

// ---- sound -------------------------------------------------------------------------

// Sound names are matched without regard to case ("ELSFK_xa" plays ELSFK_Xa.wav).
void TfrmErLuoSiMainFrm::loadSounds() {
  const QDir voice(QString::fromStdString(lumadi::Paths::asset("Voice").string()));
  // One entry per base name, in lower case: ELSFK_Xa.wav is stored under "elsfk_xa". A later file
  // with the same base name replaces an earlier one.
  for (const QFileInfo& f : voice.entryInfoList({"*.wav", "*.mp3", "*.WAV", "*.MP3"}, QDir::Files))
    sounds_.insert(f.completeBaseName().toLower(), f.fileName());
}

void TfrmErLuoSiMainFrm::playEffect(const std::string& name) {
  const QString file = sounds_.value(QString::fromStdString(name).toLower());
  // Names with no file play nothing.
  if (!file.isEmpty()) PlaySound(file.toStdString());
}

void TfrmErLuoSiMainFrm::music(bool play) {
  if (!play) StopMusic();
  else if (actMusic_->isChecked()) toggleMusic(true);
}

// ---- showing ---------------------------------------------------------------------------

void TfrmErLuoSiMainFrm::syncTimers() {
  // state.starts counts the restarts the game asked for. A change since the last look restarts an
  // active timer so its countdown begins afresh: with 3 seen and 4 reported, start() runs again
  // even at the same interval.
  auto sync = [](QTimer* timer, const TimerState& state, int& seenStarts) {
    if (!state.running) {
      timer->stop();
    } else {
      if (timer->interval() != state.interval) timer->setInterval(state.interval);  // restarts it
      if (!timer->isActive() || seenStarts != state.starts) timer->start();
    }
    // Recorded even while the timer is stopped, so a restart counted then causes no extra restart
    // later.
    seenStarts = state.starts;
  };
  sync(fallTimer_, tels_.fallTimer(), fallStarts_);
  sync(flashTimer_, tels_.flashTimer(), flashStarts_);
}

void TfrmErLuoSiMainFrm::refresh() {
  name_->setText(LevelName(tels_.levelIndex()));
  Labelsoure_->setText(QString::number(tels_.score()));
  labelover_->setVisible(tels_.over());
  Labelxinxi_->setVisible(tels_.hintShown());
  // Pausing is possible only while a game runs, and complex mode can change only between games.
  actPause_->setEnabled(tels_.running());
  Speedzanting_->setEnabled(tels_.running());
  Speedzanting_->setText(tels_.paused() ? "继续" : "暂停");
  Speedzanting_->setAccessibleName(Speedzanting_->text());
  actComplex_->setEnabled(!tels_.running());
  // Timers are synced after the labels, so every path through refresh also resyncs them.
  syncTimers();
  Panel1_->update();
  update();
}

void TfrmErLuoSiMainFrm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(rect(), TetrisPicture("ELSFK_Window"));
  const QSize cell(kPreviewPixels, kPreviewPixels);
  // The next piece is drawn in its own picture and the one after it in grey.
  if (tels_.previewsShown()) {
    for (Offset o : PreviewPlaces(tels_.nextKind(), kNextBox))
      p.drawPixmap(QRect(QPoint(o.x, o.y), cell), picture(tels_.nextKind()));
    for (Offset o : PreviewPlaces(tels_.afterNextKind(), kAfterNextBox))
      p.drawPixmap(QRect(QPoint(o.x, o.y), cell), picture(kGreyBlock));
  }
  // Stars count from 1 and use the same cell size as the previews.
  for (int i = 1; i <= kStars; ++i)
    if (tels_.star(i)) p.drawPixmap(QRect(QPoint(StarPlace(i).x, StarPlace(i).y), cell), TetrisPicture("ELSFK_Tt"));
}

// ---- keys ----------------------------------------------------------------------------------

namespace {

enum class GameKey { None, Left, Right, Down, Up, Drop };

// Arrows or the numeric pad's 4 6 2 8, Space or Ctrl.
GameKey gameKey(const QKeyEvent* e) {
  // Digit keys count as moves only from the keypad, so the top-row 4, 6, 2 and 8 do nothing.
  const bool pad = e->modifiers() & Qt::KeypadModifier;
  switch (e->key()) {
    case Qt::Key_Left: return GameKey::Left;
    case Qt::Key_Right: return GameKey::Right;
    case Qt::Key_Down: return GameKey::Down;
    case Qt::Key_Up: return GameKey::Up;
    case Qt::Key_4: return pad ? GameKey::Left : GameKey::None;
    case Qt::Key_6: return pad ? GameKey::Right : GameKey::None;
    case Qt::Key_2: return pad ? GameKey::Down : GameKey::None;
    case Qt::Key_8: return pad ? GameKey::Up : GameKey::None;
    case Qt::Key_Space:
    case Qt::Key_Control: return GameKey::Drop;
    default: return GameKey::None;
  }
}

}  // namespace

// The window sees every key before any shortcut of the host does: its own
// actions and the game keys are taken here.
bool TfrmErLuoSiMainFrm::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::ShortcutOverride: {
      auto* k = static_cast<QKeyEvent*>(e);
      const QKeySequence seq(k->keyCombination());
      // Accepting the override for game keys and for any of the window's own shortcuts keeps the
      // host's shortcuts from taking them, so they arrive in keyPressEvent.
      bool mine = gameKey(k) != GameKey::None;
      for (QAction* a : actions()) mine = mine || a->shortcut() == seq;
      if (mine) {
        e->accept();
        return true;
      }
      break;
    }
    case QEvent::WindowDeactivate:
      // Leaving the window pauses the game and coming back resumes it; both events still go on to
      // QWidget::event.
      PauseGame();
      break;
    case QEvent::WindowActivate:
      ResumeGame();
      break;
    default:
      break;
  }
  return QWidget::event(e);
}

void TfrmErLuoSiMainFrm::keyPressEvent(QKeyEvent* e) {
  switch (gameKey(e)) {
    case GameKey::Left: tels_.MoveSideways(-1); break;
    case GameKey::Right: tels_.MoveSideways(1); break;
    case GameKey::Down: tels_.SoftDrop(true); break;
    case GameKey::Up: tels_.RotatePiece(); break;
    case GameKey::Drop: tels_.HardDrop(); break;
    case GameKey::None: {
      const QKeySequence seq(e->keyCombination());
      for (QAction* a : actions())
        if (!a->shortcut().isEmpty() && a->shortcut() == seq) {
          a->trigger();
          return;
        }
      QWidget::keyPressEvent(e);
      return;
    }
  }
  // Only game keys reach this point, and each refresh redraws the field.
  refresh();
}

// Only a real release ends the fast fall, not the key's auto-repeat.
void TfrmErLuoSiMainFrm::keyReleaseEvent(QKeyEvent* e) {
  if (gameKey(e) == GameKey::Down && !e->isAutoRepeat()) {
    tels_.SoftDrop(false);
    refresh();
    return;
  }
  QWidget::keyReleaseEvent(e);
}

// Opens at the pointer the same menu as the "功能" button.
void TfrmErLuoSiMainFrm::contextMenuEvent(QContextMenuEvent* e) { menu_->popup(e->globalPos()); }
