/*
 * Lists the printable modules in a three-level tree that follows the catalogue's tabs, groups and
 * buttons, beside a count spin box, a seed field and an answer-key box. request() turns the ticked
 * leaves into a Request, taking each module once. sheet() draws that request and lays it out with
 * the printing font. preview, saveAsPdf, print and saveTo each rebuild the sheet from the widgets
 * as they are at that moment. updateButtons runs on every tick or seed edit and enables the three
 * actions only when a module is ticked and the seed is non-empty; ready() repeats that test with a
 * message.
 */
#include "WorksheetDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <QVBoxLayout>

#include "ModuleCatalog.h"
#include "PrintedFigures.h"
#include "UntIniLanguage.h"
#include "WorksheetPainter.h"

namespace lumadi::practice::worksheet {

namespace {

// Fetches the text stored under the key in the "Worksheet" section of the language texts.
QString Text(const char* key) { return QString::fromStdString(LangText("Worksheet", key)); }

// Only module leaves carry grade and tag under these roles; request() reads them back. Tab and
// group branches carry neither.
constexpr int kGradeRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;

QPushButton* Button(const char* name, const char* key, QWidget* parent) {
  auto* b = new QPushButton(Text(key), parent);
  b->setObjectName(name);
  return b;
}

// A tree level whose box ticks or clears everything under it.
QTreeWidgetItem* Branch(QTreeWidgetItem* parent, const std::string& caption) {
  auto* item = new QTreeWidgetItem(parent);
  item->setText(0, QString::fromStdString(caption));
  // With auto-tristate, Qt derives a branch's box from its children and passes its own tick down
  // to them. A branch shows as partly checked when its children differ.
  item->setFlags(item->flags() | Qt::ItemIsAutoTristate | Qt::ItemIsUserCheckable);
  item->setCheckState(0, Qt::Unchecked);
  return item;
}

// Sets A4 portrait, full page, no margins, so painter coordinates start at the paper's corner.
// Item positions are measured from the page edge, with the layout's own margin already included.
void SetUpPrinter(QPrinter& printer) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

}  // namespace

TfrmWorksheet::TfrmWorksheet(const Registry& registry, int grade, int tag, QWidget* parent)
    : QDialog(parent), registry_(registry) {
  // Registers the figures before any sheet is built, since both measuring and painting find
  // figures by id.
  RegisterPrintedFigures();
  setObjectName(QStringLiteral("frmWorksheet"));
  setWindowTitle(Text("Title"));
  auto* lay = new QVBoxLayout(this);

  auto* caption = new QLabel(Text("Modules"), this);
  lay->addWidget(caption);
  tree_ = new QTreeWidget(this);
  tree_->setObjectName(QStringLiteral("tvWorksheetModules"));
  tree_->setAccessibleName(Text("Modules"));
  tree_->setHeaderHidden(true);
  tree_->setMinimumSize(360, 280);
  caption->setBuddy(tree_);
  // As the ribbon shows them: semester, group, module.
  for (const RibbonTab& tab : ModuleCatalog::instance().tabs()) {
    // Tab and group branches are created only when a printable module turns up under them, so tabs
    // and groups with nothing to print never appear.
    QTreeWidgetItem* tabItem = nullptr;
    for (const RibbonGroup& group : tab.groups) {
      QTreeWidgetItem* groupItem = nullptr;
      for (const RibbonButton& button : group.buttons) {
        const CatalogAction* action = ModuleCatalog::instance().find(button.action);
        int g = action ? ModuleCatalog::GradeOfCategory(action->category) : 0;
        const GradeDef* gradeDef = registry.grade(g);
        const ModuleDef* m = gradeDef ? gradeDef->module(action->tag) : nullptr;
        // Skips buttons whose module is not in the registry or has nothing to put on paper.
        if (!m || !Printable(registry, *m)) continue;
        if (!tabItem) tabItem = Branch(tree_->invisibleRootItem(), tab.caption);
        if (!groupItem) groupItem = Branch(tabItem, group.caption);
        auto* item = new QTreeWidgetItem(groupItem);
        item->setText(0, QString::fromStdString(m->caption));
        item->setData(0, kGradeRole, m->grade);
        item->setData(0, kTagRole, m->tag);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The module named to the constructor starts ticked and current, with its tab and group
        // expanded, but only if it is among the printable modules listed.
        bool chosen = m->grade == grade && m->tag == tag;
        item->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
        if (chosen) {
          tabItem->setExpanded(true);
          groupItem->setExpanded(true);
          tree_->setCurrentItem(item);
        }
      }
    }
  }
  lay->addWidget(tree_, 1);

  auto* form = new QFormLayout;
  count_ = new QSpinBox(this);
  count_->setObjectName(QStringLiteral("seWorksheetCount"));
  count_->setRange(1, kMaxCount);
  count_->setValue(20);
  count_->setAccessibleName(Text("Count"));
  form->addRow(Text("Count"), count_);
  auto* seedRow = new QHBoxLayout;
  seed_ = new QLineEdit(this);
  seed_->setObjectName(QStringLiteral("edtWorksheetSeed"));
  seed_->setAccessibleName(Text("Seed"));
  // At most 18 digits keeps the number below the unsigned 64-bit limit, so toULongLong in
  // request() cannot overflow. An empty field is still accepted while editing; updateButtons and
  // ready catch it.
  seed_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,18}")), seed_));
  // The first seed is random in 1..999999. The new-seed button draws its seed the same way.
  seed_->setText(QString::number(QRandomGenerator::global()->bounded(1, 1000000)));
  auto* newSeed = Button("btnWorksheetNewSeed", "NewSeed", this);
  connect(newSeed, &QPushButton::clicked, this,
          [this] { seed_->setText(QString::number(QRandomGenerator::global()->bounded(1, 1000000))); });
  seedRow->addWidget(seed_, 1);
  seedRow->addWidget(newSeed);
  form->addRow(Text("Seed"), seedRow);
  lay->addLayout(form);
  key_ = new QCheckBox(Text("WithKey"), this);
  key_->setObjectName(QStringLiteral("chkWorksheetKey"));
  key_->setChecked(true);
  lay->addWidget(key_);

  auto* buttons = new QHBoxLayout;
  preview_ = Button("btnWorksheetPreview", "Preview", this);
  save_ = Button("btnWorksheetSavePdf", "SavePdf", this);
  print_ = Button("btnWorksheetPrint", "Print", this);
  auto* close = Button("btnWorksheetClose", "Close", this);
  buttons->addStretch(1);
  for (QPushButton* b : {preview_, save_, print_, close}) buttons->addWidget(b);
  lay->addLayout(buttons);
  // Makes saving the action taken by Enter.
  save_->setDefault(true);
  connect(preview_, &QPushButton::clicked, this, &TfrmWorksheet::preview);
  connect(save_, &QPushButton::clicked, this, &TfrmWorksheet::saveAsPdf);
  connect(print_, &QPushButton::clicked, this, &TfrmWorksheet::print);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // itemChanged also fires for the state changes that auto-tristate passes to parents and
  // children, so the buttons follow every tick.
  connect(tree_, &QTreeWidget::itemChanged, this, &TfrmWorksheet::updateButtons);
  connect(seed_, &QLineEdit::textChanged, this, &TfrmWorksheet::updateButtons);
  // Sets the buttons for the starting tick, which is made before these connections exist.
  updateButtons();
}

// The Checked iterator visits only fully ticked items, and branches are then skipped, so only
// module leaves count. A module ticked in more than one place is added once, in the order first
// met. An empty seed field gives seed 0.
Request TfrmWorksheet::request() const {
  Request r;
  r.seed = seed_->text().toULongLong();
  r.answerKey = key_->isChecked();
  for (QTreeWidgetItemIterator it(tree_, QTreeWidgetItemIterator::Checked); *it; ++it) {
    if ((*it)->childCount() > 0) continue;
    ModuleCount m{(*it)->data(0, kGradeRole).toInt(), (*it)->data(0, kTagRole).toInt(), count_->value()};
    bool seen = std::any_of(r.modules.begin(), r.modules.end(),
                            [&](const ModuleCount& o) { return o.grade == m.grade && o.tag == m.tag; });
    if (!seen) r.modules.push_back(m);
  }
  return r;
}

// Draws and lays out again on every call, so the result always follows the widgets.
Sheet TfrmWorksheet::sheet() const { return MakeSheet(registry_, request(), FontMetrics()); }

void TfrmWorksheet::updateButtons() {
  // Uses the same test as ready(), so an enabled button never meets ready()'s message.
  bool any = !request().modules.empty() && !seed_->text().isEmpty();
  for (QPushButton* b : {preview_, save_, print_}) b->setEnabled(any);
}

// Returns true when a module is ticked and a seed is given. Otherwise it shows a message, which
// matters for saveTo, since it can be called with the buttons disabled.
bool TfrmWorksheet::ready() {
  if (!request().modules.empty() && !seed_->text().isEmpty()) return true;
  QMessageBox::information(this, Text("Title"), Text("NothingChosen"));
  return false;
}

// The sheet is built once before the dialog opens. paintRequested may fire several times, and each
// time repaints the same s, which the lambda holds by reference and which lives until exec()
// returns.
void TfrmWorksheet::preview() {
  if (!ready()) return;
  Sheet s = sheet();
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer);
  QPrintPreviewDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("dlgWorksheetPreview"));
  dialog.setWindowTitle(Text("Preview"));
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&s](QPrinter* p) { Paint(s, *p); });
  dialog.resize(900, 1000);
  dialog.exec();
}

// Short-circuits: nothing is built or written when ready() fails. Otherwise the result is
// WritePdf's.
bool TfrmWorksheet::saveTo(const QString& path) { return ready() && WritePdf(sheet(), path); }

void TfrmWorksheet::saveAsPdf() {
  if (!ready()) return;
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Proposes a file in the user's documents folder.
  QString name = QFileDialog::getSaveFileName(this, Text("SavePdf"), folder + QStringLiteral("/练习纸.pdf"),
                                              Text("PdfFilter"));
  if (name.isEmpty()) return;
  // Adds the extension when it is missing in any letter case: "sheet" becomes "sheet.pdf", while
  // "A.PDF" stays as it is.
  if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
  if (!WritePdf(sheet(), name)) QMessageBox::warning(this, Text("Title"), Text("SaveFailed"));
}

void TfrmWorksheet::print() {
  if (!ready()) return;
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(Text("Print"));
  // The printer is set up before the dialog, so the dialog starts from A4. The sheet is built only
  // once the user accepts.
  if (dialog.exec() == QDialog::Accepted) Paint(sheet(), printer);
}

}  // namespace lumadi::practice::worksheet
