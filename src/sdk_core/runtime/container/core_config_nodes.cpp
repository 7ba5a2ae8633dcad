/*
 * Ties the members of the three configuration structs to the key names under which their values
 * stand in the configuration tree. The names belong to the stored format, so renaming one here
 * detaches values saved under the old key.
 */
#include "sdk_core/runtime/container/core_config_nodes.h"

namespace Halvex {

void ServicesConfig::ListFields(FieldList& fields) {
  fields.Add("assetsServiceType", assetsServiceType);
  fields.Add("advertsServiceType", advertsServiceType);
  fields.Add("audioServiceType", audioServiceType);
  fields.Add("dataServiceType", dataServiceType);
  fields.Add("localizationServiceType", localizationServiceType);
  fields.Add("loggerConfiguratorServiceType", loggerConfiguratorServiceType);
  fields.Add("pluginsServiceType", pluginsServiceType);
  fields.Add("stateServiceType", stateServiceType);
  fields.Add("dateTimeServiceType", dateTimeServiceType);
}

// Own fields come first, then those of the base; without the base call, whatever ConfigNode lists
// for itself would be lost. ServicesConfig makes no such call because it has no base.
void ServicesFacadeConfigNode::ListFields(FieldList& fields) {
  fields.Add("initializeCoreAutomatically", initializeCoreAutomatically);
  fields.Add("remoteConfigHandlerTypeName", remoteConfigHandlerTypeName);
  fields.Add("waitForRemoteConfig", waitForRemoteConfig);
  fields.Add("servicesConfig", servicesConfig);
  fields.Add("ignoredInitializationFailureTypes", ignoredInitializationFailureTypes);
  ConfigNode::ListFields(fields);
}

void DiagnosticsConfig::ListFields(FieldList& fields) {
  fields.Add("throwExceptions", throwExceptions);
  ConfigNode::ListFields(fields);
}

}  // namespace Halvex
