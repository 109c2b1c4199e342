/*
 * Builds one row of caption, score, name and date labels per level, then fills them from the
 * entries. "重置" refills them from whatever the reset callback returns.
 */
#include "RecordsDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadi {

RecordsDialog::RecordsDialog(const RecordBoard& board, const Entries& entries, const QString& unit,
                             std::function<Entries()> reset, QWidget* parent)
    : QDialog(parent), unit_(unit), emptyScore_(board.rules().emptyScore) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  // Object names carry the row number, for example "lblTime2" for the third level.
  auto label = [this, grid](const QString& name, int row, int col) {
    auto* l = new QLabel(this);
    l->setObjectName(name.arg(row));
    grid->addWidget(l, row, col);
    return l;
  };
  for (int i = 0; i < static_cast<int>(board.levels()); ++i) {
    grid->addWidget(new QLabel(QString::fromStdString(board.rules().levels[static_cast<std::size_t>(i)].label), this),
                    i, 0);
    scores_.push_back(label("lblTime%1", i, 1));
    names_.push_back(label("lblName%1", i, 2));
    dates_.push_back(label("lblDate%1", i, 3));
  }
  // Filling the labels must wait until every row has been created.
  show(entries);
  auto* btnReset = new QPushButton("重置", this);
  btnReset->setObjectName("btnReset");
  auto* btnOk = new QPushButton("确定", this);
  btnOk->setObjectName("btnOK");
  btnOk->setDefault(true);
  // reset is captured by value; with an empty function the button does nothing.
  connect(btnReset, &QPushButton::clicked, this, [this, reset] {
    if (reset) show(reset());
  });
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnReset);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

void RecordsDialog::show(const Entries& entries) {
  for (std::size_t i = 0; i < scores_.size(); ++i) {
    // A row beyond the given entries is filled from a default RecordEntry.
    const RecordEntry e = i < entries.size() ? entries[i] : RecordEntry{};
    // The stored default score stands for "no record yet", not for a result anyone had.
    const bool none = e.score == emptyScore_;
    // A score equal to the board's emptyScore shows "暂无记录" and hides the name.
    scores_[i]->setText(none ? QString("暂无记录") : QString::number(e.score) + unit_);
    names_[i]->setText(none ? QString() : QString::fromStdString(e.name));
    dates_[i]->setText(QString::fromStdString(e.date));
  }
}

}  // namespace lumadi
