#include "sdk_core/runtime/mapping/json_deserializer.h"

#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/mapping/json_serializer.h"
#include "sdk_core/runtime/mapping/values.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::Serialization::Json {
namespace {

using Member = PropertyTree::Member;

void LogMismatch(std::string_view name, std::string_view text) {
  Log::ErrorFormat("Can't parse and match type for field: {0} with value '{1}'", name, text);
}

void AssignMember(ValueRef target, const Member& member, std::string_view name) {
  if (member.tree) return JsonDeserializer::Assign(target, *member.tree);
  JsonDeserializer::Assign(target, *member.property, name);
}

void FillSequence(ValueRef sequence, const PropertyTree& tree) {
  const ValueType& type = *sequence.type;
  std::vector<Member> elements = tree.Elements();
  std::erase_if(elements, [](const Member& m) { return m.key == JsonSerializer::EncodedTypeKey; });
  if (type.resize) type.resize(sequence.address, elements.size());
  for (size_t i = 0; i < std::min(elements.size(), type.size(sequence.address)); ++i) {
    AssignMember({type.at(sequence.address, i), &type.element()}, elements[i], elements[i].key);
  }
}

void FillDictionary(ValueRef dictionary, const PropertyTree& tree) {
  for (const Member& member : tree.Members()) {
    if (const ValueRef entry = JsonDeserializer::EntryOf(dictionary, member.key)) {
      AssignMember(entry, member, "value");
    }
  }
}

void FillUntyped(JsonValue& untyped, const PropertyTree& tree) {
  if (tree.HasSequentialLayout()) {
    FillSequence(ValueRef::To(untyped.value.emplace<JsonValue::Array>()), tree);
  } else {
    FillDictionary(ValueRef::To(untyped.value.emplace<JsonValue::Object>()), tree);
  }
}

void FillObject(ValueRef object, const PropertyTree& tree) {
  const MappingHooks hooks = object.type->hooks(object.address);
  if (hooks.custom) {
    hooks.custom->Deserialize(tree);
  } else {
    const FieldList fields = JsonUtility::GetSerializableFields(object);
    for (const Member& member : tree.Members()) {
      const Field* field = fields.Find(member.key);
      if (!field) continue;
      if (member.property && member.property->Value() == kNullText) {
        Reset(field->value);
      } else {
        AssignMember(field->value, member, field->name);
      }
    }
  }
  if (hooks.callback) hooks.callback->OnDeserialization();
}

// The value is freshly constructed.
void Fill(ValueRef value, const PropertyTree& tree) {
  const ValueType& type = *value.type;
  switch (type.kind) {
    case ValueKind::Nullable:
      if (!type.adopt) return Fill({type.emplace(value.address), &type.element()}, tree);
      return type.adopt(value.address,
                        JsonDeserializer::DeserializeFromPropertyTree(&type.element(), &tree));
    case ValueKind::List:
    case ValueKind::Array:
      return FillSequence(value, tree);
    case ValueKind::Dictionary:
      return FillDictionary(value, tree);
    case ValueKind::Tree:
      *static_cast<PropertyTree*>(value.address) = PropertyTree(tree);
      return;
    case ValueKind::Untyped:
      return FillUntyped(*static_cast<JsonValue*>(value.address), tree);
    case ValueKind::Object:
      return FillObject(value, tree);
    default:
      return;  // A tree holds nothing for a scalar.
  }
}

bool TryParseNullable(ValueRef value, std::string_view text, JsonObjectType kind) {
  const ValueType& type = *value.type;
  const ValueType& inner = Unwrapped(type);
  if (!inner.IsScalar() && inner.kind != ValueKind::Untyped) return false;
  if (type.adopt) {
    type.adopt(value.address, type.element().create());
  } else {
    type.emplace(value.address);
  }
  return JsonDeserializer::TryParseValueType({type.target(value.address), &type.element()}, text,
                                             kind);
}

}  // namespace

std::shared_ptr<void> JsonDeserializer::DeserializeFromPropertyTree(const ValueType* type,
                                                                    const PropertyTree* tree) {
  if (!tree || !type) {
    Exceptions::Throw(
        tree ? ArgumentException("Type cannot be null when deserializing object", "type")
             : ArgumentException("Property tree cannot be null", "propertyTree"));
    return nullptr;
  }
  if (const Instance heir = ReflectionUtility::CreateInstance(EncodedTypeOf(*tree, *type))) {
    Fill({heir.object.get(), &heir.type->Shape()}, *tree);
    return heir.As(*type->id);
  }
  const auto value = ReflectionUtility::GetDefaultValue(*type);
  if (value) {
    Fill({value.get(), type}, *tree);
  } else {
    Log::ErrorFormat("Can't create an instance of type {0}", FullNameOf(*type));
  }
  return value;
}

std::shared_ptr<void> JsonDeserializer::DeserializeFromContainer(
    const ValueType* type, const IPropertyContainer* container) {
  return DeserializeFromPropertyTree(type, dynamic_cast<const PropertyTree*>(container));
}

void JsonDeserializer::Assign(ValueRef target, const PropertyTree& tree) {
  Reset(target);
  Fill(target, tree);
}

void JsonDeserializer::Assign(ValueRef target, const JsonProperty& scalar, std::string_view name) {
  if (!TryParseValueType(target, scalar.Value(), scalar.ObjectType()))
    LogMismatch(name, scalar.Value());
}

bool JsonDeserializer::TryParseValueType(ValueRef value, std::string_view text,
                                         JsonObjectType jsonObjectType) {
  using enum JsonObjectType;
  if (jsonObjectType < String || jsonObjectType > Null) {
    throw ArgumentOutOfRangeException("jsonObjectType");
  }
  Reset(value);
  if (jsonObjectType == Null || jsonObjectType == Object || jsonObjectType == Array) return true;
  if (value.type->IsScalar()) return value.type->fromText(value.address, text);
  if (value.type->kind == ValueKind::Nullable) return TryParseNullable(value, text, jsonObjectType);
  if (value.type->kind != ValueKind::Untyped) return false;
  static_cast<JsonValue*>(value.address)->value = std::string(text);
  return true;
}

ValueRef JsonDeserializer::EntryOf(ValueRef dictionary, std::string_view key) {
  const ValueType& type = *dictionary.type;
  const auto parsed = ReflectionUtility::GetDefaultValue(type.key());
  if (parsed && TryParseValueType({parsed.get(), &type.key()}, key)) {
    return {type.entry(dictionary.address, parsed.get()), &type.element()};
  }
  LogMismatch("key", key);
  return {};
}

}  // namespace Halvex::Serialization::Json
