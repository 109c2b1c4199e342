// Every practice module of every grade, opened in the main window at three
// window sizes: each question label, slot and button lies inside its page's
// visible area or can be scrolled to, nothing above the page clips it, and
// every label is as wide as its text.
#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <fstream>

#include "AllGrades.h"
#include "ModuleCatalog.h"
#include "Paths.h"
#include "PracticeFrame.h"
#include "Ribbon.h"
#include "SlotWidgets.h"
#include "UntIniLanguage.h"
#include "UntParamConfig.h"
#include "untkobMath.h"

using namespace lumadi::practice;

namespace {

// Why `w` cannot be seen or scrolled to on its page, or "" when it can.
QString Unreachable(QWidget* w, QWidget* window) {
  QScrollArea* area = nullptr;
  for (QWidget* p = w->parentWidget(); p && !area; p = p->parentWidget()) area = qobject_cast<QScrollArea*>(p);
  if (!area) return QStringLiteral("not in a scroll area");
  QWidget* content = area->widget();
  QRect inContent(w->mapTo(content, QPoint(0, 0)), w->size());
  if (!content->rect().contains(inContent))
    return QStringLiteral("outside its page (%1,%2 %3x%4 in %5x%6)")
        .arg(inContent.x()).arg(inContent.y()).arg(inContent.width()).arg(inContent.height())
        .arg(content->width()).arg(content->height());
  QSize view = area->viewport()->size();
  if (content->width() > view.width() &&
      (!area->horizontalScrollBar()->isVisible() ||
       area->horizontalScrollBar()->maximum() < content->width() - view.width()))
    return QStringLiteral("page wider than its view without a scroll bar (%1 px for %2 px)")
        .arg(content->width()).arg(view.width());
  if (content->height() > view.height() &&
      (!area->verticalScrollBar()->isVisible() ||
       area->verticalScrollBar()->maximum() < content->height() - view.height()))
    return QStringLiteral("page taller than its view without a scroll bar");
  // Nothing between the scroll area and the window cuts it off.
  for (QWidget* c = area; c != window; c = c->parentWidget()) {
    QWidget* p = c->parentWidget();
    if (!p->rect().contains(c->geometry()))
      return QStringLiteral("%1 cut off by %2").arg(c->objectName(), p->objectName());
  }
  return {};
}

}  // namespace

class PracticeFitTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  std::unique_ptr<lumadi::TParamConfig> cfg_;
  std::unique_ptr<lumadi::TMyIniLanguage> language_;

 private slots:
  void initTestCase() {
    std::filesystem::path folder = dir_.path().toStdString();
    lumadi::Paths::overrideForTesting(folder, folder);
    cfg_ = std::make_unique<lumadi::TParamConfig>(folder / "ParamConfig.ini", folder / "ParamConfig.ini");
    lumadi::SetParamConfig(cfg_.get());
    // Unit names from the shipped Simplified Chinese language file.
    std::ofstream(folder / "Lang.ini") << "[Language]\nLangID=2052\n";
    language_ = std::make_unique<lumadi::TMyIniLanguage>(folder / "Lang.ini",
                                                         std::filesystem::path(LUMADI_SOURCE_DIR) / "assets");
    lumadi::SetLanguage(language_.get());
  }

  void cleanupTestCase() {
    lumadi::SetLanguage(nullptr);
    lumadi::SetParamConfig(nullptr);
    lumadi::Paths::overrideForTesting({}, {});
  }

  void everyModuleFits_data() {
    QTest::addColumn<QSize>("size");
    for (QSize s : {QSize(1024, 768), QSize(1280, 800), QSize(1600, 1000)})
      QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()))) << s;
  }

  void everyModuleFits() {
    QFETCH(QSize, size);
    TfrmKOBMath w;
    w.resize(size);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.resize(size);  // the first show may settle the window at another size
    QTRY_COMPARE(w.size(), size);
    int checked = 0;
    QStringList faults;
    for (const GradeDef& grade : AllExercises().grades()) {
      auto* frame = dynamic_cast<TPracticeFrame*>(w.gradeFrame(grade.grade));
      QVERIFY(frame);
      for (const ModuleDef& m : grade.modules) {
        const auto* action =
            lumadi::ModuleCatalog::instance().find(std::string("XiaoXue0") + std::to_string(grade.grade), m.tag);
        QVERIFY(action);
        w.ribbon()->buttonFor(QString::fromStdString(action->name))->click();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QWidget* page = frame->pageList()->currentWidget();
        QVERIFY(page->isVisible());
        QString where = QStringLiteral("grade %1 tag %2 at %3x%4: ")
                            .arg(grade.grade).arg(m.tag).arg(size.width()).arg(size.height());
        std::vector<QWidget*> controls;
        for (QLabel* l : page->findChildren<QLabel*>()) controls.push_back(l);
        for (QPushButton* b : page->findChildren<QPushButton*>()) controls.push_back(b);
        for (TSlot* s : page->findChildren<TSlot*>()) controls.push_back(s);
        for (QWidget* c : controls) {
          if (!c->isVisible()) continue;
          if (auto* l = qobject_cast<QLabel*>(c); l && l->text().isEmpty() && l->pixmap().isNull()) continue;
          ++checked;
          QString why = Unreachable(c, &w);
          if (!why.isEmpty()) faults << where + c->objectName() + " " + why;
          if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap() && !l->text().isEmpty()) {
            int text = l->fontMetrics().horizontalAdvance(l->text());
            if (l->contentsRect().width() + 1 < text)
              faults << where + QStringLiteral("%1 \"%2\" is %3 px wide for %4 px of text")
                                    .arg(l->objectName(), l->text())
                                    .arg(l->contentsRect().width())
                                    .arg(text);
          }
        }
        // A text page fits its view; its text scrolls inside it.
        for (QTextEdit* t : page->findChildren<QTextEdit*>()) {
          if (!t->isVisible()) continue;
          QScrollArea* area = nullptr;
          for (QWidget* p = t->parentWidget(); p && !area; p = p->parentWidget()) area = qobject_cast<QScrollArea*>(p);
          QVERIFY(area);
          QRect r(t->mapTo(area->viewport(), QPoint(0, 0)), t->size());
          if (!area->viewport()->rect().contains(r)) faults << where + t->objectName() + " larger than its view";
        }
        if (faults.size() > 40) break;
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 40).join('\n')));
    QVERIFY(checked > 500);
  }

  // Set LUMADI_SCREENSHOTS to a folder to save the main window at 1280x800
  // with a few of the widest pages.
  void screenshots() {
    QString dir = qEnvironmentVariable("LUMADI_SCREENSHOTS");
    if (dir.isEmpty()) QSKIP("LUMADI_SCREENSHOTS not set");
    for (QSize size : {QSize(1280, 800), QSize(1024, 768)}) {
      TfrmKOBMath w;
      w.resize(size);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      w.resize(size);  // the first show may settle the window at another size
      QTRY_COMPARE(w.size(), size);
      for (const char* action : {"actX02_BiaoNeiChengFa01", "actX02_LJiaLJianHunHe", "actX02_BiaoNeiChuFa01",
                                 "actX01_JiaJianFaBiao1_5", "actX03_MianJiDanWeiJinLv", "actX03_WanJiaFaJianYan",
                                 "actX03_YuShuChuFa", "actX04_DaShuBiJiaoDaXiao", "actX04_ChuFaBiSuan"}) {
        QToolButton* b = w.ribbon()->buttonFor(QString::fromLatin1(action));
        if (!b) {
          qWarning("no action %s", action);
          continue;
        }
        b->click();
        QTest::qWait(80);
        // What the picture shows is whole or can be scrolled to.
        QWidget* page = nullptr;
        for (QScrollArea* area : w.findChildren<QScrollArea*>())
          if (area->isVisible() && area->objectName().startsWith(QLatin1String("scr"))) page = area;
        QVERIFY(page);
        for (QWidget* c : page->findChildren<QWidget*>())
          if (c->isVisible() && (qobject_cast<QLabel*>(c) || qobject_cast<QPushButton*>(c)))
            QVERIFY2(Unreachable(c, &w).isEmpty(), qPrintable(QStringLiteral("%1 %2: %3").arg(
                         QString::fromLatin1(action), c->objectName(), Unreachable(c, &w))));
        QVERIFY(w.grab().save(QStringLiteral("%1/%2-%3x%4.png").arg(dir, QString::fromLatin1(action)).arg(size.width()).arg(size.height())));
      }
    }
  }

  // Both side panes hide with their buttons and come back; the centre
  // takes their room.
  void sidePanesHideAndReturn() {
    TfrmKOBMath w;
    w.resize(1024, 768);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.resize(1024, 768);
    QTRY_COMPARE(w.size(), QSize(1024, 768));
    auto* centre = w.findChild<QWidget*>("pnlCenter");
    int before = centre->width();
    for (const char* name : {"btnShowLeftPane", "btnShowRightPane"}) {
      auto* b = w.findChild<QToolButton*>(name);
      QVERIFY2(b && b->isChecked(), name);
      QVERIFY(!b->accessibleName().isEmpty());
      b->click();
    }
    // The centre takes the whole width.
    QTRY_VERIFY2(centre->width() >= w.width() - 16 && centre->width() > before,
                 qPrintable(QStringLiteral("%1 -> %2, window %3").arg(before).arg(centre->width()).arg(w.width())));
    QVERIFY(!w.findChild<QWidget*>("PnlLeft")->isVisible());
    QVERIFY(!w.findChild<QWidget*>("pnlRight")->isVisible());
    for (const char* name : {"btnShowLeftPane", "btnShowRightPane"}) w.findChild<QToolButton*>(name)->click();
    QTRY_VERIFY(w.findChild<QWidget*>("PnlLeft")->width() > 100);
    QVERIFY(w.findChild<QWidget*>("pnlRight")->width() > 100);
    // The panes are collapsible by dragging too; the centre is not.
    auto* split = w.findChild<QSplitter*>("splMain");
    QVERIFY(split->isCollapsible(0) && split->isCollapsible(2) && !split->isCollapsible(1));
  }
};

QTEST_MAIN(PracticeFitTest)
#include "PracticeFitTest.moc"
