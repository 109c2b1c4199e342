#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "Paths.h"
#include "Ribbon.h"
#include "UntGamesTemplate.h"
#include "UntMineSweeping.h"
#include "UntParamConfig.h"
#include "untkobMath.h"

// The games pane of the main window opens the games host, and the main
// window's page-switch hook pauses and resumes Minesweeper.
class GamesInMainWindowTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  std::unique_ptr<lumadi::TParamConfig> cfg_;
  std::unique_ptr<TfrmKOBMath> w_;

  QToolButton* gameButton(const QString& caption) const {
    for (auto* b : w_->findChild<QWidget*>("GamesPage")->findChildren<QToolButton*>())
      if (b->text() == caption) return b;
    return nullptr;
  }

 private slots:
  void init() {
    const auto dir = std::filesystem::path(dir_.path().toStdString());
    std::filesystem::remove(dir / "ParamConfig.ini");
    lumadi::Paths::overrideForTesting(dir, dir);
    cfg_ = std::make_unique<lumadi::TParamConfig>(dir / "ParamConfig.ini", dir / "ParamConfig.ini");
    lumadi::SetParamConfig(cfg_.get());
    w_ = std::make_unique<TfrmKOBMath>();
  }
  void cleanup() {
    w_.reset();
    lumadi::SetParamConfig(nullptr);
    lumadi::Paths::overrideForTesting({}, {});
  }

  void paneButtonsOpenTheirGames() {
    auto* host = w_->findChild<TframeGameTemplate*>();
    QVERIFY(host);
    const std::pair<const char*, int> games[] = {{"24点游戏", 1}, {"扫雷", 4}, {"推箱子", 0}, {"数字九宫格", 10}};
    for (auto [caption, page] : games) {
      auto* b = gameButton(caption);
      QVERIFY2(b, caption);
      b->click();
      QCOMPARE(w_->currentCenterPage(), QString("Page_Games"));
      QCOMPARE(host->activeIndex(), page);
    }
  }

  void minesweeperPausesWhenOpenedFromThePane() {
    auto* host = w_->findChild<TframeGameTemplate*>();
    auto* mine = host->mineSweeping();
    mine->playSound = nullptr;
    gameButton("扫雷")->click();
    QVERIFY(mine->game().paused());
    QVERIFY(!mine->pauseButton()->isChecked());
    w_->ribbon()->buttonFor("actX06_JieBiLi")->click();   // a practice module: running again
    QVERIFY(!mine->game().paused());
    gameButton("24点游戏")->click();                       // another game: left running
    QVERIFY(!mine->game().paused());
    QCOMPARE(host->activeIndex(), TframeGameTemplate::k24PointPage);

    const QByteArray shots = qgetenv("LUMADI_SCREENSHOTS");
    if (!shots.isEmpty()) {
      w_->resize(1400, 900);
      host->grab().save(QString::fromUtf8(shots) + "/main-window-24point.png");
    }
  }
};

QTEST_MAIN(GamesInMainWindowTest)
#include "GamesInMainWindowTest.moc"
