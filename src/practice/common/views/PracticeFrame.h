#pragma once
// A grade's practice frame: a page list without tabs, built lazily from the
// grade's table, with the symbol menus, the mark pictures and the resize rule.
// A grade frame class is little more than this with its grade number.
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QWidget>
#include <map>
#include <set>

#include "GradeFrame.h"
#include "Registry.h"

namespace lumadi::practice {

class TExerciseController;
class TFormView;

class TPracticeFrame : public QWidget, public IGradeFrame {
  Q_OBJECT
 public:
  TPracticeFrame(const GradeDef& grade, const Registry& registry, QWidget* parent = nullptr);

  void InitFrame() override;
  void ShowModule(int tag, bool fresh) override;
  void DoneFrame() override {}

  QStackedWidget* pageList() const { return pages_; }
  // The controller of an exercise kind (its page is built on first use).
  TExerciseController* controller(const std::string& kindId);
  // The label a symbol menu writes into, or nullptr before the first click.
  QLabel* symbolTarget(const QString& menu) const;
  QMenu* symbolMenu(const QString& menu) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // A panel whose contents grew (a revealed answer row) is placed again.
  bool eventFilter(QObject* watched, QEvent* e) override;
  // Places the exercise panels by the grade's resize rule.
  void FrameResize();

 private:
  QWidget* ensurePage(int index);
  void paintBackground(QWidget* back);
  void buildMenus();
  void popUpSymbols(QLabel* slot, const QString& menu);
  QPixmap mark(bool right) const;

  const GradeDef& grade_;
  const Registry& registry_;
  QStackedWidget* pages_;
  std::set<int> built_;
  std::vector<QWidget*> panels_;
  std::vector<QWidget*> backs_;
  std::map<std::string, TExerciseController*> controllers_;
  std::map<QString, QMenu*> menus_;
  std::map<QString, QLabel*> targets_;  // per menu, or one under "" for the whole frame
  QLabel* imgRight_;
  QLabel* imgWrong_;
};

}  // namespace lumadi::practice
