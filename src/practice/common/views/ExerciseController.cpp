#include "ExerciseController.h"

#include <QCursor>
#include <QPushButton>

#include "Dice.h"
#include "FormView.h"
#include "UntCommonClass.h"

namespace lumadi::practice {

TExerciseController::TExerciseController(const ExerciseKind& kind, TFormView* view,
                                         std::function<QPixmap(bool)> marks, Rng& rng)
    : QObject(view), kind_(kind), view_(view), marks_(std::move(marks)), rng_(rng) {
  setObjectName(QString::fromStdString("ctl_" + kind.id()));
  if (auto* b = view->button(0)) connect(b, &QPushButton::clicked, this, &TExerciseController::NewExercise);
  if (auto* b = view->button(1)) connect(b, &QPushButton::clicked, this, &TExerciseController::CheckAnswer);
  if (auto* b = view->button(2)) connect(b, &QPushButton::clicked, this, &TExerciseController::ShowRightAnswer);
  connect(view, &TFormView::textPageClicked, this, &TExerciseController::NewExercise);
}

void TExerciseController::NewExercise() {
  view_->closeEditors();
  Dice dice(rng_);
  try {
    inst_ = kind_.generate(dice);
  } catch (const DrawBudgetExceeded&) {
    // A generator that cannot find an exercise leaves the page as it is.
    return;
  }
  view_->showInstance(*inst_);
  // Pages without buttons (the tables) have no exercise to announce.
  if (view_->button(0)) CommonAlgorithm().AnnounceNext();
}

void TExerciseController::CheckAnswer() {
  QPoint at = QCursor::pos();
  CommonAlgorithm().ClickPoint = {at.x(), at.y()};
  view_->closeEditors();
  if (!inst_) return;
  Entry entry = view_->entry();
  kind_.normalise(*inst_, entry);
  view_->setEntry(entry);
  Verdict v = kind_.check(*inst_, entry, Context{});
  view_->showVerdict(v, marks_(true), marks_(false));
  if (!v.feedback) return;
  if (v.right)
    CommonAlgorithm().MarkRight();
  else
    CommonAlgorithm().MarkWrong();
}

void TExerciseController::ShowRightAnswer() {
  view_->closeEditors();
  if (!inst_) return;
  view_->showRight(kind_.reveal(*inst_, Context{}));
  CommonAlgorithm().AnnounceRightAnswer();
}

}  // namespace lumadi::practice
