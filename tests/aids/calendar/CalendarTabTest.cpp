/*
 * Opens the main window with its paths and parameter file redirected into a temporary folder,
 * switches to the calendar tab and checks that the calendar shows at its shrunk size, centred
 * across the scroll area's viewport, and stays centred once extended. The window lives in an inner
 * block, so it is destroyed while the parameter configuration is still installed, and the global
 * settings are reset only after that.
 */
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "Paths.h"
#include "UntDate.h"
#include "UntParamConfig.h"
#include "untkobMath.h"

// The calendar as the main window hosts it in the tab "万年历".
class CalendarTabTest : public QObject {
  Q_OBJECT
 private slots:
  void hostedCentredInTheCalendarTab() {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    lumadi::Paths::overrideForTesting(folder, folder);
    lumadi::TParamConfig cfg(folder / "ParamConfig.ini", folder / "ParamConfig.ini");
    lumadi::SetParamConfig(&cfg);
    {
      TfrmKOBMath w;
      w.start();
      QTest::qWait(300);
      auto* tabs = w.findChild<QTabWidget*>("FuZhuToolPage");
      auto* scroll = w.findChild<QScrollArea*>("scrlbxCalendar");
      QVERIFY(tabs && scroll);
      tabs->setCurrentWidget(scroll);
      QTest::qWait(100);
      auto* calendar = scroll->findChild<TFRM_Date*>();
      QVERIFY(calendar);
      QVERIFY(calendar->isVisible());
      QCOMPARE(calendar->size(), QSize(TFRM_Date::kWidth, TFRM_Date::kShrunkHeight));
      const QSize area = scroll->viewport()->size();
      // Centring clamps at 0: a viewport 500 wide and a calendar 286 wide give x = 250 − 143 =
      // 107, and a viewport narrower than the calendar gives 0.
      QCOMPARE(calendar->x(), std::max(0, area.width() / 2 - calendar->width() / 2));

      calendar->SelectDate({2024, 2, 10});
      calendar->SetExtended(true);
      QTest::qWait(50);
      // Centred in what the vertical scroll bar leaves of the view.
      const int view = scroll->viewport()->width();
      QCOMPARE(calendar->x(), std::max(0, view / 2 - calendar->width() / 2));
      QVERIFY(view >= calendar->width());
      QVERIFY(tabs->grab().save(QDir::current().filePath("calendar-tab.png")));
    }
    lumadi::SetParamConfig(nullptr);
    lumadi::Paths::overrideForTesting({}, {});
  }
};

QTEST_MAIN(CalendarTabTest)
#include "CalendarTabTest.moc"
