/*
 * Drives the Minesweeper frame and the games host through their widgets and checks the screens and
 * the stored settings. Each test points the settings paths at a temporary directory and deletes
 * `ParamConfig.ini` first, so a test reads only the file it writes itself. Clicks go to pixel
 * centres worked out by `cellCentre`. The hero-name prompt and the hero board are swapped for
 * lambdas so that no modal dialog opens. Screenshots are saved only when `LUMADI_SCREENSHOTS`
 * names a directory.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <QSpinBox>

#include "IniFile.h"
#include "MineDialogs.h"
#include "Paths.h"
#include "TempDir.h"
#include "UntGamesTemplate.h"
#include "UntMineSweeping.h"

using namespace lumadi;
using namespace lumadi::mines;

namespace {
// The field has a 12-pixel margin and 16-pixel cells numbered from 1, so a centre is 12 + (n −
// 1)·16 + 8. Cell {5, 5} gives pixel (84, 84) and cell {1, 1} gives (20, 20).
QPoint cellCentre(Cell c) { return {12 + (c.col - 1) * 16 + 8, 12 + (c.row - 1) * 16 + 8}; }

// Does nothing unless the variable is set. The result of `save` is not checked, so a bad directory
// does not fail the test.
void saveShot(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("LUMADI_SCREENSHOTS");
  if (!dir.isEmpty()) w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

// Pages of the games host.
constexpr int k24PointPage = 1, kTwoColorPage = 2, kMinePage = 4, kTetrisPage = 7;

// `qobject_cast` gives null if the widget on the Minesweeper page is not a `TframeMineSweeping`,
// and callers use the result without checking it.
TframeMineSweeping* mineOf(const TframeGameTemplate& host) {
  return qobject_cast<TframeMineSweeping*>(host.game(kMinePage));
}

// Status panels are found by the object name `StatusPanel<n>`, with n from 1.
QString statusText(QWidget* frame, int panel) {
  return frame->findChild<QLabel*>(QString("StatusPanel%1").arg(panel))->text();
}
}  // namespace

class MineSweepingViewTest : public QObject {
  Q_OBJECT
  TempDir dir_;

 private slots:
  // Runs before every test. Removing the ini file stops a level or record saved by an earlier test
  // from changing this one.
  void init() {
    Paths::overrideForTesting(dir_.path(), dir_.path());
    std::filesystem::remove(dir_ / "ParamConfig.ini");
  }
  // Passing empty paths after the last test hands path lookup back to its normal behaviour.
  void cleanupTestCase() { Paths::overrideForTesting({}, {}); }

  // The order is not numeric: page 0 is `Page02_Box` and page 1 is `Page01_24Point`, matching
  // `k24PointPage`.
  void hostHasElevenPagesInOrder() {
    TframeGameTemplate host;
    const char* names[] = {"Page02_Box", "Page01_24Point", "Page03_TwoColorChess", "Page04_FivePointChess",
                           "Page05_MineSweeping", "Page06_LinkChar", "Page07_WeiQiChess", "Page08_ErLuoSiFangKuai",
                           "Page09_GuoJiXiangQi", "Page10_ZhongGuoXiangQi", "Page11_ShuDuJiuGongGe"};
    QCOMPARE(host.pageList()->count(), 11);
    for (int i = 0; i < 11; ++i) QCOMPARE(host.pageList()->widget(i)->objectName(), QString(names[i]));
    QVERIFY(host.game(0) && host.game(kMinePage) && host.game(k24PointPage));
    // A page without its game yet shows a card naming the game.
    for (int i = 0; i < 11; ++i) {
      // The loop skips pages that have no such label or hide it, so only pages that show the card
      // are checked.
      auto* soon = host.panel(i)->findChild<QLabel*>(QString("lblComingSoon%1").arg(i));
      if (!soon || !soon->isVisibleTo(host.panel(i))) continue;
      QVERIFY(soon->text().contains("即将推出"));
      QVERIFY(soon->text().contains(host.pageList()->widget(i)->accessibleName()));
    }
    // Both 11 and −1 lie outside 0..10 and leave the active index at 0.
    host.ShowGame(11);   // out of range: nothing happens
    host.ShowGame(-1);
    QCOMPARE(host.activeIndex(), 0);
  }

  void pauseToggleFollowsThePageSwitchHook() {
    TframeGameTemplate host;
    host.InitGames();
    auto* mine = mineOf(host);
    host.ShowGame(kMinePage);
    // While the Minesweeper page is active, each call of the hook flips the pause, as long as the
    // pause button was not pressed by hand.
    host.CenterPageSwitched();                     // opened from the games pane: paused
    QVERIFY(mine->game().paused());
    QCOMPARE(statusText(mine, 1), QString("暂停..."));
    QVERIFY(!mine->pauseButton()->isChecked());
    // The click lands on cell {1, 1}. Nothing is uncovered while the game is paused.
    QTest::mouseClick(mine->findChild<QWidget*>("imgField"), Qt::LeftButton, {}, cellCentre({1, 1}));
    QCOMPARE(mine->game().uncovered(), 0);         // the field ignores clicks
    host.CenterPageSwitched();                     // the next switch lets it run again
    QVERIFY(!mine->game().paused());

    // A checked pause button takes priority, so the hook does nothing to the pause until the
    // button is released.
    mine->pauseButton()->click();                  // pressed down by hand: the hook leaves it alone
    QVERIFY(mine->game().paused());
    host.CenterPageSwitched();
    QVERIFY(mine->game().paused());
    mine->pauseButton()->click();
    QVERIFY(!mine->game().paused());

    // With another page active, the hook leaves Minesweeper running.
    host.ShowGame(k24PointPage);                   // another game: Minesweeper keeps running
    host.CenterPageSwitched();
    QVERIFY(!mine->game().paused());
  }

  void windowHostedGamesAreMadeAfreshAndFreed() {
    TframeGameTemplate host;
    int made = 0;
    // Every `ShowGame` of this page calls the factory again. The count of 2 shows the earlier
    // widget is not reused.
    host.setWindowFactory(kTetrisPage, [&] {
      ++made;
      auto* w = new QWidget;
      w->setFixedSize(200, 300);
      return w;
    });
    host.ShowGame(kTetrisPage);
    // `QPointer` turns null when its widget is deleted. This shows the host frees the old widget
    // when it makes a new one or moves to another page.
    QPointer<QWidget> first = host.game(kTetrisPage);
    host.ShowGame(kTetrisPage);
    QPointer<QWidget> second = host.game(kTetrisPage);
    QCOMPARE(made, 2);
    QVERIFY(first.isNull());
    QVERIFY(second && second->parentWidget() == host.panel(kTetrisPage));
    host.ShowGame(kMinePage);
    QVERIFY(second.isNull());
  }

  void panelsStayCentred() {
    TframeGameTemplate host;
    host.resize(1000, 800);
    host.show();
    host.InitGames();
    auto* othello = host.panel(kTwoColorPage);
    const QSize othelloSize = othello->size();
    // The panel's height is its width divided by 1.3 and rounded. For example, a width of 650
    // gives a height of 500.
    QCOMPARE(othelloSize.height(), qRound(othelloSize.width() / 1.3));
    host.ShowGame(kMinePage);
    // Lets the pending show and resize events run, so the geometry is read after layout.
    QCoreApplication::processEvents();
    for (QSize size : {QSize(1000, 800), QSize(1400, 900)}) {
      host.resize(size);
      QCoreApplication::processEvents();
      auto* panel = host.panel(kMinePage);
      const QSize area = host.pageList()->size();
      // Centring uses integer halves of both sizes. For example, an area 1000 wide and a panel 300
      // wide give x = 500 − 150 = 350.
      QCOMPARE(panel->x(), area.width() / 2 - panel->width() / 2);
      QCOMPARE(panel->y(), area.height() / 2 - panel->height() / 2);
    }
    QCOMPARE(othello->size(), othelloSize);   // keeps the height it got at start
    saveShot(&host, "games-host-minesweeper.png");
  }

  void storedLevelAndStatusBar() {
    // The file is written before `InitGame` so that the frame loads it. The test expects the
    // stored `Level` 13 to select the 25×16 field with 99 mines and the expert radio button.
    WriteFileAtomically(dir_ / "ParamConfig.ini", "[Language]\nLangID=2052\n[SaoLei]\nLevel=13\nIsHaveSound=0\n");
    TframeMineSweeping frame;
    frame.InitGame();
    QCOMPARE(frame.game().size(), (FieldSize{25, 16, 99}));
    QVERIFY(frame.findChild<QRadioButton*>("rbGaoJi")->isChecked());
    QVERIFY(!frame.findChild<QCheckBox*>("chkSound")->isChecked());
    QCOMPARE(statusText(&frame, 1), QString("等待..."));
    QCOMPARE(statusText(&frame, 2), QString("25×16"));
    QCOMPARE(statusText(&frame, 3), QString("暂无记录"));  // the stored default time is no record
    // The fourth panel is only checked for containing a dash.
    QVERIFY(statusText(&frame, 4).contains('-'));   // 24 columns and more: date and time
    saveShot(&frame, "minesweeper-expert.png");

    frame.findChild<QRadioButton*>("rbChuJi")->click();
    QCOMPARE(frame.game().size(), (FieldSize{9, 9, 10}));
    QCOMPARE(statusText(&frame, 2), QString("9×9"));
    auto* field = frame.findChild<QWidget*>("imgField");
    // Nine cells of 16 pixels plus 12 pixels of margin on each side gives 168 × 168.
    QCOMPARE(field->size(), QSize(24 + 16 * 9, 24 + 16 * 9));
    QTest::mouseClick(field, Qt::LeftButton, {}, cellCentre({5, 5}));
    QVERIFY(frame.game().uncovered() > 0);
    QCOMPARE(statusText(&frame, 1), QString("扫雷..."));
    saveShot(&frame, "minesweeper-playing.png");

    // Saving writes `Level` 11 for the beginner choice and `LocalCols` 9. The `Language` section
    // written above must still be there afterwards.
    frame.DoneGame();
    const IniFile ini = IniFile::load(dir_ / "ParamConfig.ini");
    QCOMPARE(ini.readInteger("SaoLei", "Level", 0), 11LL);
    QCOMPARE(ini.readInteger("SaoLei", "LocalCols", 0), 9LL);
    QCOMPARE(ini.readInteger("Language", "LangID", 0), 2052LL);
  }

  void fastWinAsksForANameAndKeepsTheRecord() {
    TframeMineSweeping frame;
    frame.InitGame();
    QStringList asked;
    int boards = 0;
    // Stands in for the name prompt: it records the level name it is given and returns a fixed
    // hero.
    frame.askHeroName = [&](const QString& level) {
      asked << level;
      return QString("小红");
    };
    frame.showHeroBoard = [&] { ++boards; };
    frame.findChild<QRadioButton*>("rbChuJi")->click();
    // The game is started on cell {1, 1} by a separate press and release, the same way as every
    // click in the loop below.
    frame.fieldPress(Qt::LeftButton, cellCentre({1, 1}));
    frame.fieldRelease(Qt::LeftButton, cellCentre({1, 1}));
    auto& g = frame.game();
    for (int r = 1; r <= 9; ++r)
      for (int c = 1; c <= 9; ++c)
        if (g.answer({c, r}) != kMineAnswer && g.display({c, r}) == Covered) {
          frame.fieldPress(Qt::LeftButton, cellCentre({c, r}));
          frame.fieldRelease(Qt::LeftButton, cellCentre({c, r}));
        }
    QVERIFY(g.won());
    QCOMPARE(asked, QStringList{"初级"});
    QCOMPARE(boards, 1);
    QCOMPARE(statusText(&frame, 1), QString(" :) ..."));
    // Once the game is won the pause button is disabled.
    QVERIFY(!frame.pauseButton()->isEnabled());
    saveShot(&frame, "minesweeper-won.png");
    const IniFile ini = IniFile::load(dir_ / "ParamConfig.ini");
    // A beginner record is stored under the `Level_B_` keys, and the score is the game's elapsed
    // time.
    QCOMPARE(ini.readString("SaoLei", "Level_B_Name", ""), std::string("小红"));
    QCOMPARE(ini.readInteger("SaoLei", "Level_B_Score", 0), static_cast<long long>(g.elapsed()));
  }

  void dialogs() {
    TFrm_Choose choose({12, 10, 30});
    auto* w = choose.findChild<QSpinBox*>("edtWidth");
    auto* mines = choose.findChild<QSpinBox*>("edtMines");
    QCOMPARE(w->value(), 12);
    QCOMPARE(mines->value(), 9);
    // The mine maximum follows the field area: 12 × 10 = 120, and after the width changes, 25 × 10
    // = 250.
    QCOMPARE(mines->maximum(), 120);
    w->setValue(25);
    QCOMPARE(mines->maximum(), 250);
    // 500 is above the maximum of 250 and is clamped, so `chosen()` reports 250 mines.
    mines->setValue(500);
    QCOMPARE(choose.chosen(), (FieldSize{25, 10, 250}));
    // Typed values out of range become the nearest allowed ones.
    auto type = [](QSpinBox* box, const char* text) {
      // Selecting everything makes the typed text replace the old value, and Return commits it.
      box->findChild<QLineEdit*>()->selectAll();
      QTest::keyClicks(box, text);
      QTest::keyClick(box, Qt::Key_Return);
    };
    w->setValue(12);
    type(w, "30");
    // The width is clamped to the range 9..25: typing 30 gives 25 and typing 3 gives 9.
    QCOMPARE(w->value(), 25);
    type(mines, "999");
    QCOMPARE(mines->value(), 250);
    type(w, "3");
    QCOMPARE(w->value(), 9);

    // Four places, each filled with the empty record, before the first place is set by hand.
    TFrm_Hero::Entries heroes(4, MineRecords().empty());
    heroes[0] = {"小明", 12, "2026-03-01"};
    int resets = 0;
    // The reset callback supplies the entries the board shows next. Here it returns all empty
    // ones.
    TFrm_Hero board(heroes, [&] {
      ++resets;
      return TFrm_Hero::Entries(4, MineRecords().empty());
    });
    QCOMPARE(board.windowTitle(), QString("扫雷英雄榜"));
    QCOMPARE(board.findChild<QLabel*>("lblName0")->text(), QString("小明"));
    QCOMPARE(board.findChild<QLabel*>("lblTime0")->text(), QString("12 秒"));
    QCOMPARE(board.findChild<QLabel*>("lblDate0")->text(), QString("2026-03-01"));
    board.findChild<QPushButton*>("btnReset")->click();
    QCOMPARE(resets, 1);
    // No record yet: said so, not "99999 秒" by a made-up hero.
    QCOMPARE(board.findChild<QLabel*>("lblName0")->text(), QString());
    QCOMPARE(board.findChild<QLabel*>("lblTime0")->text(), QString("暂无记录"));
    QCOMPARE(board.findChild<QLabel*>("lblDate0")->text(), QString());
    QCOMPARE(board.findChild<QLabel*>("lblTime1")->text(), QString("暂无记录"));
    TframeMineSweeping frame;
    // A new expert game with no stored record shows the same no-record text in status panel 3.
    frame.NewMineGame(Level::Expert, PresetOf(Level::Expert));
    QCOMPARE(frame.findChild<QLabel*>("StatusPanel3")->text(), QString("暂无记录"));
    QCOMPARE(board.windowTitle(), QString("扫雷英雄榜"));

    TFrm_HeroName ask("高级");
    QCOMPARE(ask.windowTitle(), QString("扫雷新纪录"));
    // An empty name field falls back to the default name.
    QCOMPARE(ask.name(), QString("匿名"));
    ask.findChild<QLineEdit*>("edtName")->setText("   ");
    QCOMPARE(ask.name(), QString("匿名"));
    // Leading, trailing and inner whitespace, including a tab, are all removed, so the result is
    // "小红".
    ask.findChild<QLineEdit*>("edtName")->setText(" 小\t红 ");
    QCOMPARE(ask.name(), QString("小红"));
  }

  void lossShowsMines() {
    TframeMineSweeping frame;
    frame.NewMineGame(Level::Custom, {12, 10, 30});
    // Four mines are placed at known cells, so the left click on {3, 3} below lands on a mine.
    frame.game().setMines({{1, 1}, {2, 1}, {3, 3}, {12, 10}});
    // A right press and release on cell {5, 5} comes before the losing left click on the mine.
    frame.fieldPress(Qt::RightButton, cellCentre({5, 5}));
    frame.fieldRelease(Qt::RightButton, cellCentre({5, 5}));
    frame.fieldPress(Qt::LeftButton, cellCentre({3, 3}));
    frame.fieldRelease(Qt::LeftButton, cellCentre({3, 3}));
    QVERIFY(frame.game().over());
    QCOMPARE(statusText(&frame, 1), QString(" :( ..."));
    saveShot(&frame, "minesweeper-lost.png");
  }
};

// Generates `main()`. The `.moc` include is needed because the `Q_OBJECT` class is declared in
// this `.cpp`.
QTEST_MAIN(MineSweepingViewTest)
#include "MineSweepingViewTest.moc"
