/*
 * Shows a frameless dialog that asks for either a fraction or a single number. A two-button group
 * picks the kind, and a stacked widget shows the matching page: numerator over a bar over
 * denominator, or one number. ReadEntry keeps the visible page in step with the checked kind and
 * copies the numbers into NumeratorValue and DenominatorValue only when they are valid. btnOKClick
 * accepts only after ReadEntry succeeds and shows a hint otherwise. Editing a number or switching
 * the kind clears that hint, and Ask runs the dialog modally and returns the pair.
 */
#include "UntZhengFenXiaoShuRu.h"

#include "MyNumEdit.h"
#include "WindowDrag.h"

#include <QButtonGroup>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Creates a centred, 70-pixel-wide TMyNumEdit with the given object name, spoken name, limits and
// starting text; `parent` owns it.
TMyNumEdit* NumEdit(QWidget* parent, const char* name, const char* text, double min, double max, int maxLen,
                    const char* accessible) {
  auto* edit = new TMyNumEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setAccessibleName(QString::fromUtf8(accessible));
  edit->setMin(min);
  edit->setMax(max);
  edit->setMaxLen(maxLen);
  edit->setText(QString::fromLatin1(text));
  edit->setAlignment(Qt::AlignCenter);
  edit->setFixedWidth(70);
  return edit;
}

// Wraps `inner` in a margin-free row with a stretch on each side, so it stays horizontally centred
// however wide the page is.
QWidget* Centred(QWidget* parent, QWidget* inner) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(inner);
  row->addStretch();
  auto* holder = new QWidget(parent);
  holder->setLayout(row);
  row->setContentsMargins(0, 0, 0, 0);
  return holder;
}

}  // namespace

TfrmZhengFenXiaoShuRu::TfrmZhengFenXiaoShuRu(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmZhengFenXiaoShuRu"));
  setWindowTitle(QStringLiteral("数的输入..."));
  setFixedSize(211, 149);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(192, 220, 192));  // money green
  setPalette(p);

  rgZhengFenXiaoShuRu = new QGroupBox(QStringLiteral("输入数的类型"), this);
  rgZhengFenXiaoShuRu->setObjectName(QStringLiteral("rgZhengFenXiaoShuRu"));
  // The button ids double as page indexes: 0 is the fraction and 1 the other number; ReadEntry
  // relies on this.
  kinds_ = new QButtonGroup(this);
  auto* kindRow = new QHBoxLayout(rgZhengFenXiaoShuRu);
  kindRow->setContentsMargins(6, 2, 6, 2);
  int index = 0;
  for (const char* item : {"分数", "其他数"}) {
    auto* radio = new QRadioButton(QString::fromUtf8(item), rgZhengFenXiaoShuRu);
    radio->setObjectName(index == 0 ? QStringLiteral("rbFenShu") : QStringLiteral("rbQiTaShu"));
    kinds_->addButton(radio, index++);
    kindRow->addWidget(radio);
  }
  // Fraction starts checked, so the first ReadEntry shows the fraction page.
  kinds_->button(0)->setChecked(true);

  nbNum = new QStackedWidget(this);
  nbNum->setObjectName(QStringLiteral("nbNum"));
  // The dialog has no title bar, so dragging the page background, or the button panel below, is
  // how it is moved.
  WindowDragger::install(nbNum);
  auto* fenShuPage = new QWidget(nbNum);
  fenShuPage->setObjectName(QStringLiteral("FenShuPage"));
  // Starts at 1.0 over 2.0, each side limited to 0.01–100.
  edtNumFenZi = NumEdit(fenShuPage, "edtNumFenZi", "1.0", 0.01, 100, 6, "分子");
  edtNumFenMu = NumEdit(fenShuPage, "edtNumFenMu", "2.0", 0.01, 100, 6, "分母");
  auto* bar = new QFrame(fenShuPage);
  bar->setFrameShape(QFrame::HLine);
  bar->setFixedWidth(80);
  auto* fraction = new QVBoxLayout(fenShuPage);
  fraction->setContentsMargins(0, 2, 0, 2);
  fraction->setSpacing(1);
  for (QWidget* w : {static_cast<QWidget*>(edtNumFenZi), static_cast<QWidget*>(bar), static_cast<QWidget*>(edtNumFenMu)})
    fraction->addWidget(Centred(fenShuPage, w));
  auto* otherPage = new QWidget(nbNum);
  otherPage->setObjectName(QStringLiteral("OtherShuPage"));
  // The other number starts at 1, limited to 1–20.
  edtNum = NumEdit(otherPage, "edtNum", "1", 1, 20, 3, "数");
  auto* other = new QVBoxLayout(otherPage);
  other->addWidget(Centred(otherPage, edtNum));
  // Pages are added in button-id order so that setCurrentIndex(checkedId) picks the right one.
  nbNum->addWidget(fenShuPage);
  nbNum->addWidget(otherPage);

  pnlZhengFenXiaoShuRu = new QWidget(this);
  pnlZhengFenXiaoShuRu->setObjectName(QStringLiteral("pnlZhengFenXiaoShuRu"));
  WindowDragger::install(pnlZhengFenXiaoShuRu);
  lblHint = new QLabel(pnlZhengFenXiaoShuRu);
  lblHint->setObjectName(QStringLiteral("lblHint"));
  lblHint->setStyleSheet(QStringLiteral("color: #c00000;"));
  btnOK = new QPushButton(QStringLiteral("确定"), pnlZhengFenXiaoShuRu);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel = new QPushButton(QStringLiteral("取消"), pnlZhengFenXiaoShuRu);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  for (QPushButton* b : {btnOK, btnCancel}) b->setFixedWidth(52);
  auto* buttons = new QHBoxLayout(pnlZhengFenXiaoShuRu);
  buttons->setContentsMargins(4, 2, 4, 4);
  buttons->addWidget(lblHint, 1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 0);
  layout->setSpacing(2);
  layout->addWidget(rgZhengFenXiaoShuRu);
  layout->addWidget(nbNum, 1);
  layout->addWidget(pnlZhengFenXiaoShuRu);

  // Enter presses OK, so an invalid entry shows the hint instead of closing.
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &TfrmZhengFenXiaoShuRu::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Switching the kind clears the hint and shows the new page; ReadEntry's result is ignored here,
  // so a switch never raises the hint.
  connect(kinds_, &QButtonGroup::idClicked, this, [this] {
    lblHint->clear();
    ReadEntry();
  });
  for (TMyNumEdit* e : {edtNumFenZi, edtNumFenMu, edtNum})
    connect(e, &QLineEdit::textChanged, lblHint, &QLabel::clear);
  // Shows the first page and loads the default 1 over 2.
  ReadEntry();
}

bool TfrmZhengFenXiaoShuRu::ReadEntry() {
  bool fraction = kinds_->checkedId() == 0;
  nbNum->setCurrentIndex(fraction ? 0 : 1);
  TMyNumEdit* top = fraction ? edtNumFenZi : edtNum;
  // A single number needs only its own edit to be valid; a fraction needs both.
  bool valid = top->hasValidValue() && (!fraction || edtNumFenMu->hasValidValue());
  // The values are taken only when valid, so a half-typed entry never yields
  // a zero or missing denominator.
  if (valid) {
    NumeratorValue = *top->value();
    // A single number becomes that number over 1, so 5 is returned as (5, 1).
    DenominatorValue = fraction ? *edtNumFenMu->value() : 1;
  }
  return valid;
}

void TfrmZhengFenXiaoShuRu::btnOKClick() {
  if (ReadEntry()) {
    accept();
    return;
  }
  // The hint stays until a number is edited or the kind changes.
  lblHint->setText(QStringLiteral("请输入数"));
}

std::optional<std::pair<double, double>> TfrmZhengFenXiaoShuRu::Ask(QWidget* parent) {
  // On the stack, so it is destroyed when Ask returns; the values are read before that.
  TfrmZhengFenXiaoShuRu dialog(parent);
  dialog.move(QCursor::pos());
  // Cancel or any other rejection returns no value; OK with the defaults returns (1.0, 2.0).
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return std::make_pair(dialog.NumeratorValue, dialog.DenominatorValue);
}
