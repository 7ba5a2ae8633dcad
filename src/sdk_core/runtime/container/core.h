#pragma once

#include <functional>
#include <typeinfo>

#include "engine/core/event.h"
#include "sdk_core/runtime/config/config.h"

namespace engine {
class GameObject;
}

namespace Halvex {

// clang-format off
class IActivityService;
class IRemoteConfigHandler;
namespace Advertisements { class IAdvertsService; }
namespace Assets { class IAssetsService; }
namespace Audio { class IAudioService; }
namespace Data { class IDataService; }
namespace Engine { class IFrameHostService; }
namespace FilteredLoggerConfigurator { class ILoggerConfiguratorService; }
namespace Input { class IInputService; }
namespace Localization { class ILocalizationService; }
namespace Plugins { class IPluginsService; }
namespace States { class IStateService; }
namespace UI { class IUIService; }
// clang-format on

/// The SDK's service container. Callbacks may be empty. Main thread only.
class Core {
 public:
  /// The load hook, for when every module has registered its types: loads the configuration, and
  /// starts the services if it asks for that.
  static void OnEngineLoaded();

  /// Does nothing, and doesn't call back, while Core is initialised or initialising.
  static void Initialize(std::function<void(bool succeeded)> callback = nullptr);
  /// Shuts the state service down, empties the Core scene, then stops and destroys the services.
  static void Deinitialize(engine::Action callback = nullptr);
  /// Only stops the services. Those that are not cleared serve the next start again.
  static void ShutDown(bool clearServiceInstances, engine::Action callback = nullptr);
  /// Hands a press of the back button to the UI and state services.
  static void RequestBack();

  static bool IsInitialized();
  static bool IsInitializing();
  static bool IsDeinitializing();
  static bool IsShuttingDown();

  /// Those who subscribe after an event was raised are not told.
  static engine::Event<>& WillInitialize();
  static engine::Event<>& InitializationSucceeded();
  static engine::Event<>& InitializationFailed();
  static engine::Event<>& WillDeinitialize();
  static engine::Event<>& Deinitialized();

  /// The first service, in the order of starting, whose class is registered as a T. Null when there
  /// is none, or before the services have been made. Good until Core is deinitialised.
  template <class T>
  static T* GetService() {
    return static_cast<T*>(GetService(typeid(T)));
  }

  /// Loaded on first use, and afresh after a deinitialisation.
  static Halvex::Config::Config& Config();
  /// The object under which services keep what is to go when Core is deinitialised.
  static engine::GameObject& Scene();

  /// Each is null while there is no such service.
  static Halvex::Data::IDataService* Data();
  static Engine::IFrameHostService* FrameHost();
  static IActivityService* Activity();
  static Halvex::States::IStateService* States();
  static Halvex::Input::IInputService* Input();
  static Halvex::Assets::IAssetsService* Assets();
  static Advertisements::IAdvertsService* Adverts();
  static Halvex::Audio::IAudioService* Audio();
  static Halvex::Localization::ILocalizationService* Localization();
  static Halvex::Localization::ILocalizationService* Locale() { return Localization(); }
  static Halvex::Plugins::IPluginsService* Plugins();
  static Halvex::UI::IUIService* UI();
  static FilteredLoggerConfigurator::ILoggerConfiguratorService* LoggerConfigurator();
  static IRemoteConfigHandler* RemoteConfigHandler();

 private:
  static void* GetService(const std::type_info& type);
};

}  // namespace Halvex
