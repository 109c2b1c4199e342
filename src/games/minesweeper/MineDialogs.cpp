/*
 * Builds the minesweeper dialogs. The custom-field form has three clamped spin boxes, and its mine
 * limit follows width times height. The record board shows MineRecords with a seconds unit. The
 * name prompt returns its text through RecordBoard::CleanName.
 */
#include "MineDialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ClampSpinBox.h"

using namespace lumadi::mines;

namespace {
// Gives each button an object name so it can be found by name.
QPushButton* button(const QString& text, const char* name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}
}  // namespace

TFrm_Choose::TFrm_Choose(const FieldSize& current, QWidget* parent) : QDialog(parent) {
  setObjectName("Frm_Choose");
  setWindowTitle("自定义雷区");
  auto* form = new QFormLayout;
  auto spin = [&](const char* name, const QString& label, int lo, int hi, int value) {
    auto* s = new TClampSpinBox(this);  // 30 typed for the width becomes the widest field
    s->setObjectName(name);
    s->setRange(lo, hi);
    s->setValue(value);
    // Strips the mnemonic and colon from the label: "宽度(&W):" loses '&', then ':', then "(W)",
    // leaving "宽度".
    s->setAccessibleName(QString(label).remove('&').remove(':').remove("(W)").remove("(H)").remove("(M)"));
    form->addRow(label, s);
    return s;
  };
  edtWidth_ = spin("edtWidth", "宽度(&W):", 9, 25, current.cols);
  edtHeight_ = spin("edtHeight", "高度(&H):", 9, 25, current.rows);
  // The first limit comes from the current size, but the starting count is always 9, not
  // current.mines.
  edtMines_ = spin("edtMines", "雷数(&M):", 0, current.cols * current.rows, 9);
  // Width and height changes both recompute the mine limit.
  connect(edtWidth_, &QSpinBox::valueChanged, this, &TFrm_Choose::followSize);
  connect(edtHeight_, &QSpinBox::valueChanged, this, &TFrm_Choose::followSize);
  auto* ok = button("确定", "btnOK", this);
  auto* cancel = button("取消", "btnCancel", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
}

// A 9 by 9 field allows at most 81 mines. Lowering the maximum also pulls a larger count down to
// it.
void TFrm_Choose::followSize() { edtMines_->setMaximum(edtWidth_->value() * edtHeight_->value()); }

FieldSize TFrm_Choose::chosen() const { return {edtWidth_->value(), edtHeight_->value(), edtMines_->value()}; }

TFrm_Hero::TFrm_Hero(const Entries& heroes, std::function<Entries()> reset, QWidget* parent)
    : RecordsDialog(MineRecords(), heroes, " 秒", std::move(reset), parent) {
  setObjectName("Frm_Hero");
  setWindowTitle("扫雷英雄榜");
}

TFrm_HeroName::TFrm_HeroName(const QString& levelName, QWidget* parent) : QDialog(parent) {
  setObjectName("Frm_HeroName");
  setWindowTitle("扫雷新纪录");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("已破" + levelName + "记录。", this));
  layout->addWidget(new QLabel("请留尊姓大名。", this));
  // Prefilled and selected, so typing replaces "匿名"; the length is capped at the record name
  // limit.
  edtName_ = new QLineEdit("匿名", this);
  edtName_->setObjectName("edtName");
  edtName_->setMaxLength(static_cast<int>(lumadi::RecordBoard::kNameLimit));
  edtName_->setAccessibleName("姓名");
  edtName_->selectAll();
  layout->addWidget(edtName_);
  auto* ok = button("确定", "btnOK", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignCenter);
}

QString TFrm_HeroName::name() const {
  return QString::fromStdString(lumadi::RecordBoard::CleanName(edtName_->text().toStdString()));
}
