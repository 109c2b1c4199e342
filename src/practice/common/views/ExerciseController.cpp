#include "ExerciseController.h"

#include <QCursor>
#include <QPushButton>

#include "Dice.h"
#include "FormView.h"
#include "UntCommonClass.h"
#include "UnitText.h"

namespace lumadi::practice {

TExerciseController::TExerciseController(const ExerciseKind& kind, TFormView* view,
                                         std::function<QPixmap(bool)> marks, Rng& rng)
    : QObject(view), kind_(kind), view_(view), marks_(std::move(marks)), rng_(rng) {
  setObjectName(QString::fromStdString("ctl_" + kind.id()));
  if (auto* b = view->button(0)) connect(b, &QPushButton::clicked, this, &TExerciseController::NewExercise);
  if (auto* b = view->button(1)) connect(b, &QPushButton::clicked, this, &TExerciseController::CheckAnswer);
  if (auto* b = view->button(2)) connect(b, &QPushButton::clicked, this, &TExerciseController::ShowRightAnswer);
  connect(view, &TFormView::textPageClicked, this, &TExerciseController::NewExercise);
  connect(view, &TFormView::unitStyleChanged, this, &TExerciseController::relabel);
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
  ApplyUnits(*inst_, view_->standardUnits());
  view_->showInstance(*inst_);
  // The pupil answers from the keyboard at once: the first "?" has the focus.
  view_->focusFirstSlot();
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
  if (!inst_->units.empty()) relabel();
  Verdict v = kind_.check(*inst_, entry, context());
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
  view_->showRight(kind_.reveal(*inst_, context()));
  CommonAlgorithm().AnnounceRightAnswer();
}

Context TExerciseController::context() const {
  Context c;
  c.standardUnits = view_->standardUnits();
  return c;
}

void TExerciseController::relabel() {
  if (!inst_ || inst_->units.empty()) return;
  ApplyUnits(*inst_, view_->standardUnits());
  view_->showTexts(*inst_);
  if (view_->rightShown()) view_->showRight(kind_.reveal(*inst_, context()));
}

}  // namespace lumadi::practice
