/*
 * Tests the five-in-a-row frame and its place in the games host. Fixture brings the frame to where
 * the host leaves it at start-up, with the computer's first black stone on (8, 8). Its helpers
 * click a cell, switch to two players and read the result label. The tests cover control texts and
 * sizes, the hover readout, a pixel click and the computer's reply, cancellation by new game and
 * by mode change, a two-player win with take-back, keyboard play and the host's own start and
 * shutdown. Screenshots are written only when LUMADI_SCREENSHOTS names a directory.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include "UntFivePointChess.h"
#include "UntGamesTemplate.h"

using namespace lumadi::gomoku;

namespace {

// Index of this game's page in the host.
constexpr int kFivePointPage = 3;

void saveShot(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("LUMADI_SCREENSHOTS");
  // With the variable unset or empty, nothing is saved.
  if (!dir.isEmpty()) w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

// A frame as the host leaves it after start-up: InitGame, then 新游戏.
struct Fixture {
  TframeFivePointChess frame;
  Fixture() {
    frame.show();
    frame.InitGame();
    frame.btnNewGameClick();
  }
  template <class T>
  T* child(const char* name) {
    return frame.findChild<T*>(name);
  }
  // Clicks the centre pixel of the cell given.
  void click(Cell c) { QTest::mouseClick(frame.boardPicture(), Qt::LeftButton, {}, frame.CellCentre(c)); }
  void twoPlayers() { child<QRadioButton>("rbShuangRenYouXi")->click(); }
  bool resultShown() { return child<QLabel>("pnlResult")->isVisible(); }
  QString result() { return child<QLabel>("pnlResult")->text(); }
};

}  // namespace

class FivePointChessViewTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsAndTheirTexts() {
    Fixture f;
    QCOMPARE(f.frame.size(), QSize(380, 480));
    QCOMPARE(f.frame.boardPicture()->size(), QSize(364, 371));
    QCOMPARE(f.frame.CellSize(), 22);
    auto* tabs = f.child<QTabWidget>("PageControl1");
    QCOMPARE(tabs->tabText(0), QString("游戏选项"));
    QCOMPARE(tabs->tabText(1), QString("游戏模式选择"));
    const std::pair<const char*, const char*> texts[] = {
        {"btnNewGame", "新游戏"}, {"btnUnDo", "后退一步"}, {"btnReDo", "前进一步"}};
    for (auto [name, text] : texts) {
      auto* b = f.child<QPushButton>(name);
      QVERIFY2(b, name);
      QCOMPARE(b->text(), QString::fromUtf8(text));
      QCOMPARE(b->accessibleName(), b->text());
    }
    QVERIFY(f.child<QRadioButton>("rbDanRenYouXi")->isChecked());
    QCOMPARE(f.child<QRadioButton>("rbShuangRenYouXi")->text(), QString("双人游戏"));
    QVERIFY(f.child<QCheckBox>("chkDianNaoXianZou")->isChecked());
    QVERIFY(!f.frame.boardPicture()->accessibleName().isEmpty());
    // Computer first: black stands on (8, 8), nothing to take back yet.
    QCOMPARE(f.frame.game().Board().At(8, 8), kBlack);
    QVERIFY(!f.child<QPushButton>("btnUnDo")->isEnabled());
    QVERIFY(!f.child<QPushButton>("btnReDo")->isEnabled());
    QVERIFY(!f.resultShown());
  }

  void pointerShowsTheCell() {
    Fixture f;
    QTest::mouseMove(f.frame.boardPicture(), f.frame.CellCentre({4, 11}));
    QCOMPARE(f.child<QLabel>("StatusPanel1")->text(), QString("4 : 11"));
    QCOMPARE(f.frame.hover(), (Cell{4, 11}));
  }

  void clickByPixelAndTheReplyThroughTheWorker() {
    Fixture f;
    QSignalSpy replied(&f.frame, &TframeFivePointChess::computerMoved);
    // The cell is (X - c div 2) div c + 1: the pixels of (9, 7) and a point near its corner.
    QTest::mouseClick(f.frame.boardPicture(), Qt::LeftButton, {}, QPoint(9 * 22 + 10, 7 * 22 - 10));
    QCOMPARE(f.frame.game().Board().At(9, 7), kWhite);
    // The reply may already have come before this line, so either state passes.
    QVERIFY(f.frame.IsBusy() || replied.count() == 1);
    // While the computer thinks, clicks are ignored.
    if (f.frame.IsBusy()) {
      f.click({3, 3});
      QCOMPARE(f.frame.game().Board().At(3, 3), kEmpty);
    }
    QVERIFY(replied.count() == 1 || replied.wait(20000));
    // Three stones: the opening stone, the player's and the reply, with white to move again.
    QCOMPARE(f.frame.game().Board().Stones(), 3);
    QCOMPARE(f.frame.game().SideToMove(), kWhite);
    QVERIFY(f.child<QPushButton>("btnUnDo")->isEnabled());
    saveShot(&f.frame, "gomoku-midgame.png");

    f.child<QPushButton>("btnUnDo")->click();
    // One step back removes both the reply and the player's stone, leaving the opening stone; one
    // step forward restores both.
    QCOMPARE(f.frame.game().Board().Stones(), 1);
    QVERIFY(f.child<QPushButton>("btnReDo")->isEnabled());
    f.child<QPushButton>("btnReDo")->click();
    QCOMPARE(f.frame.game().Board().Stones(), 3);
  }

  void newGameAndModesCancelTheThinking() {
    Fixture f;
    QSignalSpy replied(&f.frame, &TframeFivePointChess::computerMoved);
    f.click({9, 9});
    f.child<QPushButton>("btnNewGame")->click();
    QVERIFY(!f.frame.IsBusy());
    // A new game cancels the search and puts the computer's opening stone down again.
    QCOMPARE(f.frame.game().Board().Stones(), 1);
    f.click({9, 9});
    f.twoPlayers();
    QVERIFY(!f.frame.IsBusy());
    // Switching mode cancels the search, and with two stones down it is black's turn.
    QCOMPARE(f.frame.game().SideToMove(), kBlack);  // now the second player's turn
    f.click({10, 10});
    QCOMPARE(f.frame.game().Board().At(10, 10), kBlack);
    QTest::qWait(50);
    // No reply arrives from either cancelled search.
    QCOMPARE(replied.count(), 0);
  }

  void twoPlayersWinAndTakeBack() {
    Fixture f;
    f.twoPlayers();
    f.child<QCheckBox>("chkDianNaoXianZou")->setChecked(false);
    f.child<QPushButton>("btnNewGame")->click();
    // With two players and the computer not moving first, a new game starts empty.
    QCOMPARE(f.frame.game().Board().Stones(), 0);
    // Black plays (4..7, 8) and white plays (4..7, 10); black's fifth stone on (8, 8) then
    // completes a row of five.
    for (int i = 0; i < 4; ++i) {
      f.click({4 + i, 8});
      f.click({4 + i, 10});
    }
    f.click({8, 8});
    QVERIFY(f.resultShown());
    QCOMPARE(f.result(), QString("黑方胜"));
    saveShot(&f.frame, "gomoku-won.png");
    f.click({12, 12});  // the board refuses clicks after the end
    QCOMPARE(f.frame.game().Board().At(12, 12), kEmpty);

    // One step back in a two-player game: the five's stone, and the move passes back.
    f.child<QPushButton>("btnUnDo")->click();
    QVERIFY(!f.resultShown());
    QCOMPARE(f.frame.game().Board().At(8, 8), kEmpty);
    // Only one stone is taken back, so black, who placed it, moves again, and there is nothing to
    // go forward to.
    QCOMPARE(f.frame.game().SideToMove(), kBlack);
    QVERIFY(!f.child<QPushButton>("btnReDo")->isEnabled());
  }

  void keyboardPlays() {
    Fixture f;
    f.twoPlayers();
    QWidget* board = f.frame.boardPicture();
    board->setFocus();
    QTest::keyClick(board, Qt::Key_Right);  // from (3, 3)
    QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, Qt::Key_Return);
    // The stone is white, because the computer's opening black stone is already down.
    QCOMPARE(f.frame.game().Board().At(4, 4), kWhite);
  }

  void hostStartsAGameAtStart() {
    TframeGameTemplate host;
    auto* frame = qobject_cast<TframeFivePointChess*>(host.game(kFivePointPage));
    QVERIFY(frame);
    frame->findChild<QRadioButton*>("rbShuangRenYouXi")->click();
    // The pixel goes straight to the handler; two stones are on the board, the opening one and
    // this one.
    frame->Image1MouseDown(frame->CellCentre({2, 2}));
    QCOMPARE(frame->game().Board().Stones(), 2);
    host.InitGames();  // InitGame, then a click on 新游戏
    QCOMPARE(frame->game().Board().Stones(), 1);
    QCOMPARE(frame->game().Board().At(8, 8), kBlack);
    host.ShowGame(kFivePointPage);
    QCOMPARE(host.activeIndex(), kFivePointPage);
    // Leaving the host while the computer thinks ends the search.
    frame->findChild<QRadioButton*>("rbDanRenYouXi")->click();
    QTest::mouseClick(frame->boardPicture(), Qt::LeftButton, {}, frame->CellCentre({7, 7}));
    // DoneGames ends the search started by the click on (7, 7).
    host.DoneGames();
    QVERIFY(!host.busy());
  }
};

QTEST_MAIN(FivePointChessViewTest)
#include "FivePointChessViewTest.moc"
