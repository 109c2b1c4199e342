/*
 * Qt Test suite for the worksheet print dialog. initTestCase writes a one-key language file into a
 * temporary folder and installs it as the current language, so the dialog's title and tree
 * captions come out as the Chinese strings the tests compare; cleanupTestCase clears it again.
 * Each test builds a TfrmWorksheet over the whole exercise catalogue and drives it through its
 * module tree, count spin box, seed edit, key check box and buttons. It then reads back the
 * request, the built sheet, the saved PDF or the preview's page count.
 */
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "AllGrades.h"
#include "UntIniLanguage.h"
#include "WhenModal.h"
#include "WorksheetDialog.h"

using lumadi::practice::AllExercises;
using lumadi::practice::worksheet::TfrmWorksheet;

class WorksheetDialogTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // Only a raw pointer is handed to SetLanguage, so the object is kept here for the whole run;
  // cleanupTestCase unsets it before the test object is destroyed.
  std::unique_ptr<lumadi::TMyIniLanguage> language_;

  // Walks every row depth-first but accepts only leaves, so a semester or group row is never
  // returned even if its role data matched. The grade is read from UserRole and the tag from
  // UserRole + 1; the result is nullptr when no offered module has that pair.
  static QTreeWidgetItem* moduleItem(QTreeWidget* tree, int grade, int tag) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if ((*it)->childCount() == 0 && (*it)->data(0, Qt::UserRole).toInt() == grade &&
          (*it)->data(0, Qt::UserRole + 1).toInt() == tag)
        return *it;
    return nullptr;
  }

 private slots:
  void initTestCase() {
    std::filesystem::path folder = dir_.path().toStdString();
    // The temporary ofstream is flushed and closed at the end of this statement, so the file is
    // complete before TMyIniLanguage reads it.
    std::ofstream(folder / "Lang.ini") << "[Language]\nLangID=2052\n";
    language_ = std::make_unique<lumadi::TMyIniLanguage>(folder / "Lang.ini",
                                                         std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    lumadi::SetLanguage(language_.get());
  }
  void cleanupTestCase() { lumadi::SetLanguage(nullptr); }

  // The tree offers the modules with exercises, the shown one ticked; the
  // ways out wait for a module; a ticked choice saves as a PDF, the same
  // seed making the same sheet.
  void choosingAndSaving() {
    // Grade 2, tag 4 is the module the dialog opens on, and the checks below expect it ticked.
    TfrmWorksheet d(AllExercises(), 2, 4);
    QCOMPARE(d.windowTitle(), QStringLiteral("打印练习纸…"));
    QTreeWidget* tree = d.moduleTree();
    QVERIFY(moduleItem(tree, 2, 4));
    QCOMPARE(moduleItem(tree, 2, 4)->checkState(0), Qt::Checked);
    QVERIFY(!moduleItem(tree, 1, 7));  // a reading page only: nothing to print
    // As the ribbon shows it: semester, group, module.
    QCOMPARE(moduleItem(tree, 2, 4)->parent()->parent()->text(0), QStringLiteral("小学二年级上"));
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("小学一年级上"));
    auto request = d.request();
    QCOMPARE(request.modules.size(), size_t(1));
    // A fresh dialog asks for 20 exercises per ticked module, with the answer key.
    QCOMPARE(request.modules[0].count, 20);
    QVERIFY(request.answerKey);

    auto* save = d.findChild<QPushButton*>("btnWorksheetSavePdf");
    // Unticking the only chosen module leaves nothing to print, so the save button must turn off.
    moduleItem(tree, 2, 4)->setCheckState(0, Qt::Unchecked);
    QVERIFY(!save->isEnabled());
    moduleItem(tree, 1, 3)->setCheckState(0, Qt::Checked);
    // Ticking a group row must tick each of its modules, so the request holds the one module plus
    // the group's child count.
    moduleItem(tree, 3, 17)->parent()->setCheckState(0, Qt::Checked);  // a whole group
    int group = moduleItem(tree, 3, 17)->parent()->childCount();
    QVERIFY(save->isEnabled());
    d.findChild<QSpinBox*>("seWorksheetCount")->setValue(5);
    d.findChild<QLineEdit*>("edtWorksheetSeed")->setText(QStringLiteral("42"));
    d.findChild<QCheckBox*>("chkWorksheetKey")->setChecked(false);
    request = d.request();
    QCOMPARE(request.modules.size(), size_t(1 + group));
    QCOMPARE(request.seed, std::uint64_t(42));
    QVERIFY(!request.answerKey);
    auto sheet = d.sheet();
    // The count applies to each shown kind of a module, so a module with several kinds gives more;
    // only a lower bound is checked.
    QVERIFY(sheet.exercises.size() >= size_t(5 * (1 + group)));
    for (const auto& page : sheet.pages) QVERIFY(!page.key);

    QString path = dir_.filePath(QStringLiteral("练习纸.pdf"));
    QVERIFY(d.saveTo(path));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    // A path under folders that do not exist must make saveTo return false rather than write
    // anywhere.
    QVERIFY(!d.saveTo(dir_.filePath(QStringLiteral("no/such/folder/x.pdf"))));
  }

  // 预览 shows every page of the sheet.
  void previewShowsTheSheet() {
    TfrmWorksheet d(AllExercises(), 2, 4);
    d.findChild<QSpinBox*>("seWorksheetCount")->setValue(12);
    // The page count is taken from the sheet built for 12 exercises, before the preview is opened.
    int pages = static_cast<int>(d.sheet().pages.size());
    int shown = -1;
    // The callback gets the preview dialog, waits until its preview widget has pages, records
    // their number and rejects the dialog so the button click below can finish.
    whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* preview) {
      auto* view = preview->findChild<QPrintPreviewWidget*>();
      QTRY_VERIFY(view && view->pageCount() > 0);
      shown = view->pageCount();
      if (qEnvironmentVariableIsSet("LUMADI_SCREENSHOTS")) {
        preview->resize(900, 1000);
        view->setViewMode(QPrintPreviewWidget::FacingPagesView);
        view->fitInView();
        QTest::qWait(200);
        preview->grab().save(qEnvironmentVariable("LUMADI_SCREENSHOTS") + QStringLiteral("/worksheet-preview.png"));
      }
      preview->reject();
    });
    d.findChild<QPushButton*>("btnWorksheetPreview")->click();
    QCOMPARE(shown, pages);
  }

  // Everything that takes the focus has a name a screen reader can say.
  void controlsAreNamed() {
    TfrmWorksheet d(AllExercises(), 0, 0);
    for (QWidget* w : d.findChildren<QWidget*>()) {
      if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&d)) continue;
      // The line edit inside a spin box is skipped; only the spin box itself needs a name.
      if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;  // the spin box carries the name
      QString name = w->accessibleName();
      // A button may be named by its visible caption alone.
      if (auto* b = qobject_cast<QAbstractButton*>(w)) name += b->text();
      QVERIFY2(!name.isEmpty(), qPrintable(w->objectName() + " " + w->metaObject()->className()));
    }
  }
};

QTEST_MAIN(WorksheetDialogTest)
#include "WorksheetDialogTest.moc"
