#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Starts the real program twice: the second copy must end at once with exit
// code 0, print nothing, and leave the first one running.
class SingleInstanceTest : public QObject {
  Q_OBJECT
 private slots:
  void secondCopyExitsSilently() {
    QTemporaryDir runtime;  // the lock lives here, away from any real copy
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_CONFIG_HOME", config.path());
    const QString lock = QDir(runtime.path()).filePath("REZURAZEVED_ODO.lock");

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(LUMADI_BINARY, {});
    QVERIFY(first.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lock), 20000);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(LUMADI_BINARY, {});
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput(), QByteArray());
    QCOMPARE(second.readAllStandardError(), QByteArray());

    QTest::qWait(200);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    QVERIFY(first.waitForFinished(10000));
  }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
