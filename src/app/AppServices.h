#pragma once
#include <memory>

namespace lumadi {
class TParamConfig;
class TMyIniLanguage;

// The program's global services, created before any window and freed after
// the last: the settings (saved when this ends) and the language texts.
class AppServices {
 public:
  AppServices();
  ~AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

 private:
  std::unique_ptr<TParamConfig> config_;
  std::unique_ptr<TMyIniLanguage> language_;
};

}  // namespace lumadi
