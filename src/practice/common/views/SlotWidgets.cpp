#include "SlotWidgets.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>

namespace lumadi::practice {

TSlotLabel::TSlotLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setAlignment(Qt::AlignCenter);
  setProperty("role", "slot");
  setAccessibleName(QStringLiteral("答案空格"));
}

void TSlotLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit clicked();
  QLabel::mousePressEvent(e);
}

void TSlotLabel::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit clicked(); return;
    default: QLabel::keyPressEvent(e);
  }
}

TNumberSlot::TNumberSlot(const SlotDef& def, QWidget* parent)
    : QWidget(parent),
      label_(new TSlotLabel(QStringLiteral("?"), this)),
      spin_(new QSpinBox(this)),
      writeOnLeave_(def.writeOnLeave) {
  label_->setObjectName(QString::fromStdString(def.name));
  spin_->setObjectName(QString::fromStdString(def.editor));
  spin_->setRange(def.lo, def.hi);
  spin_->setAccessibleName(QStringLiteral("填写答案"));
  spin_->setAlignment(Qt::AlignCenter);
  spin_->hide();
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(label_, 0, 0);
  grid->addWidget(spin_, 0, 0);
  connect(label_, &TSlotLabel::clicked, this, &TNumberSlot::openEditor);
  connect(spin_, &QSpinBox::valueChanged, this, [this] {
    if (!writeOnLeave_) write();
  });
  spin_->installEventFilter(this);
}

void TNumberSlot::write() { label_->setText(QString::number(spin_->value())); }

void TNumberSlot::openEditor() {
  spin_->show();
  spin_->raise();
  spin_->setFocus(Qt::MouseFocusReason);
  spin_->selectAll();
}

void TNumberSlot::closeEditor() {
  if (spin_->isHidden()) return;
  write();
  spin_->hide();
}

bool TNumberSlot::eventFilter(QObject* watched, QEvent* e) {
  if (watched == spin_ && e->type() == QEvent::FocusOut && spin_->isVisible()) {
    write();
    spin_->hide();
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace lumadi::practice
