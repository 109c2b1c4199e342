/*
 * Drives one exercise through its cycle of drawing, checking and revealing, on one of several form
 * views picked by the instance's variant. The constructor connects each view's buttons, text-page
 * clicks and unit-toggle changes to this one controller. The calls share the current instance, the
 * index of the shown view, a timer started when an exercise appears and the revealed flag.
 * CheckAnswer and ShowRightAnswer do nothing until ShowExercise has stored an instance.
 */
#include "ExerciseController.h"

#include <QCursor>
#include <QDateTime>
#include <QPushButton>

#include "AnswerRecord.h"

#include "Dice.h"
#include "FormView.h"
#include "UntCommonClass.h"
#include "UnitText.h"

namespace lumadi::practice {

TExerciseController::TExerciseController(const ExerciseKind& kind, TFormView* view,
                                         std::function<QPixmap(bool)> marks, Rng& rng)
    : TExerciseController(kind, std::vector<TFormView*>{view}, std::move(marks), rng) {}

// views.at(0) throws on an empty list, so at least one view is required; the first view becomes
// the Qt parent and deletes the controller with itself.
TExerciseController::TExerciseController(const ExerciseKind& kind, std::vector<TFormView*> views,
                                         std::function<QPixmap(bool)> marks, Rng& rng)
    : QObject(views.at(0)), kind_(kind), views_(std::move(views)), marks_(std::move(marks)), rng_(rng) {
  setObjectName(QString::fromStdString("ctl_" + kind.id()));
  for (TFormView* view : views_) {
    // A view returns no button for an index whose name the form leaves empty, and then nothing is
    // connected for that index.
    if (auto* b = view->button(0)) connect(b, &QPushButton::clicked, this, &TExerciseController::NewExercise);
    if (auto* b = view->button(1)) connect(b, &QPushButton::clicked, this, &TExerciseController::CheckAnswer);
    if (auto* b = view->button(2)) connect(b, &QPushButton::clicked, this, &TExerciseController::ShowRightAnswer);
    connect(view, &TFormView::textPageClicked, this, &TExerciseController::NewExercise);
    connect(view, &TFormView::unitStyleChanged, this, &TExerciseController::relabel);
  }
}

// If generate throws DrawBudgetExceeded, the shown instance, the pupil's entry and the timer all
// stay as they were.
void TExerciseController::NewExercise() {
  view()->closeEditors();
  Dice dice(rng_);
  Instance drawn;
  try {
    drawn = kind_.generate(dice);
  } catch (const DrawBudgetExceeded&) {
    // A generator that cannot find an exercise leaves the page as it is.
    return;
  }
  ShowExercise(drawn);
}

void TExerciseController::ShowExercise(const Instance& inst) {
  // This closes the editors of the view shown so far, before current_ can switch to another
  // layout.
  view()->closeEditors();
  inst_ = inst;
  revealed_ = false;
  // The timer restarts here, so the time that CheckAnswer records counts from this exercise's
  // appearance.
  shown_.start();
  // For example, with three views, variant 2 picks view 2, while variant 3, variant 0 or a
  // negative variant picks view 0.
  size_t variant = inst_->variant > 0 && static_cast<size_t>(inst_->variant) < views_.size()
                       ? static_cast<size_t>(inst_->variant) : 0;
  // The signal is sent only on a change, so consecutive exercises of the same layout do not make
  // the page switch views.
  if (variant != current_) {
    current_ = variant;
    emit variantShown(static_cast<int>(variant));
  }
  TFormView* shown = view();
  // The units go onto the controller's own copy in the view's current style before any text is
  // shown.
  ApplyUnits(*inst_, shown->standardUnits());
  shown->showInstance(*inst_);
  // The pupil answers from the keyboard at once: the first "?" has the focus.
  shown->focusFirstSlot();
  // Pages without buttons (the tables) have no exercise to announce.
  if (shown->button(0)) CommonAlgorithm().AnnounceNext();
}

void TExerciseController::CheckAnswer() {
  TFormView* shown = view();
  QPoint at = QCursor::pos();
  CommonAlgorithm().ClickPoint = {at.x(), at.y()};
  // Editors close before the entry is read, so the entry comes from the slots themselves.
  shown->closeEditors();
  if (!inst_) return;
  Entry entry = shown->entry();
  kind_.normalise(*inst_, entry);
  // The normalised entry is written back, so the pupil sees exactly the form that was judged.
  shown->setEntry(entry);
  if (!inst_->units.empty()) relabel();
  Verdict v = kind_.check(*inst_, entry, context());
  shown->showVerdict(v, marks_(true), marks_(false));
  // Without a recorder nothing is stored; the time is in seconds, so 4250 ms since the exercise
  // appeared is recorded as 4.25.
  if (IAnswerRecorder* recorder = AnswerRecorder())
    recorder->record({QDateTime::currentMSecsSinceEpoch(), grade_, tag_, kind_.id(), *inst_, entry, v.right,
                      static_cast<double>(shown_.elapsed()) / 1000.0, revealed_});
  // A verdict without feedback has still been shown and recorded; it only gives no cue.
  if (!v.feedback) return;
  if (v.right)
    CommonAlgorithm().MarkRight();
  else
    CommonAlgorithm().MarkWrong();
}

void TExerciseController::ShowRightAnswer() {
  TFormView* shown = view();
  shown->closeEditors();
  if (!inst_) return;
  shown->showRight(kind_.reveal(*inst_, context()));
  // The flag stays set for later checks of this exercise and is cleared only by ShowExercise.
  revealed_ = true;
  CommonAlgorithm().AnnounceRightAnswer();
}

void TExerciseController::setModule(int grade, int tag) {
  grade_ = grade;
  tag_ = tag;
}

// Only the unit style is taken from the view; every other Context field keeps its default.
Context TExerciseController::context() const {
  Context c;
  c.standardUnits = view()->standardUnits();
  return c;
}

// This redraws the question texts, and also the right answer if it is on screen, so both follow a
// newly toggled unit style.
void TExerciseController::relabel() {
  if (!inst_ || inst_->units.empty()) return;
  TFormView* shown = view();
  ApplyUnits(*inst_, shown->standardUnits());
  shown->showTexts(*inst_);
  if (shown->rightShown()) shown->showRight(kind_.reveal(*inst_, context()));
}

}  // namespace lumadi::practice
