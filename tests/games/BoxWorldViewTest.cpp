/*
 * Drives the box-pushing game window through Qt Test. Fixture builds a TframeBoxWorldGame with
 * recorded sound and captured tell and askName callbacks, and sends keys and clicks to the grid
 * widget. Before each slot, init points Paths at a temporary directory, deletes settings and
 * records, and writes a two-level file. The slots then cover layout and captions, walking,
 * pushing, refusal sounds, take-backs, records and the next level. They also cover remembering the
 * level in the settings file, missing levels, the level painter, and playing every level in the
 * assets tree by arrow keys. Screenshots are saved only when LUMADI_SCREENSHOTS is set.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "BoxLevelPicture.h"
#include "BoxSearch.h"
#include "IniFile.h"
#include "Paths.h"
#include "SoundService.h"
#include "TempDir.h"
#include "UntBoxWorldGame.h"

using namespace lumadi;
using namespace lumadi::sokoban;

namespace {

void saveShot(QWidget* w, const char* name) {
  // With the variable empty or unset, nothing is saved; otherwise the name is appended to that
  // directory.
  const QByteArray dir = qgetenv("LUMADI_SCREENSHOTS");
  if (!dir.isEmpty()) w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

// Level 1: five pushes to the right. Level 2: one push up.
const std::string kTwoLevels = LevelSection(1, {"################", "#@       $    .#", "################"}) +
                               LevelSection(2, {"#####", "#.  #", "#$  #", "#@  #", "#####"});

// The callbacks and the sound are set before show and InitGame, so the first level load already
// uses them.
struct Fixture {
  TframeBoxWorldGame frame;
  RecordingSoundService sound;
  QStringList told, suggested;
  QString name = "小明";
  Fixture() {
    // Each message is kept as "caption:text", the form the tests compare against.
    frame.tell = [this](const QString& caption, const QString& text) { told << caption + ":" + text; };
    // Records the suggested name and returns the current name; a test sets name before solving to
    // choose what gets typed.
    frame.askName = [this](const QString& s) { return suggested << s, name; };
    frame.UseSound(&sound);
    frame.show();
    frame.InitGame();
  }
  template <class T>
  T* child(const char* name) {
    return frame.findChild<T*>(name);
  }
  // Keys go to the grid widget, which handles the arrows.
  void key(Qt::Key k) { QTest::keyClick(frame.grid(), k); }
  void click(int row, int col) {
    // Clicks land on the centre of the cell given by row and column.
    QTest::mouseClick(frame.grid(), Qt::LeftButton, {}, TframeBoxWorldGame::CellCentre(row, col));
  }
  QString pushes() { return child<QLabel>("lblPushes")->text(); }
  QString record() { return child<QLabel>("lblRecord")->text(); }
};

void writeFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  QVERIFY(WriteFileAtomically(file, text));
}

}  // namespace

class BoxWorldViewTest : public QObject {
  Q_OBJECT
  TempDir dir_;

  // The level file inside the temporary directory.
  std::filesystem::path levels() const { return dir_ / "ParamConfig/BoxData.ini"; }
  // The records file; it is deleted with the ParamConfig directory before each slot.
  std::filesystem::path records() const { return dir_ / "ParamConfig/BoxYingXiongBang.ini"; }

 private slots:
  // Runs before every slot, so each starts with no settings file, no records and the same two
  // levels.
  void init() {
    Paths::overrideForTesting(dir_.path(), dir_.path());
    std::filesystem::remove_all(dir_ / "ParamConfig");
    std::filesystem::remove(dir_ / "ParamConfig.ini");
    writeFile(levels(), kTwoLevels);
  }
  // Clears the override once every slot has run.
  void cleanupTestCase() { Paths::overrideForTesting({}, {}); }

  void controlsAndTheWholeBoardAboveThem() {
    Fixture f;
    const std::pair<const char*, const char*> buttons[] = {
        {"btnOK", "确定"}, {"btnRestart", "重新开始"}, {"btnTakeBack", "反悔"}};
    for (auto [name, text] : buttons) {
      auto* b = f.child<QPushButton>(name);
      QVERIFY2(b, name);
      QCOMPARE(b->text(), QString::fromUtf8(text));
      QVERIFY(!b->accessibleName().isEmpty());
    }
    QCOMPARE(f.child<QGroupBox>("grpChoose")->title(), QString("选择另一局"));
    auto* spin = f.child<QSpinBox>("seGamesNum");
    QCOMPARE(spin->minimum(), 1);
    // The maximum is 69 even though the file holds only two levels.
    QCOMPARE(spin->maximum(), 69);
    QVERIFY(!f.child<QCheckBox>("cbSound")->isVisible());
    QVERIFY(!f.child<QPushButton>("btnTakeBack")->isEnabled());
    QCOMPARE(f.pushes(), QString("已移动步数：0"));
    QCOMPARE(f.record(), QString("本局最高记录：无"));
    // The push label is a fixed 120 wide.
    QCOMPARE(f.child<QLabel>("lblPushes")->width(), 120);
    // The board is 16 × 14 cells of 30 and shows whole above the panel and the status line.
    QWidget* grid = f.frame.grid();
    // 16 columns of 30 make 480, and 14 rows of 30 make 420.
    QCOMPARE(grid->size(), QSize(480, 420));
    auto* panel = f.child<QWidget>("Panel1");
    // Top to bottom: grid, then panel, then status bar, and the status bar lies wholly inside the
    // frame.
    QVERIFY(grid->geometry().bottom() < panel->geometry().top());
    QVERIFY(panel->geometry().bottom() < f.child<QWidget>("StatusBar1")->geometry().top());
    QVERIFY(f.frame.rect().contains(f.child<QWidget>("StatusBar1")->geometry()));
    QCOMPARE(f.frame.level(), 1);
    QCOMPARE(f.frame.world().PlayerColumn(), 1);
    saveShot(&f.frame, "box-world-level1.png");
  }

  void keysClicksTheRefusedSoundAndTakingBack() {
    Fixture f;
    // From column 1 along a free row, so there is no sound.
    f.click(1, 6);  // five cells along the free row: one step
    QCOMPARE(f.frame.world().PlayerColumn(), 6);
    QVERIFY(f.sound.played.empty());
    // The box is at column 9, so column 10 lies past it and the move is refused with one sound.
    f.click(1, 10);  // the box two cells further
    QCOMPARE(f.sound.played.size(), size_t(1));
    QCOMPARE(QString::fromStdString(f.sound.played[0].filename().string()), QString("Refused.wav"));
    f.key(Qt::Key_Right);
    // Two walks from column 6 to column 8, next to the box.
    f.key(Qt::Key_Right);
    QCOMPARE(f.pushes(), QString("已移动步数：0"));  // walking is not counted
    // The third press pushes the box from column 9 to column 10.
    f.key(Qt::Key_Right);
    QCOMPARE(f.pushes(), QString("已移动步数：1"));
    auto* takeBack = f.child<QPushButton>("btnTakeBack");
    QVERIFY(takeBack->isEnabled());
    // Refused into the wall; the facing still changes, and a second sound plays.
    f.key(Qt::Key_Up);  // the wall: refused, the player turns
    QCOMPARE(f.frame.world().Facing(), kFaceUp);
    QCOMPARE(f.sound.played.size(), size_t(2));
    // Undoing the only push puts the box back at column 9 and disables the button.
    takeBack->click();
    QCOMPARE(f.pushes(), QString("已移动步数：0"));
    QVERIFY(!takeBack->isEnabled());
    QCOMPARE(f.frame.world().Display(1, 9), kBox);
    // With the sound flag off, refusals are silent.
    f.child<QCheckBox>("cbSound")->setChecked(false);
    // Refused again, but the sound count stays at 2.
    f.key(Qt::Key_Up);
    QCOMPARE(f.sound.played.size(), size_t(2));
    // 重新开始 (and F2 through the host) loads the level again, the flag forced on.
    f.key(Qt::Key_Right);
    // The push is made first, so the restart is seen to put the player back at column 1 and to set
    // the sound box again.
    f.child<QPushButton>("btnRestart")->click();
    QCOMPARE(f.frame.world().PlayerColumn(), 1);
    QVERIFY(f.child<QCheckBox>("cbSound")->isChecked());
    f.key(Qt::Key_Right);
    // StartNewGame reloads the level in the same way.
    QVERIFY(f.frame.StartNewGame());
    QCOMPARE(f.frame.world().PlayerColumn(), 1);
  }

  void aRecordOnlyForFewerPushesThenTheNextLevel() {
    {
      Fixture f;
      f.name = "李|雷";
      f.click(1, 8);
      // Walked to column 8, then five pushes take the box from column 9 to column 14 and solve
      // level 1.
      for (int i = 0; i < 5; ++i) f.key(Qt::Key_Right);
      // The first suggestion is the default name string.
      QCOMPARE(f.suggested, QStringList{"无名英雄"});
      QCOMPARE(f.told, QStringList{"过关:恭喜进入下一关！"});
      // The record file holds exactly one line for level 1.
      QCOMPARE(*ReadFileBytes(records()), std::string("1=李雷|5\n"));
      QCOMPARE(f.frame.level(), 2);
      // The spin box follows the level that was loaded.
      QCOMPARE(f.child<QSpinBox>("seGamesNum")->value(), 2);
      QCOMPARE(f.pushes(), QString("已移动步数：0"));
      // Level 2, then past the last level: the last again.
      f.name.clear();
      // One push up solves level 2; with no level 3, level 2 loads again.
      f.key(Qt::Key_Up);
      // Later suggestions offer the last name typed.
      QCOMPARE(f.suggested.last(), QString("李|雷"));  // the last name typed
      QCOMPARE(f.frame.level(), 2);
      QCOMPARE(*ReadFileBytes(records()), std::string("1=李雷|5\n2=无名英雄|1\n"));
      QCOMPARE(f.record(), QString("本局最高记录：无名英雄用了1步!"));
    }
    // The same count again asks nothing; the record shows for level 1.
    Fixture f;
    // A new fixture reads the records saved by the block above.
    f.child<QSpinBox>("seGamesNum")->setValue(1);
    f.child<QPushButton>("btnOK")->click();
    QCOMPARE(f.record(), QString("本局最高记录：李雷用了5步!"));
    f.click(1, 8);
    for (int i = 0; i < 5; ++i) f.key(Qt::Key_Right);
    // Five pushes is not fewer than the record's 5, so no name is asked and nothing is written.
    QVERIFY(f.suggested.isEmpty());
    // Only the message for passing the level is shown.
    QCOMPARE(f.told.size(), 1);
    QCOMPARE(f.frame.level(), 2);
  }

  void theLevelIsRememberedOnlyInASettingsFile() {
    {
      Fixture f;  // no settings file: nothing written
      f.child<QSpinBox>("seGamesNum")->setValue(2);
      f.child<QPushButton>("btnOK")->click();
      QCOMPARE(f.frame.level(), 2);
      // Without a settings file, choosing a level creates none.
      QVERIFY(!std::filesystem::exists(dir_ / "ParamConfig.ini"));
    }
    // The stored level 2 and sound off sit beside an unrelated section.
    writeFile(dir_ / "ParamConfig.ini", "[SaoLei]\nLevel=12\n[TuiXiangZi]\ncurstate=2\nsound=0\n");
    Fixture f;
    // The level comes from curstate.
    QCOMPARE(f.frame.level(), 2);
    f.child<QSpinBox>("seGamesNum")->setValue(1);
    f.child<QPushButton>("btnOK")->click();
    const IniFile ini = IniFile::load(dir_ / "ParamConfig.ini");
    // Choosing level 1 writes curstate=1 and sound=true, and the other section keeps its value.
    QCOMPARE(ini.readInteger("TuiXiangZi", "curstate", 0), 1LL);
    QCOMPARE(ini.readBool("TuiXiangZi", "sound", false), true);  // forced on at each load
    QCOMPARE(ini.readInteger("SaoLei", "Level", 0), 12LL);
  }

  void withoutAUsableLevelTheBoardSaysSoAndRefusesMoves() {
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"a letter", LevelSection(1, {"#####", "#@$.#", "#####"}).replace(6, 1, "x")},
        {"two players", LevelSection(1, {"######", "#@$.@#", "######"})},
        {"boxes and goals differ", LevelSection(1, {"######", "#@$$.#", "######"})},
    };
    // Each unusable file leaves the world without a level; one arrow key and one click are both
    // refused, giving two sounds.
    for (const auto& [name, text] : files) {
      writeFile(levels(), text);
      Fixture f;
      QVERIFY2(!f.frame.world().HasLevel(), name);
      QCOMPARE(f.frame.grid()->accessibleDescription(), QString("没有找到关卡"));
      f.key(Qt::Key_Right);
      f.click(1, 2);
      QCOMPARE(f.sound.played.size(), size_t(2));
    }
    // A file that does not exist behaves the same.
    std::filesystem::remove(levels());
    Fixture f;
    QVERIFY(!f.frame.world().HasLevel());
    saveShot(&f.frame, "box-world-no-level.png");
  }

  void thePainterPaintsChecksAndSavesALevel() {
    Fixture f;
    // Ctrl+G opens the painter.
    QTest::keyClick(f.frame.grid(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(f.frame.painting());
    TfrmBoxWorldGameSource* painter = f.frame.painter();
    QVERIFY(painter->isVisible());
    QCOMPARE(painter->windowTitle(), QString("设计"));
    // Take-back and restart are disabled while painting.
    QVERIFY(!f.child<QPushButton>("btnTakeBack")->isEnabled());
    QVERIFY(!f.child<QPushButton>("btnRestart")->isEnabled());
    auto* numbers = painter->findChild<QComboBox*>("cbGameNum");
    // One entry for each level in the file.
    QCOMPARE(numbers->count(), 2);
    QCOMPARE(painter->findChild<QRadioButton*>("rbClear")->text(), QString("清    除"));
    for (int tool = 0; tool <= 6; ++tool)
      QVERIFY(!painter->findChild<QToolButton*>(QString("btnTool%1").arg(tool))->accessibleName().isEmpty());
    // The painter starts with every cell outside.
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) QCOMPARE(f.frame.PaintedCell(r, c), kOutside);

    // Walls by clicks, floor by arrow keys, then a box, a goal and no player yet.
    auto tool = [&](int t) { painter->findChild<QToolButton*>(QString("btnTool%1").arg(t))->click(); };
    tool(0);
    // Two rows of walls, rows 3 and 5 across columns 3 to 7, then the two end cells of row 4.
    for (int c = 3; c <= 7; ++c) f.click(3, c), f.click(5, c);
    f.click(4, 7);
    f.click(4, 3);
    tool(1);
    // With tool 1, arrow keys move the cursor from the last clicked cell and paint each cell moved
    // to.
    f.key(Qt::Key_Right);  // the cursor from (4, 3) to (4, 4)
    f.key(Qt::Key_Right);
    // The painted code equals the tool's index.
    QCOMPARE(f.frame.PaintedCell(4, 4), 1);
    QCOMPARE(f.frame.PaintedCell(4, 3), 0);  // only the cells moved to are painted
    tool(3);
    f.click(4, 5);
    tool(2);
    f.click(4, 6);
    // Saving with no player is refused with a message.
    painter->findChild<QPushButton*>("btnSave")->click();
    QCOMPARE(f.told.last(), QString("设计:不能存盘：还没有放小人"));
    tool(5);
    f.click(4, 4);
    // A new level takes the number after the last one, here 3.
    painter->findChild<QPushButton*>("btnNewLevel")->click();
    QCOMPARE(numbers->currentText(), QString("3"));
    QCOMPARE(f.told.last(), QString("设计:第3局已存盘"));
    const std::string saved = *ReadFileBytes(levels());
    // The two existing levels stay byte for byte at the start of the file.
    QCOMPARE(saved.substr(0, kTwoLevels.size()), kTwoLevels);
    QVERIFY(ParseLevel(ReadSection(saved, 3)).has_value());
    saveShot(&f.frame, "box-world-painter.png");

    // Choosing a listed level shows its cells; the close box ends painting.
    numbers->setCurrentIndex(0);
    // Qt emits activated only for user choices, so the test emits it by hand after
    // setCurrentIndex.
    emit numbers->activated(0);
    // Level 1's player at (1, 1) shows as code 5, the player tool's index.
    QCOMPARE(f.frame.PaintedCell(1, 1), 5);
    painter->close();
    QVERIFY(!f.frame.painting());
    QVERIFY(f.child<QPushButton>("btnRestart")->isEnabled());
    // After painting, the spin box still allows 1 to 69.
    QCOMPARE(f.child<QSpinBox>("seGamesNum")->maximum(), 69);
    f.child<QSpinBox>("seGamesNum")->setValue(3);
    f.child<QPushButton>("btnOK")->click();
    QCOMPARE(f.frame.level(), 3);
    // The player at (4, 4), a box at (4, 5) and a goal at (4, 6), so one push right solves it.
    // Level 3 is the last, so it loads again.
    f.key(Qt::Key_Right);  // the painted level solved in one push
    QCOMPARE(f.told.last(), QString("过关:恭喜进入下一关！"));
    QCOMPARE(f.frame.level(), 3);
  }

  // Every shipped level, played by the solver's moves as arrow key presses.
  void everyShippedLevelIsPlayedThroughByTheArrowKeys() {
    const std::filesystem::path shipped = std::filesystem::path(LUMADI_SOURCE_DIR) / "assets";
    // Levels are read from the assets tree while records and settings are written in the temporary
    // directory.
    Paths::overrideForTesting(shipped, dir_.path());
    // Removes any records, so every level writes a new one.
    std::filesystem::remove_all(dir_ / "ParamConfig");
    Fixture f;
    QCOMPARE(f.frame.level(), 1);
    const std::string text = *ReadFileBytes(shipped / "ParamConfig/BoxData.ini");
    for (int n = 1; n <= 69; ++n) {
      QCOMPARE(f.frame.level(), n);
      if (n == 40) saveShot(&f.frame, "box-world-level40.png");
      // Each level's moves come from the solver with a bound of a million positions.
      const Solution s = Solve(*ParseLevel(ReadSection(text, n)), 1'000'000);
      QVERIFY(s.status == Solution::Status::Solved);
      for (char m : s.moves) {
        const char lower = static_cast<char>(std::tolower(m));
        // Case is dropped: the key only gives a direction, and the board decides whether the step
        // walks or pushes.
        f.key(lower == 'u' ? Qt::Key_Up : lower == 'd' ? Qt::Key_Down : lower == 'l' ? Qt::Key_Left : Qt::Key_Right);
      }
      // A first record for each level, equal to the solver's push count.
      QCOMPARE(ParseRecords(*ReadFileBytes(records()))[n].pushes, s.pushes);
    }
    // One message for each level passed.
    QCOMPARE(f.told.size(), 69);
    QCOMPARE(f.frame.level(), 69);  // after the last level, the last again
    // Restores the override that init uses for later slots.
    Paths::overrideForTesting(dir_.path(), dir_.path());
  }
};

QTEST_MAIN(BoxWorldViewTest)
#include "BoxWorldViewTest.moc"
