/*
 * Paints every Sokoban tile with QPainter, one routine per element. Draw layers ground, crate and
 * player for a cell code, and BoxTile keeps each painted tile for the rest of the run, keyed by
 * code and ground.
 */
#include "BoxPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

#include "BoxLevels.h"

namespace lumadi::sokoban {

namespace {

const QRectF kCell(0, 0, kTileSize, kTileSize);

void Wall(QPainter& p) {
  p.fillRect(kCell, QColor(128, 52, 36));
  p.setPen(QPen(QColor(196, 178, 160), 1.5));
  // Three courses of bricks, every other one shifted by half a brick.
  for (int course = 0; course < 3; ++course) {
    // Three 10-pixel courses fill the 30-pixel tile. Joints come every 15 pixels, with odd courses
    // starting at 7.5 so the bricks stagger.
    const double top = course * 10.0;
    p.drawLine(QPointF(0, top + 0.5), QPointF(kTileSize, top + 0.5));
    for (double x = course % 2 ? 7.5 : 0.5; x < kTileSize; x += 15) p.drawLine(QPointF(x, top), QPointF(x, top + 10));
  }
}

void Floor(QPainter& p) {
  p.fillRect(kCell, QColor(232, 226, 206));
  p.setPen(QColor(214, 206, 182));
  p.drawRect(kCell.adjusted(0, 0, -1, -1));
}

void Goal(QPainter& p) {
  Floor(p);
  const QPointF centre = kCell.center();
  // The largest disc is drawn first and each covers the middle of the last, leaving red, white and
  // red rings.
  for (auto [radius, colour] : {std::pair{9.0, QColor(210, 40, 40)}, {6.0, QColor(Qt::white)}, {3.0, QColor(210, 40, 40)}}) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
  }
}

void Crate(QPainter& p, bool onGoal) {
  const QRectF box = kCell.adjusted(2, 2, -2, -2);
  p.setPen(QPen(onGoal ? QColor(150, 110, 10) : QColor(96, 56, 20), 2));
  p.setBrush(onGoal ? QColor(240, 196, 60) : QColor(196, 134, 64));
  p.drawRect(box);
  // The planks: a frame and a cross brace.
  p.drawRect(box.adjusted(4, 4, -4, -4));
  p.drawLine(box.topLeft() + QPointF(4, 4), box.bottomRight() - QPointF(4, 4));
  if (onGoal) {
    p.setPen(QPen(QColor(20, 150, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(8, 15);
    tick.lineTo(13, 21);
    tick.lineTo(23, 8);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
  }
}

// The pupil: blue jumper, a round head; the eyes show the facing and the
// feet swap between the two pictures.
void Player(QPainter& p, int facing, bool second) {
  p.setPen(QPen(QColor(40, 40, 60), 1));
  // The two pictures move the feet 2 pixels in opposite directions.
  const double step = second ? 2 : -2;
  p.setBrush(QColor(60, 60, 70));
  p.drawRect(QRectF(10 + step, 23, 4, 5));
  p.drawRect(QRectF(16 - step, 23, 4, 5));
  p.setBrush(QColor(40, 100, 210));
  p.drawRoundedRect(QRectF(8, 14, 14, 11), 3, 3);
  p.setBrush(QColor(250, 214, 170));
  p.drawEllipse(QPointF(15, 9), 6.5, 6.5);
  p.setBrush(QColor(50, 30, 20));
  if (facing == kFaceUp) {
    // Hair covering the face shows the back of the head, so no eyes are drawn.
    p.drawEllipse(QPointF(15, 8.5), 6, 6);  // the back of the head
    return;
  }
  // Qt angles are in sixteenths of a degree, so this is the top half.
  p.drawChord(QRectF(8.5, 2.5, 13, 9), 0, 180 * 16);  // hair
  p.setPen(Qt::NoPen);
  const double shift = facing == kFaceLeft ? -2.5 : facing == kFaceRight ? 2.5 : 0;
  // Facing left or right shows one eye, shifted 2.5 toward the facing.
  if (facing != kFaceRight) p.drawEllipse(QPointF(12.5 + shift, 10), 1, 1.2);
  if (facing != kFaceLeft) p.drawEllipse(QPointF(17.5 + shift, 10), 1, 1.2);
}

QPixmap Draw(int code, int ground) {
  QPixmap pixmap(kTileSize, kTileSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  if (code == kWall) {
    Wall(p);
    return pixmap;
  }
  if (code == kGoal || code == kBoxOnGoal || ground == kGoal) Goal(p);
  else Floor(p);
  // The crate goes over the ground, then the player. Example: code 7 is odd, giving facing 8
  // (left) in its first picture; code 8 is facing 8 in its second picture.
  if (code == kBox || code == kBoxOnGoal) Crate(p, code == kBoxOnGoal);
  // Codes 5..12: facing 6, 8, 10, 12 and the picture before each.
  if (code > kBoxOnGoal) Player(p, code % 2 ? code + 1 : code, code % 2 == 0);
  return pixmap;
}

}  // namespace

const QPixmap& BoxTile(int code, int ground) {
  static std::map<std::pair<int, int>, QPixmap> tiles;
  // Only player codes keep a goal ground. Other codes are cached under kFloor, since their code
  // already says whether they are on a goal.
  const int under = code > kBoxOnGoal && ground == kGoal ? kGoal : kFloor;
  // A tile is drawn only the first time its pair is asked for. Map nodes don't move, so returned
  // references stay valid as tiles are added.
  auto [it, added] = tiles.try_emplace({code, under});
  if (added) it->second = Draw(code, under);
  return it->second;
}

const QPixmap& BoxToolGlyph(int tool) {
  // Tools 5 and 6 show code 5, the player facing down in its first picture, on floor or on goal.
  if (tool >= 5) return BoxTile(kFaceDown - 1, tool == 6 ? kGoal : kFloor);
  return BoxTile(tool, tool);
}

}  // namespace lumadi::sokoban
