/*
 * Puts a calculator behind a single-line field. TCalcEdit shows a value and drops a popup CalcPad
 * below itself, and the pad's evaluated result becomes the field's text. TfrmJianDanJiSuan lays a
 * button over that edit, and clicking it hides the button and opens the pad. The button shows
 * again, with the value as its caption, when the panel hides or the edit gains focus.
 */
#include "UntJianDanJiSuanQi.h"

#include "CalcWindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

TCalcEdit::TCalcEdit(QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(QStringLiteral("0"), this)),
      drop_(new QToolButton(this)),
      panel_(new QFrame(this, Qt::Popup)),
      pad_(new CalcPad(panel_)) {
  edit_->setObjectName(QStringLiteral("edtJiSuanQiValue"));
  edit_->setReadOnly(true);  // the value comes from the calculator
  edit_->setAlignment(Qt::AlignRight);
  edit_->setAccessibleName(QStringLiteral("计算结果"));
  // The filter turns the edit's focus-in and the panel's hide into the entered and panelClosed
  // signals.
  edit_->installEventFilter(this);
  drop_->setObjectName(QStringLiteral("btnJiSuanQiDrop"));
  drop_->setArrowType(Qt::DownArrow);
  drop_->setAccessibleName(QStringLiteral("打开计算器"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(edit_, 1);
  row->addWidget(drop_);

  panel_->setObjectName(QStringLiteral("pnlJiSuanQi"));
  panel_->setFrameShape(QFrame::Box);
  auto* inside = new QVBoxLayout(panel_);
  inside->setContentsMargins(1, 1, 1, 1);
  inside->addWidget(pad_);
  panel_->installEventFilter(this);
  connect(drop_, &QToolButton::clicked, this, &TCalcEdit::openPanel);
  connect(pad_, &CalcPad::evaluated, this, [this](const QString& value) {
    setText(value);
    // Hiding the panel also emits panelClosed through the event filter.
    panel_->hide();
  });
}

QString TCalcEdit::text() const { return edit_->text(); }

void TCalcEdit::setText(const QString& text) {
  // The same text emits nothing, so listeners see only real changes.
  if (text == edit_->text()) return;
  edit_->setText(text);
  emit valueChanged(text);
}

void TCalcEdit::openPanel() {
  // The panel's top-left goes to the field's bottom-left in screen coordinates.
  QPoint below = mapToGlobal(QPoint(0, height()));
  panel_->adjustSize();
  panel_->move(below);
  panel_->show();
  pad_->setFocus();
}

void TCalcEdit::allowTyping() {
  edit_->setReadOnly(false);
  // The pattern also accepts partial text such as "", "-" or ".", so a number can be typed one key
  // at a time.
  edit_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]*")), edit_));
  // textEdited fires only for user edits, so typed text reaches valueChanged apart from setText's
  // own signal.
  connect(edit_, &QLineEdit::textEdited, this, &TCalcEdit::valueChanged);
}

bool TCalcEdit::panelOpen() const { return panel_->isVisible(); }

bool TCalcEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::FocusIn) emit entered();
  if (watched == panel_ && event->type() == QEvent::Hide) emit panelClosed();
  // Events always pass on; the filter only watches.
  return QWidget::eventFilter(watched, event);
}

TfrmJianDanJiSuan::TfrmJianDanJiSuan(QWidget* parent)
    : QFrame(parent), cxJiSuanQi(new TCalcEdit(this)), btnJiSuanQi(new QPushButton(QStringLiteral("计算器"), this)) {
  setObjectName(QStringLiteral("frmJianDanJiSuan"));
  setFixedSize(239, 24);
  cxJiSuanQi->setObjectName(QStringLiteral("cxJiSuanQi"));
  cxJiSuanQi->setGeometry(0, 0, 238, 24);
  btnJiSuanQi->setObjectName(QStringLiteral("btnJiSuanQi"));
  // The button is a pixel wider than the edit and raised, covering it until clicked.
  btnJiSuanQi->setGeometry(0, 0, 239, 24);
  btnJiSuanQi->raise();
  connect(btnJiSuanQi, &QPushButton::clicked, this, &TfrmJianDanJiSuan::btnJiSuanQiClick);
  connect(cxJiSuanQi, &TCalcEdit::entered, btnJiSuanQi, &QWidget::show);
  connect(cxJiSuanQi, &TCalcEdit::panelClosed, btnJiSuanQi, &QWidget::show);
  // The button's caption follows each new value.
  connect(cxJiSuanQi, &TCalcEdit::valueChanged, btnJiSuanQi, &QPushButton::setText);
}

void TfrmJianDanJiSuan::btnJiSuanQiClick() {
  btnJiSuanQi->hide();
  cxJiSuanQi->openPanel();
}
