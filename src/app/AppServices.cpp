#include "AppServices.h"

#include "UntIniLanguage.h"
#include "UntParamConfig.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lumadi {

void SetUpApplication() { QApplication::setApplicationName(QStringLiteral("Lumadi")); }

void InstallQtTranslations(int langId) {
  static std::unique_ptr<QTranslator> installed;
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();
  const QString locale = langId == 2052 ? QStringLiteral("zh_CN") : langId == 1028 ? QStringLiteral("zh_TW") : QString();
  if (locale.isEmpty()) return;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;  // without the translation package Qt's own texts stay English
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
}

AppServices::AppServices()
    : config_(std::make_unique<TParamConfig>()), language_(std::make_unique<TMyIniLanguage>()) {
  SetParamConfig(config_.get());
  SetLanguage(language_.get());
}

AppServices::~AppServices() {
  config_->Save();
  SetLanguage(nullptr);
  SetParamConfig(nullptr);
}

}  // namespace lumadi
