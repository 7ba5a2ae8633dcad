/*
 * Looks through optionals and pointers, and supplies the names under which scalars and types
 * appear in JSON. EncodedNameOf and EncodedTypeOf are the two directions of one exchange: the
 * first gives a type's name for writing, the second turns a name found in a tree back into a type
 * and checks it against the requested one.
 */
#include "sdk_core/runtime/mapping/values.h"

#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/mapping/json_serializer.h"
#include "sdk_core/runtime/tree/property_tree.h"
#include "sdk_core/runtime/types/configured_type.h"

namespace Halvex {

const ValueType& Unwrapped(const ValueType& type) {
  return type.kind == ValueKind::Nullable ? Unwrapped(type.element()) : type;
}

ValueRef Unwrapped(ValueRef value) {
  if (value.type->kind != ValueKind::Nullable) return ReflectionUtility::MostDerived(value);
  // An empty wrapper passes on a null address with its element type, so the result has a type even
  // when there is no value.
  return Unwrapped({value ? value.type->target(value.address) : nullptr, &value.type->element()});
}

void Reset(ValueRef value) {
  if (value.type->reset) value.type->reset(value.address);
}

bool CanBeDictionaryKey(const ValueType& type) {
  return type.IsScalar() && type.kind != ValueKind::Time;
}

std::string ScalarName(ValueRef scalar) {
  const std::string text = scalar.type->toText(scalar.address);
  // An enumeration's toText gives its number, which is parsed and looked up: if 2 is named Gold,
  // "2" becomes "Gold".
  return scalar.type->describeEnum ? scalar.type->describeEnum().NameOf(std::stoll(text)) : text;
}

std::string FullNameOf(const ValueType& type) { return ReflectionUtility::FullNameOf(*type.id); }

std::string EncodedNameOf(const ValueType& type) {
  const Type* registered = ReflectionUtility::GetType(*type.id);
  return registered ? registered->AssemblyQualifiedName() : FullNameOf(type);
}

const Type* EncodedTypeOf(const PropertyTree& tree, const ValueType& requested) {
  const auto name = tree.Properties().Find(Serialization::Json::JsonSerializer::EncodedTypeKey);
  if (!name || name->Value().empty() || requested.kind != ValueKind::Object) return nullptr;
  const Type* type = FindConfiguredType(name->Value());
  // A name that finds no type returns null without a message here; a type that was found but does
  // not fit is logged first.
  if (!type || ReflectionUtility::InheritsOrImplements(*type, *requested.id)) return type;
  Log::ErrorFormat("Type '{0}' is not assignable to '{1}' and will not be created.", type,
                   FullNameOf(requested));
  return nullptr;
}

}  // namespace Halvex
