/*
 * Runs the Sudoku window: a toolbar of menus, a hint label, and a 450-pixel board widget that
 * draws the game's grids and sends clicks and keys back to it. Puzzles are dug on the engine
 * worker, and its completion callback deals the givens and the solution onto the board. Pupil
 * entries then go through N11Click, which redraws with checking on and tests whether the board is
 * solved. The state moves from Designing to Playing on a deal, and from Playing to Complete when
 * the puzzle is solved or the answer is shown.
 */
#include "UntShuDuGame.h"

#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "EngineWorker.h"
#include "Paths.h"
#include "Rng.h"
#include "ShuDuBoardPainter.h"
#include "SudokuDig.h"
#include "UntShuDuPrefs.h"

using namespace lumadi;
using namespace lumadi::sudoku;

namespace {

SettingsFiles settingsFiles() { return {Paths::settingsRead(), Paths::settingsWrite()}; }

const char* const kLevelNames[kLevels] = {"很简单", "简单", "稍难", "难", "很难"};
// Nine cells of kCellSide make the 450-pixel side that the board uses and that the generating
// panel is centred on.
constexpr int kBoardSide = 450;
constexpr int kCellSide = 50;
// The hint label goes after this long.
constexpr int kHintLabelMs = 1000;
// The first puzzle is dealt this long after the window is made.
constexpr int kFirstDealMs = 500;

}  // namespace

namespace lumadi::sudoku {

// The 450 × 450 board: draws the game and passes clicks and keys to it. The
// keyboard selects a cell with the arrows; 1..9 enter a digit, Delete,
// Backspace or 0 erase, Enter, Space or the menu key open the pop-up.
class ShuDuBoard : public QWidget {
 public:
  explicit ShuDuBoard(TfrmShuDuGame& game) : QWidget(&game), game_(game) {
    setObjectName("imgBoard");
    setFixedSize(kBoardSide, kBoardSide);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName("九宫格棋盘");
    describe();
  }

  int selected() const { return selected_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const TGamePrefs& prefs = game_.prefs();
    BoardLook look;
    look.background = FromStored(prefs.gridBackground);
    look.mainLines = FromStored(prefs.mainLines);
    look.innerLines = FromStored(prefs.innerLines);
    PaintBoard(
        p, look, game_.board(), [&](int cell) { return game_.digitColour(cell); },
        [&](int cell) { return game_.digitPointSize(cell); });
    if (hasFocus()) {
      p.setPen(QPen(palette().color(QPalette::Highlight), 2));
      // Inset 4 pixels and 41 wide, the frame stays inside its cell: for column 2, row 1 it spans
      // x 104..145 and y 54..95, short of the next line at 150.
      p.drawRect(QRect(ColOf(selected_) * kCellSide + 4, RowOf(selected_) * kCellSide + 4, kCellSide - 9,
                       kCellSide - 9));
    }
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return;
    const QPoint at = e->position().toPoint();
    // A press outside the widget's rectangle is ignored, which keeps the division below within
    // columns and rows 0..8.
    if (!rect().contains(at)) return;
    // Integer division picks the cell: a press at (130, 260) selects column 2, row 5.
    selected_ = CellAt(at.x() / kCellSide, at.y() / kCellSide);
    describe();
    update();
    // The selection moves even when no pop-up follows, because cellClicked opens it only while
    // Playing and not generating.
    game_.cellClicked(selected_, e->globalPosition().toPoint());
  }

  void keyPressEvent(QKeyEvent* e) override {
    const int col = ColOf(selected_), row = RowOf(selected_);
    switch (e->key()) {
      case Qt::Key_Left: return select(col - 1, row);
      case Qt::Key_Right: return select(col + 1, row);
      case Qt::Key_Up: return select(col, row - 1);
      case Qt::Key_Down: return select(col, row + 1);
      case Qt::Key_Delete:
      case Qt::Key_Backspace:
      case Qt::Key_0: return enter(TfrmShuDuGame::kEraseTag);
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
      case Qt::Key_Menu: {
        // The pop-up opens at the cell's centre, e.g. (125, 75) for column 2, row 1, mapped to
        // screen coordinates as a mouse press would give.
        const QPoint centre(col * kCellSide + kCellSide / 2, row * kCellSide + kCellSide / 2);
        return game_.cellClicked(selected_, mapToGlobal(centre));
      }
      default: break;
    }
    // Qt's codes for 1..9 follow Key_0 in order, so the difference is the tag 1..9 that N11Click
    // expects.
    if (e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9) return enter(e->key() - Qt::Key_0);
    QWidget::keyPressEvent(e);
  }

  void focusInEvent(QFocusEvent* e) override {
    QWidget::focusInEvent(e);
    // The selection frame is drawn only while the board has focus, so gaining or losing focus must
    // repaint.
    update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QWidget::focusOutEvent(e);
    update();
  }

 private:
  void select(int col, int row) {
    // Adding kSize before taking the remainder wraps in both directions: column -1 becomes 8 and
    // column 9 becomes 0.
    selected_ = CellAt((col + kSize) % kSize, (row + kSize) % kSize);
    describe();
    update();
  }
  void enter(int tag) {
    if (game_.state() == TfrmShuDuGame::State::Playing) game_.N11Click(selected_, tag);
    // Described in any state, so the accessible text follows the cell's new content.
    describe();
  }
  // Says which cell is selected and what it holds.
  void describe() {
    const std::uint8_t d = game_.board()[selected_];
    setAccessibleDescription(QString("第%1行第%2列：%3")
                                 .arg(RowOf(selected_) + 1)
                                 .arg(ColOf(selected_) + 1)
                                 .arg(d == kEmpty ? QString("空") : QString::number(d + 1)));
  }

  TfrmShuDuGame& game_;
  int selected_ = CellAt(4, 4);
};

}  // namespace lumadi::sudoku

TfrmShuDuGame::TfrmShuDuGame(QWidget* parent)
    : QWidget(parent), givens_(EmptyGrid()), solution_(EmptyGrid()), board_(EmptyGrid()) {
  setObjectName("frmShuDuGame");
  setWindowTitle("九宫格");
  setWindowFlag(Qt::FramelessWindowHint);
  // The window's button colour becomes the fallback for the surrounding colour when none is
  // stored.
  prefs_ = LoadGamePrefs(settingsFiles(), ToStored(palette().color(QPalette::Button)));
  UnitSubsets(3);  // the subset lists, built once
  worker_ = new EngineWorker(this);

  // These defaults open real dialogs; tests may assign their own before anything calls them.
  askNewGame = [this] {
    return QMessageBox::warning(this, windowTitle(), "当前任务还没完成，确定开启新任务吗?",
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  tellSolved = [this] { QMessageBox::information(this, windowTitle(), "恭喜，你答对了!", QMessageBox::Ok); };
  openMenu = [](QMenu& menu, QPoint at) { menu.exec(at); };
  beep = [] { QApplication::beep(); };
  execPreferences = [](TfrmPrefs& dialog) { return dialog.exec(); };

  buildControls();
  applyColours();
  checking_ = true;
  // A new puzzle of the stored level shortly after opening, unless the pupil
  // turned that off: then an empty board waits for "新游戏".
  QTimer::singleShot(kFirstDealMs, this, [this] {
    // The board is cleared and put in Designing first, so actGenerateGridExecute finds neither
    // Playing nor a filled board and deals without asking.
    board_ = EmptyGrid();
    state_ = State::Designing;
    boardView_->update();
    if (prefs_.autoStart) actGenerateGridExecute();
  });
}

TfrmShuDuGame::~TfrmShuDuGame() {
  // The worker is cancelled before the preferences are written. A level chosen from the menu is
  // kept only by this save, because setLevel writes nothing.
  worker_->cancel();
  SaveGamePrefs(settingsFiles(), prefs_);
}

void TfrmShuDuGame::buildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 4, 10, 10);
  layout->setSpacing(4);
  // SetFixedSize makes the window take its layout's size and keep it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* toolbar = new QToolBar(this);
  toolbar->setObjectName("ToolBar1");
  toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto addButton = [&](const char* name, const char* text, QMenu* menu) {
    auto* b = new QToolButton(toolbar);
    b->setObjectName(name);
    b->setText(text);
    b->setAccessibleName(text);
    b->setAutoRaise(true);
    if (menu) {
      b->setMenu(menu);
      b->setPopupMode(QToolButton::InstantPopup);
    }
    toolbar->addWidget(b);
    return b;
  };
  auto action = [&](QMenu* menu, const char* name, const char* text, void (TfrmShuDuGame::*slot)()) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };

  auto* options = new QMenu(this);
  options->setObjectName("mnuOptions");
  action(options, "actGenerateGrid", "新游戏", &TfrmShuDuGame::actGenerateGridExecute);
  action(options, "actSolve", "显示答案", &TfrmShuDuGame::actSolveExecute);
  action(options, "actReset", "重置", &TfrmShuDuGame::actResetExecute);
  addButton("tbOptions", "选项", options);

  auto* settings = new QMenu(this);
  settings->setObjectName("mnuSettings");
  QMenu* levelMenu = settings->addMenu("难度");
  levelMenu->setObjectName("mnuLevel");
  // An exclusive group keeps one level checked at a time, starting from the stored level.
  levels_ = new QActionGroup(this);
  for (int i = 0; i < kLevels; ++i) {
    QAction* a = levelMenu->addAction(kLevelNames[i]);
    a->setObjectName(QString("actLevel%1").arg(i));
    a->setCheckable(true);
    a->setChecked(i == prefs_.level);
    levels_->addAction(a);
    // Only prefs_ changes; the puzzle in play stays until the next "新游戏", which reads the level
    // when it starts.
    connect(a, &QAction::triggered, this, [this, i] { setLevel(i); });
  }
  action(settings, "actSetPreferences", "属性", &TfrmShuDuGame::actSetPreferencesExecute);
  addButton("tbSettings", "设置", settings);

  auto* hint = addButton("tbHint", "提示", nullptr);
  connect(hint, &QToolButton::clicked, this, &TfrmShuDuGame::actHintExecute);
  layout->addWidget(toolbar);

  lblHint_ = new QLabel("系统已经自动填入一个答案", this);
  lblHint_->setObjectName("lblHint");
  QFont bold = lblHint_->font();
  bold.setBold(true);
  lblHint_->setFont(bold);
  lblHint_->setStyleSheet("color: red;");
  QSizePolicy keep = lblHint_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);  // the board does not jump when it shows
  lblHint_->setSizePolicy(keep);
  lblHint_->hide();
  layout->addWidget(lblHint_);

  boardView_ = new ShuDuBoard(*this);
  layout->addWidget(boardView_);
  // Focus given to the window passes on to the board, which handles the keys.
  setFocusProxy(boardView_);

  pnlGenerating_ = new QLabel("生成...", boardView_);
  pnlGenerating_->setObjectName("pnlGenerating");
  pnlGenerating_->setAlignment(Qt::AlignCenter);
  pnlGenerating_->setFrameShape(QFrame::Panel);
  pnlGenerating_->setAutoFillBackground(true);
  // 160 × 50 placed at (145, 200) is centred on the 450-pixel board.
  pnlGenerating_->setGeometry(kBoardSide / 2 - 80, kBoardSide / 2 - 25, 160, 50);
  pnlGenerating_->hide();

  popup_ = new QMenu(this);
  popup_->setObjectName("PopupMenu1");
  auto addEntry = [&](const QString& text, int tag) {
    QAction* a = popup_->addAction(text);
    // Tags 1..9 give the names N1..N9, the erase tag 0 gives N10 and the hint tag 10 gives N11.
    a->setObjectName(QString("N%1").arg(tag == kHintTag ? 11 : tag == kEraseTag ? 10 : tag));
    connect(a, &QAction::triggered, this, [this, tag] {
      // popupCell_ stays -1 until a cell has been clicked; each entry then acts on the cell that
      // opened the pop-up last.
      if (popupCell_ >= 0) N11Click(popupCell_, tag);
    });
  };
  for (int d = 1; d <= kSize; ++d) addEntry(QString::number(d), d);
  addEntry("擦除", kEraseTag);
  addEntry("提示", kHintTag);
}

void TfrmShuDuGame::applyColours() {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, FromStored(prefs_.outside));
  setPalette(pal);
  // Without auto-fill, the palette's window colour would not be painted behind the child widgets.
  setAutoFillBackground(true);
  boardView_->update();
}

void TfrmShuDuGame::setLevel(int level) { prefs_.level = std::clamp(level, 0, kLevels - 1); }

void TfrmShuDuGame::DoneGame() { worker_->cancel(); }

bool TfrmShuDuGame::StartNewGame() {
  actGenerateGridExecute();
  return true;
}

bool TfrmShuDuGame::IsBusy() const { return generating(); }

bool TfrmShuDuGame::generating() const { return worker_->busy(); }

QColor TfrmShuDuGame::digitColour(int cell) const {
  // The first match wins. The cell a hint points at, or any cell that differs from the solution
  // while checking is on, takes the wrong colour. Next, cells that are not givens take the pupil
  // colour outside Designing. Everything else takes the given colour.
  if (cell == pointedAt_ || (checking_ && board_[cell] != solution_[cell])) return FromStored(prefs_.wrongDigits);
  if (state_ != State::Designing && givens_[cell] == kEmpty) return FromStored(prefs_.pupilDigits);
  return FromStored(prefs_.givenDigits);
}

int TfrmShuDuGame::digitPointSize(int cell) const { return cell == pointedAt_ ? 16 : 18; }

void TfrmShuDuGame::redraw(bool checking) {
  checking_ = checking;
  // Each redraw drops the hint's pointer, so it lasts only until the next entry, reset, solve or
  // hint.
  pointedAt_ = -1;
  boardView_->update();
}

void TfrmShuDuGame::actGenerateGridExecute() {
  const bool filled = std::any_of(board_.begin(), board_.end(), [](std::uint8_t d) { return d != kEmpty; });
  // Asks while Playing, or when the board holds any digit outside Complete. In Complete, or in
  // Designing with an empty board, it goes straight on.
  if (state_ != State::Complete && (state_ == State::Playing || filled) && !askNewGame()) return;
  struct DigInput {
    int level;
    std::uint32_t seed;
  };
  // With a seed set, each generation uses it and then the next one: setSeed(7) gives 7, 8, 9 and
  // so on. Otherwise the clock count is used, cut to 32 bits.
  const std::uint32_t seed =
      seed_ ? seed_++ : static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
  pnlGenerating_->show();
  pnlGenerating_->raise();
  setCursor(Qt::WaitCursor);
  SearchLimits limits;
  limits.maxTime = std::chrono::seconds(30);
  // The input is copied into a job that never touches the window; only the completion callback
  // works on widgets.
  worker_->start(
      DigInput{prefs_.level, seed},
      [](const DigInput& in, SearchControl& control) {
        Rng rng(in.seed);
        return DigPuzzle(in.level, rng, control);
      },
      [this](std::optional<Puzzle> puzzle) {
        pnlGenerating_->hide();
        unsetCursor();
        if (puzzle) deal(puzzle->givens, puzzle->solution);
        // Emitted whether or not a puzzle came back; without one, the board and the state stay as
        // they were.
        emit generated();
      },
      limits);
}

void TfrmShuDuGame::deal(const Grid& givens, const Grid& solution) {
  givens_ = givens;
  solution_ = solution;
  board_ = givens;
  state_ = State::Playing;
  // With checking off, a fresh deal shows no wrong entries until the pupil changes a cell or asks
  // for a hint.
  redraw(false);
}

void TfrmShuDuGame::actSolveExecute() {
  if (generating() || state_ == State::Designing) return;
  // Complete rather than Playing, so checkCompletion never congratulates a shown answer and a
  // later "新游戏" does not ask.
  state_ = State::Complete;
  board_ = solution_;
  redraw(false);
}

void TfrmShuDuGame::actResetExecute() {
  if (generating() || state_ == State::Designing) return;
  // Also moves Complete back to Playing, so a solved or shown puzzle can be played again.
  board_ = givens_;
  state_ = State::Playing;
  redraw(false);
}

void TfrmShuDuGame::actHintExecute() {
  if (generating() || state_ != State::Playing) return;
  // BoardHint gets the level and the shared generator; only a wrong entry or a filled cell changes
  // anything here.
  const Hint hint = BoardHint(board_, solution_, prefs_.level, Rng::global());
  if (hint.kind == Hint::WrongEntry) {
    // redraw clears pointedAt_, so the pointer is set after it. The repaint is only queued and
    // therefore sees the new value.
    redraw(true);
    pointedAt_ = hint.cell;
  } else if (hint.kind == Hint::Filled) {
    board_[hint.cell] = hint.digit;
    redraw(true);
    lblHint_->show();
    // Parented to the label, so the pending hide goes away with it.
    QTimer::singleShot(kHintLabelMs, lblHint_, &QLabel::hide);
    checkCompletion();
  }
}

void TfrmShuDuGame::cellClicked(int cell, QPoint globalPos) {
  if (state_ != State::Playing || generating()) return;
  // Stored before the menu opens because the entries read it when chosen.
  popupCell_ = cell;
  openMenu(*popup_, globalPos);
}

void TfrmShuDuGame::N11Click(int cell, int tag) {
  if (cell < 0 || cell >= kCells || state_ != State::Playing) return;
  // Given cells never change; a choice on one only beeps.
  if (givens_[cell] != kEmpty) {
    beep();
    return;
  }
  // A hint copies the solution's value, tag 5 stores 4 (drawn as 5), and any other tag, the erase
  // tag among them, empties the cell.
  if (tag == kHintTag) board_[cell] = solution_[cell];
  else if (tag >= 1 && tag <= kSize) board_[cell] = static_cast<std::uint8_t>(tag - 1);
  else board_[cell] = kEmpty;
  redraw(true);
  checkCompletion();
}

void TfrmShuDuGame::checkCompletion() {
  // Leaving Playing makes every later call return here, so tellSolved runs once per game.
  if (state_ != State::Playing || !IsSolved(board_, solution_)) return;
  state_ = State::Complete;
  tellSolved();
}

void TfrmShuDuGame::actSetPreferencesExecute() {
  // The dialog edits its own copy; prefs_ changes only if the dialog is accepted.
  TfrmPrefs dialog(prefs_, this);
  if (execPreferences(dialog) == QDialog::Accepted) applyPreferences(dialog.prefs());
}

void TfrmShuDuGame::applyPreferences(const TGamePrefs& prefs) {
  prefs_ = prefs;
  // Saved at once, as well as again at destruction.
  SaveGamePrefs(settingsFiles(), prefs_);
  applyColours();
}
