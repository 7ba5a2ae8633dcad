/*
 * Declares a config node for a simulated advertising identifier and the consent that goes with it,
 * stored under the "advertising_id" key.
 */
#pragma once

#include <string>

#include "sdk_core/privacy/consent/consent_types.h"
#include "sdk_core/runtime/config/config_node.h"
#include "sdk_core/runtime/utility/identifiers.h"

namespace Halvex::AdvertisingId {

/// What an editor would simulate. Nothing reads it on a device.
class AdvertisingIdConfigNode : public ConfigNode {
 public:
  static constexpr std::string_view kDefaultName = "Advertising ID Config Node";

  std::string_view Key() const override { return "advertising_id"; }
  void ListFields(FieldList& fields) override {
    // The names are the keys in the config, so they must stay as they are for stored values to be
    // found.
    fields.Add("maskAdvertisingIdConsentValueWhenNotRequired",
               maskAdvertisingIdConsentValueWhenNotRequired);
    fields.Add("editorAdvertisingIdConsentStatus", editorAdvertisingIdConsentStatus);
    fields.Add("editorAdvertisingId", editorAdvertisingId);
    ConfigNode::ListFields(fields);
  }

  bool maskAdvertisingIdConsentValueWhenNotRequired = true;
  // Starts as Granted, unlike AdvertisingIdInfo, whose status starts as Unknown.
  Privacy::ConsentStatus editorAdvertisingIdConsentStatus = Privacy::ConsentStatus::Granted;
  // Generated anew for each node that is made, so two fresh nodes do not share an identifier.
  std::string editorAdvertisingId = NewGuid();
};

}  // namespace Halvex::AdvertisingId
