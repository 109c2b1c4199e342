#include <QLineEdit>
#include <QtTest>

#include "ClampSpinBox.h"

namespace {
// Types `text` over the box's contents and ends the entry with Enter or by
// leaving the box.
void TypeAndLeave(QAbstractSpinBox& box, const QString& text, bool byEnter) {
  box.findChild<QLineEdit*>()->selectAll();
  if (text.isEmpty()) QTest::keyClick(&box, Qt::Key_Backspace);
  QTest::keyClicks(&box, text);
  if (byEnter) {
    QTest::keyClick(&box, Qt::Key_Return);
  } else {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &out);
  }
}
}  // namespace

class ClampSpinBoxTest : public QObject {
  Q_OBJECT
 private slots:
  // A value typed outside the range becomes the nearest allowed value,
  // whether the pupil presses Enter or leaves the box.
  void wholeNumbersClampToTheNearestAllowedValue() {
    struct Case { int lo, hi, before; const char* typed; int expected; } cases[] = {
        {1, 9, 5, "0", 1},           {0, 99999, 7, "100000", 99999}, {1, 999, 3, "1001", 999},
        {9, 25, 12, "30", 25},       {2, 999999, 8, "1", 2},         {-5, 5, 0, "-9", -5},
        {0, 500, 9, "999", 500},     {1, 9, 5, "7", 7},              {1, 9, 5, "", 1},
        {10, 99, 50, "3", 10}};
    for (bool byEnter : {true, false}) {
      for (const auto& c : cases) {
        TClampSpinBox box;
        box.setLocale(QLocale::c());
        box.setRange(c.lo, c.hi);
        box.setValue(c.before);
        box.show();
        TypeAndLeave(box, QString::fromLatin1(c.typed), byEnter);
        QCOMPARE(box.value(), c.expected);
        QCOMPARE(box.text(), QString::number(c.expected));
      }
    }
  }

  void decimalsClampToo() {
    struct Case { double lo, hi, before; const char* typed; double expected; } cases[] = {
        {0.0001, 999, 0.6, "1000", 999}, {0.0001, 999, 0.6, "0", 0.0001}, {0.0001, 9.9, 1.2, "12", 9.9},
        {0.0001, 99, 25, "2.5", 2.5}};
    for (const auto& c : cases) {
      TClampDecimalBox box;
      box.setLocale(QLocale::c());
      box.setDecimals(4);
      box.setRange(c.lo, c.hi);
      box.setValue(c.before);
      box.show();
      TypeAndLeave(box, QString::fromLatin1(c.typed), true);
      QCOMPARE(box.value(), c.expected);
    }
  }

  // Letters and too many decimals are still refused as they are typed.
  void otherTextIsRefused() {
    TClampSpinBox box;
    box.setRange(1, 99);
    box.setValue(5);
    box.show();
    TypeAndLeave(box, QStringLiteral("4x2"), true);
    QCOMPARE(box.value(), 42);
    TClampDecimalBox decimal;
    decimal.setLocale(QLocale::c());
    decimal.setDecimals(2);
    decimal.setRange(0, 9);
    decimal.show();
    TypeAndLeave(decimal, QStringLiteral("1.234"), true);
    QCOMPARE(decimal.value(), 1.23);
  }
};

QTEST_MAIN(ClampSpinBoxTest)
#include "ClampSpinBoxTest.moc"
