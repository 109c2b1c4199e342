#pragma once
#include "PocketCalculator.h"

#include <QWidget>

class QLabel;

// The friendly pocket calculator window: a history line, a large display, a
// note for exact fractions and mistakes, and big keys. Works from the
// keyboard as well: digits, + - * / ( ) . Enter, Backspace, Esc.
class CalcWindow : public QWidget {
  Q_OBJECT
 public:
  explicit CalcWindow(QWidget* parent = nullptr);

  // Restores the window, centres it on its screen and brings it to the front.
  void bringForward();
  // The effect of one key, as the buttons and keyboard send it.
  void press(const QString& key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refresh();

  lumadi::PocketCalculator calculator_;
  QLabel* lblHistory = nullptr;
  QLabel* lblDisplay = nullptr;
  QLabel* lblNote = nullptr;
};
