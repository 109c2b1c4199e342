#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Starts the real program twice: the second copy must end at once with exit
// code 0, print nothing, and leave the first one running. Whatever a crash or
// a damaged disk left where the lock belongs, the first copy still starts.
class SingleInstanceTest : public QObject {
  Q_OBJECT
 private slots:
  void secondCopyExitsSilently_data() {
    QTest::addColumn<QString>("leftover");
    QTest::newRow("no lock file") << "";
    QTest::newRow("empty lock file") << "empty";
    QTest::newRow("random bytes") << "junk";
    QTest::newRow("a folder") << "folder";
  }
  void secondCopyExitsSilently() {
    QFETCH(QString, leftover);
    QTemporaryDir runtime;  // the lock lives here, away from any real copy
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_CONFIG_HOME", config.path());
    const QString lock = QDir(runtime.path()).filePath("REZURAZEVED_ODO.lock");
    if (leftover == "folder") QVERIFY(QDir().mkpath(lock + "/inside"));
    if (leftover == "empty" || leftover == "junk") {
      QFile f(lock);
      QVERIFY(f.open(QIODevice::WriteOnly));
      if (leftover == "junk") f.write(QByteArray("\x00\xff\x13\x37 not a pid\n", 15));
    }

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(LUMADI_BINARY, {});
    QVERIFY(first.waitForStarted(10000));
    // The holder writes its process id into the lock once it has it.
    auto holder = [&] {
      QFile f(lock);
      return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(holder(), QByteArray::number(first.processId()), 20000);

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
