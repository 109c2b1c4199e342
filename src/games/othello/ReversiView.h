#pragma once
#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

#include "ReversiShow.h"

class QPainter;

namespace lumadi::othello {

// Where both views draw what lies beside the board: the panel, the plate of
// the counts and the two rows on it (the player's above the computer's).
inline constexpr PlaneRect kSidePanel{440, 200, 585, 420};
inline constexpr PlaneRect kCountPlate{450, 320, 580, 410};
inline constexpr double kPlayerRowY = 387, kComputerRowY = 343, kCountDiscX = 474;

// What both views of the game draw, besides the scene of the discs.
struct ReversiLook {
  const Scene* scene = nullptr;
  int playerDiscs = 2, computerDiscs = 2;
  bool lightOn = true;
  PlanePoint light{200, 200};
  bool newGameHeld = false;
  Result result = Result::None;
  std::optional<Square> cursor;  // the square the keys point at
  const QHash<QString, QImage>* pictures = nullptr;
};

// The game behind a view: what to draw, and where the pupil pressed,
// released and moved the mouse, in plane units.
class ReversiViewOwner {
 public:
  virtual ~ReversiViewOwner() = default;
  virtual const ReversiLook& Look() const = 0;
  virtual void ViewPressed(PlanePoint p) = 0;
  virtual void ViewReleased() = 0;
  virtual void ViewMoved(PlanePoint p) = 0;
};

// Hands a view's mouse events to its owner in plane units; true when the
// event was one of them.
bool ForwardMouse(QWidget* view, QEvent* e, ReversiViewOwner* owner);

// The 2-D picture of the plane on a `size` pixel area.
void PaintReversi(QPainter& p, QSize size, const ReversiLook& look);

// The view drawn with QPainter: always there, also where OpenGL is not.
class ReversiPaintedView : public QWidget {
 public:
  ReversiPaintedView(ReversiViewOwner* owner, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
  bool event(QEvent* e) override;

 private:
  ReversiViewOwner* owner_;
};

}  // namespace lumadi::othello
