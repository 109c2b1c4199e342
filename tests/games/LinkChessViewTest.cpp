/*
 * Drives the link-chess tile-matching view through its buttons, radio buttons and clicks on board
 * cells. A Fixture stands in recording callbacks for the message boxes, the name prompt and the
 * hero board, and fixes the seed so every run deals the same board. Time and the link animation
 * are stepped by hand with GaugeTick and FinishLink, or awaited through linkFinished. Each test
 * points Paths at its own temporary directory, so records written by a run land in that test's
 * settings file.
 */
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "IniFile.h"
#include "LinkPictures.h"
#include "Paths.h"
#include "TempDir.h"
#include "UntGamesTemplate.h"
#include "UntLinkChess.h"

using namespace lumadi;
using namespace lumadi::link;

namespace {

// This is the link game's page in the games host, used by themesAndTheHost.
constexpr int kLinkPage = 5;

// A picture is written only when LUMADI_SCREENSHOTS names a directory.
void saveShot(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("LUMADI_SCREENSHOTS");
  if (!dir.isEmpty()) w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

// told, asked and prompts collect the texts passed to the callbacks. answer and name are what ask
// and askName return, and boards counts each time the hero board is shown.
struct Fixture {
  TFrameLinkChess frame;
  QStringList told, asked, prompts;
  int boards = 0;
  bool answer = true;
  QString name = "小明";
  Fixture() {
    frame.tell = [this](const QString& t) { told << t; };
    // The comma operator records the question and then returns answer.
    frame.ask = [this](const QString& t) { return asked << t, answer; };
    frame.askName = [this](const QString& p) { return prompts << p, name; };
    frame.showHeroBoard = [this] { ++boards; };
    // The seed is set before InitGame so the dealt board and its pairs repeat on every run.
    frame.setSeed(12);
    frame.show();
    frame.InitGame();
  }
  template <class T>
  T* child(const char* name) {
    return frame.findChild<T*>(name);
  }
  // Clicks the picture widget at the pixel centre of the cell.
  void click(Cell c) { QTest::mouseClick(frame.picture(), Qt::LeftButton, {}, frame.CellCentre(c)); }
  // Ends the run's time.
  void runOut() {
    // Ticks at most kGaugeFull + 1 times and stops as soon as the run is no longer live.
    for (int i = 0; i < kGaugeFull + 1 && frame.game().Live(); ++i) frame.GaugeTick();
  }
};

}  // namespace

class LinkChessViewTest : public QObject {
  Q_OBJECT
  TempDir dir_;

 private slots:
  // Each test gets its own temporary paths, and cleanup puts the default paths back.
  void init() { Paths::overrideForTesting(dir_.path(), dir_.path()); }
  void cleanup() { Paths::overrideForTesting({}, {}); }

  void controlsBeforeAndAfterTheStart() {
    Fixture f;
    const std::pair<const char*, const char*> texts[] = {
        {"btnXiaoChu", "消除一对"}, {"btnTiShi", "提示"}, {"btnXiPai", "洗牌"},
        {"btnKaiShi", "开始"},     {"btnZanTing", "暂停"}, {"btnYingXiongBang", "查看英雄榜"}};
    for (auto [name, text] : texts) {
      auto* b = f.child<QPushButton>(name);
      QVERIFY2(b, name);
      QCOMPARE(b->text(), QString::fromUtf8(text));
    }
    QCOMPARE(f.child<QGroupBox>("grpJiBie")->title(), QString("级别选择"));
    QCOMPARE(f.child<QGroupBox>("grpGongNeng")->title(), QString("功能"));
    QCOMPARE(f.child<QGroupBox>("grpTuXiang")->title(), QString("图像类型选择"));
    QVERIFY(f.child<QRadioButton>("rbSize1")->isChecked());
    QVERIFY(f.child<QRadioButton>("rbTheme0")->isChecked());
    QVERIFY(!f.child<QProgressBar>("pbTime")->isVisible());
    QVERIFY(!f.child<QLabel>("lblScore")->isVisible());
    // The picture holds the largest board and its ring.
    const BoardSize& hard = SizeOf(3);
    QVERIFY(f.frame.picture()->width() >= hard.originX + kTileWidth * (hard.width + 1));
    QVERIFY(f.frame.picture()->height() >= hard.originY + kTileHeight * (hard.height + 1));

    // Before the first run the buttons do nothing.
    f.child<QPushButton>("btnZanTing")->click();
    QVERIFY(!f.child<QPushButton>("btnZanTing")->isChecked());
    f.child<QPushButton>("btnXiaoChu")->click();
    QVERIFY(f.told.isEmpty());

    f.child<QRadioButton>("rbSize2")->click();  // a size starts a run at once
    QVERIFY(f.frame.game().Live());
    QCOMPARE(f.frame.game().Size().code, 2);
    QVERIFY(f.child<QProgressBar>("pbTime")->isVisible());
    QCOMPARE(f.child<QLabel>("lblStage")->text(), QString("第1关：不变化"));
  }

  void aPairClickedLinksAfterThePause() {
    Fixture f;
    f.child<QPushButton>("btnKaiShi")->click();
    QSignalSpy finished(&f.frame, &TFrameLinkChess::linkFinished);
    // With seed 12 the dealt board has a linkable pair.
    const auto pair = f.frame.game().Board().FindPair();
    QVERIFY(pair);
    f.click(pair->first);
    f.click(pair->second);
    QVERIFY(f.frame.IsBusy());
    saveShot(&f.frame, "lianliankan-link.png");
    // Input waits while the link shows.
    const auto next = f.frame.game().Board().FindPair();
    if (next) f.click(next->first);
    QVERIFY(!f.frame.game().Selected());
    QVERIFY(finished.wait(5000));
    QVERIFY(!f.frame.IsBusy());
    QCOMPARE(f.frame.game().Score(), kPairPoints);
    QCOMPARE(f.child<QLabel>("lblScore")->text(), QString("50"));
    // One pair gives kPairPoints, shown as "50", and takes two tiles away, leaving 82.
    QCOMPARE(f.frame.game().TilesLeft(), 82);
  }

  void hintRemoveAndShuffle() {
    Fixture f;
    f.child<QPushButton>("btnKaiShi")->click();
    f.child<QPushButton>("btnTiShi")->click();
    // A hint sends no message on this board.
    QVERIFY(f.told.isEmpty());
    f.child<QPushButton>("btnXiaoChu")->click();
    QVERIFY(f.frame.IsBusy());
    // Ends the link animation at once instead of waiting for linkFinished.
    f.frame.FinishLink();
    QCOMPARE(f.frame.game().TilesLeft(), 82);
    // The removal button takes a pair away but scores no points.
    QCOMPARE(f.frame.game().Score(), 0);
    const int tiles = f.frame.game().Board().Tiles();
    f.child<QPushButton>("btnXiPai")->click();
    // Shuffling keeps the same number of tiles.
    QCOMPARE(f.frame.game().Board().Tiles(), tiles);
  }

  void pauseCoversTheBoardAndStopsTheGauge() {
    Fixture f;
    f.child<QPushButton>("btnKaiShi")->click();
    auto* pause = f.child<QPushButton>("btnZanTing");
    pause->click();
    QVERIFY(pause->isChecked());
    QVERIFY(f.child<QLabel>("imgPause")->isVisible());
    f.frame.GaugeTick();
    // While paused, a tick leaves the gauge full.
    QCOMPARE(f.frame.game().Gauge(), kGaugeFull);
    pause->click();
    QVERIFY(!f.child<QLabel>("imgPause")->isVisible());
  }

  void timeUpStopsEverythingAndARecordIsKept() {
    Fixture f;
    f.child<QPushButton>("btnKaiShi")->click();
    const auto pair = f.frame.game().Board().FindPair();
    f.click(pair->first);
    f.click(pair->second);
    f.frame.FinishLink();
    f.runOut();
    QVERIFY(f.told.contains("时间到了！"));
    // The first score in an empty settings file is a record for the default easy size. The name is
    // asked once and the hero board is shown once.
    QCOMPARE(f.prompts, QStringList{"已破简单级纪录,请留尊姓大名"});
    QCOMPARE(f.boards, 1);
    // The record is stored under LianLianKan in the test's settings file.
    const IniFile ini = IniFile::load(Paths::settingsWrite());
    QCOMPARE(ini.readString("LianLianKan", "EasyName", ""), std::string("小明"));
    QCOMPARE(ini.readInteger("LianLianKan", "EasyScore", 0), 50);

    // After the time is up the buttons and the board do nothing.
    const LinkBoard before = f.frame.game().Board();
    f.child<QPushButton>("btnXiaoChu")->click();
    f.child<QPushButton>("btnXiPai")->click();
    f.child<QPushButton>("btnZanTing")->click();
    QVERIFY(!f.child<QPushButton>("btnZanTing")->isChecked());
    const auto again = before.FindPair();
    f.click(again->first);
    f.click(again->second);
    QVERIFY(f.frame.game().Board() == before);

    // The same score again is no record.
    f.child<QPushButton>("btnKaiShi")->click();
    const auto second = f.frame.game().Board().FindPair();
    f.click(second->first);
    f.click(second->second);
    f.frame.FinishLink();
    f.runOut();
    // A second run that scores the same 50 does not beat the record, so no new prompt appears.
    QCOMPARE(f.prompts.size(), 1);
  }

  void themesAndTheHost() {
    TframeGameTemplate host;
    // The host builds its games, shows the link page and tears down with DoneGames.
    host.InitGames();
    host.ShowGame(kLinkPage);
    auto* frame = qobject_cast<TFrameLinkChess*>(host.game(kLinkPage));
    QVERIFY(frame);
    frame->findChild<QRadioButton*>("rbTheme3")->click();
    QCOMPARE(frame->theme(), 3);
    host.DoneGames();
  }

  // 动物图像 and 人物图像 show the shipped pictures: 26 different ones each.
  void animalAndPeopleTilesAreTheShippedPictures() {
    // Pictures are read from the source tree's assets, while writes still go to the temporary
    // directory.
    Paths::overrideForTesting(std::filesystem::path(LUMADI_SOURCE_DIR) / "assets", dir_.path());
    for (int theme = 1; theme <= 2; ++theme) {
      QSet<QByteArray> seen;
      for (int kind = 1; kind <= 26; ++kind) {
        const QImage shipped(LinkTileFile(theme, kind));
        QCOMPARE(shipped.size(), QSize(kTileWidth, kTileHeight));
        // Both images are converted to ARGB32 so that only pixels are compared, not formats.
        QCOMPARE(LinkTilePicture(theme, kind).toImage().convertToFormat(QImage::Format_ARGB32),
                 shipped.convertToFormat(QImage::Format_ARGB32));
        // Raw pixel bytes are used as keys, so 26 entries means the 26 pictures all differ.
        seen.insert(QByteArray(reinterpret_cast<const char*>(shipped.constBits()), shipped.sizeInBytes()));
      }
      QCOMPARE(seen.size(), 26);
    }
    Fixture f;
    // Starts the largest board with the animal theme for the screenshot.
    f.frame.StartRun(3);
    f.frame.LoadTheme(1);
    saveShot(&f.frame, "link-chess-animals.png");
  }
};

QTEST_MAIN(LinkChessViewTest)
#include "LinkChessViewTest.moc"
