#pragma once
// The page "学习记录": per grade and module how much was done, how much was
// right, the typical time, when it was last practised and whether it is
// mastered; a chart of the last 30 days; the weakest modules, each a click
// away from its practice page; and an export of the table as CSV.
#include <QWidget>
#include <string>
#include <vector>

class QChartView;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace lumadi::practice {

class LearningRecord;
struct ModuleProgress;

class TProgressPage : public QWidget {
  Q_OBJECT
 public:
  explicit TProgressPage(LearningRecord& record, QWidget* parent = nullptr);

  // Reads the record again (done each time the page shows).
  void refresh();
  // Writes the table as CSV to `file`; false when it cannot be written.
  bool exportTo(const QString& file) const;

  QTableWidget* table() const { return table_; }
  QListWidget* weakest() const { return weakest_; }
  QChartView* chart() const { return chart_; }

 signals:
  // The pupil picked a weak module to practise.
  void moduleRequested(int grade, int tag);
  void mistakesRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void fillChart(long long nowMs);
  void askExport();

  LearningRecord& record_;
  QTableWidget* table_;
  QChartView* chart_;
  QListWidget* weakest_;
  QLabel* empty_;
  // The table as shown: header and rows, the CSV's source.
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace lumadi::practice
