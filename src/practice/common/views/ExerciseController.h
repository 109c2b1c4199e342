#pragma once
// Runs one exercise's cycle on its view: 下一题 generates, 确定 checks,
// 正确答案 reveals; the feedback cues go to the program's helper object.
#include <QObject>
#include <QElapsedTimer>
#include <QPixmap>
#include <optional>
#include <vector>

#include "Exercise.h"
#include "Rng.h"

namespace lumadi::practice {

class TFormView;

class TExerciseController : public QObject {
  Q_OBJECT
 public:
  // `marks` returns the right or wrong mark picture to copy.
  TExerciseController(const ExerciseKind& kind, TFormView* view, std::function<QPixmap(bool)> marks,
                      Rng& rng = Rng::global());
  // An exercise of several layouts: one view per variant, in order.
  TExerciseController(const ExerciseKind& kind, std::vector<TFormView*> views, std::function<QPixmap(bool)> marks,
                      Rng& rng = Rng::global());

  void NewExercise();
  void CheckAnswer();
  void ShowRightAnswer();
  // Shows a given exercise instead of drawing one (the mistakes notebook
  // practises a kept exercise again).
  void ShowExercise(const Instance& inst);
  // The module whose page shows this exercise now; its verdicts are
  // recorded under it.
  void setModule(int grade, int tag);

  const ExerciseKind& kind() const { return kind_; }
  bool hasExercise() const { return inst_.has_value(); }
  const Instance& instance() const { return *inst_; }
  // The view of the exercise's layout (the first one before any exercise).
  TFormView* view() const { return views_[current_]; }
  const std::vector<TFormView*>& views() const { return views_; }
  // The settings a check and the right answer depend on (the unit style).
  Context context() const;
  // Writes the unit names in the style the page shows, answer row included.
  void relabel();

 signals:
  // A new exercise of another layout: the page shows view `variant` now.
  void variantShown(int variant);

 private:
  const ExerciseKind& kind_;
  std::vector<TFormView*> views_;
  size_t current_ = 0;
  std::function<QPixmap(bool)> marks_;
  Rng& rng_;
  std::optional<Instance> inst_;
  int grade_ = 0, tag_ = 0;
  QElapsedTimer shown_;    // since the exercise appeared
  bool revealed_ = false;  // 正确答案 pressed on this exercise
};

}  // namespace lumadi::practice
