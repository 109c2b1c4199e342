#pragma once
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QWidget>
#include <functional>

#include "GameFrame.h"
#include "ReversiView.h"

class QTimer;

namespace lumadi {
class EngineWorker;
}

// The Othello page "黑白棋": the pupil (black) against the computer (white)
// on a lit 3-D board drawn with OpenGL, or on the same scene drawn in 2-D
// wherever OpenGL is missing or fails. Discs drop and turn over on a timer;
// the computer's moves are worked out on the engine worker, and the board
// takes no press while a disc moves or the computer thinks.
class TframeTwoColorChessGame : public QWidget, public lumadi::IGameFrame, public lumadi::othello::ReversiViewOwner {
  Q_OBJECT
 public:
  // The width on a screen `screenWidth` wide: 650 where the games page has
  // room, less on a small screen so that the buttons beside the board show
  // without scrolling; never under 520. The height is the width / 1.3.
  static int WidthForScreen(int screenWidth);

  explicit TframeTwoColorChessGame(QWidget* parent = nullptr);
  ~TframeTwoColorChessGame() override;

  // Clears the flags; the first game begins 300 ms later. The pictures are
  // loaded and the view picked when the page is first shown.
  void InitGame() override;
  void DoneGame() override;
  bool StartNewGame() override;
  bool IsBusy() const override { return busy_; }

  void NewReversiGame();

  // ReversiViewOwner: the pupil's mouse on the view, in plane units.
  const lumadi::othello::ReversiLook& Look() const override { return look_; }
  void ViewPressed(lumadi::othello::PlanePoint p) override;
  void ViewReleased() override;
  void ViewMoved(lumadi::othello::PlanePoint p) override;

  const lumadi::othello::Board& board() const { return board_; }
  bool LightOn() const { return look_.lightOn; }
  QWidget* view() const { return view_; }
  // The view draws with OpenGL.
  bool UsesGl() const { return usesGl_; }

  // How fast the discs drop and turn (1: as a pupil sees them).
  void SetAnimationSpeed(double factor) { speed_ = factor; }

  // Whether OpenGL can draw here; a test may answer instead (none: ask OpenGL).
  static void SetGlProbe(std::function<bool()> probe);
  static bool GlUsable();

 signals:
  // A new game is set out, or the player's move and the computer's answer
  // are on the board.
  void turnEnded();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  enum class Phase { Idle, SettingOut, PlayerMoving, ComputerMoving };

  void useView(bool gl);
  void playerMove(lumadi::othello::Square s);
  void startComputer();
  void startShow();
  void tick();
  void showEnded();
  void refresh();

  lumadi::othello::Board board_;
  lumadi::othello::ReversiShow show_;
  lumadi::othello::ReversiLook look_;
  QHash<QString, QImage> pictures_;
  Phase phase_ = Phase::Idle;
  bool busy_ = false;
  bool usesGl_ = false;
  double speed_ = 1;
  bool prepared_ = false;
  lumadi::EngineWorker* worker_ = nullptr;
  QTimer* frameTimer_ = nullptr;
  QTimer* firstGame_ = nullptr;
  QElapsedTimer lastFrame_;
  QWidget* view_ = nullptr;
};
