#include "sdk_core/runtime/mapping/json.h"

#include "sdk_core/runtime/json/json_utility.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/mapping/json_serializer.h"

namespace Halvex::Serialization::Json {
namespace {

const ValueType* ShapeOf(const Type* type) { return type ? &type->Shape() : nullptr; }

std::string Printed(std::string compact, bool prettyPrint) {
  return prettyPrint ? JsonUtility::PrettyPrintJson(compact) : std::move(compact);
}

}  // namespace

Instance Json::DeserializeFromString(const Type* type, std::string_view text) {
  return {Deserialize(ShapeOf(type), text), type};
}

Instance Json::DeserializeFromPropertyTree(const Type* type, const PropertyTree* tree) {
  return DeserializeFromContainer(type, tree);
}

Instance Json::DeserializeFromContainer(const Type* type, const IPropertyContainer* container) {
  return {JsonDeserializer::DeserializeFromContainer(ShapeOf(type), container), type};
}

std::shared_ptr<PropertyTree> Json::GetPropertyTreeFromJson(std::string_view text) {
  size_t end = 0;
  return JsonParser::ParseJsonToPropertyTree(text, 0, end);
}

std::string Json::GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint) {
  return Printed(JsonParser::GetJsonFromPropertyTree(tree), prettyPrint);
}

std::shared_ptr<IPropertyContainer> Json::GetContainerFromJson(std::string_view text) {
  return JsonParser::ParseJsonToContainer(text);
}

std::string Json::GetJsonFromContainer(const IPropertyContainer& container) {
  const auto* tree = dynamic_cast<const PropertyTree*>(&container);
  if (!tree) throw NotSupportedException("Only a PropertyTree can be written as JSON.");
  return GetJsonFromPropertyTree(*tree);
}

std::string Json::Escape(std::string_view text) { return JsonUtility::Escape(text); }

std::string Json::Enquote(std::string_view text) { return JsonUtility::Enquote(text); }

std::string Json::Serialize(ValueRef value, bool prettyPrint) {
  return Printed(JsonSerializer::Serialize(value), prettyPrint);
}

std::shared_ptr<void> Json::Deserialize(const ValueType* type, std::string_view text) {
  auto value =
      JsonDeserializer::DeserializeFromPropertyTree(type, GetPropertyTreeFromJson(text).get());
  if (!value) Log::Error("Can't deserialize as object");
  return value;
}

}  // namespace Halvex::Serialization::Json
