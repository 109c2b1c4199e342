/*
 * Tests TframeGameTemplate, the host that pages between games. Each test sends Paths to a
 * temporary directory and deletes its settings file first. For the pages listed in kWindowPages,
 * FakeWindowGame stands in for the factory-made game and counts the host's calls. The tests check
 * that window games are made on opening and freed on leaving, that other running games go on, that
 * window games are paused and shut down properly and may close themselves, and that Esc and F2
 * reach whichever game has the keyboard.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "GameFrame.h"
#include "Paths.h"
#include "SoundService.h"
#include "TempDir.h"
#include "UntGamesTemplate.h"
#include "UntMineSweeping.h"

using namespace lumadi;

namespace {
constexpr int k24PointPage = 1, kMinePage = 4;
// Pages whose games come from setWindowFactory rather than existing from the start.
constexpr int kWindowPages[] = {7, 9, 10};

// A window-hosted game with a clock that keeps count of what the host asked.
class FakeWindowGame : public QWidget, public IGameFrame {
 public:
  FakeWindowGame() {
    setFixedSize(240, 180);
    setFocusPolicy(Qt::StrongFocus);
  }
  void InitGame() override { ++inits; }
  void DoneGame() override { ++dones; }
  bool IsPaused() const override { return paused; }
  void PauseGame() override { paused = true; }
  void ResumeGame() override { paused = false; }
  bool StartNewGame() override {
    ++newGames;
    return true;
  }
  bool paused = false;
  int inits = 0, dones = 0, newGames = 0;
};

// Cells are 16 pixels wide, from a 12-pixel margin; cell (1, 1) is centred on (20, 20).
QPoint cellCentre(int col, int row) { return {12 + (col - 1) * 16 + 8, 12 + (row - 1) * 16 + 8}; }
}  // namespace

class GamesHostTest : public QObject {
  Q_OBJECT
  TempDir dir_;

  static TframeMineSweeping* mineOf(const TframeGameTemplate& host) {
    return qobject_cast<TframeMineSweeping*>(host.game(kMinePage));
  }
  // Starts the clock of a Minesweeper game by uncovering a cell.
  static void startMines(TframeMineSweeping* mine) {
    mine->fieldPress(Qt::LeftButton, cellCentre(1, 1));
    mine->fieldRelease(Qt::LeftButton, cellCentre(1, 1));
    // The first uncovering may end the game at once, so either a running clock or a finished game
    // passes.
    QVERIFY(mine->game().clockRunning() || mine->game().over());
  }

 private slots:
  void init() {
    // Every test reads and writes its settings inside the temporary directory.
    Paths::overrideForTesting(dir_.path(), dir_.path());
    std::filesystem::remove(dir_ / "ParamConfig.ini");
  }
  // Restores the normal paths once all tests have run.
  void cleanupTestCase() { Paths::overrideForTesting({}, {}); }

  // Every page in turn, twice: opening another game leaves a running game
  // running, a window-hosted game is made on opening and freed, with nothing
  // left behind.
  void everyPageTwice() {
    TframeGameTemplate host;
    RecordingSoundService sound;
    host.setSoundService(&sound);
    std::vector<QPointer<FakeWindowGame>> made;
    for (int page : kWindowPages)
      host.setWindowFactory(page, [&made] {
        made.push_back(new FakeWindowGame);
        return made.back().data();
      });
    host.InitGames();
    host.resize(900, 700);
    host.show();
    auto* mine = mineOf(host);
    // Counts the top-level windows so the end can show that no hosted window was left behind.
    const int windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());

    for (int round = 0; round < 2; ++round) {
      for (int page = 0; page < TframeGameTemplate::kPageCount; ++page) {
        host.ShowGame(page);
        QCOMPARE(host.activeIndex(), page);
        QVERIFY(host.pageList()->currentWidget()->isVisible());
        if (page == kMinePage) {
          mine->ResumeGame();
          startMines(mine);
          QVERIFY(!mine->IsPaused());
        }
        if (page == kMinePage + 1) QVERIFY2(!mine->IsPaused(), "another game leaves Minesweeper running");
        // Only the window page being shown has a game; leaving a window page frees its game.
        for (int w : kWindowPages) QCOMPARE(host.game(w) != nullptr, w == page);
        if (auto* fake = dynamic_cast<FakeWindowGame*>(host.game(page))) {
          QCOMPARE(fake->inits, 1);
          // The window game sits inside the host's panel for that page, not in a window of its
          // own.
          QCOMPARE(fake->parentWidget(), host.panel(page));
          fake->paused = false;   // running when the next page opens
        }
        QCoreApplication::processEvents();
      }
    }
    // Three window pages opened in each of two rounds give six windows.
    QCOMPARE(made.size(), size_t(6));
    host.ShowGame(k24PointPage);
    // Leaving the last window page frees the last window too.
    for (const auto& fake : made) QVERIFY(fake.isNull());   // every window freed
    QCOMPARE(static_cast<int>(QApplication::topLevelWidgets().size()), windowsBefore);
    QVERIFY(!sound.played.empty());   // Minesweeper's clock ticked through the injected service
    QCOMPARE(QString::fromStdString(sound.played.front().filename().string()), QString("second.wav"));
    host.DoneGames();
  }

  void windowGamesArePausedAndClosedByTheHost() {
    TframeGameTemplate host;
    FakeWindowGame* fake = nullptr;
    int dones = 0;
    host.setWindowFactory(kWindowPages[0], [&] {
      fake = new FakeWindowGame;
      QObject::connect(fake, &QObject::destroyed, [&dones, f = fake] { dones += f->dones; });
      return fake;
    });
    host.ShowGame(kWindowPages[0]);
    // Each page switch from the centre toggles the window game between paused and running.
    host.CenterPageSwitched();
    QVERIFY(fake->paused);
    host.CenterPageSwitched();
    QVERIFY(!fake->paused);
    host.ShowGame(kMinePage);
    QCOMPARE(dones, 1);   // DoneGame before the window goes
  }

  // A hosted window that frees itself when closed leaves no dangling pointer.
  void windowClosingItself() {
    TframeGameTemplate host;
    host.setWindowFactory(kWindowPages[1], [] {
      auto* w = new FakeWindowGame;
      // The window deletes itself when it is closed.
      w->setAttribute(Qt::WA_DeleteOnClose);
      return w;
    });
    host.ShowGame(kWindowPages[1]);
    QPointer<QWidget> w = host.game(kWindowPages[1]);
    QVERIFY(w);
    w->close();
    // Deferred deletes are run here so the close takes effect at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
    // The host drops its pointer to the window once it is gone.
    QVERIFY(!host.game(kWindowPages[1]));
    host.ShowGame(kMinePage);
    // Reopening the page makes a new window, and leaving it frees that window again.
    host.ShowGame(kWindowPages[1]);
    QVERIFY(host.game(kWindowPages[1]));
    host.ShowGame(k24PointPage);
    QVERIFY(!host.game(kWindowPages[1]));
  }

  // Opening a page puts the keyboard in the game; Esc pauses and resumes a
  // game with a clock, F2 starts a new game.
  void keyboard() {
    TframeGameTemplate host;
    host.InitGames();
    host.resize(900, 700);
    host.show();
    // Keyboard focus checks need the host to be the active window.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    auto* mine = mineOf(host);
    host.ShowGame(kMinePage);
    // Opening Minesweeper gives the field the keyboard.
    QCOMPARE(QApplication::focusWidget(), mine->findChild<QWidget*>("imgField"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);   // uncovers the cell under the cursor
    QVERIFY(mine->game().uncovered() > 0);
    // If the first cell ended the game, the pause checks are skipped.
    if (!mine->game().over()) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY(mine->IsPaused());
      QVERIFY(mine->pauseButton()->isChecked());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY(!mine->IsPaused());
      QVERIFY(!mine->pauseButton()->isChecked());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(mine->game().uncovered(), 0);
    // F2 starts a new game: no cell uncovered and the waiting status shown.
    QCOMPARE(mine->game().status(), std::string("等待..."));

    host.ShowGame(k24PointPage);
    auto* deal = host.game(k24PointPage)->findChild<QPushButton*>("JvXPButton14");
    // On the 24-point page, the deal button gets the keyboard.
    QCOMPARE(QApplication::focusWidget(), deal);
    auto* first = host.game(k24PointPage)->findChild<QLineEdit*>("Edit1");
    QVERIFY(first->text().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    // F2 deals, which fills the first number box.
    QVERIFY(!first->text().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);   // no clock: nothing happens
  }
};

QTEST_MAIN(GamesHostTest)
#include "GamesHostTest.moc"
