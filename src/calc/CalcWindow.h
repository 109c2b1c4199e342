#pragma once
#include "PocketCalculator.h"

#include <QWidget>

class QLabel;

// A pocket calculator's face: a history line, a large display, a note for
// exact fractions and mistakes, and big keys. Works from the keyboard as
// well (see handleKey). Used by the calculator
// program and by the drop-down of a practice page's calculator field.
class CalcPad : public QWidget {
  Q_OBJECT
 public:
  explicit CalcPad(QWidget* parent = nullptr);

  // The effect of one key, as the buttons and keyboard send it.
  void press(const QString& key);
  // Works a key press: digits, + - * / x ( ) . % e, Enter or "=", Backspace,
  // Esc, Ctrl+C (copies the display), Ctrl+V (types the clipboard's text).
  // False when the calculator has no use for the key.
  bool handleKey(QKeyEvent* event);
  // Types the characters the calculator knows; true when there was one.
  bool typeText(const QString& text);

 signals:
  // "=" worked an expression out; the value as the display shows it.
  void evaluated(const QString& value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();

  lumadi::PocketCalculator calculator_;
  QLabel* lblHistory = nullptr;
  QLabel* lblDisplay = nullptr;
  QLabel* lblNote = nullptr;
};

// The calculator program's window.
class CalcWindow : public QWidget {
  Q_OBJECT
 public:
  explicit CalcWindow(QWidget* parent = nullptr);

  // Restores the window, centres it on its screen and brings it to the front.
  void bringForward();
  CalcPad* pad() const { return pad_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CalcPad* pad_;
};
