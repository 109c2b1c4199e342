#pragma once
#include <QWidget>
#include <functional>
#include <optional>

#include "GameFrame.h"
#include "GameRecords.h"
#include "LinkGame.h"
#include "RecordsDialog.h"
#include "Rng.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace lumadi {
class PaintedBoard;
}

// The best-score window "英雄榜": the three sizes' scores and holders.
class TfrmLinkChessScore : public lumadi::RecordsDialog {
  Q_OBJECT
 public:
  TfrmLinkChessScore(const Entries& entries, std::function<Entries()> reset, QWidget* parent = nullptr);
};

// The tile-matching page: the navy picture with the stage, the gauge and the
// score, and the size, function and theme groups. A run lives in LinkGame;
// the gauge and the link pause are this frame's timers, and input waits
// while a link is shown.
class TFrameLinkChess : public QWidget, public lumadi::IGameFrame {
  Q_OBJECT
 public:
  explicit TFrameLinkChess(QWidget* parent = nullptr);
  ~TFrameLinkChess() override;

  void InitGame() override;
  void DoneGame() override;
  bool StartNewGame() override;
  bool IsBusy() const override { return pending_.has_value(); }

  const lumadi::link::LinkGame& game() const { return game_; }
  QWidget* picture() const;
  // The centre of a cell on the picture (the ring included).
  QPoint CellCentre(lumadi::link::Cell c) const;
  void PictureMouseDown(QPoint pos);
  void StartRun(int sizeCode);
  void RemovePairClick();
  void HintClick();
  void ShuffleClick();
  void PauseToggled(bool down);
  void ShowHeroes();
  void GaugeTick();
  // Ends the link pause at once (the timer does it after 500 ms).
  void FinishLink();
  void LoadTheme(int theme);
  int theme() const { return theme_; }

  void paintPicture(QPainter& p) const;

  // Dialogs, replaceable (tests answer them without a modal loop).
  std::function<void(const QString&)> tell;
  std::function<bool(const QString&)> ask;
  std::function<QString(const QString& prompt)> askName;
  std::function<void()> showHeroBoard;

  // The seed of the next deal and shuffles (0: from the clock).
  void setSeed(std::uint32_t seed) { rng_.seed(seed); }

 signals:
  // A link shown has been taken off and the board has slid.
  void linkFinished();

 private:
  struct Pending {
    lumadi::link::LinkGame::Click click;
    bool byPupil;
  };
  void buildControls();
  void showLink(const lumadi::link::LinkGame::Click& click, bool byPupil);
  void CheckRecord();
  void shuffleThrice();
  void refresh();

  lumadi::link::LinkGame game_;
  lumadi::Rng rng_;
  std::optional<Pending> pending_;
  std::optional<std::pair<lumadi::link::Cell, lumadi::link::Cell>> hint_;
  std::vector<lumadi::RecordEntry> heroes_;
  int theme_ = -1;  // the built-in pictures until a theme is chosen

  lumadi::PaintedBoard* picture_ = nullptr;
  QLabel* lblStage_ = nullptr;
  QProgressBar* gauge_ = nullptr;
  QLabel* lblScore_ = nullptr;
  QLabel* imgPause_ = nullptr;
  QRadioButton* sizes_[3] = {};
  QRadioButton* themes_[4] = {};
  QPushButton* btnPause_ = nullptr;
  QTimer* tmrGauge_ = nullptr;
  QTimer* tmrLink_ = nullptr;
};
