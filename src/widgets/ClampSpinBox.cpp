/*
 * Spin boxes that let an out-of-range number stay while it is being typed and clamp it when it is
 * fixed up. validate and fixup both strip the prefix, suffix and group separators, then parse what
 * is left with the box's locale. ValidateClamped keeps every Acceptable verdict of the base class,
 * and Invalid ones too unless the text is empty, a lone sign or a parsed number outside the range.
 * The constructors select CorrectToNearestValue so that fixup runs on Enter or when focus leaves
 * the box.
 */
#include "ClampSpinBox.h"

#include <algorithm>
#include <optional>

namespace {

// The number part of a spin box's text, without prefix, suffix and blanks.
QString NumberPart(const QAbstractSpinBox& box, const QString& text, const QString& prefix, const QString& suffix) {
  QString t = text;
  if (!prefix.isEmpty() && t.startsWith(prefix)) t.remove(0, prefix.size());
  if (!suffix.isEmpty() && t.endsWith(suffix)) t.chop(suffix.size());
  t = t.trimmed();
  t.remove(box.locale().groupSeparator());
  return t;
}

// Text that is a number of the box's kind, but outside its range, is still
// being typed: Intermediate instead of Invalid, so the keystroke stays.
template <typename Box, typename Value>
QValidator::State ValidateClamped(const Box& box, const QString& text, std::optional<Value> value,
                                  QValidator::State inRange) {
  if (inRange == QValidator::Acceptable) return inRange;
  const QString t = NumberPart(box, text, box.prefix(), box.suffix());
  // Empty text or a lone sign is the start of a number.
  if (t.isEmpty() || t == QStringLiteral("-") || t == QStringLiteral("+")) return QValidator::Intermediate;
  // In 1..9, "0" parses as 0 and is below the minimum, so it stays; fixup later makes it 1.
  if (value && (*value < box.minimum() || *value > box.maximum())) return QValidator::Intermediate;
  // Anything else keeps the base verdict, so text that is not a number stays Invalid.
  return inRange;
}

}  // namespace

TClampSpinBox::TClampSpinBox(QWidget* parent) : QSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State TClampSpinBox::validate(QString& text, int& pos) const {
  const QValidator::State own = QSpinBox::validate(text, pos);
  bool ok = false;
  // Parsed as a long long, so digits beyond the int range still give a value and can be clamped.
  const qlonglong v = locale().toLongLong(NumberPart(*this, text, prefix(), suffix()), &ok);
  return ValidateClamped<QSpinBox, qlonglong>(*this, text, ok ? std::optional(v) : std::nullopt, own);
}

void TClampSpinBox::fixup(QString& text) const {
  bool ok = false;
  const qlonglong v = locale().toLongLong(NumberPart(*this, text, prefix(), suffix()), &ok);
  // Text that does not parse is left to the base class.
  if (!ok) return QSpinBox::fixup(text);
  // The clamp keeps the value within int bounds, so the cast is exact; "100000" in 0..99999
  // becomes 99999.
  const int clamped = static_cast<int>(std::clamp<qlonglong>(v, minimum(), maximum()));
  text = prefix() + textFromValue(clamped) + suffix();
}

TClampDecimalBox::TClampDecimalBox(QWidget* parent) : QDoubleSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

namespace {
// The number a decimal box's text holds, when it has no more decimals than the box shows.
std::optional<double> DecimalValue(const QDoubleSpinBox& box, const QString& number) {
  bool ok = false;
  const double v = box.locale().toDouble(number, &ok);
  if (!ok) return std::nullopt;
  const auto point = number.indexOf(box.locale().decimalPoint());
  // With 2 decimals, "1.234" has 3 digits after the point and gives no value, so validate keeps
  // the base verdict and fixup leaves it to the base class.
  if (point >= 0 && number.size() - point - 1 > box.decimals()) return std::nullopt;
  return v;
}
}  // namespace

QValidator::State TClampDecimalBox::validate(QString& text, int& pos) const {
  const QValidator::State own = QDoubleSpinBox::validate(text, pos);
  return ValidateClamped<QDoubleSpinBox, double>(*this, text,
                                                 DecimalValue(*this, NumberPart(*this, text, prefix(), suffix())), own);
}

void TClampDecimalBox::fixup(QString& text) const {
  const auto v = DecimalValue(*this, NumberPart(*this, text, prefix(), suffix()));
  if (!v) return QDoubleSpinBox::fixup(text);
  // The clamped value is written back in the box's own formatting between its prefix and suffix.
  text = prefix() + textFromValue(std::clamp(*v, minimum(), maximum())) + suffix();
}
