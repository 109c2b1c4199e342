/*
 * Builds the two multiplication tools as a column holding the expression row, the OK button and a
 * memo with the worked steps. OK passes the spin edits' values to FractionTimesWhole or
 * FractionTimesFraction, and ShowProduct writes the result into the result fraction and its lines
 * into the memo. Each result is a TFractionStack of two displays that the constructor creates and
 * the tool holds, so it can switch between a fraction and a whole number.
 */
#include "ProductToolViews.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "FractionTools.h"
#include "ToolWidgets.h"

namespace lumadi::tools {

namespace {
// The product's fraction shows the result; a whole number hides its lower part.
void ShowProduct(const ProductResult& p, TToolDisplay* num, TToolDisplay* den, TFractionStack* stack,
                 QPlainTextEdit* memo) {
  // Both parts are written even when the lower one is then hidden.
  num->setText(QString::number(p.result.num));
  den->setText(QString::number(p.result.den));
  stack->setWhole(p.denominatorHidden);
  ShowLines(memo, p.lines);
}

// The layout is made without a parent; addLayout adopts it into the column.
QHBoxLayout* ExpressionRow(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QWidget* w : widgets) row->addWidget(w, 0, Qt::AlignVCenter);
  row->addStretch();
  return row;
}
}  // namespace

TfrmFenShuChengZhengShuTool::TfrmFenShuChengZhengShuTool(QWidget* parent) : QWidget(parent) {
  setObjectName("frmFenShuChengZhengShuTool");
  // The ranges 0..999 and 1..999 match the Numerator and Denominator clamps in FractionTools.
  edtNum01_ = new TToolSpinEdit(this, "edtNum01", 0, 999, 3, "分子");
  edtNum02_ = new TToolSpinEdit(this, "edtNum02", 1, 999, 7, "分母");
  edtNum03_ = new TToolSpinEdit(this, "edtNum03", 0, 999, 2, "整数");
  edtNum04_ = new TToolDisplay(this, "edtNum04", "2", "结果的分子");
  edtNum05_ = new TToolDisplay(this, "edtNum05", "2", "结果的分母");
  result_ = new TFractionStack(this, edtNum04_, edtNum05_, "FenHao02");
  mmoResult_ = MakeMemo(this, "mmoResult", "计算过程");
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TfrmFenShuChengZhengShuTool::btnOKClick);
  // The column becomes the tool's layout, and the memo's stretch factor of 1 gives it the spare
  // height.
  auto* column = new QVBoxLayout(this);
  column->addLayout(ExpressionRow({new TFractionStack(this, edtNum01_, edtNum02_, "FenHao01"),
                                   MakeLabel(this, "×", "lblChengHao"), edtNum03_, MakeLabel(this, "=", "lblDengHao"),
                                   result_}));
  column->addWidget(ok, 0, Qt::AlignCenter);
  column->addWidget(mmoResult_, 1);
}

void TfrmFenShuChengZhengShuTool::btnOKClick() {
  ShowProduct(FractionTimesWhole(edtNum01_->value(), edtNum02_->value(), edtNum03_->value()), edtNum04_, edtNum05_,
              result_, mmoResult_);
}

TframeFenShuChFenShuTool::TframeFenShuChFenShuTool(QWidget* parent) : QWidget(parent) {
  setObjectName("frameFenShuChFenShuTool");
  // Numerators may be 0, which gives the result 0; denominators start at 1.
  edtNum01_ = new TToolSpinEdit(this, "edtNum01", 0, 999, 3, "第一个分数的分子");
  edtNum02_ = new TToolSpinEdit(this, "edtNum02", 1, 999, 7, "第一个分数的分母");
  edtNum03_ = new TToolSpinEdit(this, "edtNum03", 0, 999, 2, "第二个分数的分子");
  edtNum04_ = new TToolSpinEdit(this, "edtNum04", 1, 999, 7, "第二个分数的分母");
  edtNum05_ = new TToolDisplay(this, "edtNum05", "2", "结果的分子");
  edtNum06_ = new TToolDisplay(this, "edtNum06", "2", "结果的分母");
  result_ = new TFractionStack(this, edtNum05_, edtNum06_, "FenHao03");
  mmoResult_ = MakeMemo(this, "mmoResult", "计算过程");
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TframeFenShuChFenShuTool::btnOKClick);
  // Same column as the fraction-times-whole tool: expression row, button, then the memo taking the
  // spare height.
  auto* column = new QVBoxLayout(this);
  column->addLayout(ExpressionRow({new TFractionStack(this, edtNum01_, edtNum02_, "FenHao01"), MakeLabel(this, "×"),
                                   new TFractionStack(this, edtNum03_, edtNum04_, "FenHao02"), MakeLabel(this, "="),
                                   result_}));
  column->addWidget(ok, 0, Qt::AlignCenter);
  column->addWidget(mmoResult_, 1);
}

void TframeFenShuChFenShuTool::btnOKClick() {
  ShowProduct(FractionTimesFraction(edtNum01_->value(), edtNum02_->value(), edtNum03_->value(), edtNum04_->value()),
              edtNum05_, edtNum06_, result_, mmoResult_);
}

}  // namespace lumadi::tools
