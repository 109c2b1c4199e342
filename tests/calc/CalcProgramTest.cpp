#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "CalcLink.h"
#include "KeySweep.h"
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

  // Shift, Ctrl and Alt alone or with any key once sent the window's keys
  // round between the window and its pad until the stack ran out.
  void everyKeyLeavesTheCalculatorUp() {
    CalcWindow w;
    w.bringForward();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    SweepKeys(&w);
    SweepKeys(w.pad());
    auto display = [&] { return w.findChild<QLabel*>(QStringLiteral("lblDisplay"))->text(); };
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::keyClicks(&w, QStringLiteral("2*3"));
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(display(), QStringLiteral("6"));
  }

  // The keys a US keymap types with Shift, the copy and paste shortcuts, and
  // shortcuts the calculator has no use for, delivered as the platform does.
  void keyboardThroughTheWindow() {
    CalcWindow w;
    w.bringForward();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWindow* window = w.windowHandle();
    auto display = [&] { return w.findChild<QLabel*>(QStringLiteral("lblDisplay"))->text(); };
    auto type = [&](const QString& keys) {
      for (QChar c : keys) {
        const bool shifted = QStringLiteral("()+*%").contains(c);
        QTest::keyClick(window, c.toLatin1(), shifted ? Qt::ShiftModifier : Qt::NoModifier);
      }
    };
    type(QStringLiteral("(1+2)*3"));
    QTest::keyClick(window, Qt::Key_A, Qt::ShiftModifier);   // a letter: nothing
    QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);     // a shortcut: nothing
    QCOMPARE(display(), QStringLiteral("(1+2)×3"));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(display(), QStringLiteral("9"));
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("9"));

    QGuiApplication::clipboard()->setText(QStringLiteral("12 + 3a\n"));  // pasted like typing
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(display(), QStringLiteral("12+3"));
    type(QStringLiteral("0%"));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(display(), QStringLiteral("12.3"));
  }

  // 10⁹ × 10⁹ reads as a power of ten with its exact value below; the window
  // can be made larger and the display follows; a screen reader hears the number.
  void largeResultsReadAndTheWindowResizes() {
    CalcWindow w;
    w.bringForward();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* display = w.findChild<QLabel*>(QStringLiteral("lblDisplay"));
    QTest::keyClicks(&w, QStringLiteral("1000000000*1000000000"));
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(display->text(), QStringLiteral("1×10¹⁸"));
    QCOMPARE(display->accessibleName(), QStringLiteral("1×10¹⁸"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblNote"))->text(), QStringLiteral("= 1000000000000000000"));
    QVERIFY(w.grab().save(QDir::current().filePath(QStringLiteral("calc-1e9x1e9.png"))));

    QVERIFY(w.maximumWidth() > w.width());
    QVERIFY(w.maximumHeight() > w.height());
    const int before = display->width();
    w.resize(w.width() + 200, w.height() + 100);
    QTRY_COMPARE(display->width(), before + 200);

    // A long typed expression keeps its end in view and a full line says why.
    for (int i = 0; i < 130; ++i) QTest::keyClick(&w, Qt::Key_1);
    QVERIFY(display->text().endsWith(QStringLiteral("111")));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblNote"))->text(), QStringLiteral("算式太长了，最多 120 个字符"));
  }

  void anEmptyOrDamagedLockDoesNotBlockTheNext() {
    const QString lock = runtime_.filePath(QStringLiteral("LumadiCalc.lock"));
    for (const QByteArray& content : {QByteArray(), QByteArray("\x00\xffjunk", 6)}) {
      QFile::remove(lock);
      QFile f(lock);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(content);
      f.close();
      QProcess next;
      Start(next);
      QVERIFY(WaitForCalculator());
      QCOMPARE(next.state(), QProcess::Running);
      Stop(next);
    }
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
