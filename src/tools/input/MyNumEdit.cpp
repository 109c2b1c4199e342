#include "MyNumEdit.h"

#include <QKeyEvent>

TMyNumEdit::TMyNumEdit(QWidget* parent) : QLineEdit(QStringLiteral("0"), parent) {
  connect(this, &QLineEdit::textChanged, this, &TMyNumEdit::correct);
}

std::optional<double> TMyNumEdit::value() const { return lumadi::NumberValue(text().toStdString()); }

bool TMyNumEdit::hasValidValue() const {
  std::optional<double> v = value();
  return v && *v >= Min() && *v <= Max();
}

void TMyNumEdit::keyPressEvent(QKeyEvent* event) {
  // Only typed characters are filtered: arrows, Delete, Enter and shortcuts
  // keep their ordinary meaning, and the corrections catch what they bring.
  QString typed = event->text();
  bool printable = typed.size() == 1 && typed.front().isPrint();
  if (printable && !lumadi::AcceptsNumKey(typed.front().unicode(), text().toStdString())) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TMyNumEdit::correct() {
  if (correcting_) return;
  std::string corrected = lumadi::CorrectNumText(text().toStdString(), limits_);
  QString fixed = QString::fromStdString(corrected);
  if (fixed == text()) return;
  correcting_ = true;
  setText(fixed);
  correcting_ = false;
}
