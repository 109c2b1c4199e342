#pragma once
#include <memory>

namespace lumadi {
class TParamConfig;
class TMyIniLanguage;

// Names the application. It sets no display name: Qt would append one to
// every window title ("系统提示 — Lumadi"), where each dialog's title should
// read as its own caption.
void SetUpApplication();

// Loads Qt's own translations for the language of LangID (2052 simplified,
// 1028 traditional Chinese), so standard buttons and dialogs read 是/否/确定/
// 取消; 1033 and anything else leave Qt's English. Replaces what an earlier
// call loaded.
void InstallQtTranslations(int langId);

// The program's global services, created before any window and freed after
// the last: the settings (saved when this ends) and the language texts.
// While it lives, a settings save that is refused or fails tells the user
// once per run.
class AppServices {
 public:
  AppServices();
  ~AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  // Tells the user now (once) when the settings file cannot be saved this
  // run: it exists but cannot be read, or is read-only.
  void checkSettingsWritable();

 private:
  std::unique_ptr<TParamConfig> config_;
  std::unique_ptr<TMyIniLanguage> language_;
};

}  // namespace lumadi
