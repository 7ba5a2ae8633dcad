#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk_core/privacy/consent/consent_types.h"
#include "sdk_core/runtime/config/config_node.h"

namespace Halvex::Privacy {

struct ConsentTypeViewConfiguration {
  void ListFields(FieldList& fields) {
    fields.Add("consentType", consentType);
    fields.Add("consentViewTypeName", consentViewTypeName);
    fields.Add("askForConsentAutomatically", askForConsentAutomatically);
  }

  ConsentType consentType = ConsentType::None;
  /// The full name of an IConsentView.
  std::string consentViewTypeName;
  bool askForConsentAutomatically = false;
};

class ConsentConfigNode : public ConfigNode {
 public:
  static constexpr std::string_view kKey = "consent";
  static constexpr std::string_view kDefaultName = "Consent Config Node";

  std::string_view Key() const override { return kKey; }
  void ListFields(FieldList& fields) override {
    fields.Add("consentTypeViewConfigurations", consentTypeViewConfigurations);
    fields.Add("consentManagementViewTypeName", consentManagementViewTypeName);
    fields.Add("consentStatusDataTypeName", consentStatusDataTypeName);
    ConfigNode::ListFields(fields);
  }

  /// Without any list, every type is asked for automatically.
  std::optional<std::vector<ConsentTypeViewConfiguration>> consentTypeViewConfigurations;
  /// The view that shows all types at once; empty for none.
  std::string consentManagementViewTypeName;
  /// The full name of an IConsentStatusData.
  std::string consentStatusDataTypeName;
};

}  // namespace Halvex::Privacy
