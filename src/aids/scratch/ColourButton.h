#pragma once
#include <QColor>
#include <QToolButton>

class QMenu;

// A button that shows its colour as a swatch and offers a grid of named
// colours when pressed; picking one changes the colour.
class TColourButton : public QToolButton {
  Q_OBJECT
 public:
  explicit TColourButton(QColor colour, QWidget* parent = nullptr);

  QColor colour() const { return colour_; }
  void setColour(QColor colour);
  // The palette's swatch buttons, for tests and keyboard users.
  QList<QToolButton*> swatches() const;

 signals:
  void colourChanged(QColor colour);

 private:
  void choose(QColor colour);
  QColor colour_;
  QMenu* menu_ = nullptr;
};
