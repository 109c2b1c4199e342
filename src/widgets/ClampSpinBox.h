#pragma once
#include <QDoubleSpinBox>
#include <QSpinBox>

// Spin boxes that take any number while it is being typed and, when the
// pupil presses Enter or leaves the box, clamp it to the nearest allowed
// value: 0 typed into 1..9 becomes 1, 100000 into 0..99999 becomes 99999.
// A plain spin box would refuse the last digit (100000 → 10000) or jump back
// to the value before, so what a tool computes would differ from what the
// pupil typed.
class TClampSpinBox : public QSpinBox {
 public:
  explicit TClampSpinBox(QWidget* parent = nullptr);

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  void fixup(QString& text) const override;
};

// The same for decimals.
class TClampDecimalBox : public QDoubleSpinBox {
 public:
  explicit TClampDecimalBox(QWidget* parent = nullptr);

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  void fixup(QString& text) const override;
};
