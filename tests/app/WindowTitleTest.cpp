// Window titles as the window manager gets them (read back with xprop).
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

#include "AppServices.h"
#include "MineDialogs.h"
#include "UntSystemSet.h"

namespace {
QString TitleOnScreen(QWidget* w) {
  w->show();
  if (!QTest::qWaitForWindowExposed(w)) return QStringLiteral("(not shown)");
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("_NET_WM_NAME")});
  xprop.waitForFinished(10000);
  const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
  // _NET_WM_NAME(UTF8_STRING) = "系统提示"
  const auto start = out.indexOf('"');
  return start < 0 ? out : out.mid(start + 1, out.lastIndexOf('"') - start - 1);
}
}  // namespace

class WindowTitleTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { lumadi::SetUpApplication(); }

  // Each dialog's title is its own caption, whole: no " — Lumadi" after it.
  void dialogTitlesAreTheirOwnCaptions() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("系统提示"), QStringLiteral("确认要退出本系统吗?"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(TitleOnScreen(&box), QStringLiteral("系统提示"));
    TfrmAbout about;
    QCOMPARE(TitleOnScreen(&about), QStringLiteral("关于"));
    TFrm_HeroName name(QStringLiteral("高级"));
    QCOMPARE(TitleOnScreen(&name), QStringLiteral("扫雷新纪录"));
  }
};

QTEST_MAIN(WindowTitleTest)
#include "WindowTitleTest.moc"
