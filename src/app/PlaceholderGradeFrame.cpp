#include "PlaceholderGradeFrame.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ModuleCatalog.h"

TPlaceholderGradeFrame::TPlaceholderGradeFrame(int grade, QWidget* parent) : QWidget(parent), grade_(grade) {
  // Grade 3 gives the object name frmXiaoXue03.
  setObjectName(QStringLiteral("frmXiaoXue0%1").arg(grade));
  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel;
  text_->setObjectName("lblModule");
  text_->setAlignment(Qt::AlignCenter);
  text_->setStyleSheet("font-size: 20px; color: #345;");
  layout->addWidget(text_);
}

void TPlaceholderGradeFrame::InitFrame() { text_->clear(); }

void TPlaceholderGradeFrame::ShowModule(int tag, bool fresh) {
  tag_ = tag;
  // A fresh request always counts a new exercise; a re-open counts one only for an unseen tag, so
  // returning to a module after two exercises still shows 2.
  if (fresh || !exercises_.contains(tag)) ++exercises_[tag];
  const auto* action = lumadi::ModuleCatalog::instance().find("XiaoXue0" + std::to_string(grade_), tag);
  // Falls back to the bare tag number when the catalog has no action for this grade and tag.
  const QString caption = action ? QString::fromStdString(action->caption) : QString::number(tag);
  text_->setText(QStringLiteral("%1\n第 %2 题").arg(caption).arg(exercises_.value(tag)));
}

void TPlaceholderGradeFrame::DoneFrame() { exercises_.clear(); }
