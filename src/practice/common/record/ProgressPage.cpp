/*
 * Shows the learning record as a table of module progress, a 30-day chart, the weakest modules and
 * a CSV export. Each showEvent calls refresh(), which reads progress() from the LearningRecord and
 * rebuilds rows_ (a header row plus one row per module) and the table from it. It then fills the
 * weakest list and redraws the chart from days(). exportTo() writes rows_ as it stood after the
 * last refresh, so the file matches the table on screen. The weakest list and the Mistakes button
 * only emit signals.
 */
#include "ProgressPage.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>

#include "LearningRecord.h"
#include "RecordText.h"

namespace lumadi::practice {

namespace {

constexpr int kChartDays = 30;
constexpr size_t kWeakestShown = 5;

// The share is rounded to the nearest whole percent: 0.666 gives 66.6, shown as 67%.
QString Percent(double share) { return QString::number(std::lround(share * 100)) + QLatin1Char('%'); }

// The value is rounded to one decimal. QString::number drops trailing zeros, so 12.34 shows as
// 12.3 and 12.0 as 12, each followed by the Seconds text.
QString Seconds(double s) { return QString::number(std::round(s * 10) / 10) + RecordText("Seconds"); }

QString LocalTime(long long ms) {
  return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The accessible name repeats the visible text, so the button is announced as it reads.
QPushButton* Button(const char* name, const char* key) {
  auto* b = new QPushButton(RecordText(key));
  b->setObjectName(name);
  b->setAccessibleName(b->text());
  return b;
}

}  // namespace

TProgressPage::TProgressPage(LearningRecord& record, QWidget* parent)
    : QWidget(parent),
      record_(record),
      table_(new QTableWidget),
      chart_(new QChartView),
      weakest_(new QListWidget),
      empty_(new QLabel(RecordText("NoRecord"))) {
  setObjectName("frmLearningRecord");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea;
  scroll->setObjectName("scrlbxLearningRecord");
  scroll->setAccessibleName(RecordText("Title"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  outer->addWidget(scroll);
  auto* content = new QWidget;
  content->setObjectName("pnlLearningRecord");
  scroll->setWidget(content);
  auto* lay = new QVBoxLayout(content);

  auto* top = new QHBoxLayout;
  top->addWidget(PageTitle("lblLearningRecordTitle", "Title"), 1);
  QPushButton* mistakes = Button("btnMistakes", "Mistakes");
  connect(mistakes, &QPushButton::clicked, this, &TProgressPage::mistakesRequested);
  top->addWidget(mistakes);
  QPushButton* exportButton = Button("btnExport", "Export");
  connect(exportButton, &QPushButton::clicked, this, &TProgressPage::askExport);
  top->addWidget(exportButton);
  lay->addLayout(top);

  empty_->setObjectName("lblNoRecord");
  lay->addWidget(empty_);

  chart_->setObjectName("chartLearningRecord");
  chart_->setAccessibleName(RecordText("Chart"));
  chart_->viewport()->setAccessibleName(RecordText("Chart"));
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumHeight(240);
  lay->addWidget(chart_);

  auto* weakTitle = new QLabel(RecordText("Weakest"));
  weakTitle->setObjectName("lblWeakest");
  lay->addWidget(weakTitle);
  weakest_->setObjectName("lstWeakest");
  weakest_->setAccessibleName(RecordText("Weakest"));
  weakest_->setMaximumHeight(120);
  // The item's grade and tag come from the roles set in refresh(); both a mouse click and keyboard
  // activation pass them on.
  connect(weakest_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    emit moduleRequested(item->data(Qt::UserRole).toInt(), item->data(Qt::UserRole + 1).toInt());
  });
  connect(weakest_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    emit moduleRequested(item->data(Qt::UserRole).toInt(), item->data(Qt::UserRole + 1).toInt());
  });
  lay->addWidget(weakest_);

  table_->setObjectName("tblLearningRecord");
  table_->setAccessibleName(RecordText("Title"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  table_->setMinimumHeight(220);
  // Sorting stays off so that table row r-1 always shows rows_[r], the source of the CSV.
  table_->setSortingEnabled(false);
  lay->addWidget(table_, 1);

  auto* rule = new QLabel(RecordText("MasteredRule"));
  rule->setObjectName("lblMasteredRule");
  rule->setWordWrap(true);
  lay->addWidget(rule);
}

void TProgressPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
}

void TProgressPage::refresh() {
  const std::vector<ModuleProgress> modules = record_.progress();
  rows_.clear();
  std::vector<std::string> header;
  for (const char* key : {"Grade", "Module", "Done", "ShareRight", "TypicalTime", "LastPractised", "Mastered"})
    header.push_back(RecordText(key).toStdString());
  rows_.push_back(header);
  for (const ModuleProgress& m : modules) {
    // There is one row per module, in header order; the Mastered cell is empty when the module is
    // not mastered.
    rows_.push_back({GradeName(m.grade).toStdString(), ModuleCaption(m.grade, m.tag).toStdString(), std::to_string(m.done),
                     Percent(m.share()).toStdString(), Seconds(m.typicalSeconds).toStdString(),
                     LocalTime(m.lastAt).toStdString(), m.mastered ? RecordText("MasteredYes").toStdString() : ""});
  }
  // clear() also drops the header labels, so they are set again below. The row count leaves out
  // the header row held in rows_.
  table_->clear();
  table_->setColumnCount(static_cast<int>(header.size()));
  table_->setRowCount(static_cast<int>(rows_.size()) - 1);
  QStringList labels;
  for (const auto& h : header) labels << QString::fromStdString(h);
  table_->setHorizontalHeaderLabels(labels);
  for (size_t r = 1; r < rows_.size(); ++r)
    for (size_t c = 0; c < rows_[r].size(); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(rows_[r][c]));
      // Columns 2 to 4 (done, share right and typical time) hold numbers and are aligned right.
      if (c >= 2 && c <= 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(static_cast<int>(r) - 1, static_cast<int>(c), item);
    }
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);

  weakest_->clear();
  // Each item keeps the grade in Qt::UserRole and the tag in Qt::UserRole + 1 for the click
  // handlers.
  for (const ModuleProgress& m : Weakest(modules, kWeakestShown)) {
    auto* item = new QListWidgetItem(ModuleName(m.grade, m.tag) + QStringLiteral("  ") + RecordText("ShareRight") +
                                     QLatin1Char(' ') + Percent(m.share()));
    item->setData(Qt::UserRole, m.grade);
    item->setData(Qt::UserRole + 1, m.tag);
    weakest_->addItem(item);
  }
  // The no-record note shows only when the record has no module at all.
  empty_->setVisible(modules.empty());
  fillChart(QDateTime::currentMSecsSinceEpoch());
}

// Builds a new chart each time. Each day gets a bar on the left axis, and days with answers get a
// point on the right axis for the share right in percent.
void TProgressPage::fillChart(long long nowMs) {
  const std::vector<DayCount> days = record_.days(nowMs, kChartDays);
  auto* chart = new QChart;
  chart->setTitle(RecordText("Chart"));
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* done = new QBarSet(RecordText("ChartDone"));
  auto* bars = new QBarSeries;
  auto* share = new QLineSeries;
  share->setName(RecordText("ChartShare"));
  share->setPointsVisible(true);
  QStringList categories;
  long long most = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    const DayCount& d = days[i];
    *done << static_cast<double>(d.done);
    most = std::max(most, d.done);
    // Days with no answers get no line point, which avoids dividing by zero; 8 right out of 10
    // plots at 80.
    if (d.done > 0) share->append(static_cast<double>(i), 100.0 * static_cast<double>(d.right) / static_cast<double>(d.done));
    // The day of the month; the first of a month and the first shown carry the month too.
    const QDate date = QDate::fromString(QString::fromStdString(d.day), Qt::ISODate);
    // The first bar and each first of a month are labelled month/day; every other day shows its
    // day number alone.
    categories << (i == 0 || date.day() == 1 ? date.toString(QStringLiteral("M/d")) : QString::number(date.day()));
  }
  bars->append(done);
  chart->addSeries(bars);
  chart->addSeries(share);
  auto* x = new QBarCategoryAxis;
  x->append(categories);
  // Thirty labels stand upright in a small font, so each one shows whole.
  QFont small = x->labelsFont();
  // The labels use three quarters of the axis font, but never less than 6 points: 9 points gives
  // 6.75, and 7 points gives 6.
  small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.75));
  x->setLabelsFont(small);
  x->setLabelsAngle(-90);
  auto* count = new QValueAxis;
  // The count axis reaches at least 5 so that a few answers do not fill its height. A busiest day
  // of 3 gives a range of 0 to 5, and one of 12 gives 0 to 12.
  count->setRange(0, static_cast<double>(std::max<long long>(most, 5)));
  count->setLabelFormat(QStringLiteral("%d"));
  count->setTitleText(RecordText("ChartDone"));
  auto* percent = new QValueAxis;
  percent->setRange(0, 100);
  percent->setLabelFormat(QStringLiteral("%d"));
  percent->setTitleText(RecordText("ChartShare"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(count, Qt::AlignLeft);
  chart->addAxis(percent, Qt::AlignRight);
  bars->attachAxis(x);
  bars->attachAxis(count);
  share->attachAxis(x);
  share->attachAxis(percent);
  // setChart hands the view the new chart but releases the previous one without deleting it, so
  // the old chart is deleted after the swap.
  QChart* old = chart_->chart();
  chart_->setChart(chart);
  delete old;
}

bool TProgressPage::exportTo(const QString& file) const {
  const std::string text = CsvText(rows_);
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // The export counts as written only when every byte went out and the flush succeeded.
  return out.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) && out.flush();
}

void TProgressPage::askExport() {
  const QString file = QFileDialog::getSaveFileName(this, RecordText("Export"), RecordText("Title") + QStringLiteral(".csv"),
                                                    RecordText("CsvFilter"));
  // An empty name means the dialog was cancelled, so nothing is written or reported.
  if (file.isEmpty()) return;
  if (!exportTo(file)) QMessageBox::warning(this, RecordText("Export"), RecordText("ExportFailed"));
}

}  // namespace lumadi::practice
