/*
 * Drives the Tetris window through Qt Test: its layout and menu, the function and arrow keys, the
 * restart and quit questions, the fast fall, the music and effect files, and its life inside the
 * games host. Most tests build a fresh Shown, which makes the game the central widget of a shown
 * main window and hooks a RecordingSoundService whose music and played fields record what the game
 * asked to play. Before each test, init points Paths at the temporary directory and empties its
 * Voice folder, so sound files exist only where a test makes them. Each question box is answered
 * by a zero-delay timer that is queued before the key that opens it.
 */
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "MainUnit.h"
#include "Paths.h"
#include "SoundService.h"
#include "TempDir.h"
#include "UntGamesTemplate.h"

using namespace lumadi;
using namespace lumadi::tetris;

namespace {
// Page indices passed to the games host's ShowGame and game.
constexpr int kTetrisPage = 7, kMinePage = 4;

// Makes the parent folders first, since an ofstream does not create them, then writes one byte so
// the file exists.
void touch(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

// Answers the game's next question with OK (or Cancel) and keeps its text.
void answerNextQuestion(QWidget* game, QString* text, QMessageBox::StandardButton answer = QMessageBox::Ok) {
  // A zero-delay shot runs only once an event loop turns, which here is inside the question box
  // that the following key opens. A failing QVERIFY returns from this lambda alone.
  QTimer::singleShot(0, game, [game, text, answer] {
    auto* box = game->findChild<QMessageBox*>("msgTetrisQuestion");
    QVERIFY(box);
    *text = box->text();
    box->button(answer)->click();
  });
}
}  // namespace

class TetrisViewTest : public QObject {
  Q_OBJECT
  TempDir dir_;

  // The window inside a main window, shown, with the keyboard.
  struct Shown {
    QMainWindow main;
    // Gets no parent until the constructor's setCentralWidget, after which main owns and deletes
    // it.
    TfrmErLuoSiMainFrm* game = new TfrmErLuoSiMainFrm;
    RecordingSoundService sound;
    Shown() {
      game->UseSound(&sound);
      main.setCentralWidget(game);
      main.show();
      main.activateWindow();
      game->setFocus();
    }
    // Runs before any member is destroyed, while the game still has its window and sound service.
    ~Shown() { game->DoneGame(); }
    QAction* action(const char* name) const { return game->findChild<QAction*>(name); }
    QPushButton* button(const char* name) const { return game->findChild<QPushButton*>(name); }
  };

 private slots:
  void init() {
    // Both paths go to the same temporary directory.
    Paths::overrideForTesting(dir_.path(), dir_.path());
    // Removes the sound files that musicAndEffectFiles creates, so that no later test finds them.
    std::filesystem::remove_all(dir_ / "Voice");
  }
  void cleanupTestCase() { Paths::overrideForTesting({}, {}); }

  void controlsMenuAndFunctionKeys() {
    Shown s;
    QVERIFY(QTest::qWaitForWindowActive(&s.main));
    TfrmErLuoSiMainFrm* g = s.game;
    QCOMPARE(g->size(), QSize(365, 471));
    const struct { const char* name; QRect place; } places[] = {
        {"Panel1", {109, 38, 240, 420}}, {"Speedstart", {30, 262, 60, 24}}, {"Speedzanting", {30, 290, 60, 24}},
        {"btnStop", {30, 318, 60, 24}},  {"SpeedButton1", {30, 346, 60, 24}}};
    for (const auto& p : places) QCOMPARE(g->findChild<QWidget*>(p.name)->geometry(), p.place);
    QCOMPARE(g->findChild<QLabel*>("name")->text(), QString("一级"));
    QCOMPARE(g->findChild<QLabel*>("Labelsoure")->text(), QString("0"));
    QVERIFY(g->findChild<QLabel*>("Labelxinxi")->isVisible());
    QVERIFY(!g->findChild<QLabel*>("labelover")->isVisible());

    // The menu in order, hidden items included.
    QStringList items;
    // A separator is written as "-" and a hidden action gets a trailing "*", so the single
    // comparison checks order, text and visibility together.
    for (QAction* a : g->popupMenu()->actions()) items << (a->isSeparator() ? "-" : a->text()) + (a->isVisible() ? "" : "*");
    QCOMPARE(items, QStringList({"开始", "-", "暂停/继续", "-", "消层效果*", "背景音乐选择", "音乐", "音效", "-",
                                 "复杂模式", "速度设置", "关于作品...*", "帮助说明*", "退出游戏*", "-*"}));
    QVERIFY(!s.action("actPause")->isEnabled());

    // F2 starts, F3 pauses and resumes.
    QTest::keyClick(g, Qt::Key_F2);
    QVERIFY(g->engine().running());
    QVERIFY(g->fallTimer()->isActive());
    // 800 ms is the fall interval at the first level; mnuLevel3 below brings it to 630 ms.
    QCOMPARE(g->fallTimer()->interval(), 800);
    QVERIFY(!g->findChild<QLabel*>("Labelxinxi")->isVisible());
    QVERIFY(!s.action("actComplex")->isEnabled());
    QTest::keyClick(g, Qt::Key_F3);
    QVERIFY(g->engine().paused());
    QVERIFY(!g->fallTimer()->isActive());
    QCOMPARE(s.button("Speedzanting")->text(), QString("继续"));
    QTest::keyClick(g, Qt::Key_F3);
    QVERIFY(!g->engine().paused());
    QCOMPARE(s.button("Speedzanting")->text(), QString("暂停"));

    // F2 in a running game asks first; Cancel keeps the game.
    const Offset before = g->engine().origin();
    // Moves the piece one column before the question, so the origin check after Cancel (x equal to
    // before.x + 1) shows that the game was not restarted.
    g->engine().MoveSideways(1);
    QString question;
    answerNextQuestion(g, &question, QMessageBox::Cancel);
    QTest::keyClick(g, Qt::Key_F2);
    QCOMPARE(question, QString("游戏没结束，确定重新开始游戏吗？"));
    QCOMPARE(g->engine().origin().x, before.x + 1);

    // The pieces fall by themselves, and the arrows move them.
    // The question took the activation (a pause); the main window gets it back.
    s.main.activateWindow();
    QTRY_VERIFY(!g->engine().paused());
    const int row = g->engine().origin().y;
    // Waits up to 3 s for at least one automatic fall step of the 800 ms timer.
    QTRY_VERIFY_WITH_TIMEOUT(g->engine().origin().y != row, 3000);
    const int column = g->engine().origin().x;
    QTest::keyClick(g, Qt::Key_Left);
    QCOMPARE(g->engine().origin().x, column - 1);
    // Keypad 6 moves right, undoing the Left above.
    QTest::keyClick(g, Qt::Key_6, Qt::KeypadModifier);
    QCOMPARE(g->engine().origin().x, column);

    // A speed item.
    g->findChild<QAction*>("mnuLevel3")->trigger();
    QCOMPARE(g->findChild<QLabel*>("name")->text(), QString("三级"));
    QCOMPARE(g->fallTimer()->interval(), 630);
    QVERIFY(!g->findChild<QAction*>("mnuNormal")->isChecked());
    QVERIFY(g->findChild<QAction*>("mnuLevel3")->isChecked());
  }

  // Only a real release of Down ends the fast fall.
  void softDropEndsOnARealRelease() {
    Shown s;
    TfrmErLuoSiMainFrm* g = s.game;
    s.action("actStart")->trigger();
    // Sent straight to the game rather than through keyClick, so that press and release arrive as
    // separate events.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(g, &press);
    QCOMPARE(g->fallTimer()->interval(), kSoftDropInterval);
    // The last argument marks this release as auto-repeat, which must leave the fast interval in
    // place.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(g, &repeat);
    QCOMPARE(g->fallTimer()->interval(), kSoftDropInterval);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(g, &release);
    // A release that is not auto-repeat puts the level interval back.
    QCOMPARE(g->fallTimer()->interval(), 800);
  }

  // Ctrl+X answered OK stops the game; the program stays.
  void ctrlXStopsTheGameOnly() {
    Shown s;
    QVERIFY(QTest::qWaitForWindowActive(&s.main));
    TfrmErLuoSiMainFrm* g = s.game;
    s.action("actStart")->trigger();
    QString question;
    answerNextQuestion(g, &question);
    QTest::keyClick(g, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(question, QString("你确定退出游戏吗？"));
    QVERIFY(s.main.isVisible());
    QVERIFY(!g->engine().running());
    QVERIFY(!g->fallTimer()->isActive());
    QVERIFY(!s.action("actPause")->isEnabled());
    QCOMPARE(g->findChild<QLabel*>("Labelsoure")->text(), QString("0"));
  }

  // Music and effects come from "Voice\", names matched without case.
  void musicAndEffectFiles() {
    {
      Shown s;
      // With no Voice folder the music item stays disabled and unchecked, and starting asks for no
      // music.
      QVERIFY(!s.action("actMusic")->isEnabled());
      QVERIFY(!s.action("actMusic")->isChecked());
      s.action("actStart")->trigger();
      QVERIFY(s.sound.music.empty());
    }
    // Only tracks 1 and 3 exist; starting picks track 1 and mnuMusic3 switches to track 3.
    touch(dir_ / "Voice" / "ELSFK_BKMusic_1.mp3");
    touch(dir_ / "Voice" / "ELSFK_BKMusic_3.mp3");
    touch(dir_ / "Voice" / "ELSFK_Xa.wav");
    Shown s;
    QVERIFY(s.action("actMusic")->isEnabled());
    QVERIFY(s.action("actMusic")->isChecked());
    TfrmErLuoSiMainFrm* g = s.game;
    s.action("actStart")->trigger();
    QCOMPARE(s.sound.music.filename().string(), std::string("ELSFK_BKMusic_1.mp3"));
    g->findChild<QAction*>("mnuMusic3")->trigger();
    QCOMPARE(s.sound.music.filename().string(), std::string("ELSFK_BKMusic_3.mp3"));
    // Pausing stops the music and resuming starts it again.
    s.action("actPause")->trigger();
    QVERIFY(s.sound.music.empty());
    s.action("actPause")->trigger();
    QVERIFY(!s.sound.music.empty());
    // F6 turns the music off and unchecks its item.
    QTest::keyClick(g, Qt::Key_F6);
    QVERIFY(s.sound.music.empty());
    QVERIFY(!s.action("actMusic")->isChecked());

    // The drill asks for "ELSFK_xa": the file ELSFK_Xa.wav plays.
    s.sound.played.clear();
    // Sets up a piece at {3, 5} and a grey block at column 5, row 15; Up must clear that cell and
    // play exactly one effect.
    g->engine().placePiece(50, {3, 5});
    g->engine().setCell(5, 15, kGreyBlock);
    QTest::keyClick(g, Qt::Key_Up);
    QVERIFY(!g->engine().occupied(5, 15));
    QCOMPARE(s.sound.played.size(), std::size_t(1));
    QCOMPARE(s.sound.played[0].filename().string(), std::string("ELSFK_Xa.wav"));
  }

  // The games host makes the window on opening and frees it, timers and all, on leaving.
  void switchingGamesFreesTheWindow() {
    TframeGameTemplate host;
    RecordingSoundService sound;
    host.setSoundService(&sound);
    host.InitGames();
    host.resize(900, 700);
    host.show();
    host.ShowGame(kTetrisPage);
    // QPointer turns null when the window is deleted, which lets the checks below see that the
    // window and its fall timer were freed.
    QPointer<TfrmErLuoSiMainFrm> g = qobject_cast<TfrmErLuoSiMainFrm*>(host.game(kTetrisPage));
    QVERIFY(g);
    QCOMPARE(g->parentWidget()->objectName(), QString("JvPanel8"));
    g->StartNewGame();
    QPointer<QTimer> fall = g->fallTimer();
    QVERIFY(fall->isActive());
    // Leaving for the minesweeper page deletes the window and its timer and stops the music.
    host.ShowGame(kMinePage);
    QVERIFY(!g);
    QVERIFY(!fall);
    QVERIFY(sound.music.empty());
    // Reopening makes a new window whose game has not started.
    host.ShowGame(kTetrisPage);
    QVERIFY(host.game(kTetrisPage));
    QVERIFY(!qobject_cast<TfrmErLuoSiMainFrm*>(host.game(kTetrisPage))->engine().running());
  }

  // A picture of the complex mode in play and one of the lost game, for looking at.
  void screenshots() {
    Shown s;
    TfrmErLuoSiMainFrm* g = s.game;
    s.action("actComplex")->trigger();
    s.action("actStart")->trigger();
    Tels& t = g->engine();
    // Lays down twelve pieces, moving each i % 4 columns left or right by turns and rotating every
    // third, so the complex-mode board is varied.
    for (int i = 0; i < 12; ++i) {
      for (int k = 0; k < i % 4; ++k) t.MoveSideways(i % 2 ? 1 : -1);
      if (i % 3 == 0) t.RotatePiece();
      t.HardDrop();
      // A FallTick after each hard drop settles the piece before the next one.
      t.FallTick();
    }
    t.setScore(23400);
    t.UpdateScore();
    g->refresh();
    const QString out = qEnvironmentVariable("LUMADI_SHOTS");
    // Pictures are saved only when LUMADI_SHOTS names a folder.
    if (!out.isEmpty()) g->grab().save(out + "/tetris-complex.png");
    // Drops pieces until the stack reaches the top; the bound of 60 keeps the loop finite if the
    // game never ends.
    for (int i = 0; i < 60 && t.running(); ++i) {
      t.HardDrop();
      t.FallTick();
    }
    g->refresh();
    QVERIFY(g->engine().over());
    QVERIFY(g->findChild<QLabel*>("labelover")->isVisible());
    QVERIFY(!s.action("actPause")->isEnabled());
    QVERIFY(s.action("actComplex")->isEnabled());
    if (!out.isEmpty()) g->grab().save(out + "/tetris-over.png");
  }
};

// Builds the test runner's main, and the moc include supplies the meta-object code for the
// Q_OBJECT class in this file.
QTEST_MAIN(TetrisViewTest)
#include "TetrisViewTest.moc"
