/*
 * Drives the 九宫格 game window through its hooks instead of real dialogs, menus and sounds. Fixture
 * replaces the new-game question, the solved message, the beep and the pop-up menu with counters,
 * and makes the pop-up trigger whichever entry matches `pick`. Before each test, init points the
 * settings paths at a temporary folder, deletes the settings file and writes autostart off, so no
 * test starts a generation unless it asks for one. The tests cover captions, entering and erasing
 * digits, hints, completion, background generation, keyboard play, the preferences round trip,
 * autostart and leaving the page while a puzzle is being generated.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "IniFile.h"
#include "Paths.h"
#include "Rng.h"
#include "SearchControl.h"
#include "ShuDuBoardPainter.h"
#include "SudokuDig.h"
#include "TempDir.h"
#include "UntGamesTemplate.h"
#include "UntShuDuGame.h"
#include "UntShuDuPrefs.h"

using namespace lumadi;
using namespace lumadi::sudoku;

namespace {

// Page indices passed to the host's ShowGame: the game under test and another page used to leave
// it.
constexpr int kShuDuPage = 10, kMinePage = 4;
// Colours compared with digitColour: red for a wrong entry, blue for the player's entry, black for
// a given.
const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);

// Writes a picture only when LUMADI_SCREENSHOTS names a folder; otherwise nothing is saved.
void saveShot(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("LUMADI_SCREENSHOTS");
  if (!dir.isEmpty()) w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

// Level and seed fix the puzzle; the optional result is dereferenced directly, so the helper
// expects the dig to succeed under an unbounded SearchControl.
Puzzle dig(int level, std::uint32_t seed) {
  Rng rng(seed);
  SearchControl control;
  return *DigPuzzle(level, rng, control);
}

// Returns the first empty cell at or after `from` in index order, or -1 when there is none.
int firstEmpty(const Grid& g, int from = 0) {
  for (int cell = from; cell < kCells; ++cell)
    if (g[cell] == kEmpty) return cell;
  return -1;
}
int firstGiven(const Grid& g) {
  for (int cell = 0; cell < kCells; ++cell)
    if (g[cell] != kEmpty) return cell;
  return -1;
}

// A game whose dialogs are answered by the test and whose pop-up picks the
// entry with the text `pick` (counting how often it opened).
struct Fixture {
  TfrmShuDuGame game;
  int asked = 0, solvedTold = 0, beeps = 0, menus = 0;
  bool answer = true;
  QString pick;
  // The hooks are installed before deal, so anything the deal triggers already reaches the
  // counters; with no puzzle, nothing is dealt.
  explicit Fixture(const Puzzle* p = nullptr) {
    // The comma operator counts the question, then returns the preset answer.
    game.askNewGame = [this] { return ++asked, answer; };
    game.tellSolved = [this] { ++solvedTold; };
    game.beep = [this] { ++beeps; };
    // The menu is never shown: every action whose text equals pick is triggered, and a pick that
    // matches nothing triggers nothing.
    game.openMenu = [this](QMenu& menu, QPoint) {
      ++menus;
      for (QAction* a : menu.actions())
        if (a->text() == pick) a->trigger();
    };
    if (p) game.deal(p->givens, p->solution);
  }
  // The click opens the pop-up, which the menu hook answers with `entry`.
  void choose(int cell, const QString& entry) {
    pick = entry;
    game.cellClicked(cell, {});
  }
};

}  // namespace

class ShuDuViewTest : public QObject {
  Q_OBJECT
  TempDir dir_;
  // A level-0 puzzle with a fixed seed, shared by the tests that deal a game.
  Puzzle easy_ = dig(0, 17);

  // The settings file with the first puzzle dealt only on "新游戏".
  void noAutoStart() {
    IniFile ini;
    ini.writeBool(kShuDuSection, "ZiDongQiDong", false);
    ini.save(Paths::settingsWrite());
  }

 private slots:
  void init() {
    // Both settings paths go to the temporary folder, and the file is deleted before each test, so
    // one test's saved settings cannot reach the next.
    Paths::overrideForTesting(dir_.path(), dir_.path());
    std::filesystem::remove(dir_ / "ParamConfig.ini");
    noAutoStart();
  }
  // Puts the default settings paths back once all tests have run.
  void cleanupTestCase() { Paths::overrideForTesting({}, {}); }

  void controlsAndTexts() {
    Fixture f;
    QCOMPARE(f.game.windowTitle(), QString("九宫格"));
    QCOMPARE(f.game.findChild<QToolButton*>("tbOptions")->text(), QString("选项"));
    QCOMPARE(f.game.findChild<QToolButton*>("tbSettings")->text(), QString("设置"));
    QCOMPARE(f.game.findChild<QToolButton*>("tbHint")->text(), QString("提示"));
    QStringList options;
    for (QAction* a : f.game.findChild<QMenu*>("mnuOptions")->actions()) options << a->text();
    QCOMPARE(options, QStringList({"新游戏", "显示答案", "重置"}));
    QStringList levels;
    for (QAction* a : f.game.findChild<QMenu*>("mnuLevel")->actions()) {
      QVERIFY(a->isCheckable());
      levels << a->text();
    }
    QCOMPARE(levels, QStringList({"很简单", "简单", "稍难", "难", "很难"}));
    QVERIFY(f.game.findChild<QAction*>("actLevel0")->isChecked());
    QCOMPARE(f.game.findChild<QAction*>("actSetPreferences")->text(), QString("属性"));
    QStringList entries;
    for (QAction* a : f.game.popup()->actions()) entries << a->text();
    QCOMPARE(entries, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "擦除", "提示"}));
    auto* label = f.game.findChild<QLabel*>("lblHint");
    QCOMPARE(label->text(), QString("系统已经自动填入一个答案"));
    QVERIFY(label->isHidden());
    QCOMPARE(f.game.findChild<QWidget*>("imgBoard")->size(), QSize(450, 450));
    // The surrounding colour defaults to the button face.
    QCOMPARE(FromStored(f.game.prefs().outside), f.game.palette().color(QPalette::Button));
  }

  void popupEntriesAndErase() {
    Fixture f(&easy_);
    const int cell = firstEmpty(easy_.givens), given = firstGiven(easy_.givens);
    // The board stores digits 0..8 while the menu shows 1..9, so the right entry text is the
    // stored digit plus one.
    const int right = easy_.solution[cell] + 1;
    f.choose(cell, QString::number(right));
    QCOMPARE(f.game.board()[cell], easy_.solution[cell]);
    QCOMPARE(f.game.digitColour(cell), kBlue);
    QCOMPARE(f.game.digitColour(given), kBlack);
    f.choose(cell, "擦除");
    QCOMPARE(f.game.board()[cell], kEmpty);
    QCOMPARE(f.beeps, 0);
    // Erasing or overwriting a given is refused with a beep each time, two in all, and the given
    // stays.
    f.choose(given, "擦除");
    f.choose(given, "1");
    QCOMPARE(f.beeps, 2);
    QCOMPARE(f.game.board()[given], easy_.givens[given]);
    // "提示" fills the solution's digit even with a wrong entry elsewhere.
    const int other = firstEmpty(easy_.givens, cell + 1);
    // right % 9 + 1 is the next digit, wrapping 9 to 1, so this cell now holds a wrong entry.
    f.choose(cell, QString::number(right % 9 + 1));
    f.choose(other, "提示");
    QCOMPARE(f.game.board()[other], easy_.solution[other]);
  }

  void wrongEntryShownThenPointedAtByTheHint() {
    Fixture f(&easy_);
    const int cell = firstEmpty(easy_.givens);
    // For a stored digit s this enters s + 2, wrapping: stored 3 (shown 4) enters 5, and stored 8
    // (shown 9) enters 1, so it is never the right digit.
    f.choose(cell, QString::number((easy_.solution[cell] + 1) % 9 + 1));
    QVERIFY(f.game.checking());
    QCOMPARE(f.game.digitColour(cell), kRed);
    const Grid before = f.game.board();
    // While a wrong entry stands, the hint fills nothing: it points at the wrong cell, drawn at
    // point size 16, and the hint label stays hidden.
    f.game.actHintExecute();
    QCOMPARE(f.game.board(), before);
    QCOMPARE(f.game.pointedAt(), cell);
    QCOMPARE(f.game.digitPointSize(cell), 16);
    QCOMPARE(f.game.findChild<QLabel*>("lblHint")->isHidden(), true);
    // The window is sized to its hint before the picture is taken.
    f.game.resize(f.game.sizeHint());
    saveShot(&f.game, "shudu-wrong-entry.png");
    // "重置" drops the entries without asking and stops checking.
    f.game.actResetExecute();
    QCOMPARE(f.game.board(), easy_.givens);
    QVERIFY(!f.game.checking());
    QCOMPARE(f.asked, 0);
  }

  void toolbarHintFillsACellAndShowsTheLabelForASecond() {
    Fixture f(&easy_);
    // The window is shown because isVisible is true only for a widget that is shown on screen.
    f.game.show();
    f.game.actHintExecute();
    int filled = 0;
    for (int cell = 0; cell < kCells; ++cell)
      if (f.game.board()[cell] != easy_.givens[cell]) {
        ++filled;
        QCOMPARE(f.game.board()[cell], easy_.solution[cell]);
      }
    QCOMPARE(filled, 1);
    auto* label = f.game.findChild<QLabel*>("lblHint");
    QVERIFY(label->isVisible());
    // The label hides itself; the macro polls for up to three seconds.
    QTRY_VERIFY_WITH_TIMEOUT(label->isHidden(), 3000);
  }

  void completionOnceThenNoPopup() {
    Fixture f(&easy_);
    // Every empty cell except the last one is filled correctly, so the puzzle is one cell short
    // and no solved message has been told yet.
    int last = -1;
    for (int cell = 0; cell < kCells; ++cell)
      if (easy_.givens[cell] == kEmpty) {
        if (last >= 0) f.choose(last, QString::number(easy_.solution[last] + 1));
        last = cell;
      }
    QCOMPARE(f.solvedTold, 0);
    f.choose(last, "提示");
    QCOMPARE(f.solvedTold, 1);
    QCOMPARE(f.game.state(), TfrmShuDuGame::State::Complete);
    const int menus = f.menus;
    // Once the game is complete, a click opens no pop-up, so the erase changes nothing and the
    // solved message is not repeated.
    f.choose(last, "擦除");
    QCOMPARE(f.menus, menus);
    QCOMPARE(f.game.board(), easy_.solution);
    QCOMPARE(f.solvedTold, 1);
  }

  void newGameAsksDuringAGameNotAfterTheAnswer() {
    Fixture f(&easy_);
    // Fixes the seed used by the next generation.
    f.game.setSeed(5);
    // During a game the new-game question is asked; answered no, no generation starts and the
    // givens stay.
    f.answer = false;
    f.game.actGenerateGridExecute();
    QCOMPARE(f.asked, 1);
    QVERIFY(!f.game.generating());
    QCOMPARE(f.game.givens(), easy_.givens);
    // After the answer is shown, the game no longer checks entries, and the next new game starts
    // without asking.
    f.game.actSolveExecute();
    QCOMPARE(f.game.board(), easy_.solution);
    QVERIFY(!f.game.checking());
    QSignalSpy done(&f.game, &TfrmShuDuGame::generated);
    f.game.actGenerateGridExecute();
    QCOMPARE(f.asked, 1);
    QVERIFY(f.game.generating());
    QVERIFY(f.game.findChild<QLabel*>("pnlGenerating")->isVisibleTo(&f.game));
    QCOMPARE(f.game.cursor().shape(), Qt::WaitCursor);
    // Waits up to 20 s for the background generation to emit generated.
    QVERIFY(done.wait(20000));
    QVERIFY(f.game.givens() != easy_.givens);
    QCOMPARE(f.game.state(), TfrmShuDuGame::State::Playing);
    QVERIFY(f.game.findChild<QLabel*>("pnlGenerating")->isHidden());
    QCOMPARE(f.game.cursor().shape(), Qt::ArrowCursor);
    // The new puzzle rates as solvable with level 0 allowed and starts at level 0, the level in
    // use.
    QCOMPARE(RatePuzzle(f.game.givens(), 0), (Rating{true, 0}));
  }

  void keyboardPlay() {
    Fixture f(&easy_);
    f.game.show();
    auto* board = f.game.findChild<QWidget*>("imgBoard");
    board->setFocus();
    // From the centre cell to the first empty cell of the top row or a given.
    for (int i = 0; i < 4; ++i) QTest::keyClick(board, Qt::Key_Up);
    for (int i = 0; i < 4; ++i) QTest::keyClick(board, Qt::Key_Left);
    const int corner = CellAt(0, 0);
    // Key 5 stores digit 4 on an empty cell; on a given it only beeps.
    QTest::keyClick(board, Qt::Key_5);
    if (easy_.givens[corner] == kEmpty) {
      QCOMPARE(f.game.board()[corner], 4);
      QTest::keyClick(board, Qt::Key_Delete);
      QCOMPARE(f.game.board()[corner], kEmpty);
    } else {
      QCOMPARE(f.beeps, 1);
    }
    // The board's accessible description names the current row and column.
    QVERIFY(board->accessibleDescription().startsWith("第1行第1列"));
    QTest::keyClick(board, Qt::Key_Left);  // wraps to the last column
    QVERIFY(board->accessibleDescription().startsWith("第1行第9列"));
    // Return opens the pop-up for the current cell; the menu hook counts it once.
    f.pick = "擦除";
    QTest::keyClick(board, Qt::Key_Return);
    QCOMPARE(f.menus, 1);
  }

  void levelActsAtTheNextGeneration() {
    Fixture f(&easy_);
    f.game.findChild<QAction*>("actLevel2")->trigger();
    // The level changes at once, but the dealt puzzle stays as it is.
    QCOMPARE(f.game.level(), 2);
    QCOMPARE(f.game.givens(), easy_.givens);
  }

  void preferencesRoundTripKeepsOtherSections() {
    {
      // Adds a key in a foreign section, a level and a user digit colour, to check that they are
      // read on start and that the foreign key survives every save.
      IniFile ini = IniFile::load(Paths::settingsRead());
      ini.writeString("Other", "Keep", "是");
      ini.writeInteger(kShuDuSection, "NanDuLeiXing", 3);
      ini.writeInteger(kShuDuSection, "YongHuXieNumYanSe", 0x00FF00);
      ini.save(Paths::settingsWrite());
    }
    {
      Fixture f;
      QCOMPARE(f.game.level(), 3);
      QVERIFY(f.game.findChild<QAction*>("actLevel3")->isChecked());
      QCOMPARE(f.game.prefs().pupilDigits, 0x00FF00u);
      QString title, checkText;
      bool hintButtonHidden = false, wasChecked = true;
      // The dialog runs through this hook instead of being executed, and the hook's return value
      // is taken as the dialog's result.
      f.game.execPreferences = [&](TfrmPrefs& dialog) {
        title = dialog.windowTitle();
        hintButtonHidden = dialog.findChild<QPushButton*>("btnTiShiNumYanSe")->isHidden();
        // The chooser is replaced: the grid background gets 0x112233, and any other title gets an
        // invalid QColor, which counts as a cancelled choice.
        dialog.chooseColour = [](const QColor&, const QString& title) {
          return title == "网格背景色" ? QColor(0x11, 0x22, 0x33) : QColor();
        };
        dialog.findChild<QPushButton*>("btnGridBeiJingSe")->click();
        dialog.findChild<QPushButton*>("btnZhuYaoWangGeYanSe")->click();  // chooser cancelled
        auto* check = dialog.findChild<QCheckBox*>("chkAutoStart");
        checkText = check->text();
        wasChecked = check->isChecked();
        check->setChecked(true);
        saveShot(&dialog, "shudu-prefs.png");
        return static_cast<int>(QDialog::Accepted);
      };
      f.game.actSetPreferencesExecute();
      QCOMPARE(title, QString("游戏设置"));
      QVERIFY(hintButtonHidden);
      QCOMPARE(checkText, QString("每次启动时，自动生成产生一题"));
      QVERIFY(!wasChecked);
      // The stored value keeps red in the low byte: RGB 0x11, 0x22, 0x33 is stored as 0x332211.
      QCOMPARE(f.game.prefs().gridBackground, 0x332211u);
      const IniFile saved = IniFile::load(Paths::settingsRead());
      QCOMPARE(saved.readInteger(kShuDuSection, "GridBeiJingSe", -1), 0x332211LL);
      QCOMPARE(saved.readInteger(kShuDuSection, "ZhuYaoWangGeYanSe", -1), 0LL);
      QVERIFY(saved.readBool(kShuDuSection, "ZiDongQiDong", false));
      QCOMPARE(saved.readString("Other", "Keep", ""), std::string("是"));
      // This level change is not written yet; closing the window writes it, as checked after the
      // block.
      f.game.findChild<QAction*>("actLevel1")->trigger();
      // A cancelled dialog changes nothing.
      f.game.execPreferences = [](TfrmPrefs& dialog) {
        dialog.findChild<QCheckBox*>("chkAutoStart")->setChecked(false);
        return static_cast<int>(QDialog::Rejected);
      };
      f.game.actSetPreferencesExecute();
      // The rejected dialog unticked autostart, yet the setting keeps the value accepted earlier.
      QVERIFY(f.game.prefs().autoStart);
    }
    // Closing the window writes every key, the level chosen last included.
    const IniFile saved = IniFile::load(Paths::settingsRead());
    QCOMPARE(saved.readInteger(kShuDuSection, "NanDuLeiXing", -1), 1LL);
    QCOMPARE(saved.readInteger(kShuDuSection, "YongHuXieNumCuoWuYanSe", -1), 255LL);
    QCOMPARE(saved.readInteger(kShuDuSection, "TiShiNumYanSe", -1), 0x008000LL);
    QCOMPARE(saved.readString("Other", "Keep", ""), std::string("是"));
  }

  void autoStartHonoured() {
    {
      Fixture f;
      // With autostart off, nothing starts even after 700 ms; the board stays empty in the
      // designing state.
      QTest::qWait(700);
      QCOMPARE(f.game.state(), TfrmShuDuGame::State::Designing);
      QVERIFY(!f.game.generating());
      QCOMPARE(EmptyCount(f.game.board()), kCells);
      QCOMPARE(f.asked, 0);
    }
    // Without a settings file, autostart is on, and the first puzzle is generated without asking.
    std::filesystem::remove(dir_ / "ParamConfig.ini");
    Fixture f;
    QSignalSpy done(&f.game, &TfrmShuDuGame::generated);
    QVERIFY(done.wait(20000));
    QCOMPARE(f.asked, 0);
    QCOMPARE(f.game.state(), TfrmShuDuGame::State::Playing);
  }

  void leavingThePageDuringGeneration() {
    // The host creates the game when its page is first shown, as a child of that page's panel.
    TframeGameTemplate host;
    host.ShowGame(kShuDuPage);
    QPointer<TfrmShuDuGame> game = qobject_cast<TfrmShuDuGame*>(host.game(kShuDuPage));
    QVERIFY(game);
    QCOMPARE(game->parentWidget(), host.panel(kShuDuPage));
    game->askNewGame = [] { return true; };
    // Level 4 is chosen, then a generation is started and is still running when the page is left.
    game->findChild<QAction*>("actLevel4")->trigger();
    QSignalSpy done(game.data(), &TfrmShuDuGame::generated);
    game->actGenerateGridExecute();
    QVERIFY(game->generating());
    QVERIFY(host.busy());
    // Leaving the page destroys the game, so the QPointer becomes null, the host is no longer busy
    // and no generated signal arrives later.
    host.ShowGame(kMinePage);
    QVERIFY(!game);
    QVERIFY(!host.busy());
    QTest::qWait(100);
    QCOMPARE(done.count(), 0);
    // F2 on the page deals anew.
    host.ShowGame(kShuDuPage);
    game = qobject_cast<TfrmShuDuGame*>(host.game(kShuDuPage));
    QVERIFY(game);
    // StartNewGame on the page's frame starts a new generation at once.
    QVERIFY(host.gameFrame(kShuDuPage)->StartNewGame());
    QVERIFY(game->generating());
  }
};

// QTEST_MAIN creates the application and runs every private slot, calling init before each one.
QTEST_MAIN(ShuDuViewTest)
#include "ShuDuViewTest.moc"
