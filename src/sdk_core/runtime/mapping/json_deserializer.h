#pragma once

#include <memory>
#include <string_view>

#include "sdk_core/runtime/fields/field_list.h"
#include "sdk_core/runtime/tree/property_tree.h"

namespace Halvex::Serialization::Json {

/// Fills values from parsed JSON by their listed fields. Unknown keys are ignored, missing ones
/// leave a field as it was constructed, and problems are logged.
class JsonDeserializer {
 public:
  /// A new value, given by its address as `type`; null when none can be made. It is of the class
  /// named under "core_InstanceType" only if that inherits `type`. A missing argument goes to
  /// Exceptions::Throw.
  static std::shared_ptr<void> DeserializeFromPropertyTree(const ValueType* type,
                                                           const PropertyTree* tree);
  /// Accepts only a container that is a property tree.
  static std::shared_ptr<void> DeserializeFromContainer(const ValueType* type,
                                                        const IPropertyContainer* container);

  /// Replaces the value with what the tree holds.
  static void Assign(ValueRef target, const PropertyTree& tree);
  /// Replaces the value with a scalar. A failure is logged under `name`.
  static void Assign(ValueRef target, const JsonProperty& scalar, std::string_view name);

  /// Converts a scalar's text to the value's type. A failure leaves the value zero.
  static bool TryParseValueType(ValueRef value, std::string_view text,
                                JsonObjectType jsonObjectType = JsonObjectType::String);
  /// The dictionary's value under a key given as text, added when missing; none for a bad key.
  static ValueRef EntryOf(ValueRef dictionary, std::string_view key);
};

}  // namespace Halvex::Serialization::Json
