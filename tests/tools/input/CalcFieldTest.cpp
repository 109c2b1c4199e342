#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "KeySweep.h"

#include "CalcLink.h"
#include "CalcWindow.h"
#include "ShowCalculator.h"
#include "UntJianDanJiSuanQi.h"

#include <signal.h>

namespace {
// How many running processes run the calculator program for this test's
// runtime folder (other tests may run their own at the same time).
int RunningCalculators(const QString& runtimeDir) {
  QString program = QFileInfo(QStringLiteral(CALC_PROGRAM)).canonicalFilePath();
  QByteArray ours = "XDG_RUNTIME_DIR=" + runtimeDir.toUtf8();
  int count = 0;
  for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(pid));
    if (!exe.isSymLink() || exe.symLinkTarget() != program) continue;
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(ours)) ++count;
  }
  return count;
}
}  // namespace

class CalcFieldTest : public QObject {
  Q_OBJECT
  QTemporaryDir runtime_;
  qint64 started_ = 0;

 private slots:
  void initTestCase() {
    QVERIFY(runtime_.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
  }
  void cleanupTestCase() {
    if (started_ > 0) ::kill(static_cast<pid_t>(started_), SIGTERM);
  }

  void fieldButtonOpensThePanelAndShowsTheResult() {
    TfrmJianDanJiSuan field;
    field.show();
    QPushButton* button = field.button();
    QCOMPARE(button->text(), QStringLiteral("计算器"));
    QCOMPARE(field.calcEdit()->text(), QStringLiteral("0"));
    button->click();
    QVERIFY(field.calcEdit()->panelOpen());
    QVERIFY(button->isHidden());
    for (const char* key : {"8", "÷", "(", "3", "-", "8", "÷", "3", ")", "="})
      field.calcEdit()->pad()->press(QString::fromUtf8(key));
    QVERIFY(!field.calcEdit()->panelOpen());
    QCOMPARE(field.calcEdit()->text(), QStringLiteral("24"));
    QVERIFY(!button->isHidden());
    QCOMPARE(button->text(), QStringLiteral("24"));

    // The drop-down's pad takes every key and modifier without harm.
    button->click();
    auto reopen = [&] {
      if (!field.calcEdit()->panelOpen()) field.calcEdit()->openPanel();
    };
    SweepKeys(field.calcEdit()->pad(), reopen);
  }

  void missingProgramEndsQuietlyWithoutBlocking() {
    lumadi::CalculatorLauncher launcher(QStringLiteral("/nonexistent/Tool/calc"));
    QSignalSpy done(&launcher, &lumadi::CalculatorLauncher::finished);
    launcher.show();
    QCOMPARE(done.count(), 1);  // known at once: nothing to start
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QVERIFY(!launcher.busy());
  }

  void failingProgramEndsAfterAboutASecond() {
    // A program that starts and exits at once never answers.
    lumadi::CalculatorLauncher launcher(QStringLiteral("/bin/true"));
    QSignalSpy done(&launcher, &lumadi::CalculatorLauncher::finished);
    launcher.show();
    QVERIFY(launcher.busy());  // show() returned at once; the attempt goes on
    launcher.show();           // ignored while busy
    QVERIFY(done.wait(10000));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);
  }

  void startsOneCalculatorAndReusesIt() {
    lumadi::CalculatorLauncher launcher(QStringLiteral(CALC_PROGRAM));
    QSignalSpy done(&launcher, &lumadi::CalculatorLauncher::finished);
    launcher.show();
    QVERIFY(done.wait(10000));
    qint64 pid = started_ = launcher.startedPid();
    QVERIFY(pid > 0);
    // A slow start may outlast the one-second poll; the program still comes up.
    QTRY_VERIFY_WITH_TIMEOUT(lumadi::calc::AskToShow(50), 10000);

    launcher.show();
    QCOMPARE(done.count(), 2);
    QCOMPARE(done.at(1).at(0).toBool(), true);
    QCOMPARE(launcher.startedPid(), pid);
    QCOMPARE(RunningCalculators(runtime_.path()), 1);
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    started_ = 0;
    QTRY_COMPARE_WITH_TIMEOUT(RunningCalculators(runtime_.path()), 0, 5000);
  }
};

QTEST_MAIN(CalcFieldTest)
#include "CalcFieldTest.moc"
