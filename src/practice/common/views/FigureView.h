#pragma once
// Pictures painted from an exercise instance (the decomposition's branches,
// later figures of the upper grades).
#include <QPainter>
#include <QWidget>
#include <functional>
#include <string>

#include "Exercise.h"

namespace lumadi::practice {

using FigurePainter = std::function<void(QPainter&, QSizeF, const Instance&)>;

// What a screen reader hears for a picture of this instance.
using FigureDescriber = std::function<QString(const Instance&)>;

class TFigureView;

struct FigureSpec {
  FigurePainter paint;
  QSize size;  // the widget's fixed size
  FigureDescriber describe = {};
  // An interactive picture is a widget of its own, made here; it receives
  // every instance through setInstance. Empty: a view painting `paint`.
  std::function<TFigureView*(QWidget* parent)> make = {};
};

// The painter registered under `id`, or nullptr.
const FigureSpec* FindFigure(const std::string& id);
void RegisterFigure(const std::string& id, FigureSpec spec);
// The widget of the picture `id`: its own interactive one, or a painting view.
TFigureView* MakeFigureView(const std::string& id, QWidget* parent);

class TFigureView : public QWidget {
  Q_OBJECT
 public:
  TFigureView(const std::string& id, QWidget* parent = nullptr);
  virtual void setInstance(const Instance& inst);
  const Instance& instance() const { return inst_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const FigureSpec* spec_;
  Instance inst_;
};

}  // namespace lumadi::practice
