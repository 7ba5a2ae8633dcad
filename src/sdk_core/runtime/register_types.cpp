/*
 * Enters core's service contracts, built-in services, logging classes and configuration classes in
 * the type registry. The parts are tied together by name: a contract carries the configuration key
 * that selects its implementation and the name of a default class, and the built-in services are
 * registered under those same names. Attributes added along the way describe how services start,
 * such as which contracts must be initialized first. RegisterTypes is the entry point and
 * registers the contracts before the classes that implement them.
 */
#include "sdk_core/runtime/register_types.h"

#include "sdk_core/runtime/builtin/activity_service.h"
#include "sdk_core/runtime/builtin/frame_host_service.h"
#include "sdk_core/runtime/builtin/input_service.h"
#include "sdk_core/runtime/builtin/logger_configurator.h"
#include "sdk_core/runtime/builtin/plugins_remote_config_handler.h"
#include "sdk_core/runtime/config/config_hash.h"
#include "sdk_core/runtime/container/core_config_nodes.h"
#include "sdk_core/runtime/services/optional_services.h"
#include "sdk_core/runtime/services/service_attributes.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex {
namespace {

using namespace FilteredLoggerConfigurator;
using Types = ReflectionUtility;

// These four names are each used twice, as a contract's default and as the name of the registered
// class. Sharing the constant keeps the two equal; if they differed, the default would no longer
// name the class.
constexpr const char* kLoggerConfigurator =
    "Halvex.FilteredLoggerConfigurator.LoggerConfiguratorService";
constexpr const char* kFrameHost = "Halvex.Engine.FrameHostService";
constexpr const char* kActivity = "Halvex.ActivityService";
constexpr const char* kInput = "Halvex.Input.InputService";

// Core's typed properties find an interface by the name that it has in the source.
template <class Interface>
Type& RegisterConfigurable(const std::string& key, const char* defaultType,
                           bool failsStartUp = true) {
  // The key is the last step of a configuration path, so "uiModuleType" is read at
  // "servicesFacade/servicesConfig/uiModuleType".
  return Types::RegisterInterface<Interface, ICoreService>(SourceNameOf(typeid(Interface)))
      .With(ServiceTypeKeyAttribute{"servicesFacade/servicesConfig/" + key, defaultType})
      .With(ServiceInitializationConfigurationAttribute{failsStartUp});
}

void RegisterContracts() {
  // Bases come before their heirs here: the plain contract, then the asynchronous one, then the
  // classes that implement them.
  Types::RegisterInterface<ICoreService, ICoreServiceBase>("Halvex.ICoreService");
  Types::RegisterInterface<IAsyncCoreService, ICoreService>("Halvex.IAsyncCoreService");
  Types::Register<CoreService, ICoreService>("Halvex.CoreService");
  Types::Register<AsyncCoreService, IAsyncCoreService>("Halvex.AsyncCoreService");

  RegisterConfigurable<Engine::IFrameHostService>("frameHostServiceType", kFrameHost);
  RegisterConfigurable<ILoggerConfiguratorService>("loggerConfiguratorServiceType",
                                                   kLoggerConfigurator);
  // The keys are text that configurations contain, so "activityModuleType" and "uiModuleType" have
  // to stay as they are, although the other keys say "service".
  RegisterConfigurable<IActivityService>("activityModuleType", kActivity);
  RegisterConfigurable<Input::IInputService>("inputServiceType", kInput);
  RegisterConfigurable<States::IStateService>("stateServiceType", "Halvex.States.StateService");
  RegisterConfigurable<UI::IUIService>("uiModuleType", "Halvex.UI.UIService");
  RegisterConfigurable<Localization::ILocalizationService>(
      "localizationServiceType", "Halvex.Localization.LocalizationService");
  RegisterConfigurable<Audio::IAudioService>("audioServiceType", "Halvex.Audio.AudioService");
  RegisterConfigurable<Advertisements::IAdvertsService>("advertsServiceType",
                                                        "Halvex.Advertisements.AdvertsService");
  // Passes false for failsStartUp, as the date and time contract does below; the other contracts
  // keep the default of true.
  RegisterConfigurable<Plugins::IPluginsService>("pluginsServiceType",
                                                 "Halvex.TestPlugins.TestPluginsService", false);
  RegisterConfigurable<Data::IDataService>("dataServiceType", "Halvex.Data.DataService");
  RegisterConfigurable<IDateTimeService>("dateTimeServiceType", "", false);
}

void RegisterServices() {
  // The order is stated against the contract and not a class, so it also holds when the
  // configuration selects another logger configurator. The frame host and input services share it.
  const InitializeAfterServicesAttribute afterLogger{{typeid(ILoggerConfiguratorService)}};
  // This service names none to wait for, while the other three wait for it; making it wait for one
  // of them would close a circle. The former names stay attached for text that still uses them.
  Types::Register<LoggerConfiguratorService, AsyncCoreService, ILoggerConfiguratorService>(
      kLoggerConfigurator)
      .With(RequiredServicesAttribute{})
      .With(FormerlyKnownAsAttribute{"Halvex.FilteredLoggerConfigurator.LoggerConfiguratorModule"})
      .With(FormerlyKnownAsAttribute{"Halvex.LoggerConfigurator.LoggerConfiguratorModule"});
  Types::Register<Engine::FrameHostService, CoreService, Engine::IFrameHostService>(kFrameHost)
      .With(RequiredServicesAttribute{})
      .With(afterLogger)
      .With(FormerlyKnownAsAttribute{"Halvex.Engine.FrameHostModule"});
  // Besides the logger configurator, this service waits for the state and UI services, so it
  // starts later than those three.
  Types::Register<ActivityService, AsyncCoreService, IActivityService>(kActivity)
      .With(RequiredServicesAttribute{})
      .With(InitializeAfterServicesAttribute{{typeid(ILoggerConfiguratorService),
                                              typeid(States::IStateService),
                                              typeid(UI::IUIService)}});
  Types::Register<Input::InputService, CoreService, Input::IInputService>(kInput)
      .With(RequiredServicesAttribute{})
      .With(afterLogger);
}

void RegisterLogging() {
  using namespace FilteredLogger;
  using namespace FilteredLogger::Output;
  // The name comes from the class itself, so code that refers to this output by kTypeName agrees
  // with the registry.
  Types::Register<EngineOutput, ILoggerOutput>(EngineOutput::kTypeName);
  Types::Register<ConsoleOutput, ILoggerOutput>("Halvex.FilteredLogger.Output.ConsoleOutput");
  Types::Register<LoggerConfiguratorConfigNode, JsonConfigNode, ILoggerOutputConfig>(
      "Halvex.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode");
  Types::Register<LoggerConfiguratorOutputLoader, ILoggerOutputConfigLoader>(
      "Halvex.FilteredLoggerConfigurator.LoggerConfiguratorOutputLoader");
}

}  // namespace

// Has to run before these types are looked up, since ReflectionUtility can find them only once
// they are registered.
void RegisterTypes() {
  RegisterContracts();
  RegisterServices();
  RegisterLogging();
  Types::Register<Data::Config::ConfigHash>(Data::Config::ConfigHash::kTypeName);
  // Registered under the name that the services configuration node holds as its default handler,
  // so that default leads to this class.
  Types::Register<Config::PluginsRemoteConfigHandler, IRemoteConfigHandler>(
      ServicesFacadeConfigNode::kDefaultHandlerTypeName);
}

}  // namespace Halvex
