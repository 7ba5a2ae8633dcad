/*
 * Declares a config node that holds a made-up advertising status under the "ads" key.
 */
#pragma once

#include "sdk_core/privacy/advertisements/advertising_identifier_status.h"
#include "sdk_core/runtime/config/config_node.h"
#include "sdk_core/runtime/utility/identifiers.h"

namespace Halvex::Advertisements {

/// What an editor would simulate. Nothing reads it on a device.
class AdvertisementsConfigNode : public ConfigNode {
 public:
  static constexpr std::string_view kDefaultName = "Advertisements Config Node";

  std::string_view Key() const override { return "ads"; }
  void ListFields(FieldList& fields) override {
    fields.Add("editorAdvertisementIdentifierStatus", editorAdvertisementIdentifierStatus);
    ConfigNode::ListFields(fields);
  }

  // The values are support, identifier and error text, in that order. A new node starts out
  // supported, with a freshly generated identifier and no error.
  AdvertisingIdentifierStatus editorAdvertisementIdentifierStatus{true, NewGuid(), ""};
};

}  // namespace Halvex::Advertisements
