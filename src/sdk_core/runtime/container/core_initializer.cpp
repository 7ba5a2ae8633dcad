/*
 * Brings the core's services up and down as a chain of callbacks. Initialize loads the
 * configuration, makes the remote-config handler, then creates the service instances and
 * initializes them one at a time, each result triggering the next step. Deinitialize walks the
 * same list backwards and then stops the handler. A failure under a patch refuses the patch and
 * runs the sequence again. Entries move between coreServiceInitializers_ and kept_, which is how
 * an instance can outlive a stop.
 */
#include "sdk_core/runtime/container/core_initializer.h"

#include <algorithm>

#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/config/config_tools.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/services/optional_services.h"
#include "sdk_core/runtime/types/configured_type.h"

namespace Halvex {

using Halvex::Config::ConfigTools;

CoreInitializer::CoreInitializer(CoreClass* coreClassType)
    : coreClassType_(coreClassType ? *coreClassType
                                   : throw ArgumentNullException("coreClassType")) {}

// Parking the current entries in kept_ first lets one loop clear both lists. No service's
// Deinitialize is called here; the instances are only let go.
CoreInitializer::~CoreInitializer() {
  Adopt({});
  ClearKeptInstances();
}

// A refused call returns without invoking the callback, in contrast to Deinitialize, which calls
// it even then.
void CoreInitializer::Initialize(std::function<void(bool)> callback) {
  if (isInitialized_) {
    return Log::Warning(
        "Core is already initialized. Cannot initialize it again until it's deinitialized.");
  }
  if (isInitializing_) {
    return Log::Warning(
        "Core is in process of initialization. Cannot Initialize it again until current "
        "initialization process fails or until it's deinitialized.");
  }
  // Comes before the flag is set, so an exception for a core class without a Config property
  // leaves the object free to be initialized later.
  InitializeLocalConfig();
  isInitializing_ = true;
  initializationCallback_ = std::move(callback);
  WithoutAFailingPatch([this] { Start(); });

  auto* plugins = GetService<Plugins::IPluginsService>();
  if (plugins && !ConfigTools::IsHashValid()) plugins->LogEvent("core_config_hash_mismatch");
}

void CoreInitializer::Start() {
  CreateRemoteConfigHandler();
  // The local copy keeps the handler alive during its own Initialize, since a callback made from
  // inside it can restart the sequence and replace remoteConfigHandler_.
  if (const auto handler = remoteConfigHandler_) {
    if (handler->IsAwaitable() && ServicesFacadeConfigNode().waitForRemoteConfig) {
      // A handler reports every fetch, but only the first report starts the services.
      return handler->Initialize([this, hasStarted = std::make_shared<bool>(false)] {
        // The first report finds false and starts the services; a second finds true and does
        // nothing. The flag is shared so that copies of the callback see one value. The report may
        // arrive after the outer guard has returned, hence the guard inside.
        if (!std::exchange(*hasStarted, true)) {
          WithoutAFailingPatch([this] { InitializeServices(); });
        }
      });
    }
    handler->Initialize(nullptr);
  }
  InitializeServices();
}

// The player must reach the game in this launch, whatever a patch holds, so a start-up that fails
// under one begins again from the shipped configuration.
void CoreInitializer::WithoutAFailingPatch(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    if (!ConfigTools::IsPatchInForce()) throw;
    StartAgainWithoutThePatch(error.what());
  }
}

void CoreInitializer::StartAgainWithoutThePatch(std::string_view failure) {
  ConfigTools::RefusePatch(Format("Start-up failed under it, and starts again.\n{0}", failure));
  // The handler may be the one that is calling back.
  const auto keptUntilDone = remoteConfigHandler_;
  if (keptUntilDone) keptUntilDone->Deinitialize([] {});
  // Drops the values read under the patch; Start would otherwise choose its handler, and whether
  // to wait for it, from them.
  servicesFacadeConfigNode_.reset();
  Start();
}

void CoreInitializer::Deinitialize(bool clearServiceInstances, engine::Action callback) {
  if (!isInitialized_ || isDeinitializing_) {
    Log::Warning(isInitialized_
                     ? "Core is being deinitialized. Cannot start another "
                       "deinitialization process until current one is finished."
                     : "Cannot start deinitialization process until Core is initialized.");
    if (callback) callback();
    return;
  }
  isDeinitializing_ = true;
  clearServiceInstances_ = clearServiceInstances;
  deinitializationCallback_ = std::move(callback);
  Log::InfoFormat("Deinitializing Core class of type '{0}'", coreClassType_.fullName);
  DeinitializeServicesBefore(coreServiceInitializers_.size());
}

void CoreInitializer::InitializeLocalConfig() {
  if (config_) return;
  void** property = coreClassType_.PropertyOfType(CoreClass::kConfigType);
  if (!property) {
    throw ArgumentException(
        Format("Type '{0}' does not contain public static Config property and as such is not fit "
               "to be treated as 'Core' class.",
               coreClassType_.fullName));
  }
  config_ = ConfigTools::LoadConfig();
  *property = config_.get();
  ConfigTools::SetPatchedConfig(config_);
}

Config::Config& CoreInitializer::Config() {
  InitializeLocalConfig();
  return *config_;
}

// Read once and cached, so a change in the configuration shows only after the cache is reset, as
// happens on a refused patch and on deinitialization.
const ServicesFacadeConfigNode& CoreInitializer::ServicesFacadeConfigNode() {
  using Node = Halvex::ServicesFacadeConfigNode;
  if (!servicesFacadeConfigNode_) {
    servicesFacadeConfigNode_ = Config().GetDeserializedPropertyTree<Node>(Node::kKey);
  }
  return *servicesFacadeConfigNode_;
}

void* CoreInitializer::GetService(const std::type_info& type) const {
  for (const auto& service : coreServiceInitializers_) {
    if (const auto instance = service->ServiceInstance().As(type)) return instance.get();
  }
  return nullptr;
}

void CoreInitializer::CreateRemoteConfigHandler() {
  void** property = coreClassType_.PropertyOfType(CoreClass::kRemoteConfigHandlerType);
  if (!property) return;
  const auto create = [this] {
    return CreateConfigured<IRemoteConfigHandler>(
        FindConfiguredType(ServicesFacadeConfigNode().remoteConfigHandlerTypeName));
  };
  remoteConfigHandler_ = create();
  // Only a handler brings the next patch, so a patch that leaves none, or one that would take no
  // patch like it, could never be replaced.
  const auto takesNextPatch = [this] {
    return remoteConfigHandler_ &&
           remoteConfigHandler_->WouldTakePatch(*config_, ConfigTools::StoredPatch());
  };
  // The order of the two conditions matters: RefusePatch runs only if the handler fails the test,
  // and the handler is made again only if RefusePatch returns true.
  if (!takesNextPatch() &&
      ConfigTools::RefusePatch("No remote-config handler would take the next patch.")) {
    servicesFacadeConfigNode_.reset();
    remoteConfigHandler_ = create();
  }
  *property = remoteConfigHandler_.get();
}

std::optional<std::string> CoreInitializer::WhyCanNotStart(Halvex::Config::Config& config,
                                                           std::string_view patchInForce) {
  using Node = Halvex::ServicesFacadeConfigNode;
  const auto facade = config.GetDeserializedPropertyTree<Node>(Node::kKey);
  if (!facade->initializeCoreAutomatically) {
    return "servicesFacade: initializeCoreAutomatically is off, and nothing else starts the SDK";
  }
  // A service that start-up can't do without must be of a class that exists and serves.
  for (const Type* service : ReflectionUtility::GetInheritingTypes(
           typeid(ICoreService), {.includeAbstract = true, .includeInterfaces = true})) {
    const auto* key = service->GetAttribute<ServiceTypeKeyAttribute>();
    const auto* start = service->GetAttribute<ServiceInitializationConfigurationAttribute>();
    const auto name = key ? config.GetProperty(key->TypeKey) : nullptr;
    if (!name || name->Value().empty() || name->Value() == kNullText || !start ||
        !start->FailCoreInitializationOnServiceInitializationFail) {
      continue;
    }
    // DiscoverServices would just leave out a service whose class is not found, and a class of the
    // wrong kind would show up only in CreateServiceInstance, so both are checked here.
    const Type* named = FindConfiguredType(name->Value());
    if (!named || !ReflectionUtility::InheritsOrImplements(*named, service->Id())) {
      return Format("{0}: no such service as '{1}'", key->TypeKey, name->Value());
    }
  }
  if (!DiscoverServices(config)) return "servicesFacade: the services can't all be set up";
  const auto handler = CreateConfigured<IRemoteConfigHandler>(
      FindConfiguredType(facade->remoteConfigHandlerTypeName));
  if (!handler) {
    return Format("servicesFacade: no remote-config handler '{0}'",
                  facade->remoteConfigHandlerTypeName);
  }
  if (!handler->WouldTakePatch(config, patchInForce)) {
    return "the remote-config handler would take no patch, so nothing could ever mend this";
  }
  return std::nullopt;
}

void CoreInitializer::InitializeServices() {
  Exceptions::Initialize(config_->GetPropertyTree(DiagnosticsConfig::kKey).get());
  auto discovered = DiscoverServices(*config_);
  if (!discovered) return FinishInitialization(false);
  // Adopted before anything is created, so an entry kept from an earlier start brings its instance
  // along and CreateServiceInstance leaves it as it is. The loop below finishes before the first
  // InitializeService, so a starting service can already find the others through GetService.
  Adopt(std::move(*discovered));
  for (const auto& service : coreServiceInitializers_) {
    service->SetCorePropertyInfo(
        coreClassType_.PropertyOfType(service->ServiceIdentifyingType().FullName()));
    service->CreateServiceInstance();
  }
  InitializeServiceAt(0);
}

// Makes these the current entries, except where an earlier start left one for the same service.
void CoreInitializer::Adopt(ServiceInitializers discovered) {
  // Suppose A and B are current, nothing is kept, and B and C are discovered. A and B move to
  // kept_, then the old B replaces the new one, so B and C are current and A stays kept. An empty
  // list parks everything. Both types must agree, so a changed implementation gets a new entry.
  std::ranges::move(coreServiceInitializers_, std::back_inserter(kept_));
  coreServiceInitializers_ = std::move(discovered);
  for (auto& service : coreServiceInitializers_) {
    const auto earlier = std::ranges::find_if(kept_, [&](const auto& kept) {
      return kept->ServiceType() == service->ServiceType() &&
             &kept->ServiceIdentifyingType() == &service->ServiceIdentifyingType();
    });
    if (earlier == kept_.end()) continue;
    service = std::move(*earlier);
    kept_.erase(earlier);
  }
}

void CoreInitializer::InitializeServiceAt(size_t index) {
  if (index == coreServiceInitializers_.size()) return FinishInitialization(true);
  const auto service = coreServiceInitializers_[index];
  // The callback is stored inside the entry, so it captures a plain reference; a shared pointer
  // would make the entry own itself. With three services the indexes run 0, 1, 2, and index 3
  // reports success.
  service->InitializeService([this, index, &entry = *service](bool succeeded) {
    Log::InfoFormat("Initialize service of type '{0}'", entry.ServiceType());
    if (succeeded || MayFail(entry)) return InitializeServiceAt(index + 1);
    Log::ErrorFormat("Core initialization failed. Service that failed to initialize is '{0}'",
                     entry.ServiceType());
    FinishInitialization(false);
  });
}

// A service is optional if no attribute demands its success, or if the full name of its
// implementation, not of its interface, is in the ignored list.
bool CoreInitializer::MayFail(const CoreServiceInitializer& service) {
  return !service.FailCoreInitializationOnServiceInitializationFail() ||
         std::ranges::count(ServicesFacadeConfigNode().ignoredInitializationFailureTypes,
                            service.ServiceType()->FullName()) > 0;
}

void CoreInitializer::FinishInitialization(bool succeeded) {
  // The restart leaves isInitializing_ set and the caller's callback stored, so the caller hears
  // only of the final result.
  if (!succeeded && ConfigTools::IsPatchInForce()) {
    return StartAgainWithoutThePatch("A service could not be set up or started.");
  }
  Log::InfoFormat("'{0}' initialization finished with {1}.",
                  Split(coreClassType_.fullName, '.').back(), succeeded ? "success" : "failure");
  isInitializing_ = false;
  isInitialized_ = succeeded;
  if (const auto callback = std::exchange(initializationCallback_, nullptr)) callback(succeeded);
}

// The argument counts the services still to be stopped: from 3 it stops entries 2, 1 and 0, and at
// 0 it turns to the handler, which thus outlasts the services.
void CoreInitializer::DeinitializeServicesBefore(size_t end) {
  if (end > 0) {
    const auto service = coreServiceInitializers_[end - 1];
    Log::InfoFormat("Deinitialize service of type '{0}'", service->ServiceType());
    service->DeinitializeService([this, end] { DeinitializeServicesBefore(end - 1); });
  } else if (const auto handler = remoteConfigHandler_) {
    handler->Deinitialize([this] {
      *coreClassType_.PropertyOfType(CoreClass::kRemoteConfigHandlerType) = nullptr;
      // The handler is running this callback, so moving it to a local keeps it alive until
      // FinishDeinitialization is done, while the member is already empty.
      const auto keptUntilDone = std::move(remoteConfigHandler_);
      FinishDeinitialization();
    });
  } else {
    FinishDeinitialization();
  }
}

void CoreInitializer::FinishDeinitialization() {
  // Parks the current entries; if they are not cleared, the next start takes the matching ones
  // back, instance included.
  Adopt({});
  if (clearServiceInstances_) ClearKeptInstances();
  config_->ClearWeakReferences();
  config_.reset();
  servicesFacadeConfigNode_.reset();
  *coreClassType_.PropertyOfType(CoreClass::kConfigType) = nullptr;
  ConfigTools::SetPatchedConfig(nullptr);
  ConfigTools::ResetConfigCache();
  // Reset ahead of the callback, so that the callback can start the core again.
  isInitialized_ = isDeinitializing_ = false;
  if (const auto callback = std::exchange(deinitializationCallback_, nullptr)) callback();
}

// Last first, since a service may use those that it waited for until it is gone.
void CoreInitializer::ClearKeptInstances() {
  for (; !kept_.empty(); kept_.pop_back()) kept_.back()->ClearServiceInstance();
}

}  // namespace Halvex
