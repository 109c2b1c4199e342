// A Qt generic plugin the install test loads into the installed program
// (QT_QPA_GENERIC_PLUGINS=lumadiprobe): once the main window is up it opens
// the page named by LUMADI_PROBE_OPEN ("<ribbon tab>/<button>") as a pupil
// would, prints the texts the window then holds, one "kind<TAB>text" line
// each (and saves a picture of the window to LUMADI_PROBE_GRAB when set), and
// closes the window with Yes to the exit question, so the program saves its
// settings and ends.
#include <QAbstractButton>
#include <QApplication>
#include <QGenericPlugin>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

void print(const char* kind, const QString& text) {
  std::printf("%s\t%s\n", kind, qPrintable(QString(text).replace('\n', ' ')));
}

void report(QMainWindow* window) {
  print("class", QCoreApplication::applicationName());  // the X11 window class
  print("desktop", QGuiApplication::desktopFileName());
  print("title", window->windowTitle());
  if (auto* tabs = window->findChild<QTabBar*>("ribbonTabs"))
    for (int i = 0; i < tabs->count(); ++i) print("tab", tabs->tabText(i));
  for (auto* label : window->findChildren<QLabel*>()) {
    if (label->property("groupCaption").toBool()) print("caption", label->text());
    print(label->isVisible() ? "label" : "text", label->text());
  }
  for (auto* button : window->findChildren<QAbstractButton*>()) print("text", button->text());
  for (auto* widget : window->findChildren<QWidget*>()) {
    print("text", widget->toolTip());
    print("text", widget->accessibleName());
  }
  std::fflush(stdout);
}

void openPage(QMainWindow* window, const QString& where) {
  const QString tab = where.section('/', 0, 0), button = where.section('/', 1);
  if (auto* tabs = window->findChild<QTabBar*>("ribbonTabs"))
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabToolTip(i) == tab || tabs->tabText(i) == tab) tabs->setCurrentIndex(i);  // short texts when narrow
  for (auto* b : window->findChildren<QToolButton*>())
    if (b->accessibleName() == button && b->isVisible()) {
      print("opened", where);
      b->click();
      return;
    }
}

// Yes to the exit question, once it shows.
void answerExitQuestion() {
  for (auto* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->objectName() == "msgExit")
      if (auto* yes = box->button(QMessageBox::Yes)) yes->click();
}

QMainWindow* shownMainWindow() {
  for (auto* w : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible()) return main;
  return nullptr;
}

}  // namespace

class ProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

 public:
  QObject* create(const QString&, const QString&) override {
    auto* timer = new QTimer;
    timer->setInterval(200);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
      QMainWindow* window = shownMainWindow();
      if (!window) return;
      timer->stop();
      openPage(window, qEnvironmentVariable("LUMADI_PROBE_OPEN"));
      // The page is built on the next turns of the event loop.
      QTimer::singleShot(500, window, [window] {
        report(window);
        if (const QString file = qEnvironmentVariable("LUMADI_PROBE_GRAB"); !file.isEmpty()) window->grab().save(file);
      });
      auto* answer = new QTimer(timer);
      QObject::connect(answer, &QTimer::timeout, answer, answerExitQuestion);
      answer->start(100);
      QTimer::singleShot(600, window, [window] { window->close(); });
    });
    timer->start();
    return timer;
  }
};

#include "ProbePlugin.moc"
