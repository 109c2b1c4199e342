#include "AppServices.h"

#include <QApplication>
#include <QMessageBox>

#include "IniFile.h"
#include "Paths.h"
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

namespace {
void tellSettingsCannotBeSaved() {
  static bool told = false;
  if (told) return;
  told = true;
  QMessageBox box(QMessageBox::Warning, QStringLiteral("系统提示"),
                  QStringLiteral("设置文件无法读取或写入，本次所做的设置将不会被保存。"), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName("msgSettingsNotSaved");
  box.exec();
}
}  // namespace

AppServices::AppServices() {
  // Temporaries an interrupted save left behind (a kill, a power cut).
  RemoveStaleTemporaries(Paths::settingsWrite(), std::chrono::seconds(60));
  IniFile::setFailureNotice([](const std::filesystem::path&) { tellSettingsCannotBeSaved(); });
  // The settings file is read once, for every reader of it.
  const IniFile settings = IniFile::load(Paths::settingsRead());
  config_ = std::make_unique<TParamConfig>(settings);
  language_ = std::make_unique<TMyIniLanguage>(settings, Paths::appDir());
  SetParamConfig(config_.get());
  SetLanguage(language_.get());
}

AppServices::~AppServices() {
  config_->Save();
  IniFile::setFailureNotice(nullptr);
  SetLanguage(nullptr);
  SetParamConfig(nullptr);
}

void AppServices::checkSettingsWritable() {
  if (!IniFile::updatable(Paths::settingsWrite())) tellSettingsCannotBeSaved();
}

}  // namespace lumadi
