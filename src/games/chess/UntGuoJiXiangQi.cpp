/*
 * Builds the chess page. The left panel holds a board that is freed and recreated on every new
 * game, and the check boxes on the right push their states onto whatever board is current. Because
 * board_ is a QPointer, it reads null once the board is deleted, so apply and IsBusy do nothing
 * between games.
 */
#include "UntGuoJiXiangQi.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ChessBrd.h"
#include "ChessPictures.h"

using lumadi::chess::ChessPicture;

namespace {
QCheckBox* check(QWidget* parent, const char* name, const char* text, bool on) {
  auto* box = new QCheckBox(QString::fromUtf8(text), parent);
  box->setObjectName(name);
  // The accessible name is trimmed because a caption such as "白方在上方 " carries a trailing space.
  box->setAccessibleName(QString::fromUtf8(text).trimmed());
  box->setChecked(on);
  return box;
}
}  // namespace

TFrameGuoJiXiangQi::TFrameGuoJiXiangQi(QWidget* parent) : QWidget(parent) {
  setObjectName("FrameGuoJiXiangQi1");
  setAccessibleName("国际象棋");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  pnlLeft_ = new QWidget(this);
  pnlLeft_->setObjectName("pnlLeft");
  // The panel has a fixed size and each new board is placed at its origin.
  pnlLeft_->setFixedSize(368, 368);
  layout->addWidget(pnlLeft_, 0, Qt::AlignTop);

  auto* right = new QWidget(this);
  right->setObjectName("pnlRight");
  auto* column = new QVBoxLayout(right);
  chkRenJiDuiYi_ = check(right, "chkRenJiDuiYi", "人机对弈", true);
  chkBaiFangZaiShang_ = check(right, "chkBaiFangZaiShang", "白方在上方 ", false);
  chkXianShiBianHao_ = check(right, "chkXianShiBianHao", "显示编号", true);
  chkXianShiWangGe_ = check(right, "chkXianShiWangGe", "显示网格线", true);
  btnKaiShi_ = new QPushButton("开始", right);
  btnKaiShi_->setObjectName("btnKaiShi");
  btnKaiShi_->setAccessibleName("开始");
  for (QWidget* w : std::initializer_list<QWidget*>{chkRenJiDuiYi_, chkBaiFangZaiShang_, chkXianShiBianHao_,
                                                    chkXianShiWangGe_, btnKaiShi_})
    column->addWidget(w);
  column->addStretch(1);
  layout->addWidget(right);

  // Every toggle goes through apply, so a changed setting reaches a board that is already running.
  for (QCheckBox* box : {chkRenJiDuiYi_, chkBaiFangZaiShang_, chkXianShiBianHao_, chkXianShiWangGe_})
    connect(box, &QCheckBox::toggled, this, &TFrameGuoJiXiangQi::apply);
  connect(btnKaiShi_, &QPushButton::clicked, this, [this] { StartNewGame(); });
}

TFrameGuoJiXiangQi::~TFrameGuoJiXiangQi() { StopEngine(); }

void TFrameGuoJiXiangQi::NewChessGame() {
  // The old board, together with its search, is deleted first, so the panel never holds two
  // boards.
  StopEngine();
  board_ = new TChessBrd(pnlLeft_);
  board_->move(0, 0);
  board_->SetPictures(ChessPicture("GJXQ_SquareDark"), ChessPicture("GJXQ_SquareLight"),
                      ChessPicture("GJXQ_BackImage"), ChessPicture("GJXQ_Chess"));
  // Settings are applied before show, so the new board's first paint already uses the current
  // check boxes.
  apply();
  board_->show();
}

// Deleting through data() is harmless when no board exists; the QPointer then becomes null on its
// own.
void TFrameGuoJiXiangQi::StopEngine() { delete board_.data(); }

bool TFrameGuoJiXiangQi::StartNewGame() {
  NewChessGame();
  // Focus moves to the new board so that key presses reach it.
  board_->setFocus();
  return true;
}

// Busy only while a board exists and reports that it is thinking.
bool TFrameGuoJiXiangQi::IsBusy() const { return board_ && board_->Thinking(); }

// Each check box applies its setting to the running board at once.
void TFrameGuoJiXiangQi::apply() {
  if (!board_) return;
  board_->SetWhiteOnTop(chkBaiFangZaiShang_->isChecked());
  board_->SetDisplayCoords(chkXianShiBianHao_->isChecked());
  board_->SetBoardLines(chkXianShiWangGe_->isChecked());
  board_->SetComputerPlaysBlack(chkRenJiDuiYi_->isChecked());
}
