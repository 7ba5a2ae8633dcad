#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk_core/runtime/fields/field_list.h"

namespace Halvex::Serialization::Json {

/// On a registered class: it and its heirs write their type under "core_InstanceType".
struct EncodeInstanceTypeToJsonAttribute {};

/// Who can store a field of a generic object.
enum class SerializationSupport { Engine = 0, CoreGeneric = 1, None = 2 };

struct JsonSerializationArgs {
  /// The same arguments, one field or one element further down.
  JsonSerializationArgs GoDeeper(std::string_view field) const;
  JsonSerializationArgs GoDeeper(size_t index) const { return GoDeeper(std::to_string(index)); }

  /// Fields with one of these are left out.
  std::vector<FieldAttribute> dontSerializeFieldAttributesTypes;
  IGenericDataProvider* dataProvider = nullptr;
  std::string currentPath;
};

/// Writes values as compact JSON by their listed fields. Problems are logged, not thrown.
class JsonSerializer {
 public:
  static constexpr std::string_view EncodedTypeKey = "core_InstanceType";
  static constexpr std::string_view EncodedValueKey = "core_InstanceValue";

  /// With a key the text is one member, `"key":value`.
  static std::string Serialize(ValueRef object, std::string_view key = {},
                               JsonSerializationArgs args = {});
  /// A scalar's text, escaped but without quotes; an enumeration's name.
  static std::string ObjectValueToString(ValueRef value);

  /// Stores each GenericObject field at or below the object under its path in the tree, and drops
  /// what was there.
  static void FillGenericDataForObject(IGenericDataProvider& dataProvider, ValueRef object,
                                       PropertyTree& parentPropertyTree);
  /// Stores one value in the form of generic data.
  static void SerializeToGenericObject(PropertyTree& parentPropertyTree, ValueRef object);
};

namespace JsonUtility {

/// The object's fields that JSON holds, less those with one of the given attributes.
FieldList GetSerializableFields(ValueRef object,
                                const std::vector<FieldAttribute>& ignoreFieldAttributesTypes = {});
/// Our engine stores no field by itself, so the answer is CoreGeneric or None.
SerializationSupport GetSerializationSupportForField(const Field& field);
/// The object's fields that generic data can hold.
std::vector<Field> GetCorePropertySourceFieldsForType(ValueRef object);

}  // namespace JsonUtility
}  // namespace Halvex::Serialization::Json
