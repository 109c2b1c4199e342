/*
 * Presses the 24-point frame's buttons by object name and reads the expression line, the result
 * label and the answer list. `showMessage` is replaced so that messages are collected, or so that
 * any message fails the test. A hand is set with `showHand` before the keypad is used. The result
 * label's accessible name tells a right answer from a wrong one.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "Unt24Point_Game.h"

class Point24ViewTest : public QObject {
  Q_OBJECT

  static void press(QWidget& f, const char* name) {
    auto* b = f.findChild<QPushButton*>(name);
    // Fails with the button's name when no button of that name exists.
    QVERIFY2(b, name);
    b->click();
  }
  static QString expression(QWidget& f) { return f.findChild<QLineEdit*>("EdLCD")->text(); }
  static QLabel* result(QWidget& f) { return f.findChild<QLabel*>("imgResult"); }
  static void saveShot(QWidget& w, const char* name) {
    const QString dir = qEnvironmentVariable("LUMADI_SCREENSHOTS");
    if (!dir.isEmpty()) w.grab().save(dir + "/" + name);
  }

 private slots:
  void noHandMeansMissingDataAndWrong() {
    TFrame24Point_Game f;
    QStringList messages;
    f.showMessage = [&](const QString& m) { messages << m; };
    // No hand has been shown yet, so the result label has no picture and the first number field is
    // empty.
    QVERIFY(result(f)->pixmap().isNull());
    QVERIFY(f.findChild<QLineEdit*>("Edit1")->text().isEmpty());
    press(f, "btnKey4");
    press(f, "JvXPButton16");
    // Checking without a hand gives one message about missing or zero data and marks the answer
    // wrong.
    QCOMPARE(messages, QStringList{"你是否忘记输入某个数据了,或是某个数据为 0 了!"});
    QVERIFY(!result(f)->pixmap().isNull());
    QCOMPARE(result(f)->accessibleName(), QString("错误"));
  }

  void keypadAndCheck() {
    TFrame24Point_Game f;
    // In these tests any message is unexpected and ends the test.
    f.showMessage = [](const QString& m) { QFAIL(qPrintable(m)); };
    f.showHand({1, 2, 3, 4});
    for (const char* k : {"btnKey4", "btnKeyTimes", "btnKeyOpen", "btnKey1", "btnKeyPlus", "btnKey2", "btnKeyPlus",
                          "btnKey3", "btnKeyClose"})
      press(f, k);
    QCOMPARE(expression(f), QString("4*(1+2+3)"));
    press(f, "JvXPButton16");
    QCOMPARE(result(f)->accessibleName(), QString("正确"));
    saveShot(f, "point24-right.png");

    press(f, "JvXPButton18");
    QCOMPARE(expression(f), QString());
    for (const char* k : {"btnKey4", "btnKeyTimes", "btnKey6"}) press(f, k);
    press(f, "JvXPButton16");
    QCOMPARE(result(f)->accessibleName(), QString("错误"));

    press(f, "JvXPButton18");
    press(f, "btnKey13");
    press(f, "JvXPButton12");
    QCOMPARE(expression(f), QString("13-"));
    press(f, "JvXPButton17");
    QCOMPARE(expression(f), QString("13"));
    auto* lcd = f.findChild<QLineEdit*>("EdLCD");
    // Keys insert at the caret, not at the end: with the caret after "1", a plus turns "13" into
    // "1+3".
    lcd->setCursorPosition(1);                 // insertion goes to the caret
    press(f, "btnKeyPlus");
    QCOMPARE(expression(f), QString("1+3"));
  }

  void answerListAndNewHand() {
    TFrame24Point_Game f;
    f.showMessage = [](const QString& m) { QFAIL(qPrintable(m)); };
    f.showHand({1, 2, 3, 4});
    auto* list = f.findChild<QPlainTextEdit*>("MmList1");
    QVERIFY(list->isHidden());
    press(f, "JvXPButton15");
    QVERIFY(!list->isHidden());
    // The list shows the solver's answers joined by newlines, starting with the header, the
    // separator and "(1+2+3)*4=24".
    QVERIFY(list->toPlainText().startsWith("答案如下:\n============\n(1+2+3)*4=24\n"));
    saveShot(f, "point24-answers.png");

    press(f, "btnKey1");
    press(f, "JvXPButton16");
    // After this press the list is hidden again, the picture and the expression are cleared, and
    // the four number fields are refilled with values from 1 to 12.
    press(f, "JvXPButton14");
    QVERIFY(list->isHidden());
    QVERIFY(result(f)->pixmap().isNull());
    QCOMPARE(expression(f), QString());
    for (int i = 1; i <= 4; ++i) {
      const int n = f.findChild<QLineEdit*>(QString("Edit%1").arg(i))->text().toInt();
      QVERIFY(n >= 1 && n <= 12);
    }
    QCOMPARE(f.findChild<QPlainTextEdit*>("mmoReadMe")->toPlainText().count('\n'), 5);
  }
};

QTEST_MAIN(Point24ViewTest)
#include "Point24ViewTest.moc"
