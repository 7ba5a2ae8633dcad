#pragma once

#include <memory>
#include <string>

#include "sdk_core/runtime/config/config_node.h"
#include "sdk_core/runtime/services/remote_config_handler.h"

namespace Halvex::Config {

struct PluginsRemoteHandlerConfig : ConfigNode {
  static constexpr std::string_view kKey = "PluginsRemoteHandlerConfig";

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override;

  /// The remote key whose value is the patch.
  std::string coreDiffKey = "CORE_CONFIG_DIFF";
};

/// Takes the patch from the plugins service's remote configuration, if there is such a service.
class PluginsRemoteConfigHandler final : public IRemoteConfigHandler, public engine::Lifetime {
 public:
  bool IsAwaitable() const override { return false; }
  /// Only a plugins service brings a patch, and none is made unless one is registered.
  bool WouldTakePatch(Config& config, std::string_view patch) const override;
  void Initialize(engine::Action callback) override;
  void Deinitialize(engine::Action callback) override;

 private:
  void OnCoreInitialized();
  void OnPluginsInitialized();
  void ApplyRemotePatch();

  std::shared_ptr<PluginsRemoteHandlerConfig> config_;
};

}  // namespace Halvex::Config
