#pragma once
#include <QWidget>
#include <functional>
#include <optional>

#include "GameFrame.h"
#include "MineSettings.h"
#include "MineSweeperGame.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace lumadi::mines {
class MineFieldView;
class MineCounterView;
class MineFaceButton;
class MineTopPanel;
}  // namespace lumadi::mines

// The Minesweeper page: counters and face, the field, a status bar and the
// level and option controls. Rules live in MineSweeperGame; this frame draws
// it, forwards the mouse and keeps the settings and best times.
class TframeMineSweeping : public QWidget, public lumadi::IGameFrame {
  Q_OBJECT
 public:
  explicit TframeMineSweeping(QWidget* parent = nullptr);
  ~TframeMineSweeping() override;

  void InitGame() override;
  void DoneGame() override;
  bool IsPaused() const override;
  void PauseGame() override;
  void ResumeGame() override;
  bool PausedByPupil() const override;
  void SetPausedByPupil(bool paused) override;
  bool StartNewGame() override;

  void NewMineGame(lumadi::mines::Level level, lumadi::mines::FieldSize size);
  // The "暂停" action: pauses or resumes; the button's pressed look is left as it is.
  void togglePause();

  lumadi::mines::MineSweeperGame& game() { return game_; }
  const lumadi::mines::MineSettings& settings() const { return settings_; }
  QPushButton* pauseButton() const { return btnPause_; }

  // Dialogs, replaceable (tests answer them without a modal loop).
  std::function<QString(const QString& levelName)> askHeroName;
  std::function<std::optional<lumadi::mines::FieldSize>()> askCustomField;
  std::function<void()> showHeroBoard;

  // Mouse events of the field and the top panel, in field coordinates.
  void fieldPress(Qt::MouseButton b, QPoint fieldPos);
  void fieldMove(QPoint fieldPos);
  void fieldRelease(Qt::MouseButton b, QPoint fieldPos);
  void facePressed();
  void faceReleased(bool onFace);
  void refresh();

 private:
  void buildControls();
  void LayoutField();
  void afterMove();
  void storeRecord();
  void syncTimer();
  void showClock();
  std::optional<lumadi::mines::Cell> cellAt(QPoint fieldPos) const;

  lumadi::mines::MineSweeperGame game_;
  lumadi::mines::MineSettings settings_;
  bool recordHandled_ = false;

  lumadi::mines::MineTopPanel* pnlTop_ = nullptr;
  lumadi::mines::MineCounterView* mineCounter_ = nullptr;
  lumadi::mines::MineCounterView* timeCounter_ = nullptr;
  lumadi::mines::MineFaceButton* face_ = nullptr;
  lumadi::mines::MineFieldView* field_ = nullptr;
  QWidget* statusBar_ = nullptr;
  QLabel* status_[4] = {};
  QWidget* strip_ = nullptr;
  QRadioButton* levels_[4] = {};
  QPushButton* btnStart_ = nullptr;
  QPushButton* btnPause_ = nullptr;
  QCheckBox* chkSound_ = nullptr;
  QPushButton* btnHero_ = nullptr;
  QPushButton* btnCustom_ = nullptr;
  QTimer* tmrTime_ = nullptr;
  QTimer* tmrClock_ = nullptr;
};
