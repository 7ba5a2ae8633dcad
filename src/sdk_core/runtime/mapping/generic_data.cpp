// The half of JsonSerializer that builds generic data from live values.

#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/mapping/json_serializer.h"
#include "sdk_core/runtime/mapping/values.h"
#include "sdk_core/runtime/tree/property_tree.h"

namespace Halvex::Serialization::Json {
namespace {

using ChildVisitor =
    std::function<void(const std::string& key, ValueRef child, const Field* field)>;

// Visits the elements of a collection or the storable fields of an object.
void VisitChildren(ValueRef parent, const ChildVisitor& visit) {
  const ValueType& type = *parent.type;
  for (size_t i = 0; type.IsSequence() && i < type.size(parent.address); ++i) {
    visit(std::to_string(i), {type.at(parent.address, i), &type.element()}, nullptr);
  }
  if (type.kind == ValueKind::Dictionary && CanBeDictionaryKey(type.key())) {
    type.forEachEntry(parent.address, [&](void* key, void* element) {
      visit(ScalarName({key, &type.key()}), {element, &type.element()}, nullptr);
    });
  }
  for (const Field& field : JsonUtility::GetCorePropertySourceFieldsForType(parent)) {
    visit(std::string(field.name), field.value, &field);
  }
}

PropertyTree& AddChild(PropertyTree& parent, const std::string& key) {
  const auto child = std::make_shared<PropertyTree>();
  parent.RemovePropertyTree(key);
  parent.AddPropertyTree(key, child);
  return *child;
}

bool CanBeGeneric(const ValueType& type) {
  if (type.kind == ValueKind::Tree || type.kind == ValueKind::Untyped) return false;
  return (!type.key || CanBeDictionaryKey(type.key())) &&
         (!type.element || CanBeGeneric(type.element()));
}

}  // namespace

void JsonSerializer::FillGenericDataForObject(IGenericDataProvider& dataProvider, ValueRef object,
                                              PropertyTree& parentPropertyTree) {
  const ValueRef value = Unwrapped(object);
  if (!value) return;
  VisitChildren(value, [&](const std::string& key, ValueRef child, const Field* field) {
    PropertyTree& tree = AddChild(parentPropertyTree, key);
    if (field && field->Has(FieldAttribute::GenericObject)) {
      return SerializeToGenericObject(tree, child);
    }
    FillGenericDataForObject(dataProvider, child, tree);
    if (tree.PropertyTrees().empty()) parentPropertyTree.RemovePropertyTree(key);
  });
}

void JsonSerializer::SerializeToGenericObject(PropertyTree& parentPropertyTree, ValueRef object) {
  const ValueRef value = Unwrapped(object);
  if (!value) {
    if (value.type->IsSequence()) Log::Warning("Array is null");
    return;
  }
  parentPropertyTree.AddOrUpdateProperty(std::string(EncodedTypeKey), EncodedNameOf(*value.type));
  if (value.type->IsScalar()) {
    parentPropertyTree.AddOrUpdateProperty(std::string(EncodedValueKey),
                                           value.type->toText(value.address));
  }
  VisitChildren(value, [&](const std::string& key, ValueRef child, const Field* field) {
    const bool isMissing = !Unwrapped(child);
    if (isMissing && value.type->IsSequence()) Log::Warning("Array element is null");
    if (!isMissing || !field) SerializeToGenericObject(AddChild(parentPropertyTree, key), child);
  });
}

SerializationSupport JsonUtility::GetSerializationSupportForField(const Field& field) {
  return CanBeGeneric(*field.value.type) ? SerializationSupport::CoreGeneric
                                         : SerializationSupport::None;
}

std::vector<Field> JsonUtility::GetCorePropertySourceFieldsForType(ValueRef object) {
  std::vector<Field> fields;
  for (const Field& field : GetSerializableFields(object)) {
    if (GetSerializationSupportForField(field) == SerializationSupport::CoreGeneric) {
      fields.push_back(field);
    }
  }
  return fields;
}

}  // namespace Halvex::Serialization::Json
