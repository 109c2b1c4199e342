/*
 * Builds the three percent tools, each a single centred row of a decimal edit, a fraction made of
 * two displays, a result and an OK button. Pressing OK passes the edit's value to the matching
 * FractionTools function and writes its strings or numbers into the displays. Until the first
 * press the displays are empty and the result label shows the answer for the default value.
 */
#include "PercentToolViews.h"

#include <QHBoxLayout>

#include "FractionTools.h"
#include "ToolWidgets.h"

namespace lumadi::tools {

namespace {
// Making the layout with the tool as parent installs it as the tool's own layout. The stretches on
// both sides keep the row centred as the tool is resized.
void Row(QWidget* tool, std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout(tool);
  row->addStretch();
  for (QWidget* w : widgets) row->addWidget(w, 0, Qt::AlignVCenter);
  row->addStretch();
}

// The three fields are copied as they are; all formatting happens in FractionTools.
void ShowPercentDecimal(const PercentDecimal& r, TToolDisplay* over, TToolDisplay* under, QLabel* result) {
  over->setText(Q(r.over));
  under->setText(Q(r.under));
  result->setText(Q(r.result));
}
}  // namespace

TframeBaiFenShuHuaXiaoShuFuZhuTool::TframeBaiFenShuHuaXiaoShuFuZhuTool(QWidget* parent) : QWidget(parent) {
  setObjectName("frameBaiFenShuHuaXiaoShuFuZhuTool");
  // The range 0.0001..999 matches the clamp in PercentToDecimal, and the label text "0.123" is the
  // answer for the default 12.3.
  edtValue01_ = new TToolDecimalEdit(this, "edtValue01", 0.0001, 999, 12.3, "百分数");
  edtValue02_ = new TToolDisplay(this, "edtValue02", "", "分子");
  edtValue03_ = new TToolDisplay(this, "edtValue03", "", "分母");
  lblValue04_ = MakeLabel(this, "0.123", "lblValue04");
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TframeBaiFenShuHuaXiaoShuFuZhuTool::btnOKClick);
  Row(this, {edtValue01_, MakeLabel(this, "%"), MakeLabel(this, "="),
             new TFractionStack(this, edtValue02_, edtValue03_, "FenHao01"), MakeLabel(this, "="), lblValue04_, ok});
}

void TframeBaiFenShuHuaXiaoShuFuZhuTool::btnOKClick() {
  ShowPercentDecimal(PercentToDecimal(edtValue01_->value()), edtValue02_, edtValue03_, lblValue04_);
}

TframeXiaoShuHuaBaiFenShu::TframeXiaoShuHuaBaiFenShu(QWidget* parent) : QWidget(parent) {
  setObjectName("frameXiaoShuHuaBaiFenShu");
  // The limit 9.9 matches the 99000 ten-thousandths clamp in DecimalToPercent, and the default 1.2
  // matches the label "120".
  edtValue01_ = new TToolDecimalEdit(this, "edtValue01", 0.0001, 9.9, 1.2, "小数");
  edtValue02_ = new TToolDisplay(this, "edtValue02", "", "分子");
  edtValue03_ = new TToolDisplay(this, "edtValue03", "", "分母");
  lblValue04_ = MakeLabel(this, "120", "lblValue04");
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TframeXiaoShuHuaBaiFenShu::btnOKClick);
  Row(this, {edtValue01_, MakeLabel(this, "="), new TFractionStack(this, edtValue02_, edtValue03_, "FenHao01"),
             MakeLabel(this, "="), lblValue04_, MakeLabel(this, "%"), ok});
}

void TframeXiaoShuHuaBaiFenShu::btnOKClick() {
  ShowPercentDecimal(DecimalToPercent(edtValue01_->value()), edtValue02_, edtValue03_, lblValue04_);
}

TframeBaiFenShuHuaFenShu::TframeBaiFenShuHuaFenShu(QWidget* parent) : QWidget(parent) {
  setObjectName("frameBaiFenShuHuaFenShu");
  // The range 0.0001..99 matches the clamp in PercentToFraction.
  edtNum01_ = new TToolDecimalEdit(this, "edtNum01", 0.0001, 99, 25, "百分数");
  edtNum02_ = new TToolDisplay(this, "edtNum02", "", "分子");
  edtNum03_ = new TToolDisplay(this, "edtNum03", "", "分母");
  edtNum04_ = new TToolDisplay(this, "edtNum04", "", "约分后的分子");
  edtNum05_ = new TToolDisplay(this, "edtNum05", "", "约分后的分母");
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TframeBaiFenShuHuaFenShu::btnOKClick);
  Row(this, {edtNum01_, MakeLabel(this, "%"), MakeLabel(this, "="),
             new TFractionStack(this, edtNum02_, edtNum03_, "FenHao01"), MakeLabel(this, "="),
             new TFractionStack(this, edtNum04_, edtNum05_, "FenHao02"), ok});
}

void TframeBaiFenShuHuaFenShu::btnOKClick() {
  PercentFraction r = PercentToFraction(edtNum01_->value());
  // The unreduced fraction comes first, then the reduced one: 25 shows 25/100 and 1/4.
  edtNum02_->setText(QString::number(r.first.num));
  edtNum03_->setText(QString::number(r.first.den));
  edtNum04_->setText(QString::number(r.reduced.num));
  edtNum05_->setText(QString::number(r.reduced.den));
}

}  // namespace lumadi::tools
