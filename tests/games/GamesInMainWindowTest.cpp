#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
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
#include "EngineWorker.h"
#include "SoundService.h"

namespace {
constexpr int k24PointPage = 1, kMinePage = 4;
}  // namespace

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

  // Every group header and every visible game button of the games pane takes the keyboard.
  void gamesPaneWorksByKeyboard() {
    auto* pane = w_->findChild<QWidget*>("GamesPage");
    const auto headers = pane->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(headers.size(), 3);
    for (auto* h : headers) QVERIFY(h->focusPolicy() & Qt::TabFocus);
    for (auto* b : pane->findChildren<QToolButton*>())
      if (!b->isHidden()) QVERIFY2(b->focusPolicy() & Qt::TabFocus, qPrintable(b->text()));
  }

  void minesweeperPausesWhenOpenedFromThePane() {
    auto* host = w_->findChild<TframeGameTemplate*>();
    auto* mine = qobject_cast<TframeMineSweeping*>(host->game(kMinePage));
    gameButton("扫雷")->click();
    QVERIFY(mine->game().paused());
    QVERIFY(!mine->pauseButton()->isChecked());
    w_->ribbon()->buttonFor("actX06_JieBiLi")->click();   // a practice module: running again
    QVERIFY(!mine->game().paused());
    gameButton("24点游戏")->click();                       // another game: left running
    QVERIFY(!mine->game().paused());
    QCOMPARE(host->activeIndex(), k24PointPage);

    const QByteArray shots = qgetenv("LUMADI_SCREENSHOTS");
    if (!shots.isEmpty()) {
      w_->resize(1400, 900);
      host->grab().save(QString::fromUtf8(shots) + "/main-window-24point.png");
    }
    gameButton("扫雷")->click();                           // opened from the pane again: paused
    QVERIFY(mine->game().paused());
  }

  // Both chess games open from the pane: the Chinese chess window is made
  // afresh and freed when another game opens; the chess page gets a new board
  // on every opening, and loses it (and its search) when another game opens.
  void chessGamesFromThePane() {
    auto* host = w_->findChild<TframeGameTemplate*>();
    gameButton("中国象棋")->click();
    QCOMPARE(host->activeIndex(), 9);
    QPointer<QWidget> xiangqi = host->game(9);
    QVERIFY(xiangqi);
    QCOMPARE(xiangqi->objectName(), QString("frmZhongGuoXiangQiFrm"));
    QCOMPARE(xiangqi->size(), QSize(520, 576));
    const QByteArray shots = qgetenv("LUMADI_SCREENSHOTS");
    auto shoot = [&](const char* name) {
      if (shots.isEmpty()) return;
      for (QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
        w_->resize(size);
        QTest::qWait(50);
        w_->grab().save(QString("%1/%2-%3.png").arg(QString::fromUtf8(shots), name).arg(size.width()));
      }
    };
    shoot("xiangqi");
    gameButton("国际象棋")->click();
    QCOMPARE(host->activeIndex(), 8);
    QVERIFY(!xiangqi);
    QPointer<QWidget> board = host->game(8)->findChild<QWidget*>("ChessBrd1");
    QVERIFY(board);
    shoot("chess");
    gameButton("国际象棋")->click();
    QVERIFY(!board);
    board = host->game(8)->findChild<QWidget*>("ChessBrd1");
    QVERIFY(board);
    gameButton("五子棋")->click();
    QVERIFY(!board);
  }

  // The pupil closes the program while a computer player thinks: the search
  // is cancelled and joined, nothing arrives afterwards, nothing is warned.
  void closeWhileAWorkerThinks() {
    lumadi::RecordingSoundService sound;
    w_->setSoundService(&sound);
    w_->start();
    // Any warning fails, except the offscreen platform's own notes on what it cannot do.
    QTest::failOnWarning(QRegularExpression("^(?!This plugin does not support)"));
    gameButton("扫雷")->click();
    auto* host = w_->findChild<TframeGameTemplate*>();
    auto* worker = new lumadi::EngineWorker(host->game(kMinePage));
    std::atomic<bool> started{false};
    bool delivered = false;
    worker->start(0, [&started](int, lumadi::SearchControl& c) {
      started = true;
      while (!c.node()) QThread::usleep(1);
      return c.cancelled();
    }, [&delivered](bool) { delivered = true; }, {1'000'000'000, std::chrono::seconds(20)});
    while (!started) QThread::usleep(200);
    QVERIFY(host->busy());
    QTimer::singleShot(0, [this] {
      auto* box = w_->findChild<QMessageBox*>("msgExit");
      QVERIFY(box);
      box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(w_->close());
    QVERIFY(!worker->busy());
    w_.reset();
    QTest::qWait(20);
    QVERIFY(!delivered);
  }
};

QTEST_MAIN(GamesInMainWindowTest)
#include "GamesInMainWindowTest.moc"
