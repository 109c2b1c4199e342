/*
 * Keeps a program-wide registry of named pictures, each with a painter, a fixed size, an optional
 * screen-reader description and an optional factory for an interactive widget. MakeFigureView uses
 * the factory when one is registered and otherwise builds a plain TFigureView. That view looks up
 * its spec once, keeps a pointer into the map and repaints with the last instance it was given.
 * Because assigning to an existing id rewrites the same map node, views made earlier then paint
 * the new spec.
 */
#include "FigureView.h"

#include <QPainterPath>
#include <map>

namespace lumadi::practice {

namespace {

// Two branches from the whole down to its two parts: the lines start under
// the middle of the picture and end above the middles of its two halves.
void PaintBranch(QPainter& p, QSizeF size, const Instance&) {
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(0x4B, 0xA3, 0xE3), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  double w = size.width(), h = size.height();
  // At the registered size of 192×64, the top point is (96, 6) and the ends are (48, 58) and (144,
  // 58).
  QPointF top(w / 2, 6), left(w / 4, h - 6), right(3 * w / 4, h - 6);
  QPainterPath path(left);
  path.lineTo(top);
  path.lineTo(right);
  p.drawPath(path);
  p.setBrush(QColor(0xF3, 0x9C, 0x34));
  p.setPen(Qt::NoPen);
  // Orange dots of radius 5 are drawn over the three points, after the pen is removed.
  for (QPointF pt : {top, left, right}) p.drawEllipse(pt, 5, 5);
}

std::map<std::string, FigureSpec>& Figures() {
  // The map is built on the first call, so RegisterFigure works even before anything else has used
  // it.
  static std::map<std::string, FigureSpec> figures = {
      {"branch", {PaintBranch, QSize(192, 64), [](const Instance&) { return QStringLiteral("分解图：一个数分成两个数"); }}},
  };
  return figures;
}

}  // namespace

const FigureSpec* FindFigure(const std::string& id) {
  auto it = Figures().find(id);
  return it == Figures().end() ? nullptr : &it->second;
}

void RegisterFigure(const std::string& id, FigureSpec spec) { Figures()[id] = std::move(spec); }

TFigureView* MakeFigureView(const std::string& id, QWidget* parent) {
  const FigureSpec* spec = FindFigure(id);
  // An unknown id gives a plain view with no spec: it has no fixed size and paints nothing.
  return spec && spec->make ? spec->make(parent) : new TFigureView(id, parent);
}

TFigureView::TFigureView(const std::string& id, QWidget* parent) : QWidget(parent), spec_(FindFigure(id)) {
  // A spec with an invalid size leaves the widget's size to the layout that holds it.
  if (spec_ && spec_->size.isValid()) setFixedSize(spec_->size);
  setAccessibleName(QStringLiteral("图"));
  setAttribute(Qt::WA_TranslucentBackground);
}

void TFigureView::setInstance(const Instance& inst) {
  inst_ = inst;
  // Without a describer, the accessible name keeps its previous value.
  if (spec_ && spec_->describe) setAccessibleName(spec_->describe(inst));
  update();
}

void TFigureView::paintEvent(QPaintEvent*) {
  if (!spec_ || !spec_->paint) return;
  QPainter p(this);
  spec_->paint(p, QSizeF(size()), inst_);
}

}  // namespace lumadi::practice
