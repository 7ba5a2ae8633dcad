/*
 * Holds the settings that decide how the core starts: which classes serve the configurable
 * interfaces, which remote-config handler is made, whether start-up waits for it, and how errors
 * are reported. CoreInitializer looks up both nodes by their kKey; ServicesConfig is nested in the
 * facade node.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk_core/runtime/config/config_node.h"

namespace Halvex {

/// The full names of implementations; an empty one stands for its interface's default.
struct ServicesConfig {
  void ListFields(FieldList& fields);

  std::string assetsServiceType;
  std::string advertsServiceType;
  std::string audioServiceType;
  std::string dataServiceType;
  std::string localizationServiceType;
  std::string loggerConfiguratorServiceType;
  std::string pluginsServiceType;
  std::string stateServiceType;
  std::string dateTimeServiceType;
};

struct ServicesFacadeConfigNode : ConfigNode {
  static constexpr std::string_view kKey = "servicesFacade";
  static constexpr std::string_view kDefaultHandlerTypeName =
      "Halvex.Config.PluginsRemoteConfigHandler";

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override;

  // When this is off, WhyCanNotStart turns the configuration down, but CoreInitializer::Initialize
  // does not look at it.
  bool initializeCoreAutomatically = true;
  std::string remoteConfigHandlerTypeName{kDefaultHandlerTypeName};
  // Has an effect only with a handler whose IsAwaitable is true; otherwise the services start
  // without waiting.
  bool waitForRemoteConfig = false;
  ServicesConfig servicesConfig;
  /// Services that may fail without failing start-up, whatever their interfaces say.
  std::vector<std::string> ignoredInitializationFailureTypes;
};

struct DiagnosticsConfig : ConfigNode {
  static constexpr std::string_view kKey = "diagnostics";

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override;

  bool throwExceptions = true;
};

}  // namespace Halvex
