/*
 * Exercises the TMyNumEdit widget and the TfrmZhengFenXiaoShuRu entry dialog with simulated keys
 * and clicks. Typed keys pass through the edit's key filter and correction, and setText passes
 * through the same correction. The dialog reads numerator and denominator from its edits into
 * NumeratorValue and DenominatorValue when OK is clicked or ReadEntry is called. Radio buttons
 * switch between a fraction page and a single-number page whose denominator is 1.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include "KeySweep.h"
#include "MyNumEdit.h"
#include "UntZhengFenXiaoShuRu.h"

class NumEntryTest : public QObject {
  Q_OBJECT

  // Types `keys` into an emptied edit with limits min..max.
  static QString Typed(const QString& keys, double min, double max, int maxLen = 6) {
    TMyNumEdit edit;
    edit.setMin(min);
    edit.setMax(max);
    edit.setMaxLen(maxLen);
    // A new edit starts with "0", so it is cleared first; otherwise the typed keys would follow
    // that zero.
    edit.clear();
    QTest::keyClicks(&edit, keys);
    return edit.text();
  }

 private slots:
  void typingIsFilteredAndCorrected_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("maxLen");
    QTest::addColumn<QString>("want");
    QTest::newRow("3 stays") << "3" << 1.0 << 20.0 << 3 << "3";
    QTest::newRow("30 is bounded") << "30" << 1.0 << 20.0 << 3 << "20";
    QTest::newRow("0 alone stays") << "0" << 1.0 << 20.0 << 3 << "0";
    QTest::newRow("05 loses its zero") << "05" << 1.0 << 20.0 << 3 << "5";
    QTest::newRow("a is refused") << "a" << 1.0 << 20.0 << 3 << "";
    // Refused keys leave no trace: "a" and "+" are dropped, and the digits around them stay.
    QTest::newRow("letters among digits") << "1a2+" << 0.0 << 255.0 << 6 << "12";
    QTest::newRow("1.25 cut to three") << "1.25" << 0.0 << 255.0 << 3 << "1.2";
    QTest::newRow("- alone disappears") << "-" << -100.0 << 100.0 << 6 << "";
    // The second point is refused as a key, so the 5 after it still lands and 1.2.5 gives 1.25.
    QTest::newRow("second point refused") << "1.2.5" << 0.0 << 255.0 << 6 << "1.25";
    QTest::newRow("minus after digits goes") << "5-" << -100.0 << 100.0 << 6 << "5";
  }
  void typingIsFilteredAndCorrected() {
    QFETCH(QString, keys);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, maxLen);
    QFETCH(QString, want);
    QCOMPARE(Typed(keys, min, max, maxLen), want);
  }

  void pastedTextIsCorrectedToo() {
    TMyNumEdit edit;
    QCOMPARE(edit.text(), QStringLiteral("0"));
    // setText is corrected the same way as typing. Leading zeros and the letter are dropped, and
    // 999 is bounded to the default max 255.
    edit.setText(QStringLiteral("0012x"));
    QCOMPARE(edit.text(), QStringLiteral("12"));
    edit.setText(QStringLiteral("999"));
    QCOMPARE(edit.text(), QStringLiteral("255"));
  }

  void dialogReadsOtherNumberAndFraction() {
    TfrmZhengFenXiaoShuRu dialog;
    auto* pages = dialog.findChild<QStackedWidget*>(QStringLiteral("nbNum"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("FenShuPage"));
    // The fraction page is shown first and reads 1/2 before any input.
    QVERIFY(dialog.ReadEntry());
    QCOMPARE(dialog.NumeratorValue, 1.0);
    QCOMPARE(dialog.DenominatorValue, 2.0);

    // The single-number page takes its value from edtNum and reports a denominator of 1.
    dialog.findChild<QRadioButton*>(QStringLiteral("rbQiTaShu"))->click();
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("OtherShuPage"));
    auto* num = dialog.findChild<TMyNumEdit*>(QStringLiteral("edtNum"));
    num->setText(QStringLiteral("7"));
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.NumeratorValue, 7.0);
    QCOMPARE(dialog.DenominatorValue, 1.0);

    dialog.findChild<QRadioButton*>(QStringLiteral("rbFenShu"))->click();
    dialog.findChild<TMyNumEdit*>(QStringLiteral("edtNumFenZi"))->setText(QStringLiteral("3"));
    dialog.findChild<TMyNumEdit*>(QStringLiteral("edtNumFenMu"))->setText(QStringLiteral("4"));
    QVERIFY(dialog.ReadEntry());
    QCOMPARE(dialog.NumeratorValue, 3.0);
    QCOMPARE(dialog.DenominatorValue, 4.0);
  }

  void okIsRefusedUntilBothNumbersAreValid() {
    TfrmZhengFenXiaoShuRu dialog;
    auto* denominator = dialog.findChild<TMyNumEdit*>(QStringLiteral("edtNumFenMu"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
    auto* hint = dialog.findChild<QLabel*>(QStringLiteral("lblHint"));
    dialog.show();
    // An emptied edit and a lone "0" (one character escapes the bounds) are both refused.
    for (const char* text : {"", "0"}) {
      // Both texts stay in the edit, yet OK keeps the dialog open, leaves the result Rejected,
      // shows a hint and keeps the last valid denominator 2.
      denominator->setText(QString::fromLatin1(text));
      QCOMPARE(denominator->text(), QString::fromLatin1(text));
      ok->click();
      QVERIFY2(dialog.isVisible(), text);
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
      QVERIFY(!hint->text().isEmpty());
      QCOMPARE(dialog.DenominatorValue, 2.0);  // the last valid reading stays
    }
    // A valid denominator clears the hint at once, before OK is clicked.
    denominator->setText(QStringLiteral("5"));
    QVERIFY(hint->text().isEmpty());
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.DenominatorValue, 5.0);
  }

  // Every key and modifier, to the dialog and to its number edit: each does
  // its job or nothing; none travels round between widgets.
  void everyKeyLeavesTheDialogUp() {
    TfrmZhengFenXiaoShuRu dialog;
    dialog.show();
    auto* numerator = dialog.findChild<TMyNumEdit*>(QStringLiteral("edtNumFenZi"));
    // Handed to each sweep so the dialog can be shown again after a key has closed it.
    auto reopen = [&] {
      if (!dialog.isVisible()) dialog.show();  // Esc and Enter close it
    };
    SweepKeys(&dialog, reopen);
    SweepKeys(numerator, reopen);
    // After both sweeps the dialog must still be shown.
    QVERIFY(dialog.isVisible());
  }
};

QTEST_MAIN(NumEntryTest)
#include "NumEntryTest.moc"
