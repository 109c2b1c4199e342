#pragma once
// A grade's practice frame: a page list without tabs, built lazily from the
// grade's table, with the symbol menus, the mark pictures and the resize rule.
// A grade frame class is little more than this with its grade number.
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <map>
#include <memory>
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
  // False for a module whose exercises are not built yet (its page shows a
  // short card instead).
  bool HasModule(int tag) const override;

  QStackedWidget* pageList() const { return pages_; }
  // The controller of an exercise kind (its page is built on first use).
  TExerciseController* controller(const std::string& kindId);
  // The label a symbol menu writes into, or nullptr before the first click.
  QLabel* symbolTarget(const QString& menu) const;
  QMenu* symbolMenu(const QString& menu) const;
  // The scroll areas of page `index` (one, or one per tab), once built.
  std::vector<QScrollArea*> scrollAreas(int index) const;
  // The tabs of a page with tabs, or nullptr.
  QTabWidget* tabs(int index) const;
  // Room for a page of the largest exercises (a window of its own in tests).
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // A panel whose contents grew (a revealed answer row) is placed again.
  bool eventFilter(QObject* watched, QEvent* e) override;
  // Places the exercise panels by the grade's resize rule; what does not
  // fit scrolls.
  void FrameResize();

 private:
  // One scrolling place of a page (the page, or one of its tabs).
  struct Area {
    int page = 0;
    QScrollArea* scroll = nullptr;
    QWidget* content = nullptr;
    std::vector<QWidget*> panels;
    QWidget* holder = nullptr;  // several exercises together, or nullptr
    std::vector<TFormView*> views;  // every form view, each layout's included
    // One per exercise: its form view, or the stack of its layouts' views.
    std::vector<QWidget*> items;
    int columns = 1;            // the holder's columns when there is room
  };
  QWidget* ensurePage(int index);
  Area& addArea(int index, QWidget* into, bool whiteBack, const std::string& backName);
  void addExercises(Area& area, const std::vector<std::string>& kinds);
  void placeArea(Area& area);
  void arrangeHolder(Area& area, int columns);
  void paintBackground(QWidget* back);
  void buildMenus();
  void popUpSymbols(QLabel* slot, const QString& menu, QPoint at);
  void typeSymbol(QLabel* slot, const QString& menu, const QString& symbol);
  void writeSymbol(QLabel* slot, const std::string& text);
  QPixmap mark(bool right) const;

  const GradeDef& grade_;
  const Registry& registry_;
  QStackedWidget* pages_;
  std::set<int> built_;
  std::vector<std::unique_ptr<Area>> areas_;
  std::map<int, QTabWidget*> tabs_;
  std::vector<QWidget*> backs_;
  std::map<std::string, TExerciseController*> controllers_;
  std::map<std::string, QWidget*> items_;  // exercise -> what stands for it on its page
  std::map<QString, QMenu*> menus_;
  std::map<QString, QLabel*> targets_;  // per menu, or one under "" for the whole frame
  QLabel* imgRight_;
  QLabel* imgWrong_;
};

}  // namespace lumadi::practice
