/*
 * Gives configuration nodes their common behaviour: announcing a patch, listing the base fields,
 * deriving a key from the class, and refreshing generic data only when it is out of date.
 */
#include "sdk_core/runtime/config/config_node.h"

#include "sdk_core/runtime/mapping/json_serializer.h"
#include "sdk_core/runtime/tree/property_tree.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex {

void UpdatableConfigNode::NotifyUpdatedExternally() {
  // The node's own hook runs first, so listeners find it already adjusted; SerializedConfigNode,
  // for one, is marked dirty by then.
  OnContentExternallyUpdated();
  UpdatedExternally.Raise();
}

void ConfigNode::ListFields(FieldList& fields) {
  fields.Add("useThisConfig", useThisConfig).With(FieldAttribute::DontSerializeToConfig);
  fields.Add("isUpToDateWithConfig", isUpToDateWithConfig)
      .With(FieldAttribute::DontSerializeToConfig);
}

std::string JsonConfigNode::KeyOf(const std::type_info& nodeType) {
  const Type* type = ReflectionUtility::GetType(nodeType);
  return type ? type->AssemblyQualifiedName() : SourceNameOf(nodeType);
}

SerializedConfigNode::SerializedConfigNode() : genericData_(std::make_shared<PropertyTree>()) {}

void SerializedConfigNode::UpdateIfDirty() {
  // The flag is cleared before the fill, so a MarkDirty during it still counts for the next call.
  // It starts true, so the first call fills.
  if (!std::exchange(isDirty_, false)) return;
  Serialization::Json::JsonSerializer::FillGenericDataForObject(*this, ValueRef::To(*this),
                                                                *genericData_);
}

PropertyTree* SerializedConfigNode::GetGenericData(std::string_view path) {
  // Checked first so that an absent path gives null.
  if (!genericData_->ContainsPropertyTreeKey(path)) return nullptr;
  return genericData_->GetPropertyTree(path).get();
}

PropertyTree& SerializedConfigNode::GetOrCreateGenericData(std::string_view path) {
  return genericData_->GetOrCreatePropertyTree(path);
}

}  // namespace Halvex
