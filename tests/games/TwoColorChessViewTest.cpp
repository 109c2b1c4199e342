// The Othello page on the offscreen platform: there the 2-D view stands in
// for the OpenGL one, and a game is played by clicks and keys.
#include <QDir>
#include <QFrame>
#include <QSignalSpy>
#include <QtTest>

#include "Paths.h"
#include "Screenshots.h"
#include "ReversiPictures.h"
#include "TempDir.h"
#include "UntGamesTemplate.h"
#include "UntTwoColorChessGame.h"

using namespace lumadi;
using namespace lumadi::othello;

namespace {

// Index of the Othello frame among the host's pages, passed to host.game and host.panel.
constexpr int kOthelloPage = 2;

// Maps a point in the board's plane to widget pixels through FromPlane at the view's current size,
// then rounds each coordinate to the nearest pixel. The same plane point therefore hits the same
// spot whatever size the view has.
QPoint PixelOf(const QWidget* view, PlanePoint p) {
  const PlanePoint px = FromPlane(p, view->width(), view->height());
  return {static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y))};
}

// Builds, shows and starts a frame for one test. The spy is declared after the frame, so it is
// constructed once the frame exists and destroyed before it.
struct Fixture {
  TframeTwoColorChessGame frame;
  QSignalSpy turns{&frame, &TframeTwoColorChessGame::turnEnded};
  // The animation speed is set before show and InitGame. Every test that waits does so through
  // turnEnded, not a fixed delay.
  explicit Fixture(double speed = 8) {
    frame.SetAnimationSpeed(speed);
    frame.show();
    frame.InitGame();
  }
  QWidget* view() const { return frame.view(); }
  // press takes plane coordinates and click takes a board square through its centre; both send a
  // full press and release of the left button.
  void press(PlanePoint p) { QTest::mouseClick(view(), Qt::LeftButton, {}, PixelOf(view(), p)); }
  void click(Square s) { press(SquareCentre(s)); }
  // Counts only signals emitted after the call: it notes the count first, then waits up to 20 s
  // for one more and returns false on timeout so QVERIFY fails. A turn that ended before the call
  // is not seen, so callers invoke it while the frame is still busy or just after InitGame.
  bool waitTurn() {
    const auto before = turns.count();
    return QTest::qWaitFor([&] { return turns.count() > before; }, 20000);
  }
};

}  // namespace

class TwoColorChessViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Both path roots point at the working folder. aMissingPictureBecomesAPlainColour calls this
  // again to undo its own override.
  void initTestCase() {
    // The pictures beside the test: the build folder.
    Paths::overrideForTesting(QDir::currentPath().toStdString(), QDir::currentPath().toStdString());
  }
  // Empty paths clear the override after the last test.
  void cleanupTestCase() { Paths::overrideForTesting({}, {}); }

  void aGamePlayedByClicksToItsEnd() {
    Fixture f;
    QVERIFY(!f.frame.UsesGl());
    QCOMPARE(f.view()->objectName(), QString("imgTwoColorChess2D"));
    QCOMPARE(f.view()->accessibleName(), QString("黑白棋棋盘"));
    QVERIFY(f.waitTurn());  // the first game is set out 300 ms after InitGame
    QCOMPARE(f.frame.board(), StartBoard());
    QCOMPARE(f.view()->accessibleDescription(), QString("你 02，电脑 02"));

    f.click({3, 3});  // taken
    f.click({0, 0});  // turns nothing
    // Neither refused click starts any work: the frame stays idle and the board still equals the
    // start.
    QVERIFY(!f.frame.IsBusy());
    QCOMPARE(f.frame.board(), StartBoard());

    int turns = 0;
    // Capped at 64 turns. The loop also ends once the player has no legal move, which is how the
    // game's end is reached.
    for (; turns < 64 && HasMove(f.frame.board(), kPlayer); ++turns) {
      const std::vector<Square> moves = LegalMoves(f.frame.board(), kPlayer);
      f.click(moves.front());
      QVERIFY(f.frame.IsBusy());
      // Snapshot taken right after the accepted click on the first legal move; the two inputs
      // below must leave it unchanged.
      const Board during = f.frame.board();
      f.click(moves.back());  // ignored while the discs move and the computer answers
      f.press({511, 288});    // so is the "new game" button
      QCOMPARE(f.frame.board(), during);
      QVERIFY(f.waitTurn());
      QVERIFY(!f.frame.IsBusy());
      // Only the fourth turn is saved, so one mid-game picture is written per run.
      if (turns == 3) SaveScreenshot(f.frame.grab().toImage(), "othello-2d-midgame.png");
    }
    const Board& end = f.frame.board();
    const Result result = ResultOf(end);
    // The end is either a decided result or a board where neither side can move.
    QVERIFY(result != Result::None || (!HasMove(end, kPlayer) && !HasMove(end, kComputer)));
    // More than five turns shows the loop ran well past the opening before stopping.
    QVERIFY(turns > 5);
    // Each count is padded to two digits with zeros, so 7 discs read 07, just as the start reads
    // 02 for each side.
    QVERIFY(f.view()->accessibleDescription().startsWith(
        QStringLiteral("你 %1，电脑 %2").arg(Count(end, kPlayer), 2, 10, QChar('0')).arg(Count(end, kComputer), 2, 10, QChar('0'))));
    SaveScreenshot(f.frame.grab().toImage(), "othello-2d-end.png");

    // A new game from its button.
    f.press({511, 288});
    // A new game, like the first, ends with a turnEnded once its start board is set out.
    QVERIFY(f.waitTurn());
    QCOMPARE(f.frame.board(), StartBoard());
  }

  void theNewGameButtonShowsPressedWhileHeldAndTheLightButtonSwitches() {
    Fixture f;
    QVERIFY(f.waitTurn());
    QVERIFY(f.frame.LightOn());
    // Each full click on plane point (512, 238) flips LightOn.
    f.press({512, 238});
    QVERIFY(!f.frame.LightOn());
    f.press({512, 238});
    QVERIFY(f.frame.LightOn());

    f.click({3, 2});
    QVERIFY(f.waitTurn());
    QVERIFY(f.frame.board() != StartBoard());
    // Press and release are sent separately so the held state can be seen between them.
    QTest::mousePress(f.view(), Qt::LeftButton, {}, PixelOf(f.view(), {511, 288}));
    QVERIFY(f.frame.Look().newGameHeld);
    QVERIFY(f.frame.IsBusy());  // the four discs drop
    QTest::mouseRelease(f.view(), Qt::LeftButton, {}, PixelOf(f.view(), {511, 288}));
    QVERIFY(!f.frame.Look().newGameHeld);
    QVERIFY(f.waitTurn());
    QCOMPARE(f.frame.board(), StartBoard());

    // The light follows the mouse.
    QTest::mouseMove(f.view(), PixelOf(f.view(), {100, 300}));
    // The light is kept in plane coordinates; a tolerance of 2 absorbs the rounding in PixelOf.
    QVERIFY(std::abs(f.frame.Look().light.x - 100) < 2 && std::abs(f.frame.Look().light.y - 300) < 2);
  }

  void keysMoveTheMarkAndPlay() {
    Fixture f;
    QVERIFY(f.waitTurn());
    f.frame.setFocus();
    // The mark starts at (3, 3): up once is (3, 2), a legal square for the player.
    QVERIFY(!f.frame.Look().cursor);
    QTest::keyClick(&f.frame, Qt::Key_Up);
    QCOMPARE(*f.frame.Look().cursor, (Square{3, 2}));
    QTest::keyClick(&f.frame, Qt::Key_Return);
    QVERIFY(f.waitTurn());
    QCOMPARE(f.frame.board().At({3, 2}), kPlayer);
    // Four start discs, plus the player's disc and the computer's reply, make six.
    QCOMPARE(Count(f.frame.board(), kPlayer) + Count(f.frame.board(), kComputer), 6);
    // Ten presses from column 3 stop at column 0, so the mark is held at the edge rather than
    // wrapping.
    for (int i = 0; i < 10; ++i) QTest::keyClick(&f.frame, Qt::Key_Left);
    QCOMPARE(f.frame.Look().cursor->col, 0);
    // The light starts on, so after L it reads as off.
    QTest::keyClick(&f.frame, Qt::Key_L);
    QVERIFY(!f.frame.LightOn());
  }

  void theAnimationRunsOnTheFramesTime() {
    // ReversiShow is stepped directly by Advance in seconds, with no timer or widget, so each step
    // is exact.
    ReversiShow show;
    show.Reset(StartBoard());
    // The player's disc drops on (3, 2) and turns the disc on (3, 3).
    show.QueueMove({kPlayer, {3, 2}, {{3, 3}}});
    QVERIFY(show.Running());
    QCOMPARE(show.scene().drop, std::optional<Square>(Square{3, 2}));
    show.Advance(ReversiShow::kDropSeconds / 2);
    // Halfway through the drop the height is pinned at 0.75.
    QCOMPARE(show.scene().dropHeight, 0.75);
    show.Advance(ReversiShow::kDropSeconds / 2 + 0.25);  // lands, then 0.25 s of turning: 95°
    QVERIFY(!show.scene().drop);
    QCOMPARE(show.scene().board.At({3, 2}), kPlayer);
    QVERIFY(std::abs(show.scene().angle - 95) < 1e-9);
    QCOMPARE(show.scene().board.At({3, 3}), kComputer);  // its old colour until it has turned
    // Another 0.3 s completes the turn: the show stops, the turned disc takes the player's colour
    // and the angle is back at 0.
    show.Advance(0.3);
    QVERIFY(!show.Running());
    QCOMPARE(show.scene().board.At({3, 3}), kPlayer);
    QCOMPARE(show.scene().angle, 0.0);
  }

  void aMissingPictureBecomesAPlainColour() {
    TempDir empty;
    // An empty folder makes every picture missing.
    Paths::overrideForTesting(empty.path(), empty.path());
    for (const QString& name : ReversiPictureNames()) {
      const QImage img = LoadReversiPicture(name);
      // A missing picture loads as a single pixel of its plain colour.
      QCOMPARE(img.size(), QSize(1, 1));
      QCOMPARE(img.pixelColor(0, 0), ReversiPlainColour(name));
    }
    Fixture f;
    QVERIFY(f.waitTurn());
    // An empty square far from the light shows the squares' plain colour.
    const QImage shot = f.frame.grab().toImage();
    QCOMPARE(shot.pixelColor(PixelOf(f.view(), {25, 25})), ReversiPlainColour("greenmar.jpg"));
    // Restores the build-folder paths before the shipped pictures are loaded, and so for the tests
    // that follow.
    initTestCase();
    // The shipped pictures are the generator's.
    for (const QString& name : ReversiPictureNames()) {
      const QImage img = LoadReversiPicture(name);
      // Only the sizes are compared with the generated pictures.
      QCOMPARE(img.size(), DrawReversiPicture(name).size());
    }
  }

  void theHostShowsItOnPageTwoAtWidthOverOnePointThree() {
    TframeGameTemplate host;
    host.resize(1000, 800);
    host.show();
    host.InitGames();
    auto* frame = qobject_cast<TframeTwoColorChessGame*>(host.game(kOthelloPage));
    QVERIFY(frame);
    const int width = TframeTwoColorChessGame::WidthForScreen(QGuiApplication::primaryScreen()->availableGeometry().width());
    // The panel keeps a 1.3 aspect. On a 1024-wide screen WidthForScreen gives 534, and the height
    // is qRound(534 / 1.3) = 411.
    QCOMPARE(host.panel(kOthelloPage)->size(), QSize(width, qRound(width / 1.3)));
    QCOMPARE(frame->size(), host.panel(kOthelloPage)->size());
    QCOMPARE(TframeTwoColorChessGame::WidthForScreen(1024), 534);
    QCOMPARE(TframeTwoColorChessGame::WidthForScreen(1600), 650);
    host.ShowGame(kOthelloPage);
    QCOMPARE(host.activeIndex(), kOthelloPage);
    QSignalSpy turns(frame, &TframeTwoColorChessGame::turnEnded);
    // Showing the page leads to a turnEnded within 5 s, after which the host reports idle.
    QVERIFY(turns.wait(5000));
    QVERIFY(host.busy() == false);
    // DoneGames runs while the host still exists, before it is destroyed at the end of the scope.
    host.DoneGames();
  }
};

QTEST_MAIN(TwoColorChessViewTest)
#include "TwoColorChessViewTest.moc"
