#pragma once
// The page "错题本": the exercises answered wrong and not yet put right,
// newest first. "再练一次" shows the kept exercise itself again on a page of
// its own; answering it right takes it out of the notebook.
#include <QWidget>
#include <memory>
#include <vector>

#include "LearningRecord.h"
#include "Registry.h"

class QListWidget;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace lumadi::practice {

class TPracticeFrame;

class TMistakesPage : public QWidget {
  Q_OBJECT
 public:
  TMistakesPage(LearningRecord& record, const Registry& registry, QWidget* parent = nullptr);
  ~TMistakesPage() override;

  // Reads the notebook again and shows the list.
  void refresh();
  // Shows entry `row` of the list on its own practice page.
  void practise(int row);

  QListWidget* list() const { return list_; }
  // The practice page of the exercise shown by practise(), or nullptr.
  TPracticeFrame* frame() const { return frame_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  LearningRecord& record_;
  const Registry& registry_;
  std::vector<Mistake> shown_;
  QStackedWidget* stack_;
  QListWidget* list_;
  QLabel* empty_;
  QPushButton* again_;
  QWidget* practice_;
  TPracticeFrame* frame_ = nullptr;
  // The one-exercise table the practice page is built from; it outlives
  // the page.
  std::unique_ptr<GradeDef> def_;
};

}  // namespace lumadi::practice
