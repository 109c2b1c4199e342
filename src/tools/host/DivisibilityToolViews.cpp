/*
 * Builds the Qt pages of four whole-number tools: factors and multiples, prime or composite,
 * greatest common divisor, and least common multiple with its explanation. Each constructor
 * creates spin edits, labels and memos, wires each 确定 button to a handler and lays the widgets
 * out. Each handler reads the current spin values, passes them to the matching DivisibilityTools
 * function and writes the returned texts into labels and memos. Widgets start with design-time
 * texts that the first click replaces, and no handler keeps state between clicks.
 */
#include "DivisibilityToolViews.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "DivisibilityTools.h"
#include "ToolWidgets.h"

namespace lumadi::tools {

namespace {
// One titled block: a row of inputs, what it shows, then its verdict (if
// any) and its "确定".
QGroupBox* Block(QWidget* parent, const QString& title, std::initializer_list<QWidget*> row, QPushButton* ok,
                 QPlainTextEdit* memo, QLabel* verdict = nullptr) {
  auto* box = new QGroupBox(title, parent);
  auto* column = new QVBoxLayout(box);
  auto* inputs = new QHBoxLayout;
  for (QWidget* w : row) inputs->addWidget(w);
  // The stretch keeps the inputs packed to the left however wide the block grows.
  inputs->addStretch();
  column->addLayout(inputs);
  column->addWidget(memo);
  auto* bottom = new QHBoxLayout;
  // The two listing blocks pass no verdict, so they get only the stretch and the button at the
  // right.
  if (verdict) bottom->addWidget(verdict);
  bottom->addStretch();
  bottom->addWidget(ok);
  column->addLayout(bottom);
  return box;
}
}  // namespace

TframeFenShuBeiShu::TframeFenShuBeiShu(QWidget* parent) : QWidget(parent) {
  setObjectName("frameFenShuBeiShu");
  // These spin ranges match what FactorsLine, MultiplesLine, IsFactorOf and IsMultipleOf clamp to,
  // for example X up to 1000 and Y up to 20 for the multiples list.
  edtXieYinShu_ = new TToolSpinEdit(this, "edtXieYinShu", 1, 99999, 1, "X");
  edtXieBeiShuX_ = new TToolSpinEdit(this, "edtXieBeiShuX", 1, 1000, 1, "X");
  edtXieBeiShuY_ = new TToolSpinEdit(this, "edtXieBeiShuY", 1, 20, 1, "Y");
  edtPanDunYinShuX_ = new TToolSpinEdit(this, "edtPanDunYinShuX", 1, 99999, 1, "X");
  edtPanDunYinShuY_ = new TToolSpinEdit(this, "edtPanDunYinShuY", 1, 99999, 1, "Y");
  edtPanDunBeiShuX_ = new TToolSpinEdit(this, "edtPanDunBeiShuX", 1, 99999, 1, "X");
  edtPanDunBeiShuY_ = new TToolSpinEdit(this, "edtPanDunBeiShuY", 1, 99999, 1, "Y");
  mmoXieYinShu_ = MakeMemo(this, "mmoXieYinShu", "X的所有因数");
  mmoXieBeiShu_ = MakeMemo(this, "mmoXieBeiShu", "X的Y个倍数");
  mmoPanDunYinShuWhy_ = MakeMemo(this, "mmoPanDunYinShuWhy", "X是不是Y的因数");
  mmoPanDunBeiShuWhy_ = MakeMemo(this, "mmoPanDunBeiShuWhy", "X是不是Y的倍数");
  // Both verdict labels read 是 until their block's first check replaces the text.
  lblPanDunYinShuResult_ = MakeLabel(this, "是", "lblPanDunYinShuResult");
  lblPanDunBeiShuResult_ = MakeLabel(this, "是", "lblPanDunBeiShuResult");
  // Height is fixed at two lines of the memo's own font plus 12 pixels; for a font 16 pixels high
  // that is 44.
  for (QPlainTextEdit* memo : {mmoXieYinShu_, mmoXieBeiShu_, mmoPanDunYinShuWhy_, mmoPanDunBeiShuWhy_})
    memo->setFixedHeight(memo->fontMetrics().height() * 2 + 12);

  auto* ok1 = MakeOkButton(this, "btnXieYinShu");
  auto* ok2 = MakeOkButton(this, "btnXieBeiShu");
  auto* ok3 = MakeOkButton(this, "btnPanDunYinShu");
  auto* ok4 = MakeOkButton(this, "btnPanDunBeiShu");
  connect(ok1, &QPushButton::clicked, this, &TframeFenShuBeiShu::XieYinShuClick);
  connect(ok2, &QPushButton::clicked, this, &TframeFenShuBeiShu::XieBeiShuClick);
  connect(ok3, &QPushButton::clicked, this, &TframeFenShuBeiShu::PanDunYinShuClick);
  connect(ok4, &QPushButton::clicked, this, &TframeFenShuBeiShu::PanDunBeiShuClick);

  // The grid is 2×2: the two listing blocks on the top row and the two yes/no checks below.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->addWidget(Block(this, "X的所有因数：", {MakeLabel(this, "X"), edtXieYinShu_}, ok1, mmoXieYinShu_), 0, 0);
  grid->addWidget(Block(this, "X的Y个倍数：",
                        {MakeLabel(this, "X"), edtXieBeiShuX_, MakeLabel(this, "Y"), edtXieBeiShuY_}, ok2,
                        mmoXieBeiShu_),
                  0, 1);
  grid->addWidget(Block(this, "X是不是Y的因数：",
                        {MakeLabel(this, "X"), edtPanDunYinShuX_, MakeLabel(this, "Y"), edtPanDunYinShuY_}, ok3,
                        mmoPanDunYinShuWhy_, lblPanDunYinShuResult_),
                  1, 0);
  grid->addWidget(Block(this, "X是不是Y的倍数：",
                        {MakeLabel(this, "X"), edtPanDunBeiShuX_, MakeLabel(this, "Y"), edtPanDunBeiShuY_}, ok4,
                        mmoPanDunBeiShuWhy_, lblPanDunBeiShuResult_),
                  1, 1);
}

// The divisor list is a single line, for example X = 12 gives "1  2  3  4  6  12  ".
void TframeFenShuBeiShu::XieYinShuClick() { ShowLines(mmoXieYinShu_, {FactorsLine(edtXieYinShu_->value())}); }

void TframeFenShuBeiShu::XieBeiShuClick() {
  // For example, X = 3 and Y = 4 give "3  6  9  12  ".
  ShowLines(mmoXieBeiShu_, {MultiplesLine(edtXieBeiShuX_->value(), edtXieBeiShuY_->value())});
}

void TframeFenShuBeiShu::PanDunYinShuClick() {
  // IsFactorOf divides Y by X, so X = 3 and Y = 12 are judged on 12÷3 and the memo line begins
  // "12÷3=".
  DivisionCheck c = IsFactorOf(edtPanDunYinShuX_->value(), edtPanDunYinShuY_->value());
  lblPanDunYinShuResult_->setText(Q(c.verdict));
  ShowLines(mmoPanDunYinShuWhy_, {c.line});
}

void TframeFenShuBeiShu::PanDunBeiShuClick() {
  // IsMultipleOf divides X by Y instead: X = 12 and Y = 5 give a line starting "12÷5=".
  DivisionCheck c = IsMultipleOf(edtPanDunBeiShuX_->value(), edtPanDunBeiShuY_->value());
  lblPanDunBeiShuResult_->setText(Q(c.verdict));
  ShowLines(mmoPanDunBeiShuWhy_, {c.line});
}

TframeZhiShuHeHeShu::TframeZhiShuHeHeShu(QWidget* parent) : QWidget(parent) {
  setObjectName("frameZhiShuHeHeShu");
  // Starts at 3 and goes up to 9999999, the range PrimeVerdict clamps to.
  edtNum_ = new TToolSpinEdit(this, "edtNum", 1, 9999999, 3, "要判断的数");
  lblResult_ = MakeLabel(this, "质数(素数)", "lblResult");
  // Wraps, because the verdict comes from the language section and its length is not fixed.
  lblResult_->setWordWrap(true);
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TframeZhiShuHeHeShu::btnOKClick);
  auto* column = new QVBoxLayout(this);
  column->addWidget(edtNum_);
  column->addWidget(lblResult_);
  column->addWidget(ok, 0, Qt::AlignCenter);
}

// The value 1 gets the neither-prime-nor-composite text, and trial division decides every other
// value.
void TframeZhiShuHeHeShu::btnOKClick() { lblResult_->setText(Q(PrimeVerdict(edtNum_->value()))); }

TframeZuiDaGongYinShuTool::TframeZuiDaGongYinShuTool(QWidget* parent) : QWidget(parent) {
  setObjectName("frameZuiDaGongYinShuTool");
  edtNum01_ = new TToolSpinEdit(this, "edtNum01", 1, 99999, 1, "数1");
  edtNum02_ = new TToolSpinEdit(this, "edtNum02", 1, 99999, 1, "数2");
  // Shows 1, the gcd of the default inputs 1 and 1, until the first click.
  lblResult_ = MakeLabel(this, "1", "lblResult");
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TframeZuiDaGongYinShuTool::btnOKClick);
  auto* grid = new QGridLayout(this);
  grid->addWidget(MakeLabel(this, "求两数的最大公因数："), 0, 0, 1, 2);
  grid->addWidget(MakeLabel(this, "数1："), 1, 0);
  grid->addWidget(edtNum01_, 1, 1);
  grid->addWidget(MakeLabel(this, "数2："), 2, 0);
  grid->addWidget(edtNum02_, 2, 1);
  grid->addWidget(lblResult_, 3, 0, 1, 2);
  grid->addWidget(ok, 4, 0, 1, 2, Qt::AlignCenter);
}

// GcdText clamps both numbers to 1..99999, so the shown result is never 0.
void TframeZuiDaGongYinShuTool::btnOKClick() { lblResult_->setText(Q(GcdText(edtNum01_->value(), edtNum02_->value()))); }

TfrmQiuZuiXiaoGongBeiShu::TfrmQiuZuiXiaoGongBeiShu(QWidget* parent) : QWidget(parent) {
  setObjectName("frmQiuZuiXiaoGongBeiShu");
  // Defaults 12 and 18 match the design-time hint and the result 36.
  edtNum01_ = new TToolSpinEdit(this, "edtNum01", 1, 9999, 12, "X");
  edtNum02_ = new TToolSpinEdit(this, "edtNum02", 1, 9999, 18, "Y");
  lblHint_ = MakeLabel(this, "12和18的最小公倍数是：", "lblHint");
  lblHint_->setWordWrap(true);
  lblResult_ = MakeLabel(this, "36", "lblResult");
  mmoWhy_ = MakeMemo(this, "mmoQiuZuiXiaoGongBeiShuWhy", "最小公倍数的求法");
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TfrmQiuZuiXiaoGongBeiShu::btnOKClick);
  auto* grid = new QGridLayout(this);
  grid->addWidget(MakeLabel(this, "X和Y的最小公倍数："), 0, 0, 1, 2);
  grid->addWidget(MakeLabel(this, "X"), 1, 0);
  grid->addWidget(edtNum01_, 1, 1);
  grid->addWidget(MakeLabel(this, "Y"), 2, 0);
  grid->addWidget(edtNum02_, 2, 1);
  grid->addWidget(lblHint_, 3, 0, 1, 2);
  grid->addWidget(lblResult_, 4, 0, 1, 2);
  grid->addWidget(ok, 5, 0, 1, 2, Qt::AlignCenter);
  // The explanation memo spans all six rows of the third column, and only that column takes extra
  // width.
  grid->addWidget(mmoWhy_, 0, 2, 6, 1);
  grid->setColumnStretch(2, 1);
}

// Hint, result and explanation all come from one call, for example 12 and 18 give product 216, gcd
// 6 and result 216÷6=36.
void TfrmQiuZuiXiaoGongBeiShu::btnOKClick() {
  LcmExplanation e = LeastCommonMultiple(edtNum01_->value(), edtNum02_->value());
  lblHint_->setText(Q(e.hint));
  lblResult_->setText(Q(e.result));
  ShowLines(mmoWhy_, e.lines);
}

}  // namespace lumadi::tools
