#pragma once
#include "NumEditRules.h"

#include <QLineEdit>
#include <optional>

// A one-line edit for a number between Min and Max of at most MaxLen
// characters. Typing lets through only digits, backspace, one "." and one
// "-"; every change is corrected at once (see CorrectNumText), so the text
// never shows an error, only a shorter or bounded number.
class TMyNumEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(double Min READ Min WRITE setMin)
  Q_PROPERTY(double Max READ Max WRITE setMax)
  Q_PROPERTY(int MaxLen READ MaxLen WRITE setMaxLen)
 public:
  explicit TMyNumEdit(QWidget* parent = nullptr);

  double Min() const { return limits_.min(); }
  double Max() const { return limits_.max(); }
  int MaxLen() const { return limits_.maxLen(); }
  void setMin(double value) { limits_.setMin(value); }
  void setMax(double value) { limits_.setMax(value); }
  void setMaxLen(int value) { limits_.setMaxLen(value); }

  // The number shown, or nothing when the text is not a number (empty, "-").
  std::optional<double> value() const;
  // A number within Min and Max.
  bool hasValidValue() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void correct();

  lumadi::NumEditLimits limits_;
  bool correcting_ = false;
};
