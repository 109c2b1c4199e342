/*
 * Drives the chess frame and its TChessBrd board widget through Qt Test. Fixture shows the frame
 * and starts a new game; drag sends a mouse press, a move and a release, while setUp and drop
 * place a FEN position and make moves square by square. The tests check the checkbox names and
 * texts and the board's square-size rule. They also show that a box change acts on the current
 * board at once and carries over to a new one, and that a white move draws the computer's answer
 * through computerMoved. The last cases cover which drops are accepted, taking over black
 * mid-search, freeing the board on restart and stop, and play from the keyboard.
 */
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "ChessBrd.h"
#include "Screenshots.h"
#include "UntGuoJiXiangQi.h"

using namespace lumadi::chess;

namespace {

struct Fixture {
  TFrameGuoJiXiangQi frame;
  Fixture() {
    frame.show();
    frame.StartNewGame();
  }
  TChessBrd* board() { return frame.board(); }
  QCheckBox* box(const char* name) { return frame.findChild<QCheckBox*>(name); }
  // Drags with the mouse from one square to another ("e2", "e4").
  void drag(const char* from, const char* to) {
    TChessBrd* b = board();
    // SquareCentre gives widget coordinates, which both the mouse events and SquareAt use.
    const QPoint a = b->SquareCentre(ParseSquare(from)), z = b->SquareCentre(ParseSquare(to));
    QTest::mousePress(b, Qt::LeftButton, {}, a);
    // A move event halfway, with the left button held, so the board sees a drag between the press
    // and the release.
    QMouseEvent move(QEvent::MouseMove, (a + z) / 2, b->mapToGlobal((a + z) / 2), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(b, &move);
    QTest::mouseRelease(b, Qt::LeftButton, {}, z);
  }
  void setUp(const char* fen) {
    Position p;
    QVERIFY(p.SetFen(fen));
    board()->SetPosition(p);
  }
  // True only when DropPiece accepted the move.
  bool drop(const char* from, const char* to) { return board()->DropPiece(ParseSquare(from), ParseSquare(to)); }
};

}  // namespace

class ChessViewTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsSizeAndResizeRule() {
    Fixture f;
    const std::pair<const char*, const char*> boxes[] = {{"chkRenJiDuiYi", "人机对弈"},
                                                          {"chkBaiFangZaiShang", "白方在上方 "},
                                                          {"chkXianShiBianHao", "显示编号"},
                                                          {"chkXianShiWangGe", "显示网格线"}};
    for (auto [name, text] : boxes) {
      QVERIFY2(f.box(name), name);
      QCOMPARE(f.box(name)->text(), QString::fromUtf8(text));
      QVERIFY(!f.box(name)->accessibleName().isEmpty());
    }
    QCOMPARE(f.frame.findChild<QPushButton*>("btnKaiShi")->text(), QString("开始"));
    TChessBrd* b = f.board();
    QCOMPARE(b->size(), QSize(368, 368));
    // Position uses the same 64-character layout as BoardText: rank 8 first, a space for each
    // empty square.
    QCOMPARE(b->Position(), QString("rnbqkbnrpppppppp") + QString(32, ' ') + "PPPPPPPPRNBQKBNR");
    QVERIFY(b->WhiteToMove());
    b->resize(500, 420);  // square size ((500 + 420) / 2 - 48) div 8 = 51
    QCOMPARE(b->SquareSize(), 51);
    // The board is kept square: 51 × 8 + 48 = 456 on each side.
    QCOMPARE(b->size(), QSize(456, 456));
  }

  void checkBoxesApplyAtOnce() {
    Fixture f;
    TChessBrd* b = f.board();
    QCOMPARE(b->FileLetters(), QString("ABCDEFGH"));
    QCOMPARE(b->SquareAt(b->SquareCentre(ParseSquare("a1"))), ParseSquare("a1"));
    const QPoint bottomLeft = b->SquareCentre(ParseSquare("a1"));
    f.box("chkBaiFangZaiShang")->setChecked(true);
    QVERIFY(b->WhiteOnTop());
    QCOMPARE(b->FileLetters(), QString("HGFEDCBA"));
    // With white on top, the pixel that showed a1 now shows h8.
    QCOMPARE(b->SquareAt(bottomLeft), ParseSquare("h8"));
    f.box("chkXianShiBianHao")->setChecked(false);
    QVERIFY(!b->DisplayCoords());
    f.box("chkXianShiWangGe")->setChecked(false);
    QVERIFY(!b->BoardLines());
    f.box("chkRenJiDuiYi")->setChecked(false);
    QVERIFY(!b->ComputerPlaysBlack());
    // A new board takes the boxes as they stand.
    f.frame.StartNewGame();
    QVERIFY(f.board()->WhiteOnTop() && !f.board()->ComputerPlaysBlack());
  }

  void dragAndTheComputersAnswer() {
    Fixture f;
    QSignalSpy moved(f.board(), &TChessBrd::computerMoved);
    f.drag("e2", "e5");  // no legal target: the pawn goes back
    // Index (8 − rank) × 8 + file gives e2 = 52 and e4 = 36.
    QCOMPARE(f.board()->Position()[52], QChar('P'));
    f.drag("e2", "e4");
    QCOMPARE(f.board()->Position()[36], QChar('P'));
    QCOMPARE(f.board()->Position()[52], QChar(' '));
    // Black is the computer's: its pieces cannot be dropped, also before its
    // search has begun or ended.
    QVERIFY(!f.board()->CanDrop(ParseSquare("e7"), ParseSquare("e5")));
    QVERIFY(!f.drop("e7", "e5"));
    // The search has begun right after white's move, before any answer.
    QVERIFY(f.board()->Thinking());
    // The computer's reply is awaited for up to 10 seconds.
    QVERIFY(moved.wait(10000));
    QVERIFY(f.board()->WhiteToMove());
    QVERIFY(!f.board()->Thinking());
    // No capture has happened yet, so 32 squares are still empty.
    QCOMPARE(f.board()->Position().count(' '), 32);
    SaveScreenshot(f.frame.grab().toImage(), "chess-midgame.png");
  }

  void dropRules() {
    Fixture f;
    // Turning the computer off lets every case be tried on the white side alone.
    f.box("chkRenJiDuiYi")->setChecked(false);
    struct Case {
      const char* fen;
      const char* from;
      const char* to;
      bool dropped;
      const char* why;
    };
    const Case cases[] = {
        {"4k3/8/b7/8/8/8/8/4K2R w K - 0 1", "e1", "g1", false, "castling through an attacked square"},
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", true, "castling"},
        {"4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2", "c3", false, "pinned knight"},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2", "e2", false, "back to its own square"},
    };
    for (const Case& c : cases) {
      f.setUp(c.fen);
      QVERIFY2(f.drop(c.from, c.to) == c.dropped, c.why);
    }
    f.setUp("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    f.drop("e1", "g1");
    // Position().mid(56) is rank 1: after castling, the rook stands on f1 and the king on g1.
    QCOMPARE(f.board()->Position().mid(56), QString("     RK "));
    f.setUp("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    QVERIFY(f.drop("a7", "a8"));  // a queen, without asking
    QCOMPARE(f.board()->Position()[0], QChar('Q'));
  }

  void bothSidesByHand() {
    Fixture f;
    QVERIFY(f.drop("e2", "e4"));
    QVERIFY(f.board()->Thinking());
    // Cleared while the computer works out black's move: the pupil moves black.
    f.box("chkRenJiDuiYi")->setChecked(false);
    QVERIFY(!f.board()->Thinking());
    // Gives any result already under way time to arrive; black is still to move, so none was
    // played.
    QTest::qWait(50);
    QVERIFY(!f.board()->WhiteToMove());
    QVERIFY(f.drop("e7", "e5"));
    QVERIFY(f.drop("g1", "f3"));
    // mid(40, 8) is rank 3, and the knight now stands on f3, index 5 within it.
    QCOMPARE(f.board()->Position().mid(40, 8), QString("     N  "));
  }

  void startAndStopEngineFreeTheBoard() {
    Fixture f;
    // QPointer turns null once the old board is deleted.
    QPointer<TChessBrd> old = f.board();
    f.drag("e2", "e4");  // the computer starts thinking
    f.frame.findChild<QPushButton*>("btnKaiShi")->click();
    // The start button deletes the thinking board and makes a fresh one at the starting position.
    QVERIFY(!old);
    QVERIFY(f.board());
    QVERIFY(f.board()->WhiteToMove());
    QCOMPARE(f.board()->Position()[52], QChar('P'));
    old = f.board();
    f.drag("d2", "d4");
    f.frame.StopEngine();
    QVERIFY(!old);
    // StopEngine leaves the frame with no board at all, and nothing is running.
    QVERIFY(!f.frame.board());
    QVERIFY(!f.frame.IsBusy());
  }

  void keyboardPlay() {
    Fixture f;
    f.box("chkRenJiDuiYi")->setChecked(false);
    TChessBrd* b = f.board();
    b->setFocus();
    // The cursor starts on e2: Return lifts the pawn, the description reports the lifted square,
    // two Ups reach e4 and Space drops it there.
    QCOMPARE(b->cursorSquare(), ParseSquare("e2"));
    QTest::keyClick(b, Qt::Key_Return);
    QVERIFY(b->accessibleDescription().contains("已拿起 e2"));
    QTest::keyClick(b, Qt::Key_Up);
    QTest::keyClick(b, Qt::Key_Up);
    QTest::keyClick(b, Qt::Key_Space);
    QCOMPARE(b->Position()[36], QChar('P'));
    QVERIFY(!b->WhiteToMove());
  }
};

QTEST_MAIN(ChessViewTest)
#include "ChessViewTest.moc"
