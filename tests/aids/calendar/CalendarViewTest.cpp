/*
 * Drives the calendar form through its named child widgets by selecting dates, clicking up-down
 * buttons, typing into the year and month boxes and clicking day cells, then reads back labels,
 * colours, the selection frame and the selected date. The helpers abort the run when a named child
 * is missing, so a renamed widget fails at once. Cells are counted from 0 while their label names
 * count from 01.
 */
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "UntDate.h"

using namespace lumadi::calendar;

class CalendarViewTest : public QObject {
  Q_OBJECT

  template <typename T>
  static T* Child(const QWidget& w, const QString& name) {
    T* child = w.findChild<T*>(name);
    if (!child) qFatal("no child %s", qPrintable(name));
    return child;
  }
  static QString Lunar(const QWidget& w, int cell) {
    // Cell 0 reads lblLunar01 and cell 12 reads lblLunar13, because the name uses cell + 1 padded
    // to two digits with zeros.
    return Child<QLabel>(w, QStringLiteral("lblLunar%1").arg(cell + 1, 2, 10, QChar('0')))->text();
  }
  static QLabel* DayLabel(const QWidget& w, int cell) {
    return Child<QLabel>(w, QStringLiteral("lblDay%1").arg(cell + 1, 2, 10, QChar('0')));
  }
  // Sets the text and presses Return on the box, the way a user confirms a typed value.
  static void Confirm(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
  }

 private slots:
  void drawsFebruaryTwentyTwentyFour() {
    TFRM_Date form;
    form.SelectDate({2024, 2, 10});
    // February 1st 2024 was a Thursday: cell 4.
    QCOMPARE(DayLabel(form, 4)->text(), QStringLiteral("1"));
    // Cells start on Sunday. With the 1st on a Thursday in cell 4, cells 0 to 3 stay empty, cell 7
    // is Sunday the 4th and cell 13 is Saturday the 10th.
    QCOMPARE(DayLabel(form, 3)->text(), QString());
    // On the first day of a lunar month the lunar line shows the month name instead of a day name,
    // and the day before the new year shows 除夕.
    QCOMPARE(Lunar(form, 13), QStringLiteral("正月"));
    QCOMPARE(Lunar(form, 12), QStringLiteral("除夕"));
    QCOMPARE(Lunar(form, 7), QStringLiteral("◆立春"));
    QCOMPARE(Child<QLabel>(form, "lblLunar08")->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0xFF));
    QCOMPARE(DayLabel(form, 7)->palette().color(QPalette::WindowText), QColor(Qt::red));  // a Sunday
    QCOMPARE(DayLabel(form, 8)->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(Child<QLabel>(form, "lblYearName")->text(), QStringLiteral("癸卯 属兔"));
    QCOMPARE(Child<QLabel>(form, "lblDescription")->text(), QStringLiteral("甲辰属龙[2024年]正月初一"));
    // The selection frame sits 2 pixels above the label of the selected day, here cell 13 for the
    // 10th.
    QCOMPARE(Child<QFrame>(form, "shpSelect")->pos(), DayLabel(form, 13)->pos() - QPoint(0, 2));
    QCOMPARE(Child<QLineEdit>(form, "Edit_Year")->text(), QStringLiteral("2024"));
    QCOMPARE(Child<QLineEdit>(form, "Edit_Month")->text(), QStringLiteral("2"));

    QVERIFY(Child<QLabel>(form, "lblTerm01")->text().startsWith(QStringLiteral("大雪： 2023-12-07  ")));
    QCOMPARE(Child<QLabel>(form, "lblTerm03")->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(Child<QLabel>(form, "lblTerm03")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(Child<QLabel>(form, "lblTerm04")->palette().color(QPalette::Window), QColor(Qt::white));
  }

  void monthBoxRollsOverTheYear() {
    TFRM_Date form;
    form.SelectDate({2024, 12, 31});
    QTest::mouseClick(Child<QToolButton>(form, "UpDown_Month_Up"), Qt::LeftButton);
    // Stepping the month past December moves to January of the next year and keeps day 31.
    QCOMPARE(form.SelectedDate(), (CivilDate{2025, 1, 31}));
    QCOMPARE(Child<QLineEdit>(form, "Edit_Month")->text(), QStringLiteral("1"));
    QCOMPARE(Child<QLineEdit>(form, "Edit_Year")->text(), QStringLiteral("2025"));
    QTest::mouseClick(Child<QToolButton>(form, "UpDown_Month_Down"), Qt::LeftButton);
    QTest::mouseClick(Child<QToolButton>(form, "UpDown_Month_Down"), Qt::LeftButton);
    // Two steps down reach November, which has only 30 days, so the day is cut to 30.
    QCOMPARE(form.SelectedDate(), (CivilDate{2024, 11, 30}));
    // The selected day comes back in a month that has it.
    QTest::mouseClick(Child<QToolButton>(form, "UpDown_Month_Up"), Qt::LeftButton);
    QCOMPARE(form.SelectedDate(), (CivilDate{2024, 12, 31}));
    Confirm(Child<QLineEdit>(form, "Edit_Month"), "13");
    QCOMPARE(form.SelectedDate(), (CivilDate{2025, 1, 31}));
  }

  void yearBoxSkipsYearZero() {
    TFRM_Date form;
    form.SelectDate({2024, 3, 1});
    auto* year = Child<QLineEdit>(form, "Edit_Year");
    // There is no year 0. Confirming 0 gives -1, and one step up from -1 lands on 1.
    Confirm(year, "0");
    QCOMPARE(year->text(), QStringLiteral("-1"));
    QCOMPARE(form.SelectedDate(), (CivilDate{-1, 3, 1}));
    QTest::mouseClick(Child<QToolButton>(form, "UpDown_Year_Up"), Qt::LeftButton);
    QCOMPARE(year->text(), QStringLiteral("1"));
    QTest::mouseClick(Child<QToolButton>(form, "UpDown_Year_Down"), Qt::LeftButton);
    QCOMPARE(year->text(), QStringLiteral("-1"));
    // Years out of range are clamped to the first allowed year, -4710, and stepping down from
    // there changes nothing.
    Confirm(year, "-99999");
    QCOMPARE(year->text(), QStringLiteral("-4710"));
    QTest::mouseClick(Child<QToolButton>(form, "UpDown_Year_Down"), Qt::LeftButton);
    QCOMPARE(year->text(), QStringLiteral("-4710"));
  }

  void typingKeepsDigitsAndBackspaceEmpties() {
    TFRM_Date form;
    form.SelectDate({2024, 3, 1});
    auto* year = Child<QLineEdit>(form, "Edit_Year");
    year->setFocus();
    year->clear();
    // The stray letter is dropped while typing. The up-down counter skips year zero, so year -20
    // sits at counter value -19.
    QTest::keyClicks(year, "-2a0");
    QCOMPARE(year->text(), QStringLiteral("-20"));
    QCOMPARE(Child<QSpinBox>(form, "Edit1")->value(), -19);
    QTest::mouseClick(Child<QToolButton>(form, "UpDown_Year_Up"), Qt::LeftButton);
    QCOMPARE(year->text(), QStringLiteral("-19"));
    // Backspace on "-19" clears the whole box, and confirming the empty box selects year 1.
    QTest::keyClick(year, Qt::Key_Backspace);
    QCOMPARE(year->text(), QString());
    QTest::keyClick(year, Qt::Key_Return);  // an empty box reads 1
    QCOMPARE(form.SelectedDate().year, 1);
  }

  void clickingADayDescribesIt() {
    TFRM_Date form;
    form.SelectDate({2024, 2, 10});
    // lblLunar13 is cell 12, the 9th. Selecting it switches the description to the previous lunar
    // year.
    QTest::mouseClick(Child<QLabel>(form, "lblLunar13"), Qt::LeftButton);
    QCOMPARE(form.SelectedDate(), (CivilDate{2024, 2, 9}));
    QCOMPARE(Child<QLabel>(form, "lblDescription")->text(), QStringLiteral("癸卯属兔[2023年]十二月三十"));
    QCOMPARE(Child<QFrame>(form, "shpSelect")->pos(), DayLabel(form, 12)->pos() - QPoint(0, 2));
    // Empty cells do nothing.
    QTest::mouseClick(DayLabel(form, 0), Qt::LeftButton);
    QCOMPARE(form.SelectedDate(), (CivilDate{2024, 2, 9}));
    // The arrow keys move the selection.
    form.setFocus();
    QTest::keyClick(&form, Qt::Key_Right);
    QCOMPARE(form.SelectedDate(), (CivilDate{2024, 2, 10}));
    QCOMPARE(Child<QLabel>(form, "lblDescription")->text(), QStringLiteral("甲辰属龙[2024年]正月初一"));
  }

  void todayAndTheTermList() {
    TFRM_Date form;
    form.SelectDate({1900, 5, 5});
    QTest::mouseClick(Child<QPushButton>(form, "btnToday"), Qt::LeftButton);
    const QDate today = QDate::currentDate();
    QCOMPARE(form.SelectedDate(), (CivilDate{today.year(), today.month(), today.day()}));

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Narrow enough for the right-hand region at 1024 pixels.
    QCOMPARE(form.size(), QSize(286, 314));
    // Each visible child must lie inside the form, checked once shrunk and again extended.
    for (auto* child : form.findChildren<QWidget*>())
      if (child->isVisible()) QVERIFY2(form.rect().contains(child->geometry()), qPrintable(child->objectName()));
    // Extending grows the form from 314 to 682 pixels high and swaps the extend button for the
    // shrink button.
    QTest::mouseClick(Child<QToolButton>(form, "btnExtend"), Qt::LeftButton);
    QCOMPARE(form.height(), 682);
    for (auto* child : form.findChildren<QWidget*>())
      if (child->isVisible()) QVERIFY2(form.rect().contains(child->geometry()), qPrintable(child->objectName()));
    QVERIFY(Child<QToolButton>(form, "btnShrink")->isVisible());
    QVERIFY(!Child<QToolButton>(form, "btnExtend")->isVisible());
    QTest::mouseClick(Child<QToolButton>(form, "btnShrink"), Qt::LeftButton);
    QCOMPARE(form.height(), 314);
  }

  // A picture of what a pupil sees, left in the build folder for a look.
  void screenshot() {
    TFRM_Date form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SelectDate({2024, 2, 10});
    form.SetExtended(true);
    const QImage image = form.grab().toImage();
    QCOMPARE(image.size(), QSize(286, 682));
    QVERIFY(image.save(QStringLiteral("calendar-2024-02.png")));
  }
};

QTEST_MAIN(CalendarViewTest)
#include "CalendarViewTest.moc"
