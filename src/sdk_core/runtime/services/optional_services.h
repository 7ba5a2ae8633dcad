#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sdk_core/runtime/base/smart_property.h"
#include "sdk_core/runtime/services/core_service.h"

// Services that other packages of the SDK supply. This app carries none of them: each declares
// only what the rest of the SDK asks of it when it is there.

namespace Halvex::States {

class IStateService : public virtual ICoreService {
 public:
  /// Enters the first state, once every service has started.
  virtual void StartUp() = 0;
  virtual void ShutDown(engine::Action callback) = 0;
  virtual void RequestBack() = 0;
  virtual void EnterState(const std::string& state) = 0;
  virtual void ExitState(const std::string& state) = 0;

  engine::Event<> StartedUp;
  engine::Event<const std::string&> ActiveStateChanged;
};

}  // namespace Halvex::States

namespace Halvex::UI {

class IUIService : public virtual ICoreService {
 public:
  virtual void RequestBack() = 0;
  virtual void OpenWindow(const std::string& window) = 0;
  virtual void CloseWindow(const std::string& window) = 0;
};

}  // namespace Halvex::UI

namespace Halvex::Localization {

class ILocalizationService : public virtual ICoreService {
 public:
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace Halvex::Localization

namespace Halvex::Data {

/// Named containers of stored properties.
class IDataService : public virtual ICoreService {
 public:
  virtual std::string DefaultLocalContainerKey() const = 0;
  virtual bool IsContainerInitialized(std::string_view containerKey) const = 0;
  /// The property of that name, made with the default value when missing.
  virtual std::shared_ptr<SmartProperty<int>> GetProperty(std::string_view containerKey,
                                                          std::string_view name,
                                                          int defaultValue) = 0;
  virtual void Save(std::string_view containerKey, std::function<void(bool saved)> callback) = 0;

  engine::Event<const std::string&> ContainerInitializationSucceeded;
};

}  // namespace Halvex::Data

namespace Halvex::Plugins {

struct FacebookLoginResult {
  std::string accessToken;
};

struct Push {
  std::string text;
  std::map<std::string, std::string> additionalData;
  std::chrono::system_clock::time_point when;
  std::string type;
};

class IPluginsService : public virtual ICoreService {
 public:
  virtual bool ArePluginsInitialized() const = 0;
  /// Sends an event through the tracking facility.
  virtual void LogEvent(std::string_view name) = 0;
  /// "" when the remote configuration has no such key.
  virtual std::string GetRemoteConfigValue(std::string_view key) const = 0;

  engine::Event<> PluginsInitialized;
  engine::Event<> RemoteConfigDownloaded;
  /// The system's back button was pressed.
  engine::Event<> SystemBackRequested;
};

}  // namespace Halvex::Plugins

namespace Halvex::Audio {
class IAudioService : public virtual ICoreService {};
}  // namespace Halvex::Audio

namespace Halvex::Advertisements {
class IAdvertsService : public virtual ICoreService {};
}  // namespace Halvex::Advertisements

namespace Halvex {
class IDateTimeService : public virtual ICoreService {};
}  // namespace Halvex
