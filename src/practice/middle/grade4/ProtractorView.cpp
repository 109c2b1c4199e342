/*
 * Stacks the paint box over the show checkbox; toggling the checkbox only repaints the box. The
 * box paints the exercise's angle, makes the protractor at its first paint, and turns pointer and
 * key input into MoveBy and RotateBy calls. A drag is press, moves, release: the press records
 * what was hit, the pointer point and, for the handle, the centre and pointer direction. Each move
 * applies the change since the last move, and the release clears the hit.
 */
#include "ProtractorView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

#include "AngleFigure.h"
#include "AnglePainters.h"

namespace lumadi::practice::grade4 {

namespace {

// A colour key missing from the exercise's figure reads as 0; the alpha is always 160.
std::uint32_t ToolColour(const Instance& inst) {
  auto part = [&](const char* key) {
    auto it = inst.fig.find(key);
    return it == inst.fig.end() ? 0 : static_cast<int>(it->second);
  };
  return Argb(160, part(kToolRed), part(kToolGreen), part(kToolBlue));
}

}  // namespace

TLiangJiaoQiView::TLiangJiaoQiView(QWidget* parent) : TFigureView(kProtractorFigure, parent) {
  show_ = new QCheckBox(QStringLiteral("显示量角器"), this);
  show_->setObjectName(QStringLiteral("rzchckbxShowLiangJiaoQi"));
  show_->setAccessibleName(show_->text());
  show_->setProperty("role", "viewOption");
  box_ = new TLiangJiaoQiBox(show_, this);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(6);
  lay->addWidget(box_);
  lay->addWidget(show_, 0, Qt::AlignLeft);
  // Margins are zero, so the height is the paint box, the 6 px spacing and the checkbox.
  setFixedSize(kProtractorBoxW, kProtractorBoxH + 6 + show_->sizeHint().height());
  // qOverload<> picks the argument-less update(), so a toggle only schedules a repaint.
  connect(show_, &QCheckBox::toggled, box_, qOverload<>(&QWidget::update));
}

void TLiangJiaoQiView::setInstance(const Instance& inst) {
  // An equal instance returns early, so setting it again neither ends a drag nor repaints.
  if (inst == instance()) return;
  TFigureView::setInstance(inst);
  box_->setExercise(inst);
}

TLiangJiaoQiBox::TLiangJiaoQiBox(QCheckBox* shown, QWidget* parent) : QWidget(parent), show_(shown) {
  setObjectName(QStringLiteral("pbLiangJiaoQi"));
  setAccessibleName(QStringLiteral("要量的角"));
  setAccessibleDescription(QStringLiteral("显示量角器后，拖动量角器可移动它，拖动顶上的小圆可转动它"));
  setFixedSize(kProtractorBoxW, kProtractorBoxH);
  // Mouse tracking delivers moves with no button held, which lets mouseMoveEvent change the cursor
  // on hover.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void TLiangJiaoQiBox::setExercise(const Instance& inst) {
  inst_ = inst;
  dragging_ = false;
  hit_ = TLiangJiaoQi::kNothing;
  // An existing protractor keeps its place and turn; only its colour follows the new exercise.
  if (tool_) tool_->SetColour(ToolColour(inst));
  update();
}

void TLiangJiaoQiBox::ReleaseProtractor() {
  tool_.reset();
  dragging_ = false;
  hit_ = TLiangJiaoQi::kNothing;
}

void TLiangJiaoQiBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintMeasuredAngle(p, QSizeF(size()), inst_);
  // The tool is 420 by 210, a radius of 210, placed from the box's size.
  if (!tool_) {
    // Its centre 105 px below the vertex, its base level.
    tool_ = std::make_unique<TLiangJiaoQi>(width() / 2 - 210, height() / 2 - 105, 420, 210);
    tool_->SetColour(ToolColour(inst_));
  }
  if (show_->isChecked()) DrawLiangJiaoQi(p, *tool_);
}

void TLiangJiaoQiBox::showCursor(int hit) {
  if (hit == TLiangJiaoQi::kHandle) setCursor(Qt::CrossCursor);
  else if (hit == TLiangJiaoQi::kBody) setCursor(Qt::PointingHandCursor);
  else unsetCursor();
}

void TLiangJiaoQiBox::grab(QPointF at) {
  last_ = at;
  // Both coordinates go to HitTest, which judges them in the protractor's turned frame.
  hit_ = tool_->HitTest(static_cast<float>(at.x()), static_cast<float>(at.y()));
  if (hit_ == TLiangJiaoQi::kHandle) {
    centre_ = tool_->CentrePoint();
    // Radians from the measuring centre to the pointer; later moves turn by the change in this
    // direction.
    direction_ = std::atan2(at.y() - centre_.Y, at.x() - centre_.X);
  }
}

void TLiangJiaoQiBox::mousePressEvent(QMouseEvent* e) {
  if (!active() || e->button() != Qt::LeftButton) return;
  // A press no move went before (a touch screen) still grabs what it is on.
  grab(e->position());
  // A press on nothing starts no drag, so the moves after it only update the hover cursor.
  dragging_ = hit_ != TLiangJiaoQi::kNothing;
  showCursor(hit_);
}

void TLiangJiaoQiBox::mouseMoveEvent(QMouseEvent* e) {
  if (!active()) {
    unsetCursor();
    return;
  }
  QPointF at = e->position();
  if (!dragging_) {
    // Without a drag, a move only refreshes what the pointer is over and its cursor.
    hit_ = tool_->HitTest(static_cast<float>(at.x()), static_cast<float>(at.y()));
    showCursor(hit_);
    return;
  }
  if (hit_ == TLiangJiaoQi::kBody) {
    // Only the change since the last event is applied, and `last_` then advances, so the body
    // follows the pointer by whole moves.
    tool_->MoveBy(static_cast<float>(at.x() - last_.x()), static_cast<float>(at.y() - last_.y()));
    last_ = at;
  } else if (hit_ == TLiangJiaoQi::kHandle) {
    double now = std::atan2(at.y() - centre_.Y, at.x() - centre_.X);
    // `centre_` is not taken again during the drag, because RotateBy keeps the centre in place.
    // Crossing the atan2 seam gives a jump near 360 degrees, which NormalisedDegrees in RotateBy
    // folds back: from 179° to -179° the difference is -358°, which becomes 2°.
    tool_->RotateBy((now - direction_) * 180.0 / std::numbers::pi);
    direction_ = now;
  }
  update();
}

void TLiangJiaoQiBox::mouseReleaseEvent(QMouseEvent*) {
  // The cursor is left as it was until the next move sets it.
  dragging_ = false;
  hit_ = TLiangJiaoQi::kNothing;
}

void TLiangJiaoQiBox::keyPressEvent(QKeyEvent* e) {
  if (!active()) {
    QWidget::keyPressEvent(e);
    return;
  }
  // Shift turns 1 pixel or degree into 10.
  float step = e->modifiers() & Qt::ShiftModifier ? 10 : 1;
  switch (e->key()) {
    case Qt::Key_Left: tool_->MoveBy(-step, 0); break;
    case Qt::Key_Right: tool_->MoveBy(step, 0); break;
    case Qt::Key_Up: tool_->MoveBy(0, -step); break;
    case Qt::Key_Down: tool_->MoveBy(0, step); break;
    // Page Up gives negative degrees, so it turns anticlockwise on screen.
    case Qt::Key_PageUp: tool_->RotateBy(-step); break;
    case Qt::Key_PageDown: tool_->RotateBy(step); break;
    // Other keys go to QWidget and skip the repaint.
    default: QWidget::keyPressEvent(e); return;
  }
  update();
}

}  // namespace lumadi::practice::grade4
