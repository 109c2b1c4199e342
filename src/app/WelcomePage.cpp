/*
 * Builds the welcome page shown in the centre while no module is open. It lays out one button per
 * semester in a centred three-column grid; each emits its tab index through semesterChosen. A
 * continue button stays hidden until setLastModule supplies a non-empty action, and then it emits
 * that action through moduleChosen. The settings hide semester buttons with setSemesterVisible.
 */
#include "WelcomePage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ModuleCatalog.h"

namespace {
// Three to a row: a 1024-pixel screen's centre holds them side by side.
constexpr int kColumns = 3;
}  // namespace

TWelcomePage::TWelcomePage(QWidget* parent) : QWidget(parent) {
  setObjectName("pnlWelcome");
  // The selectors match the object names set below and the dynamic "semester" property, so the
  // button style applies only to the twelve semester buttons.
  setStyleSheet(QStringLiteral(R"(
    #pnlWelcome { background: #f4f8fc; }
    #lblWelcomeTitle { font-size: 26px; font-weight: bold; color: #15428b; }
    #lblWelcomeHow { font-size: 18px; color: #35527a; }
    QPushButton[semester="true"] { font-size: 18px; min-width: 128px; min-height: 56px; border-radius: 12px;
                                   background: white; border: 2px solid #8fb0d8; color: #15428b; }
    QPushButton[semester="true"]:hover { background: #e3eefb; }
    #btnWelcomeContinue { font-size: 18px; min-height: 44px; padding: 4px 18px; border-radius: 10px;
                          background: #ffb74d; border: 1px solid #e09020; color: #203020; }
  )"));
  // Without this attribute, a plain QWidget would not paint the #pnlWelcome background from the
  // style sheet.
  setAttribute(Qt::WA_StyledBackground);

  auto* title = new QLabel(QStringLiteral("欢迎！选一个学期开始练习"));
  title->setObjectName("lblWelcomeTitle");
  title->setAlignment(Qt::AlignCenter);

  auto* grid = new QGridLayout;
  grid->setSpacing(14);
  const auto& tabs = lumadi::ModuleCatalog::instance().tabs();
  for (int i = 0; i < 12; ++i) {
    // Button i takes the caption of catalogue tab i, and semesterChosen later emits that same i.
    auto* b = new QPushButton(QString::fromStdString(tabs[static_cast<size_t>(i)].caption));
    // The number is zero-padded to two digits, giving btnWelcomeSemester01 through
    // btnWelcomeSemester12.
    b->setObjectName(QStringLiteral("btnWelcomeSemester%1").arg(i + 1, 2, 10, QChar('0')));
    b->setProperty("semester", true);
    b->setAccessibleName(b->text());
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QPushButton::clicked, this, [this, i] { emit semesterChosen(i); });
    // For example, i = 7 goes to row 2, column 1.
    grid->addWidget(b, i / kColumns, i % kColumns);
    semesters_[static_cast<size_t>(i)] = b;
  }

  btnContinue_ = new QPushButton;
  btnContinue_->setObjectName("btnWelcomeContinue");
  btnContinue_->setCursor(Qt::PointingHandCursor);
  btnContinue_->hide();
  // The lambda reads lastAction_ at click time, so a later setLastModule changes what the button
  // opens without reconnecting it.
  connect(btnContinue_, &QPushButton::clicked, this, [this] { emit moduleChosen(lastAction_); });

  auto* how = new QLabel(QStringLiteral("点 ? 填写答案，按 确定 检查"));
  how->setObjectName("lblWelcomeHow");
  how->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 24);
  layout->setSpacing(22);
  layout->addStretch(1);
  layout->addWidget(title);
  // The stretches on both sides keep the grid centred instead of spreading it across the page
  // width.
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addLayout(grid);
  row->addStretch(1);
  layout->addLayout(row);
  layout->addWidget(btnContinue_, 0, Qt::AlignCenter);
  layout->addWidget(how);
  layout->addStretch(2);
}

void TWelcomePage::setSemesterVisible(int index, bool visible) {
  // An index outside 0..11 is ignored.
  if (index >= 0 && index < 12) semesters_[static_cast<size_t>(index)]->setHidden(!visible);
}

void TWelcomePage::setLastModule(const QString& actionName, const QString& caption) {
  lastAction_ = actionName;
  // The caption is trimmed so surrounding spaces do not show after the colon.
  btnContinue_->setText(QStringLiteral("继续练习：") + caption.trimmed());
  btnContinue_->setAccessibleName(btnContinue_->text());
  btnContinue_->setHidden(actionName.isEmpty());
}
