/*
 * Plays xiangqi in the window through mouse clicks and keys. It checks the selection, the sounds
 * recorded by a RecordingSoundService, the result box and the computer's reply. The board is drawn
 * in 56-pixel cells from pixel (8, 8), nine files by ten ranks, and SquareAt maps pixels back to
 * squares. After the pupil's move the window is busy until computerMoved arrives, and clicks in
 * between are ignored. Closing the window mid-search leaves no EngineWorker behind.
 */
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "EngineWorker.h"
#include "Screenshots.h"
#include "SoundService.h"
#include "UntZhongGuoXiangQiFrm.h"

using namespace lumadi;
using namespace lumadi::xiangqi;

namespace {

struct Fixture {
  // Declared before the window, so it is destroyed after the window and stays valid for every
  // sound the window plays.
  RecordingSoundService sound;
  TfrmZhongGuoXiangQiFrm window;
  explicit Fixture(const char* fen = nullptr) {
    window.UseSound(&sound);
    window.show();
    // An optional FEN replaces the start position after the window is shown.
    if (fen) {
      PositionStruct p;
      p.SetFen(fen);
      window.SetPosition(p);
    }
  }
  // Clicks the square of a move text's first or second half ("h2").
  void click(const char* square) {
    // Doubling the square text makes a move such as "h2h2", so ParseMove yields its square. For
    // a9, Square(3, 3), x is 56 * 3 - 160 + 28 = 36, the middle of the cell that starts at pixel
    // 8.
    const Move mv = *ParseMove(std::string(square) + square);
    const int sq = Src(mv);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(56 * FileOf(sq) - 160 + 28, 56 * RankOf(sq) - 160 + 28));
  }
  // Returns only the file name of the last played sound, or an empty string when none has played.
  std::string lastSound() const { return sound.played.empty() ? "" : sound.played.back().filename().string(); }
  // The next sound is not skipped as the one before still plays.
  void quiet() { QTest::qWait(300); }
};

}  // namespace

class XiangQiViewTest : public QObject {
  Q_OBJECT

 private slots:
  void sizeTitleAndClickMapping() {
    Fixture f;
    QCOMPARE(f.window.size(), QSize(520, 576));
    QCOMPARE(f.window.windowTitle(), QString("中国象棋窗口"));
    // Pixels 8 to 511 across and 8 to 567 down lie on the board, and one pixel outside gives -1.
    // The last case, (262, 567), falls in file 3 + 4 and rank 3 + 9, which is e0.
    const std::pair<QPoint, int> cases[] = {
        {{8, 8}, Square(3, 3)},         {{7, 8}, -1},  {{8, 7}, -1},
        {{8 + 56 * 9 - 1, 8}, Square(11, 3)}, {{8 + 56 * 9, 8}, -1},
        {{8, 8 + 56 * 10 - 1}, Square(3, 12)}, {{8, 8 + 56 * 10}, -1},
        {{8 + 56 * 4 + 30, 8 + 56 * 9 + 55}, Square(7, 12)},
    };
    for (auto [point, sq] : cases) QCOMPARE(TfrmZhongGuoXiangQiFrm::SquareAt(point), sq);
  }

  void selectionAndRefusedMove() {
    // The rook screens the kings: moving it aside is refused (301).
    Fixture f("4k4/9/9/9/9/9/9/9/4R4/4K4 w");
    f.click("e1");
    // e1 is Square(7, 11).
    QCOMPARE(f.window.selected(), Square(7, 11));
    QCOMPARE(f.lastSound(), std::string("XQ_Select.wav"));
    f.quiet();
    f.click("d1");
    QCOMPARE(f.lastSound(), std::string("Refused.wav"));
    QCOMPARE(f.window.position().ucpcSquares[Square(7, 11)], kRedTag + kRook);
    // The side to move is still the one the FEN's w gave.
    QCOMPARE(f.window.position().sdPlayer, 0);
    f.click("a5");  // an empty square that is no move: nothing happens
    QCOMPARE(f.window.selected(), Square(7, 11));
    QVERIFY(!f.window.IsBusy());
  }

  void thePupilMovesAndTheComputerAnswers() {
    Fixture f;
    QSignalSpy replied(&f.window, &TfrmZhongGuoXiangQiFrm::computerMoved);
    f.click("h2");
    f.quiet();
    f.click("e2");
    QCOMPARE(f.lastSound(), std::string("XQ_Move.wav"));
    QCOMPARE(f.window.lastMove(), *ParseMove("h2e2"));
    QVERIFY(f.window.IsBusy());
    QCOMPARE(f.window.cursor().shape(), Qt::BusyCursor);
    f.click("e3");  // no click counts while the computer thinks
    // 0 is not a square on the board, so nothing is selected.
    QCOMPARE(f.window.selected(), 0);
    QVERIFY(replied.wait(20000));
    QCOMPARE(f.window.position().sdPlayer, 0);
    QVERIFY(f.window.lastMove() != *ParseMove("h2e2"));
    // The computer's move left its source square empty.
    QCOMPARE(f.window.position().ucpcSquares[Src(f.window.lastMove())], 0);
    QVERIFY(f.window.cursor().shape() != Qt::BusyCursor);
    SaveScreenshot(f.window.grab().toImage(), "xiangqi-midgame.png");
  }

  void thePupilMates() {
    Fixture f("4k4/R8/9/9/9/9/9/9/9/1R3K3 w");
    f.click("b0");
    f.quiet();
    f.click("b9");
    QCOMPARE(f.lastSound(), std::string("GameWin.wav"));
    QVERIFY(f.window.resultBox());
    QCOMPARE(f.window.resultBox()->text(), QString("恭喜，你赢了!"));
    QVERIFY(!f.window.IsBusy());
    // Accepting closes the box before the window goes.
    f.window.resultBox()->accept();
  }

  void theComputerMates() {
    Fixture f("1r2k4/9/9/9/9/9/P8/9/r8/3K5 w");
    QSignalSpy replied(&f.window, &TfrmZhongGuoXiangQiFrm::computerMoved);
    f.click("a3");
    f.quiet();
    f.click("a4");
    QVERIFY(replied.wait(20000));
    PositionStruct after = f.window.position();
    QVERIFY(after.NoEscape());
    QCOMPARE(f.lastSound(), std::string("GameLost.wav"));
    QVERIFY(f.window.resultBox());
    QCOMPARE(f.window.resultBox()->text(), QString("请再接再厉！"));
    // Selection still works after the game ends: the king on d0, Square(6, 12), is picked.
    f.click("d0");  // after the mate the board just stays
    QCOMPARE(f.window.selected(), Square(6, 12));
  }

  void keyboardPlay() {
    Fixture f;
    f.window.setFocus();
    // Two Up and three Right presses lead from e0 to h2, where Return picks the cannon. Three Left
    // presses then reach e2, and Space plays there.
    QCOMPARE(f.window.cursorSquare(), Square(7, 12));  // e0, the king
    QTest::keyClick(&f.window, Qt::Key_Up);
    QTest::keyClick(&f.window, Qt::Key_Up);
    QTest::keyClick(&f.window, Qt::Key_Right);
    QTest::keyClick(&f.window, Qt::Key_Right);
    QTest::keyClick(&f.window, Qt::Key_Right);
    QTest::keyClick(&f.window, Qt::Key_Return);  // h2, the cannon
    QCOMPARE(f.window.selected(), Square(10, 10));
    QVERIFY(f.window.accessibleDescription().contains("已选 h2"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(&f.window, Qt::Key_Left);
    QTest::keyClick(&f.window, Qt::Key_Space);
    QCOMPARE(f.window.lastMove(), *ParseMove("h2e2"));
  }

  void closingWhileTheComputerThinks() {
    auto* f = new Fixture;
    f->click("h2");
    f->quiet();
    f->click("e2");
    QVERIFY(f->window.IsBusy());
    // A QPointer clears itself when its object is destroyed, so a null pointer shows the worker
    // went with the window.
    QPointer<lumadi::EngineWorker> worker = f->window.findChild<lumadi::EngineWorker*>();
    delete f;  // cancels and joins the search
    QVERIFY(!worker);
  }
};

QTEST_MAIN(XiangQiViewTest)
#include "XiangQiViewTest.moc"
