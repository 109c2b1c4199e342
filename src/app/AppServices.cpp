#include "AppServices.h"

#include "UntIniLanguage.h"
#include "UntParamConfig.h"

namespace lumadi {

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
