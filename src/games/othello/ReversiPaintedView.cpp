/*
 * Paints the Othello scene with QPainter as the flat 2-D view, and turns mouse events into points
 * on the board's plane for the owner. PaintReversi builds a PlanePainter over one ReversiLook. The
 * painter maps plane coordinates to widget pixels through FromPlane and draws, back to front, the
 * background, the board, the side panel, the discs, the light spot and any result panel.
 * ReversiPaintedView repaints from the owner's current Look on each paint event and hands every
 * event to ForwardMouse first.
 */
#include <QMouseEvent>
#include <algorithm>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "ReversiView.h"
#include "StonePictures.h"

namespace lumadi::othello {

// Returns true for every mouse press, double click, release and move, so QWidget::event never sees
// them. Presses and releases of other buttons are dropped, and a double click counts as a press.
// Any other event returns false, leaving it to the widget.
bool ForwardMouse(QWidget* view, QEvent* e, ReversiViewOwner* owner) {
  // Maps the event's pixel position to the board's plane for the widget's current size.
  const auto at = [view](QEvent* ev) {
    const QPointF pos = static_cast<QMouseEvent*>(ev)->position();
    return ToPlane(pos.x(), pos.y(), view->width(), view->height());
  };
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) owner->ViewPressed(at(e));
      return true;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) owner->ViewReleased();
      return true;
    case QEvent::MouseMove:
      // Moves reach the owner whether or not a button is down; the mouse tracking set in the
      // constructor makes them arrive without one.
      owner->ViewMoved(at(e));
      return true;
    default:
      return false;
  }
}

namespace {

// Radius of a resting disc in plane units; a falling disc grows to 1.6 times this.
constexpr double kDiscRadius = 21;

class PlanePainter {
 public:
  PlanePainter(QPainter& p, QSize size, const ReversiLook& look) : p_(p), size_(size), look_(look) {}

  QPointF At(PlanePoint q) const {
    const PlanePoint px = FromPlane(q, size_.width(), size_.height());
    return {px.x, px.y};
  }
  // The pixel rectangle takes At(left, top) as its top-left corner and At(right, bottom) as its
  // bottom-right, so the plane's top has to map to the smaller pixel y.
  QRectF Rect(double left, double bottom, double right, double top) const {
    return QRectF(At({left, top}), At({right, bottom}));
  }
  QRectF Rect(const PlaneRect& r) const { return Rect(r.left, r.bottom, r.right, r.top); }
  // Pixels per plane unit, taken from the width alone.
  double Scale() const { return size_.width() / kPlaneWidth; }

  // Null when the look carries no pictures or lacks this name.
  const QImage* Find(const QString& name) const {
    if (!look_.pictures) return nullptr;
    auto it = look_.pictures->constFind(name);
    return it == look_.pictures->constEnd() ? nullptr : &*it;
  }

  // A missing or null picture becomes a grey rectangle, so the layout still shows without
  // pictures.
  void Picture(const QString& name, const QRectF& where) const {
    const QImage* img = Find(name);
    if (img && !img->isNull()) p_.drawImage(where, *img);
    else p_.fillRect(where, QColor(0x80, 0x80, 0x80));
  }

  void Paint() {
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::SmoothPixmapTransform);
    Picture("bk.jpg", QRectF(QPointF(0, 0), QSizeF(size_)));
    Board();
    SidePanel();
    if (look_.scene) Discs(*look_.scene);
    if (look_.lightOn) Light();
    if (look_.result != Result::None) Picture(QString::fromStdString(PanelPicture(look_.result)), Rect(kResultPanel));
  }

 private:
  void Board() {
    Picture("wood.jpg", Rect(-18, -18, 418, 418));
    Picture("greenmar.jpg", Rect(0, 0, 400, 400));
    // Grid lines stay at least one pixel wide however small the widget gets.
    p_.setPen(QPen(QColor(0x0a, 0x30, 0x1c), std::max(1.0, 2 * Scale())));
    // kSide + 1 lines each way, one at every kSquareSize step from 0 to 400, bound the squares.
    for (int i = 0; i <= kSide; ++i) {
      p_.drawLine(At({i * kSquareSize, 0}), At({i * kSquareSize, 400}));
      p_.drawLine(At({0, i * kSquareSize}), At({400, i * kSquareSize}));
    }
    if (look_.cursor) {
      const PlanePoint c = SquareCentre(*look_.cursor);
      p_.setPen(QPen(QColor(0xff, 0xe0, 0x40), 3 * Scale()));
      p_.setBrush(Qt::NoBrush);
      // A box 46 units wide, centred on the cursor's square.
      p_.drawRect(Rect(c.x - 23, c.y - 23, c.x + 23, c.y + 23));
    }
  }

  void SidePanel() {
    const QRectF panel = Rect(kSidePanel);
    const QImage* tile = Find("tex1.jpg");
    // The repeating tile fills the panel as a brush; without it the panel keeps what lies beneath.
    if (tile && !tile->isNull()) p_.fillRect(panel, QBrush(*tile));
    p_.setPen(QPen(QColor(0x8a, 0xa4, 0xc4), 2));
    p_.setBrush(Qt::NoBrush);
    p_.drawRoundedRect(panel, 6, 6);
    // The two counts on their plate: the player's black discs, the computer's white.
    Picture("tex2.jpg", Rect(kCountPlate));
    QFont font = p_.font();
    // At least 9 pixels, so the counts stay readable on a small widget.
    font.setPixelSize(std::max(9, static_cast<int>(19 * Scale())));
    font.setBold(true);
    p_.setFont(font);
    const struct {
      int colour, count;
      const char* who;
      double y;
    } rows[] = {{kPlayer, look_.playerDiscs, "你", kPlayerRowY}, {kComputer, look_.computerDiscs, "电脑", kComputerRowY}};
    for (const auto& r : rows) {
      Disc({kCountDiscX, r.y}, r.colour, 14, 1, false);
      p_.setPen(QColor(0xff, 0xf4, 0xd8));
      // Each count is padded to two digits, so 7 shows as 07.
      p_.drawText(Rect(kCountDiscX + 18, r.y - 16, kCountPlate.right - 2, r.y + 16), Qt::AlignVCenter | Qt::AlignLeft,
                  QString::fromUtf8(r.who) + QStringLiteral(" %1").arg(r.count, 2, 10, QLatin1Char('0')));
    }
    Picture(look_.newGameHeld ? "tex3.jpg" : "tex5.jpg", Rect(kNewGameButton));
    Picture(look_.lightOn ? "tex6.jpg" : "tex4.jpg", Rect(kLightButton));
  }

  // A disc seen from above, the games' glossy stone; `squash` < 1 flattens
  // it across `sideways`.
  void Disc(PlanePoint c, int colour, double radius, double squash, bool sideways) {
    const double r = radius * Scale();
    // Each half-axis keeps at least half a pixel, so a disc on edge (squash 0) still draws.
    const double rx = std::max(sideways ? r * squash : r, 0.5), ry = std::max(sideways ? r : r * squash, 0.5);
    p_.drawPixmap(QRectF(At(c) - QPointF(rx, ry), QSizeF(2 * rx, 2 * ry)), Stone(colour == kPlayer),
                  QRectF(Stone(colour == kPlayer).rect()));
  }

  // The two stones, drawn once for the size of the biggest disc (a falling one).
  const QPixmap& Stone(bool black) const {
    // Static, so every painter shares the two pixmaps. They are redrawn only when the scale
    // changes their size: 2 × 1.6 × kDiscRadius plane units in pixels, the width of a disc at the
    // start of its fall.
    static QPixmap stones[2];
    static int drawnFor = 0;
    const int size = static_cast<int>(std::ceil(2 * 1.6 * kDiscRadius * Scale()));
    if (size != drawnFor) {
      stones[0] = StonePixmap(false, size);
      stones[1] = StonePixmap(true, size);
      drawnFor = size;
    }
    return stones[black ? 1 : 0];
  }

  void Discs(const Scene& scene) {
    for (int i = 0; i < kSide * kSide; ++i) {
      const Square s = SquareOf(i);
      const int colour = scene.board.At(s);
      if (colour == kEmpty) continue;
      // A disc is turning when its square is in the scene's turning list.
      const bool turning = std::find(scene.turning.begin(), scene.turning.end(), s) != scene.turning.end();
      if (!turning) {
        Disc(SquareCentre(s), colour, kDiscRadius, 1, false);
        continue;
      }
      // Turning over: the old face until it stands on edge, then the mover's;
      // the player's discs turn about the upright axis, the computer's about
      // the level one.
      const double a = scene.angle * 3.14159265358979 / 180;
      // Squash is |cos angle|. At 60° the disc is half as wide; at 90° it is a line, and the face
      // switches to turnColour. Sideways is true for the player's colour, so the width shrinks;
      // otherwise the height does.
      Disc(SquareCentre(s), scene.angle < 90 ? colour : scene.turnColour, kDiscRadius, std::abs(std::cos(a)),
           scene.turnColour == kPlayer);
    }
    if (scene.drop) {
      const PlanePoint c = SquareCentre(*scene.drop);
      const double h = scene.dropHeight;
      // The shadow falls away from the light, further the higher the disc.
      const double dx = c.x - look_.light.x, dy = c.y - look_.light.y, len = std::max(1.0, std::hypot(dx, dy));
      const PlanePoint shadow{c.x + dx / len * 30 * h + 4, c.y + dy / len * 30 * h - 4};
      p_.setPen(Qt::NoPen);
      // Example: at height 1 the shadow lies 30 units off with alpha 44. On landing it sits 4
      // units right of and 4 below the square, with alpha 110.
      p_.setBrush(QColor(0, 0, 0, static_cast<int>(110 * (1 - 0.6 * h))));
      p_.drawEllipse(At(shadow), kDiscRadius * Scale(), kDiscRadius * Scale());
      // The disc rises 60 units and grows to 1.6 times its radius at the start of the fall, the
      // size Stone draws for.
      Disc({c.x, c.y + 60 * h}, scene.dropColour, kDiscRadius * (1 + 0.6 * h), 1, false);
    }
  }

  void Light() {
    const QImage* spot = Find("lmap.jpg");
    const QRectF where = Rect(look_.light.x - 100, look_.light.y - 100, look_.light.x + 100, look_.light.y + 100);
    p_.save();
    // Plus adds the spot's colour to what lies beneath, so it only brightens; 45% opacity keeps it
    // soft.
    p_.setCompositionMode(QPainter::CompositionMode_Plus);
    p_.setOpacity(0.45);
    // A width of 1 is the 1 × 1 plain picture LoadReversiPicture gives for a missing file, so a
    // soft gradient is drawn instead.
    if (spot && spot->width() > 1) {
      p_.drawImage(where, *spot);
    } else {
      QRadialGradient soft(where.center(), where.width() / 2);
      soft.setColorAt(0, QColor(0xff, 0xff, 0xe0));
      soft.setColorAt(1, QColor(0, 0, 0));
      p_.setPen(Qt::NoPen);
      p_.setBrush(soft);
      p_.drawEllipse(where);
    }
    p_.restore();
  }

  QPainter& p_;
  QSize size_;
  const ReversiLook& look_;
};

}  // namespace

void PaintReversi(QPainter& p, QSize size, const ReversiLook& look) { PlanePainter(p, size, look).Paint(); }

ReversiPaintedView::ReversiPaintedView(ReversiViewOwner* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
  setObjectName("imgTwoColorChess2D");
  setAccessibleName(QStringLiteral("黑白棋棋盘"));
  setMouseTracking(true);
}

void ReversiPaintedView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintReversi(p, size(), owner_->Look());
}

// ForwardMouse goes first; only events it does not take reach QWidget::event.
bool ReversiPaintedView::event(QEvent* e) { return ForwardMouse(this, e, owner_) || QWidget::event(e); }

}  // namespace lumadi::othello
