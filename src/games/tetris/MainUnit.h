#pragma once
#include <QHash>
#include <QWidget>
#include <memory>

#include "GameFrame.h"
#include "TelsUnit.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

// The falling-blocks window "俄罗斯方块": a borderless child the games host
// makes each time the game opens. It paints the field, previews and stars
// from the engine, runs the engine's two timers and turns keys, buttons and
// the pop-up menu into engine commands.
class TfrmErLuoSiMainFrm : public QWidget, public lumadi::IGameFrame {
  Q_OBJECT
 public:
  explicit TfrmErLuoSiMainFrm(QWidget* parent = nullptr);
  ~TfrmErLuoSiMainFrm() override;

  // IGameFrame: the host pauses a running game when its page is left.
  void DoneGame() override;
  bool IsPaused() const override { return tels_.paused(); }
  void PauseGame() override;
  void ResumeGame() override;
  void SetPausedByPupil(bool paused) override;
  bool StartNewGame() override;

  const lumadi::tetris::Tels& engine() const { return tels_; }
  lumadi::tetris::Tels& engine() { return tels_; }
  QMenu* popupMenu() const { return menu_; }
  QTimer* fallTimer() const { return fallTimer_; }
  QTimer* flashTimer() const { return flashTimer_; }
  // After changing the engine directly (tests): show it and run its timers.
  void refresh();

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  class Field;

  void buildControls();
  void buildActions();
  void buildMenu();
  QAction* action(const char* name, const QString& text, const QKeySequence& key = {});
  QPushButton* button(const char* name, const QString& text, int x, int y);

  void startGame();
  void togglePause();
  void stopGame();
  void closeGame();
  void toggleMusic(bool on);
  void chooseMusic(int tag);
  void showHelp();
  bool ask(const QString& question);

  void loadSounds();
  void playEffect(const std::string& name);
  void music(bool play);
  void syncTimers();

  lumadi::tetris::Tels tels_;
  // Effect names, lower-cased, to the file names found in "Voice\".
  QHash<QString, QString> sounds_;
  int musicTag_ = 1;
  int fallStarts_ = 0;
  int flashStarts_ = 0;

  Field* Panel1_ = nullptr;
  QLabel* labelover_ = nullptr;
  QLabel* Labelxinxi_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* Labelsoure_ = nullptr;
  QPushButton* Speedstart_ = nullptr;
  QPushButton* Speedzanting_ = nullptr;
  QPushButton* btnStop_ = nullptr;
  QTimer* fallTimer_ = nullptr;
  QTimer* flashTimer_ = nullptr;
  QMenu* menu_ = nullptr;

  QAction* actStart_ = nullptr;
  QAction* actPause_ = nullptr;
  QAction* actClearEffect_ = nullptr;
  QAction* actSound_ = nullptr;
  QAction* actMusic_ = nullptr;
  QAction* actHelp_ = nullptr;
  QAction* actClose_ = nullptr;
  QAction* actMinimize_ = nullptr;
  QAction* actStop_ = nullptr;
  QAction* actComplex_ = nullptr;
};
