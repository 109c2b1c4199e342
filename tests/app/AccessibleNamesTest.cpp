// Every control a pupil can reach outside the practice pages has a name a
// screen reader can say: the main window's regions, the welcome page, the
// ribbon, the tools, the calendar, the built games and the settings dialog.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "Paths.h"
#include "Ribbon.h"
#include "UntDate.h"
#include "UntParamConfig.h"
#include "UntSystemSet.h"
#include "untkobMath.h"

namespace {
// A control a pupil can reach: anything that takes the focus (buttons, boxes,
// lists, tab rows, page lists, scroll areas, drawing boards), not a scroll
// bar, and not hidden for good (a page of a page list counts, being one click away).
bool Interactive(QWidget* w) {
  if (qobject_cast<QScrollBar*>(w) || w->focusPolicy() == Qt::NoFocus || w->isHidden()) return false;
  if (w->window()->windowType() == Qt::Popup) return false;  // a drop-down's list: its box has the name
  return !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) && !qobject_cast<QComboBox*>(w->parentWidget());
}

// The controls under `root` that a screen reader could only call by their kind.
QStringList Anonymous(QWidget* root, const QList<QWidget*>& skip) {
  QStringList out;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    bool skipped = false;
    for (QWidget* s : skip) skipped = skipped || s == w || s->isAncestorOf(w);
    if (skipped || !Interactive(w)) continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (a && !a->text(QAccessible::Name).trimmed().isEmpty()) continue;
    // An unnamed widget is told by the nearest named one around it.
    auto describe = [](QWidget* x) { return QString::fromLatin1(x->metaObject()->className()) + " " + x->objectName(); };
    QString where = describe(w);
    for (QWidget* p = w; p->objectName().isEmpty() && p->parentWidget();) {
      p = p->parentWidget();
      where += " in " + describe(p);
    }
    out << where;
  }
  return out;
}
}  // namespace

class AccessibleNamesTest : public QObject {
  Q_OBJECT
 private slots:
  void everyControlOutsideThePracticePagesHasAName() {
    QTemporaryDir dir;
    lumadi::Paths::overrideForTesting(QDir::currentPath().toStdString(), dir.path().toStdString());
    const auto file = std::filesystem::path(dir.path().toStdString()) / "ParamConfig.ini";
    lumadi::TParamConfig cfg(file, file);
    lumadi::SetParamConfig(&cfg);
    {
      TfrmKOBMath w;
      w.resize(1280, 800);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      w.ribbon()->buildRemainingPages();
      auto* side = w.findChild<QTabWidget*>("FuZhuToolPage");
      side->setCurrentIndex(1);
      for (int tag = 2; tag <= 12; ++tag) w.ShowTool(tag);
      side->setCurrentIndex(2);
      w.findChild<QToolButton*>("btn24PointGame")->click();
      w.findChild<QToolButton*>("btnMineSweepingGame")->click();
      QList<QWidget*> practice;
      for (int grade = 1; grade <= 6; ++grade) practice << w.centerPage(QStringLiteral("Page_XiaoXue0%1").arg(grade));
      const QStringList anonymous = Anonymous(&w, practice);
      QVERIFY2(anonymous.isEmpty(), qPrintable(anonymous.join("\n")));
      // The chess board and the Chinese chess window exist only while their game is open.
      for (const char* game : {"btnGuoJiXiangQiGame", "btnZhongGuoXiangQiGame"}) {
        w.findChild<QToolButton*>(game)->click();
        const QStringList inGame = Anonymous(&w, practice);
        QVERIFY2(inGame.isEmpty(), qPrintable(inGame.join("\n")));
      }

      TfrmSystemSet settings(&w);
      const QStringList inSettings = Anonymous(&settings, {});
      QVERIFY2(inSettings.isEmpty(), qPrintable(inSettings.join("\n")));
    }
    lumadi::SetParamConfig(nullptr);
    lumadi::Paths::overrideForTesting({}, {});
  }
};

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
