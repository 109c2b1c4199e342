/*
 * Builds the Qt pages of the fraction tools: reducing a fraction, bringing two fractions to a
 * common denominator, fraction to decimal, decimal to fraction, and adding or subtracting two
 * fractions. Each page puts numerator and denominator widgets into TFractionStack pairs. Its 确定
 * handler passes the values to the fraction functions and writes the returned numerators,
 * denominators or lines back. Only the common-denominator page keeps editing state: each of its
 * four numbers is a clickable label with a spin edit laid over it, and it computes from the
 * labels' texts, not from the spin values.
 */
#include "FractionToolViews.h"

#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

#include "NumText.h"
#include "ToolWidgets.h"

namespace lumadi::tools {

namespace {
QString Num(long long v) { return QString::number(v); }

// Two widgets sharing one place, the second over the first.
QWidget* Overlay(QWidget* parent, QWidget* under, QWidget* over) {
  // Both widgets occupy grid cell (0,0), and raise() puts the second one on top so that, when
  // shown, it covers the first.
  auto* cell = new QWidget(parent);
  auto* grid = new QGridLayout(cell);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(under, 0, 0);
  grid->addWidget(over, 0, 0);
  over->raise();
  return cell;
}

void Row(QBoxLayout* row, std::initializer_list<QWidget*> widgets) {
  // The stretches on both sides centre the group horizontally.
  row->addStretch();
  for (QWidget* w : widgets) row->addWidget(w, 0, Qt::AlignVCenter);
  row->addStretch();
}
}  // namespace

TframeFenShuYueFen::TframeFenShuYueFen(QWidget* parent) : QWidget(parent) {
  setObjectName("frameFenShuYueFen");
  edtNum01_ = new TToolSpinEdit(this, "edtNum01", 1, 999999, 6, "分子");
  // The denominator cannot go below 2. The defaults 6/8 match the design-time result 3/4.
  edtNum02_ = new TToolSpinEdit(this, "edtNum02", 2, 999999, 8, "分母");
  edtNum01R_ = new TToolDisplay(this, "edtNum01R", "3", "结果的分子");
  edtNum02R_ = new TToolDisplay(this, "edtNum02R", "4", "结果的分母");
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TframeFenShuYueFen::btnOKClick);
  auto* grid = new QGridLayout(this);
  grid->addWidget(MakeLabel(this, "约分前的分数："), 0, 0);
  grid->addWidget(new TFractionStack(this, edtNum01_, edtNum02_, "FenHao01"), 0, 1);
  grid->addWidget(MakeLabel(this, "结果："), 1, 0);
  grid->addWidget(new TFractionStack(this, edtNum01R_, edtNum02R_, "FenHao01R"), 1, 1);
  grid->addWidget(ok, 2, 0, 1, 2, Qt::AlignCenter);
}

void TframeFenShuYueFen::btnOKClick() {
  // For example, 6/8 puts 3 and 4 into the result displays.
  Fraction r = Reduce(edtNum01_->value(), edtNum02_->value());
  edtNum01R_->setText(Num(r.num));
  edtNum02R_->setText(Num(r.den));
}

TfrmFenShuTongFen::TfrmFenShuTongFen(QWidget* parent, bool editsVisible) : QWidget(parent) {
  setObjectName("frmFenShuTongFen");
  const char* labelNames[] = {"lblNum01", "lblNum02", "lblNum03", "lblNum04"};
  const char* editNames[] = {"edtNum01", "edtNum02", "edtNum03", "edtNum04"};
  const char* resultNames[] = {"lblNum01R", "lblNum02R", "lblNum03R", "lblNum04R"};
  const char* roles[] = {"第一个分数的分子", "第一个分数的分母", "第二个分数的分子", "第二个分数的分母"};
  // The design values are 3/5 and 2/3, with design results 9/15 and 10/15, their common
  // denominator.
  const char* design[] = {"3", "5", "2", "3"};
  const char* designResults[] = {"9", "15", "10", "15"};
  std::array<QWidget*, 4> cells{};
  for (int i = 0; i < 4; ++i) {
    // Tags are 1-based, and every handler indexes the arrays with tag - 1.
    const int tag = i + 1;
    labels_[i] = new TClickLabel(this, labelNames[i], design[i], roles[i]);
    labels_[i]->setProperty("Tag", tag);
    // Loaded from its label, so showing it never replaces the number.
    edits_[i] = new TToolSpinEdit(this, editNames[i], 1, 999, std::atoi(design[i]), roles[i]);
    edits_[i]->setProperty("Tag", tag);
    // When editsVisible is false, each number shows as its label until it is clicked.
    edits_[i]->setVisible(editsVisible);
    results_[i] = MakeLabel(this, designResults[i], resultNames[i]);
    numbers_[i] = std::atoi(design[i]);
    // The edit sits over its label in one cell, so showing the edit hides the number behind it.
    cells[i] = Overlay(this, labels_[i], edits_[i]);
    connect(labels_[i], &TClickLabel::clicked, this, [this, tag] { lblNumClick(tag); });
    // Each change updates the label at once, so the label holds the latest value even if focus
    // never leaves the edit.
    connect(edits_[i], &QSpinBox::valueChanged, this, [this, tag] { edtNumChange(tag); });
    connect(edits_[i], &QSpinBox::editingFinished, this, [this, tag] { edtNumExit(tag); });
  }
  mmoWhy_ = MakeMemo(this, "mmoFenShiTongFenWhy", "通分的过程");
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TfrmFenShuTongFen::btnOKClick);

  auto* column = new QVBoxLayout(this);
  column->addWidget(MakeLabel(this, "请输入要通分的两个分式："), 0, Qt::AlignLeft);
  auto* inputs = new QHBoxLayout;
  Row(inputs, {new TFractionStack(this, cells[0], cells[1], "FenHao01"), MakeLabel(this, "，"),
               new TFractionStack(this, cells[2], cells[3], "FenHao02")});
  column->addLayout(inputs);
  column->addWidget(MakeLabel(this, "结果："), 0, Qt::AlignLeft);
  auto* outputs = new QHBoxLayout;
  Row(outputs, {new TFractionStack(this, results_[0], results_[1], "FenHao01R"), MakeLabel(this, "，"),
                new TFractionStack(this, results_[2], results_[3], "FenHao02R")});
  column->addLayout(outputs);
  column->addWidget(ok, 0, Qt::AlignCenter);
  column->addWidget(mmoWhy_, 1);
}

void TfrmFenShuTongFen::hideEdits() {
  for (auto* edit : edits_) edit->hide();
}

void TfrmFenShuTongFen::lblNumClick(int tag) {
  // Tags outside 1..4 are ignored. Any other open edit is hidden first, so only one number is
  // edited at a time.
  if (tag < 1 || tag > 4) return;
  hideEdits();
  TToolSpinEdit* edit = edits_[tag - 1];
  // The edit loads the label's current text, so it opens on the number shown.
  edit->setValue(labels_[tag - 1]->text().toInt());
  edit->show();
  edit->setFocus();
  edit->selectAll();
}

void TfrmFenShuTongFen::edtNumChange(int tag) {
  // btnOKClick later parses this label text back with toInt.
  labels_[tag - 1]->setText(Q(NumText(edits_[tag - 1]->value())));
}

void TfrmFenShuTongFen::edtNumExit(int tag) {
  // The label is synced before the edit hides, so the label keeps the final value.
  edtNumChange(tag);
  edits_[tag - 1]->hide();
}

void TfrmFenShuTongFen::btnOKClick() {
  // Any open edit closes first; edtNumChange has already copied its number into the label.
  hideEdits();
  // The numbers are read from the labels rather than the spin edits, and numbers_ keeps the inputs
  // of the last computation.
  for (int i = 0; i < 4; ++i) numbers_[i] = labels_[i]->text().toInt();
  // For example, 3/5 and 2/3 give 9/15 and 10/15.
  CommonDenominatorResult r = CommonDenominator(numbers_[0], numbers_[1], numbers_[2], numbers_[3]);
  results_[0]->setText(Num(r.first.num));
  results_[1]->setText(Num(r.first.den));
  results_[2]->setText(Num(r.second.num));
  results_[3]->setText(Num(r.second.den));
  ShowLines(mmoWhy_, r.lines);
  for (auto* label : labels_) label->update();
}

TfrmFenShuHuaXiaoShuTool::TfrmFenShuHuaXiaoShuTool(QWidget* parent) : QWidget(parent) {
  setObjectName("frmFenShuHuaXiaoShuTool");
  num_ = new TToolSpinEdit(this, "edtFenShuHuaXiaoShuNum01", 1, 999, 1, "分子");
  // The defaults 1/2 match the design-time result 0.5.
  den_ = new TToolSpinEdit(this, "edtFenShuHuaXiaoShuNum02", 1, 999, 2, "分母");
  result_ = MakeLabel(this, "0.5", "lblFenShuHuaXiaoShuNum03");
  result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TfrmFenShuHuaXiaoShuTool::btnOKClick);
  auto* row = new QHBoxLayout(this);
  Row(row, {new TFractionStack(this, num_, den_, "FenHao01"), MakeLabel(this, "="), result_, ok});
}

void TfrmFenShuHuaXiaoShuTool::btnOKClick() { result_->setText(Q(FractionToDecimal(num_->value(), den_->value()))); }

TfrmXiaoShuHuaFenShuTool::TfrmXiaoShuHuaFenShuTool(QWidget* parent) : QWidget(parent) {
  setObjectName("frmXiaoShuHuaFenShuTool");
  // The decimal runs from 0.0001 to 999 with a default of 0.6, which the design shows as 3/5.
  value_ = new TToolDecimalEdit(this, "edtXiaoShuHuaFenShuNum01", 0.0001, 999, 0.6, "小数");
  num_ = MakeLabel(this, "3", "lblXiaoShuHuaFenShuNum02");
  den_ = MakeLabel(this, "5", "lblXiaoShuHuaFenShuNum03");
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TfrmXiaoShuHuaFenShuTool::btnOKClick);
  auto* row = new QHBoxLayout(this);
  Row(row, {value_, MakeLabel(this, "="), new TFractionStack(this, num_, den_, "FenHao01"), ok});
}

void TfrmXiaoShuHuaFenShuTool::btnOKClick() {
  Fraction f = DecimalToFraction(value_->value());
  num_->setText(Num(f.num));
  den_->setText(Num(f.den));
}

TfrmFenShuJiaJianFaTool::TfrmFenShuJiaJianFaTool(QWidget* parent) : QWidget(parent) {
  setObjectName("frmFenShuJiaJianFaTool");
  // Numerators may be 0 but denominators start at 1, so no input fraction has a zero denominator.
  edtNum01_ = new TToolSpinEdit(this, "edtNum01", 0, 999, 3, "第一个分数的分子");
  edtNum02_ = new TToolSpinEdit(this, "edtNum02", 1, 999, 7, "第一个分数的分母");
  edtNum03_ = new TToolSpinEdit(this, "edtNum03", 0, 999, 2, "第二个分数的分子");
  edtNum04_ = new TToolSpinEdit(this, "edtNum04", 1, 999, 7, "第二个分数的分母");
  lblYunSuanFuHao_ = new TClickLabel(this, "lblYunSuanFuHao", "+", "运算符号");
  pmYunSuanFuHao_ = new QMenu(this);
  pmYunSuanFuHao_->setObjectName("pmYunSuanFuHao");
  // The menu texts carry a leading blank, but SetOperator writes the bare sign, which is what
  // btnOKClick compares with "-".
  connect(pmYunSuanFuHao_->addAction(" +"), &QAction::triggered, this, [this] { SetOperator(false); });
  connect(pmYunSuanFuHao_->addAction(" -"), &QAction::triggered, this, [this] { SetOperator(true); });
  connect(lblYunSuanFuHao_, &TClickLabel::clicked, this, &TfrmFenShuJiaJianFaTool::lblYunSuanFuHaoClick);
  lblNum03R_ = MakeLabel(this, "5", "lblNum03R");
  lblNum04R_ = MakeLabel(this, "7", "lblNum04R");
  result_ = new TFractionStack(this, lblNum03R_, lblNum04R_, "FenHao02R");
  mmoFMXiangJia_ = MakeMemo(this, "mmoFMXiangJia", "计算过程");
  auto* ok = MakeOkButton(this);
  connect(ok, &QPushButton::clicked, this, &TfrmFenShuJiaJianFaTool::btnOKClick);
  auto* column = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  Row(row, {new TFractionStack(this, edtNum01_, edtNum02_, "FenHao01"), lblYunSuanFuHao_,
            new TFractionStack(this, edtNum03_, edtNum04_, "FenHao02"), MakeLabel(this, "="), result_});
  column->addLayout(row);
  column->addWidget(ok, 0, Qt::AlignCenter);
  column->addWidget(mmoFMXiangJia_, 1);
}

void TfrmFenShuJiaJianFaTool::lblYunSuanFuHaoClick() {
  // At the mouse when it clicked the sign; under the sign when a key did.
  const bool byMouse = lblYunSuanFuHao_->rect().contains(lblYunSuanFuHao_->mapFromGlobal(QCursor::pos()));
  pmYunSuanFuHao_->popup(byMouse ? QCursor::pos() : lblYunSuanFuHao_->mapToGlobal(lblYunSuanFuHao_->rect().bottomLeft()));
}

void TfrmFenShuJiaJianFaTool::SetOperator(bool subtract) { lblYunSuanFuHao_->setText(subtract ? "-" : "+"); }

void TfrmFenShuJiaJianFaTool::btnOKClick() {
  SumResult s = AddSubtract(edtNum01_->value(), edtNum02_->value(), edtNum03_->value(), edtNum04_->value(),
                            lblYunSuanFuHao_->text() == "-");
  // A refused operation leaves the result displays, last_ and subtract_ unchanged and shows the
  // message instead.
  if (s.refused) {
    // Titled by the tool's own caption, on its page or in its window.
    QString caption;
    // This walks up the parents until one has a window title; if none has one, the box title stays
    // empty.
    for (QWidget* w = this; w && caption.isEmpty(); w = w->parentWidget()) caption = w->windowTitle();
    auto* box = new QMessageBox(QMessageBox::Information, caption, Q(s.message), QMessageBox::Ok, this);
    box->setObjectName("msgJianFaError");
    // open() returns at once, and WA_DeleteOnClose makes the box delete itself when it is
    // dismissed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    update();
    return;
  }
  // subtract_ and last_ record the operation and the result the displays now show.
  subtract_ = lblYunSuanFuHao_->text() == "-";
  last_ = s.result;
  result_->setWhole(s.denominatorHidden);
  lblNum03R_->setText(Num(last_.num));
  lblNum04R_->setText(Num(last_.den));
  ShowLines(mmoFMXiangJia_, s.lines);
}

}  // namespace lumadi::tools
