#include "UntJianDanJianPanForm.h"

#include "UntJianDanJianPan.h"
#include "WindowDrag.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QVariant>

namespace {
TfrmUntJianDanJianPan* frmUntJianDanJianPan = nullptr;  // the one open keypad window
}

TfrmUntJianDanJianPan::TfrmUntJianDanJianPan(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      frmJianDanJianPan1(new TfrmJianDanJianPan(this)),
      btnClose(new QPushButton(QStringLiteral("关闭"), this)) {
  setObjectName(QStringLiteral("frmUntJianDanJianPan"));
  setWindowTitle(QStringLiteral("简单键盘"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(170, 228);
  setAutoFillBackground(true);
  setPalette(frmJianDanJianPan1->palette());
  WindowDragger::install(this);

  frmJianDanJianPan1->setObjectName(QStringLiteral("frmJianDanJianPan1"));
  frmJianDanJianPan1->move(0, 0);
  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("bvlJianPan"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(4, 191, 162, 3);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setProperty("Tag", 10);
  btnClose->setCursor(Qt::PointingHandCursor);
  btnClose->setGeometry(110, 198, 56, 25);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
}

TfrmUntJianDanJianPan::~TfrmUntJianDanJianPan() {
  if (frmUntJianDanJianPan == this) frmUntJianDanJianPan = nullptr;
}

TfrmUntJianDanJianPan* TfrmUntJianDanJianPan::Current() { return frmUntJianDanJianPan; }

TfrmUntJianDanJianPan* TfrmUntJianDanJianPan::OpenFor(QWidget* label, int maxLength) {
  if (frmUntJianDanJianPan) {
    // Hidden and out of the slot at once, so two are never open together.
    frmUntJianDanJianPan->close();
  }
  // Owned by the label's window, so it cannot outlive the page it types into.
  frmUntJianDanJianPan = new TfrmUntJianDanJianPan(label->window());
  frmUntJianDanJianPan->move(label->mapToGlobal(QPoint(0, label->height())));
  frmUntJianDanJianPan->keypad()->BindTarget(label, maxLength, true, label->property("text").toString());
  frmUntJianDanJianPan->keypad()->setEmptyText(QStringLiteral("?"));
  frmUntJianDanJianPan->show();
  frmUntJianDanJianPan->activateWindow();
  return frmUntJianDanJianPan;
}

TfrmUntJianDanJianPan* TfrmUntJianDanJianPan::OpenFor(QWidget* label) {
  return OpenFor(label, label->property("Tag").toInt());
}

void TfrmUntJianDanJianPan::closeEvent(QCloseEvent* event) {
  // The slot empties as soon as the window closes; it is freed a moment later.
  if (frmUntJianDanJianPan == this) frmUntJianDanJianPan = nullptr;
  QWidget::closeEvent(event);
}

bool TfrmUntJianDanJianPan::event(QEvent* event) {
  // Clicking any other window takes the activation away: the keypad goes.
  if (event->type() == QEvent::WindowDeactivate) close();
  return QWidget::event(event);
}
