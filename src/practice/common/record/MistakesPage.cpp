/*
 * Shows the mistakes notebook from the LearningRecord as a list and, on request, one kept exercise
 * on a practice page of its own. A QStackedWidget holds both views: index 0 is the list and index
 * 1 the practice page. refresh() fills shown_ in step with the list rows, and practise() reads
 * shown_ by row. practise() then builds a one-module GradeDef in def_ and a TPracticeFrame on it.
 * The Back button calls refresh() again, which re-reads the notebook and returns to the list.
 */
#include "MistakesPage.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ExerciseController.h"
#include "PracticeFrame.h"
#include "RecordText.h"

namespace lumadi::practice {

namespace {

// The question as one line: "3 + 2 = ?" (a long written form is cut short).
QString QuestionLine(const ExerciseKind& kind, const Instance& inst) {
  // Empty texts are dropped, and runs of whitespace inside each text become single spaces before
  // the parts are joined.
  QStringList parts;
  for (const std::string& t : QuestionTexts(kind, inst))
    if (!t.empty()) parts << QString::fromStdString(t).simplified();
  QString line = parts.join(QLatin1Char(' '));
  constexpr int kLongest = 48;
  // A line over 48 characters keeps its first 47 and ends in an ellipsis, so a 60-character line
  // shows as 48.
  return line.size() > kLongest ? line.left(kLongest - 1) + QChar(0x2026) : line;
}

QString AnswerLine(const Entry& entry) {
  QStringList parts;
  for (const auto& [slot, text] : entry.text)
    if (!text.empty()) parts << QString::fromStdString(text).trimmed();
  return parts.join(QLatin1Char(' '));
}

}  // namespace

TMistakesPage::TMistakesPage(LearningRecord& record, const Registry& registry, QWidget* parent)
    : QWidget(parent),
      record_(record),
      registry_(registry),
      stack_(new QStackedWidget),
      list_(new QListWidget),
      empty_(new QLabel(RecordText("NoMistakes"))),
      again_(new QPushButton(RecordText("PracticeAgain"))),
      practice_(new QWidget) {
  setObjectName("frmMistakes");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  stack_->setObjectName("nbMistakes");
  outer->addWidget(stack_);

  auto* listPage = new QWidget;
  listPage->setObjectName("pageMistakeList");
  auto* lay = new QVBoxLayout(listPage);
  lay->addWidget(PageTitle("lblMistakesTitle", "Mistakes"));
  empty_->setObjectName("lblNoMistakes");
  lay->addWidget(empty_);
  list_->setObjectName("lstMistakes");
  list_->setAccessibleName(RecordText("Mistakes"));
  list_->setWordWrap(true);
  lay->addWidget(list_, 1);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  again_->setObjectName("btnPracticeAgain");
  again_->setAccessibleName(again_->text());
  row->addWidget(again_);
  lay->addLayout(row);
  stack_->addWidget(listPage);
  connect(again_, &QPushButton::clicked, this, [this] { practise(list_->currentRow()); });
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { practise(list_->row(item)); });
  // Practising needs a selected row; while there is no current row the button stays disabled.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int r) { again_->setEnabled(r >= 0); });

  practice_->setObjectName("pageMistakePractice");
  auto* pl = new QVBoxLayout(practice_);
  pl->setContentsMargins(0, 0, 0, 0);
  auto* back = new QPushButton(RecordText("Back"));
  back->setObjectName("btnBackToMistakes");
  back->setAccessibleName(back->text());
  connect(back, &QPushButton::clicked, this, &TMistakesPage::refresh);
  auto* top = new QHBoxLayout;
  top->setContentsMargins(6, 6, 6, 0);
  top->addWidget(back);
  top->addStretch(1);
  pl->addLayout(top);
  stack_->addWidget(practice_);
}

TMistakesPage::~TMistakesPage() {
  // The frame refers to def_: it goes first.
  delete frame_;
}

void TMistakesPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // This runs only while the list is showing, so coming back to the page during practice keeps the
  // exercise open.
  if (stack_->currentIndex() == 0) refresh();
}

void TMistakesPage::refresh() {
  shown_.clear();
  list_->clear();
  // Each mistake is moved into shown_ in the same order its item is added, so list row i and
  // shown_[i] are the same entry. A skipped kind adds neither.
  for (Mistake& m : record_.mistakes()) {
    const ExerciseKind* kind = registry_.kind(m.answer.kind);
    if (!kind) continue;  // a kind this program no longer has
    auto* item = new QListWidgetItem(
        ModuleName(m.answer.grade, m.answer.tag) + QLatin1Char('\n') + QuestionLine(*kind, m.answer.instance) +
        QStringLiteral("    ") + RecordText("YourAnswer") + QStringLiteral("：") + AnswerLine(m.answer.entry) +
        QStringLiteral("    ") +
        QDateTime::fromMSecsSinceEpoch(m.answer.at).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    list_->addItem(item);
    shown_.push_back(std::move(m));
  }
  empty_->setVisible(shown_.empty());
  list_->setVisible(!shown_.empty());
  // The first entry, the newest, is selected so the practice button acts on it at once.
  if (!shown_.empty()) list_->setCurrentRow(0);
  again_->setEnabled(!shown_.empty());
  stack_->setCurrentIndex(0);
}

void TMistakesPage::practise(int row) {
  // Rows outside shown_ are ignored, including -1 when nothing is selected.
  if (row < 0 || static_cast<size_t>(row) >= shown_.size()) return;
  const AnswerRecord& a = shown_[static_cast<size_t>(row)].answer;
  const ExerciseKind* kind = registry_.kind(a.kind);
  if (!kind) return;
  // The previous practice frame is deleted before def_ is replaced, because that frame refers to
  // the old table.
  delete frame_;
  frame_ = nullptr;
  // A page of one exercise, with the symbol menus and marks of its grade.
  auto def = std::make_unique<GradeDef>();
  // When the grade is unknown, the table keeps GradeDef's defaults for menus, sizing and marks.
  if (const GradeDef* grade = registry_.grade(a.grade)) {
    def->menus = grade->menus;
    def->resize = grade->resize;
    def->symbolTargetPerFrame = grade->symbolTargetPerFrame;
    def->rightMark = grade->rightMark;
    def->wrongMark = grade->wrongMark;
  }
  def->grade = a.grade;
  def->pages = {PageDef{"Page_CuoTi", {a.kind}}};
  def->modules = {ModuleDef{a.grade, a.tag, 0, "", {a.kind}}};
  def_ = std::move(def);
  // The frame is a child of practice_ and is added to its layout below the Back row.
  frame_ = new TPracticeFrame(*def_, registry_, practice_);
  frame_->setObjectName("frmMistakePractice");
  practice_->layout()->addWidget(frame_);
  frame_->InitFrame();
  // The kept exercise itself, not a new draw; the page then opens as left.
  if (TExerciseController* c = frame_->controller(a.kind)) c->ShowExercise(a.instance);
  stack_->setCurrentIndex(1);
  frame_->ShowModule(a.tag, false);
}

}  // namespace lumadi::practice
