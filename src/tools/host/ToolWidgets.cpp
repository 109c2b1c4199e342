/*
 * Builds the small Qt widgets the tools are made of: number inputs that always use "." as the
 * point, a read-only result field, a label that acts as a button, a fraction stack, and helpers
 * for labels, an OK button and a read-only memo. The fraction stack lays out its upper widget, bar
 * and lower widget by hand in place(). place() runs after construction, after each resize, after a
 * switch to or from whole, and when a part asks for a new layout.
 */
#include "ToolWidgets.h"

#include <QKeyEvent>
#include <QLocale>

#include "NumText.h"

namespace lumadi::tools {

TToolSpinEdit::TToolSpinEdit(QWidget* parent, const char* name, int lo, int hi, int value,
                             const QString& accessibleName)
    : TClampSpinBox(parent) {
  setObjectName(name);
  // The C locale makes the box read and write digits without group separators or a local decimal
  // comma.
  setLocale(QLocale::c());
  setRange(lo, hi);
  setValue(value);
  setAccessibleName(accessibleName);
  setAlignment(Qt::AlignCenter);
}

TToolDecimalEdit::TToolDecimalEdit(QWidget* parent, const char* name, double lo, double hi, double value,
                                   const QString& accessibleName)
    : TClampDecimalBox(parent) {
  setObjectName(name);
  setLocale(QLocale::c());
  // Four decimals set the stored precision; textFromValue below writes the value without the
  // trailing zeros the box would otherwise show.
  setDecimals(4);
  setRange(lo, hi);
  setSingleStep(0.1);
  setValue(value);
  setAccessibleName(accessibleName);
  setAlignment(Qt::AlignCenter);
}

QString TToolDecimalEdit::textFromValue(double value) const { return Q(NumText(value)); }

TToolDisplay::TToolDisplay(QWidget* parent, const char* name, const QString& text, const QString& accessibleName)
    : QLineEdit(text, parent) {
  setObjectName(name);
  setReadOnly(true);
  setAlignment(Qt::AlignCenter);
  setAccessibleName(accessibleName);
  // Wide enough for seven digits, plus 12 pixels.
  setMinimumWidth(fontMetrics().horizontalAdvance("0000000") + 12);
}

TClickLabel::TClickLabel(QWidget* parent, const char* name, const QString& text, const QString& accessibleName)
    : QLabel(text, parent) {
  setObjectName(name);
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(accessibleName);
}

void TClickLabel::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  // The signal fires on the press, not on release, after the label's own handling.
  emit clicked();
}

void TClickLabel::keyPressEvent(QKeyEvent* event) {
  // Space, Return and keypad Enter act as a click and are not passed on; every other key goes to
  // QLabel.
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

namespace {
constexpr int kBarGap = 3;
constexpr int kBarThickness = 2;
}  // namespace

TFractionStack::TFractionStack(QWidget* parent, QWidget* upper, QWidget* lower, const char* barName)
    : QWidget(parent), upper_(upper), lower_(lower), bar_(new QFrame(this)) {
  upper_->setParent(this);
  lower_->setParent(this);
  bar_->setObjectName(barName);
  bar_->setFrameShape(QFrame::HLine);
  bar_->setFrameShadow(QFrame::Plain);
  bar_->setLineWidth(kBarThickness);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  place();
}

QSize TFractionStack::sizeHint() const {
  QSize u = upper_->sizeHint(), l = lower_->sizeHint();
  // The stack is at least 24 pixels wide; its height is both parts plus a gap on each side of the
  // bar, e.g. parts 20 high give 20 + 20 + 2·3 + 2 = 48, whether or not whole_ is set.
  return {std::max({u.width(), l.width(), 24}), u.height() + l.height() + 2 * kBarGap + kBarThickness};
}

void TFractionStack::setWhole(bool whole) {
  whole_ = whole;
  bar_->setVisible(!whole);
  lower_->setVisible(!whole);
  // place() moves the upper widget between the top and the bar's line.
  place();
}

void TFractionStack::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place();
}

bool TFractionStack::event(QEvent* event) {
  // A part's text changed its size: take the new size and lay the parts out again.
  if (event->type() == QEvent::LayoutRequest) {
    updateGeometry();
    place();
  }
  return QWidget::event(event);
}

void TFractionStack::place() {
  const int w = width();
  // Heights come from the parts' size hints, not their current sizes, while every part takes the
  // full width.
  const int uh = upper_->sizeHint().height(), lh = lower_->sizeHint().height();
  const int barTop = uh + kBarGap;
  bar_->setGeometry(0, barTop, w, kBarThickness);
  lower_->setGeometry(0, barTop + kBarThickness + kBarGap, w, lh);
  // A whole number sits on the bar's line.
  upper_->setGeometry(0, whole_ ? barTop - uh / 2 : 0, w, uh);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QPushButton* MakeOkButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(QStringLiteral("确定"), parent);
  button->setObjectName(name);
  // Fixed to its caption plus 28 pixels, so the button does not stretch in a layout.
  button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 28);
  return button;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QString& accessibleName) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setReadOnly(true);
  memo->setAccessibleName(accessibleName);
  return memo;
}

void ShowLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  // The old text is cleared first; each line then becomes its own paragraph.
  memo->clear();
  for (const auto& line : lines) memo->appendPlainText(Q(line));
}

}  // namespace lumadi::tools
