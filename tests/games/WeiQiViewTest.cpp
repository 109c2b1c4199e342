/*
 * Drives the Go frame through its widgets: clicks on the board picture, buttons found by object
 * name, and the three status labels. The fixture swaps the frame's tellCount callback for a list,
 * so the scoring message can be read back. Each test checks the game's moves, board and dead list
 * after its clicks. Computer replies arrive later and are awaited through the computerMoved spy.
 * The last test reaches the same frame through the host's page.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "UntGamesTemplate.h"
#include "UntWeiQi.h"

using namespace lumadi::go;

namespace {

// Host page index of the Go frame.
constexpr int kGoPage = 6;

// Writes a screenshot only when LUMADI_SCREENSHOTS is set and non-empty, saving it into that
// folder under the given name.
void saveShot(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("LUMADI_SCREENSHOTS");
  if (!dir.isEmpty()) w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

struct Fixture {
  TframeWeiQiChess frame;
  QStringList told;
  Fixture() {
    // Replaces the frame's message output with the told list before InitGame runs.
    frame.tellCount = [this](const QString& text) { told << text; };
    frame.show();
    frame.InitGame();
  }
  template <class T>
  T* child(const char* name) {
    return frame.findChild<T*>(name);
  }
  // Labels are looked up by the names StatusPanel0, StatusPanel1 and so on.
  QString status(int i) { return child<QLabel>(qPrintable(QStringLiteral("StatusPanel%1").arg(i)))->text(); }
  // A click a few pixels off the point: the nearest point takes it.
  void click(Point p) {
    const int s = frame.CellSize();
    // Point p lies at pixel (p.x * s, p.y * s), and the click lands s/3 to the right of it and s/3
    // above it. With s = 47, point (10, 10) at (470, 470) is clicked at (485, 455).
    QTest::mouseClick(frame.boardPicture(), Qt::LeftButton, {}, QPoint(p.x * s + s / 3, p.y * s - s / 3));
  }
  void twoPlayers() { child<QRadioButton>("rbShuangRen")->click(); }
};

}  // namespace

class WeiQiViewTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsSizeAndStatus() {
    Fixture f;
    const int s = f.frame.CellSize();
    // The cell size follows the screen height as max(12, (h - 140) / 20). A 1080-pixel screen
    // gives 47 and a 940-pixel board picture; small screens never go below 12.
    QCOMPARE(s, std::max(12, (QGuiApplication::primaryScreen()->geometry().height() - 140) / 20));
    QCOMPARE(f.frame.boardPicture()->size(), QSize(20 * s, 20 * s));
    const std::pair<const char*, const char*> texts[] = {
        {"btnHuiQi", "悔棋"}, {"btnBiaoJiSiZi", "标记死子"}, {"btnQingChuSiZi", "清除死子"}, {"btnJiSuanShengFu", "计算胜负"}};
    for (auto [name, text] : texts) {
      auto* b = f.child<QPushButton>(name);
      QVERIFY2(b, name);
      QCOMPARE(b->text(), QString::fromUtf8(text));
      // Each button's accessible name repeats its text.
      QCOMPARE(b->accessibleName(), b->text());
    }
    // The scoring button starts hidden; the marking test calls its slot directly.
    QVERIFY(f.child<QPushButton>("btnJiSuanShengFu")->isHidden());
    QCOMPARE(f.child<QGroupBox>("grpWeiQi")->title(), QString("围棋"));
    QVERIFY(f.child<QRadioButton>("rbDanRen")->isChecked());
    QCOMPARE(f.status(0), QString("围棋:   对局中"));
    QCOMPARE(f.status(1), QString("人机对局"));
    QCOMPARE(f.status(2), QString("第 0 手"));
    f.twoPlayers();
    QCOMPARE(f.status(1), QString("双人对局"));
  }

  void theComputerRepliesAndClicksWaitForIt() {
    Fixture f;
    QSignalSpy replied(&f.frame, &TframeWeiQiChess::computerMoved);
    f.click({10, 10});
    QCOMPARE(f.frame.game().Board().At({10, 10}), kBlack);
    // The computer may already have answered, so the ignored click is tested only while it still
    // thinks.
    if (f.frame.IsBusy()) {
      f.click({3, 3});  // ignored while the computer thinks
      QCOMPARE(f.frame.game().Board().At({3, 3}), kEmpty);
    }
    // The spy exists before the first click, so a reply emitted early is already counted and the
    // wait is skipped.
    QVERIFY(replied.count() == 1 || replied.wait(10000));
    QCOMPARE(f.frame.game().Moves().size(), 2u);
    QCOMPARE(f.frame.game().SideToMove(), kBlack);
    QCOMPARE(f.status(2), QString("第 2 手"));
    f.click({16, 16});
    QVERIFY(replied.count() == 2 || replied.wait(10000));
    saveShot(&f.frame, "go-midgame.png");
    // 悔棋 against the computer: two moves.
    f.child<QPushButton>("btnHuiQi")->click();
    QCOMPARE(f.frame.game().Moves().size(), 2u);
    QCOMPARE(f.frame.game().Board().At({16, 16}), kEmpty);
  }

  void twoPlayersTakeBackOneMoveButNeedTwo() {
    Fixture f;
    f.twoPlayers();
    f.click({4, 4});
    f.child<QPushButton>("btnHuiQi")->click();  // one move on the board: nothing
    QCOMPARE(f.frame.game().Moves().size(), 1u);
    f.click({5, 5});
    QCOMPARE(f.frame.game().Board().At({5, 5}), kWhite);
    f.child<QPushButton>("btnHuiQi")->click();
    // With two moves on the board, one take-back leaves one and gives the turn back to white.
    QCOMPARE(f.frame.game().Moves().size(), 1u);
    QCOMPARE(f.frame.game().SideToMove(), kWhite);
    QVERIFY(!f.frame.IsBusy());
  }

  void markingDeadGroupsAndClearingThem() {
    Fixture f;
    f.twoPlayers();
    // Two-player clicks alternate black and white. Black forms the connected group (5,5), (5,6),
    // (6,6); white forms (10,10), (10,11), with (15,15) standing apart.
    for (Point p : {Point{5, 5}, Point{10, 10}, Point{5, 6}, Point{10, 11}, Point{6, 6}, Point{15, 15}}) f.click(p);
    auto* mark = f.child<QPushButton>("btnBiaoJiSiZi");
    mark->click();
    QCOMPARE(mark->text(), QString("标记结束"));
    QCOMPARE(f.status(0), QString("围棋:   标记死子中"));
    f.click({5, 5});
    // Clicking one stone marks its whole connected group.
    QVERIFY(f.frame.game().IsDead({6, 6}));
    f.click({10, 11});
    // Three black and two white stones make five on the list.
    QCOMPARE(f.frame.game().DeadList().size(), 5u);
    saveShot(&f.frame, "go-marked.png");
    f.click({6, 6});  // marked again: the group comes off the list
    QVERIFY(!f.frame.game().IsDead({5, 5}));
    QCOMPARE(f.frame.game().Moves().size(), 6u);  // marking plays no stone
    mark->click();
    QCOMPARE(mark->text(), QString("标记死子"));
    QCOMPARE(f.status(0), QString("围棋:   对局中"));
    f.child<QPushButton>("btnQingChuSiZi")->click();
    // Clearing removes only the marked white pair, since black's group was unmarked again.
    QCOMPARE(f.frame.game().Board().At({10, 10}), kEmpty);
    QCOMPARE(f.frame.game().Board().At({5, 5}), kBlack);

    // Called directly because the button is hidden; the result goes through tellCount once.
    f.frame.btnJiSuanShengFuClick();
    QCOMPARE(f.told.size(), 1);
    QVERIFY(f.told[0].startsWith("黑方"));
    QVERIFY(f.told[0].contains("贴6.5半....."));
  }

  void reachedThroughTheHost() {
    TframeGameTemplate host;
    host.InitGames();
    host.ShowGame(kGoPage);
    auto* frame = qobject_cast<TframeWeiQiChess*>(host.game(kGoPage));
    QVERIFY(frame);
    QCOMPARE(host.activeIndex(), kGoPage);
    // The host's Go page starts in single-player mode.
    QVERIFY(!frame->TwoPlayers());
    host.DoneGames();
    QVERIFY(!host.busy());
  }
};

QTEST_MAIN(WeiQiViewTest)
#include "WeiQiViewTest.moc"
