#include "sdk_core/runtime/container/core.h"

#include "engine/core/app_state.h"
#include "engine/scene/game_object.h"
#include "sdk_core/runtime/container/core_initializer.h"
#include "sdk_core/runtime/services/optional_services.h"
#include "sdk_core/runtime/threading/application.h"
#include "sdk_core/runtime/threading/thread_utility.h"

namespace Halvex {
namespace {

using engine::Action;
using engine::Event;

// The full name of an interface that is only declared here.
template <class T>
std::string TypeNameOf() {
  std::string pointerName = SourceNameOf(typeid(T*));
  pointerName.pop_back();
  return pointerName;
}

template <class... T>
CoreClass ClassWithProperties(std::string fullName) {
  return {std::move(fullName), {{TypeNameOf<T>(), nullptr}...}};
}

struct CoreState {
  Event<> willInitialize, initializationSucceeded, initializationFailed;
  Event<> willDeinitialize, deinitialized;
  engine::Handle<engine::GameObject> scene;
  bool isShuttingDown = false;
  bool isDeinitializing = false;
  CoreClass coreClass = ClassWithProperties<
      Config::Config, Data::IDataService, Engine::IFrameHostService, IActivityService,
      States::IStateService, Input::IInputService, Assets::IAssetsService,
      Advertisements::IAdvertsService, Audio::IAudioService, Localization::ILocalizationService,
      Plugins::IPluginsService, UI::IUIService,
      FilteredLoggerConfigurator::ILoggerConfiguratorService, IRemoteConfigHandler>("Halvex.Core");
  CoreInitializer initializer{&coreClass};
};

CoreState& State() { return engine::AppState<CoreState>(); }

template <class T>
T* Property() {
  return static_cast<T*>(*State().coreClass.PropertyOfType(TypeNameOf<T>()));
}

void BeginDeinitialization() {
  State().willDeinitialize.Raise();
  State().isDeinitializing = true;
}

void StopServices(bool clearServiceInstances, const Action& callback) {
  State().initializer.Deinitialize(clearServiceInstances, [callback] {
    State().isShuttingDown = State().isDeinitializing = false;
    State().deinitialized.Raise();
    if (callback) callback();
  });
}

}  // namespace

void Core::OnEngineLoaded() {
  ThreadUtility::SetMainThreadId();
  Engine::Application::CacheRuntimeValues();
  if (State().initializer.ServicesFacadeConfigNode().initializeCoreAutomatically) Initialize();
}

void Core::Initialize(std::function<void(bool)> callback) {
  if (IsInitialized() || IsInitializing()) return;
  WillInitialize().Raise();
  State().initializer.Initialize([callback = std::move(callback)](bool succeeded) {
    if (succeeded && States()) States()->StartUp();
    (succeeded ? InitializationSucceeded() : InitializationFailed()).Raise();
    if (callback) callback(succeeded);
  });
}

void Core::Deinitialize(Action callback) {
  BeginDeinitialization();
  const auto proceed = [callback = std::move(callback)] {
    if (State().scene) State().scene->Destroy();
    StopServices(true, callback);
  };
  States() ? States()->ShutDown(proceed) : proceed();
}

void Core::ShutDown(bool clearServiceInstances, Action callback) {
  State().isShuttingDown = true;
  BeginDeinitialization();
  StopServices(clearServiceInstances, callback);
}

void Core::RequestBack() {
  if (UI()) UI()->RequestBack();
  if (States()) States()->RequestBack();
}

bool Core::IsInitialized() { return State().initializer.IsInitialized(); }
bool Core::IsInitializing() { return State().initializer.IsInitializing(); }
bool Core::IsDeinitializing() { return State().isDeinitializing; }
bool Core::IsShuttingDown() { return State().isShuttingDown; }

Event<>& Core::WillInitialize() { return State().willInitialize; }
Event<>& Core::InitializationSucceeded() { return State().initializationSucceeded; }
Event<>& Core::InitializationFailed() { return State().initializationFailed; }
Event<>& Core::WillDeinitialize() { return State().willDeinitialize; }
Event<>& Core::Deinitialized() { return State().deinitialized; }

void* Core::GetService(const std::type_info& type) { return State().initializer.GetService(type); }

Config::Config& Core::Config() { return State().initializer.Config(); }

engine::GameObject& Core::Scene() {
  auto& scene = State().scene;
  if (!scene || !scene->IsAlive()) scene = engine::GameObject::Create("Core");
  return *scene;
}

Data::IDataService* Core::Data() { return Property<Data::IDataService>(); }
Engine::IFrameHostService* Core::FrameHost() { return Property<Engine::IFrameHostService>(); }
IActivityService* Core::Activity() { return Property<IActivityService>(); }
States::IStateService* Core::States() { return Property<States::IStateService>(); }
Input::IInputService* Core::Input() { return Property<Input::IInputService>(); }
Assets::IAssetsService* Core::Assets() { return Property<Assets::IAssetsService>(); }
Advertisements::IAdvertsService* Core::Adverts() {
  return Property<Advertisements::IAdvertsService>();
}
Audio::IAudioService* Core::Audio() { return Property<Audio::IAudioService>(); }
Localization::ILocalizationService* Core::Localization() {
  return Property<Localization::ILocalizationService>();
}
Plugins::IPluginsService* Core::Plugins() { return Property<Plugins::IPluginsService>(); }
UI::IUIService* Core::UI() { return Property<UI::IUIService>(); }
FilteredLoggerConfigurator::ILoggerConfiguratorService* Core::LoggerConfigurator() {
  return Property<FilteredLoggerConfigurator::ILoggerConfiguratorService>();
}
IRemoteConfigHandler* Core::RemoteConfigHandler() { return Property<IRemoteConfigHandler>(); }

}  // namespace Halvex
