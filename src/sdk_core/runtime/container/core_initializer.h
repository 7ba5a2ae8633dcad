#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "sdk_core/runtime/config/config.h"
#include "sdk_core/runtime/container/core_class.h"
#include "sdk_core/runtime/container/core_config_nodes.h"
#include "sdk_core/runtime/container/service_discovery.h"
#include "sdk_core/runtime/services/remote_config_handler.h"

namespace Halvex {

/// The container's engine: it makes the services, starts them one after another and stops them in
/// reverse. Callbacks may be empty. Main thread only.
class CoreInitializer {
 public:
  /// The core class must outlive it. Throws ArgumentNullException without one.
  explicit CoreInitializer(CoreClass* coreClassType);
  ~CoreInitializer();

  void Initialize(std::function<void(bool succeeded)> callback);
  void Deinitialize(engine::Action callback) { Deinitialize(true, std::move(callback)); }
  /// Instances that are not cleared serve the next start again.
  void Deinitialize(bool clearServiceInstances, engine::Action callback);

  /// Loads the configuration unless it is held already. Throws ArgumentException when the core
  /// class has no property for it.
  void InitializeLocalConfig();
  Halvex::Config::Config& Config();
  const Halvex::ServicesFacadeConfigNode& ServicesFacadeConfigNode();

  /// The first service, in the order of starting, that is a T; null when there is none.
  template <class T>
  T* GetService() const {
    return static_cast<T*>(GetService(typeid(T)));
  }
  void* GetService(const std::type_info& type) const;

  /// Why the SDK could not start with this configuration by itself, or none: the services that it
  /// names can all be made and ordered, and a remote-config handler can be made that would take
  /// `patchInForce` and the patches after it. Logs what it finds wrong.
  static std::optional<std::string> WhyCanNotStart(Halvex::Config::Config& config,
                                                   std::string_view patchInForce);

  bool IsInitialized() const { return isInitialized_; }
  bool IsInitializing() const { return isInitializing_; }
  bool IsDeinitializing() const { return isDeinitializing_; }

 private:
  void Start();
  /// Runs the step. When it throws under a patch, the patch is refused, and start-up begins again
  /// from the shipped configuration.
  void WithoutAFailingPatch(const std::function<void()>& step);
  void StartAgainWithoutThePatch(std::string_view failure);
  void CreateRemoteConfigHandler();
  void InitializeServices();
  void Adopt(ServiceInitializers discovered);
  void InitializeServiceAt(size_t index);
  bool MayFail(const CoreServiceInitializer& service);
  void FinishInitialization(bool succeeded);
  void DeinitializeServicesBefore(size_t end);
  void FinishDeinitialization();
  void ClearKeptInstances();

  CoreClass& coreClassType_;
  std::shared_ptr<Halvex::Config::Config> config_;
  std::shared_ptr<Halvex::ServicesFacadeConfigNode> servicesFacadeConfigNode_;
  std::shared_ptr<IRemoteConfigHandler> remoteConfigHandler_;
  ServiceInitializers coreServiceInitializers_;
  /// Entries of earlier starts whose instances were not cleared.
  ServiceInitializers kept_;
  std::function<void(bool)> initializationCallback_;
  engine::Action deinitializationCallback_;
  bool clearServiceInstances_ = true;
  bool isInitialized_ = false;
  bool isInitializing_ = false;
  bool isDeinitializing_ = false;
};

}  // namespace Halvex
