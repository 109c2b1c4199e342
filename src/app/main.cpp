#include <QApplication>
#include <QTimer>

#include "AppServices.h"
#include "BookBrowser.h"
#include "FeedbackServices.h"
#include "QtSoundService.h"
#include "SingleInstance.h"
#include "UntIniLanguage.h"
#include "untkobMath.h"

int main(int argc, char* argv[]) {
  TBookBrowser::prepareProcess();
  QApplication app(argc, argv);
  SingleInstance instance;
  if (!instance.isFirst()) return 0;  // a second copy exits silently, showing nothing
  lumadi::SetUpApplication();
  // The settings and the language texts exist before any window and outlive
  // the last one; the settings are saved when `services` ends.
  lumadi::AppServices services;
  lumadi::InstallQtTranslations(lumadi::Language().LangID());
  lumadi::QtSoundService sound;                // the one sound service of the program
  lumadi::FeedbackServices feedback(sound);    // the answer voices and the result animation
  int rc = 0;
  {
    TfrmKOBMath window;
    window.setSoundService(&sound);
    window.start();
    QTimer::singleShot(0, &window, [&services] { services.checkSettingsWritable(); });
    rc = app.exec();
  }
  return rc;
}
