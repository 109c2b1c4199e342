#include "AppServices.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "AppIdentity.h"
#include "IniFile.h"
#include "Paths.h"
#include "UntIniLanguage.h"
#include "UntParamConfig.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lumadi {

void SetUpApplication() {
  QApplication::setApplicationName(QString::fromLatin1(kAppName));
  // The desktop matches windows to the menu entry by this id (Wayland) and
  // the window class (X11, the entry's StartupWMClass); the icon comes from
  // the installed theme and is simply absent in the build folder.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kAppId)));
}

namespace {
// Qt 6 names file types in the file dialogs under a context its Chinese
// catalogues (still Qt 5's) do not have, so "Folder" would stay English in a
// save dialog's detail view. (Files are named by the MIME database, in the
// default locale's language.)
class FileTypeTexts : public QTranslator {
 public:
  explicit FileTypeTexts(bool traditional) : traditional_(traditional) {}
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    static const struct {
      const char *source, *simplified, *traditional;
    } texts[] = {{"Folder", "文件夹", "資料夾"}, {"Drive", "驱动器", "磁碟機"}};
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    for (const auto& t : texts)
      if (qstrcmp(sourceText, t.source) == 0) return QString::fromUtf8(traditional_ ? t.traditional : t.simplified);
    return {};
  }

 private:
  bool traditional_;
};
}  // namespace

void InstallQtTranslations(int langId) {
  static std::unique_ptr<QTranslator> installed, fileTypes;
  for (auto* t : {installed.get(), fileTypes.get()})
    if (t) QCoreApplication::removeTranslator(t);
  installed.reset();
  fileTypes.reset();
  const QString locale = langId == 2052 ? QStringLiteral("zh_CN") : langId == 1028 ? QStringLiteral("zh_TW") : QString();
  // Qt's own formats and descriptions (a file dialog's dates and file types) follow too.
  QLocale::setDefault(QLocale(locale.isEmpty() ? QStringLiteral("en_US") : locale));
  if (locale.isEmpty()) return;
  fileTypes = std::make_unique<FileTypeTexts>(langId == 1028);
  QCoreApplication::installTranslator(fileTypes.get());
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
  language_ = std::make_unique<TMyIniLanguage>(settings, Paths::resourceDir());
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
