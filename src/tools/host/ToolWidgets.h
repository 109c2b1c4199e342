#pragma once
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include "ClampSpinBox.h"
#include <string>
#include <vector>

// The small widgets every tool is built from.
namespace lumadi::tools {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// A whole-number input; a typed value outside the range becomes the nearest allowed one.
class TToolSpinEdit : public TClampSpinBox {
 public:
  TToolSpinEdit(QWidget* parent, const char* name, int lo, int hi, int value, const QString& accessibleName);
};

// A decimal input with four decimals, written with "." in every locale and
// without trailing zeros; clamped like TToolSpinEdit.
class TToolDecimalEdit : public TClampDecimalBox {
 public:
  TToolDecimalEdit(QWidget* parent, const char* name, double lo, double hi, double value,
                   const QString& accessibleName);

 protected:
  QString textFromValue(double value) const override;
};

// A read-only field that shows exactly the text a tool writes into it.
class TToolDisplay : public QLineEdit {
 public:
  TToolDisplay(QWidget* parent, const char* name, const QString& text, const QString& accessibleName);
};

// A label the pupil can click, or reach with Tab and press with Space/Enter.
class TClickLabel : public QLabel {
  Q_OBJECT
 public:
  TClickLabel(QWidget* parent, const char* name, const QString& text, const QString& accessibleName);
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// A fraction: an upper widget over a bar over a lower widget. As a whole
// number the bar and the lower widget hide and the upper one sits on the
// bar's line.
class TFractionStack : public QWidget {
 public:
  TFractionStack(QWidget* parent, QWidget* upper, QWidget* lower, const char* barName);
  void setWhole(bool whole);
  bool isWhole() const { return whole_; }
  QFrame* bar() const { return bar_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void place();
  QWidget* upper_;
  QWidget* lower_;
  QFrame* bar_;
  bool whole_ = false;
};

QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name = nullptr);
QPushButton* MakeOkButton(QWidget* parent, const char* name = "btnOK");
QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QString& accessibleName);
void ShowLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);

}  // namespace lumadi::tools
