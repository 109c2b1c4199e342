#include "CalcLink.h"
#include "CalcWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("LumadiCalc"));
  lumadi::calc::CalcServer server;
  if (!server.claim()) {
    // A second copy only asks the first to come forward, then ends quietly.
    lumadi::calc::AskToShow(1000);
    return 0;
  }
  CalcWindow window;
  QObject::connect(&server, &lumadi::calc::CalcServer::showRequested, &window, &CalcWindow::bringForward);
  window.bringForward();
  return app.exec();
}
