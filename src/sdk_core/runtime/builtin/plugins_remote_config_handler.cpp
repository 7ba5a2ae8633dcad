/*
 * Fetches a configuration patch from the plugins service's remote values and applies it
 * permanently. The work passes through a chain of events: the core finishes initializing, then the
 * plugins do, and then the patch is applied at once and again after each download. An empty
 * coreDiffKey keeps the chain from starting.
 */
#include "sdk_core/runtime/builtin/plugins_remote_config_handler.h"

#include "sdk_core/runtime/config/config_tools.h"
#include "sdk_core/runtime/container/core.h"
#include "sdk_core/runtime/services/optional_services.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::Config {

using Handler = PluginsRemoteConfigHandler;

void PluginsRemoteHandlerConfig::ListFields(FieldList& fields) {
  fields.Add("coreDiffKey", coreDiffKey);
  ConfigNode::ListFields(fields);
}

void Handler::Initialize(engine::Action callback) {
  config_ = Core::Config().GetDeserializedPropertyTree<PluginsRemoteHandlerConfig>(
      PluginsRemoteHandlerConfig::kKey);
  if (!config_->coreDiffKey.empty()) {
    Core::InitializationSucceeded().Add(*this, &Handler::OnCoreInitialized);
  }
  // Runs without waiting for a patch, which can only come later through the events.
  if (callback) callback();
}

bool Handler::WouldTakePatch(Config& config, std::string_view) const {
  const auto node = config.GetDeserializedPropertyTree<PluginsRemoteHandlerConfig>(
      PluginsRemoteHandlerConfig::kKey);
  return !node->coreDiffKey.empty() &&
         !ReflectionUtility::GetInheritingTypes(typeid(Plugins::IPluginsService)).empty();
}

void Handler::Deinitialize(engine::Action callback) {
  RenewLifetime();
  if (callback) callback();
}

void Handler::OnCoreInitialized() {
  Plugins::IPluginsService* plugins = Core::Plugins();
  if (!plugins) return;
  // The plugins may be ready before the core reports success; subscribing then would wait for an
  // event that has already passed.
  if (plugins->ArePluginsInitialized()) return OnPluginsInitialized();
  plugins->PluginsInitialized.Add(*this, &Handler::OnPluginsInitialized);
}

void Handler::OnPluginsInitialized() {
  Core::Plugins()->RemoteConfigDownloaded.Add(*this, &Handler::ApplyRemotePatch);
  ApplyRemotePatch();
}

void Handler::ApplyRemotePatch() {
  const std::string patch = Core::Plugins()->GetRemoteConfigValue(config_->coreDiffKey);
  // An empty value means there is no patch. A download that repeats the stored text is harmless,
  // since ApplyPatch returns early for it.
  if (!patch.empty()) ConfigTools::ApplyPatch(patch, true);
}

}  // namespace Halvex::Config
