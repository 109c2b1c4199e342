#pragma once
// Runs one exercise's cycle on its view: 下一题 generates, 确定 checks,
// 正确答案 reveals; the feedback cues go to the program's helper object.
#include <QObject>
#include <QPixmap>
#include <optional>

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

  void NewExercise();
  void CheckAnswer();
  void ShowRightAnswer();

  const ExerciseKind& kind() const { return kind_; }
  bool hasExercise() const { return inst_.has_value(); }
  const Instance& instance() const { return *inst_; }
  TFormView* view() const { return view_; }
  // The settings a check and the right answer depend on (the unit style).
  Context context() const;
  // Writes the unit names in the style the page shows, answer row included.
  void relabel();

 private:
  const ExerciseKind& kind_;
  TFormView* view_;
  std::function<QPixmap(bool)> marks_;
  Rng& rng_;
  std::optional<Instance> inst_;
};

}  // namespace lumadi::practice
