#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "CalcLink.h"
#include "CalcWindow.h"

#include <signal.h>

namespace {
// Waits until a calculator answers, or gives up after ten seconds.
bool WaitForCalculator() {
  for (int i = 0; i < 200; ++i) {
    if (lumadi::calc::AskToShow(50)) return true;
    QTest::qWait(50);
  }
  return false;
}

void Start(QProcess& p) {
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start(QStringLiteral(CALC_PROGRAM), {});
  QVERIFY(p.waitForStarted(5000));
}

void Stop(QProcess& p) {
  if (p.state() == QProcess::NotRunning) return;
  p.kill();
  p.waitForFinished(5000);
}
}  // namespace

class CalcProgramTest : public QObject {
  Q_OBJECT
  QTemporaryDir runtime_;

 private slots:
  void initTestCase() {
    // Our own runtime folder, so a calculator the user has open is not involved.
    QVERIFY(runtime_.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QVERIFY(!lumadi::calc::AskToShow(100));
  }

  void startingTwiceLeavesOneCopy() {
    QProcess first, second;
    Start(first);
    QVERIFY(WaitForCalculator());
    Start(second);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(lumadi::calc::AskToShow(1000));
    Stop(first);
  }

  void aCrashedCopyDoesNotBlockTheNext() {
    QProcess crashed, next;
    Start(crashed);
    QVERIFY(WaitForCalculator());
    ::kill(static_cast<pid_t>(crashed.processId()), SIGKILL);  // leaves its lock and socket behind
    crashed.waitForFinished(5000);
    Start(next);
    QVERIFY(WaitForCalculator());
    QCOMPARE(next.state(), QProcess::Running);
    Stop(next);
  }

  void windowWorksFromButtonsAndKeyboard() {
    CalcWindow w;
    auto click = [&](const char* name) {
      auto* b = w.findChild<QPushButton*>(QString::fromLatin1(name));
      QVERIFY2(b, name);
      b->click();
    };
    for (const char* name : {"btnDigit8", "btnDivide", "btnOpen", "btnDigit3", "btnMinus", "btnDigit8",
                             "btnDivide", "btnDigit3", "btnClose", "btnEquals"})
      click(name);
    auto text = [&](const char* name) { return w.findChild<QLabel*>(QString::fromLatin1(name))->text(); };
    QCOMPARE(text("lblDisplay"), QStringLiteral("24"));
    QCOMPARE(text("lblHistory"), QStringLiteral("8÷(3-8÷3) ="));

    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::keyClicks(&w, QStringLiteral("1/3"));
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(text("lblNote"), QStringLiteral("= 1/3"));
    QTest::keyClicks(&w, QStringLiteral("*3"));
    QTest::keyClick(&w, Qt::Key_Enter);
    QCOMPARE(text("lblDisplay"), QStringLiteral("1"));
    QTest::keyClick(&w, Qt::Key_Backspace);
    QCOMPARE(text("lblDisplay"), QStringLiteral("0"));
  }
};

QTEST_MAIN(CalcProgramTest)
#include "CalcProgramTest.moc"
