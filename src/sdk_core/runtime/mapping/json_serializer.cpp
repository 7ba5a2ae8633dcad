/*
 * Turns a value into compact JSON text by walking it together with its type description. Serialize
 * takes the root's provider of generic data and starts WriteValue, which strips wrappers and picks
 * a writer by kind; the writers of containers and classes come back to WriteValue for what they
 * hold. On the way down GoDeeper extends a path, and that path is the key under which the provider
 * is asked for GenericObject fields and for some null values. What the provider returns is a
 * property tree, which WriteGeneric walks beside the declared type, as there is no live object to
 * read.
 */
#include "sdk_core/runtime/mapping/json_serializer.h"

#include <utility>

#include "sdk_core/runtime/json/json_parser.h"
#include "sdk_core/runtime/json/json_utility.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/mapping/values.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::Serialization::Json {
namespace {

using Args = JsonSerializationArgs;
using enum FieldAttribute;

std::string Quoted(std::string_view text) {
  return JsonUtility::Enquote(JsonUtility::Escape(text));
}

// The text of an array or an object, put together member by member.
class Members {
 public:
  static Members OfArray() { return {'[', ']'}; }
  static Members OfObject() { return {'{', '}'}; }

  void Add(std::string_view member) {
    // An empty member is skipped together with its comma, so a field that could not be written
    // leaves no gap. The text begins with its bracket, so a size above 1 means that a member is
    // already there: "[" becomes "[1" and then "[1,2".
    if (!member.empty()) text_.append(text_.size() > 1 ? "," : "").append(member);
  }
  void Add(std::string_view key, const std::string& value) { Add(Quoted(key) + ':' + value); }
  // Moves the text out, so nothing may be added afterwards.
  std::string Close() { return std::move(text_) + closing_; }

 private:
  Members(char opening, char closing) : text_(1, opening), closing_(closing) {}

  std::string text_;
  char closing_;
};

std::string Keyed(std::string_view key, const std::string& value) {
  if (key.empty()) return value;
  // A key that already contains a quote is taken as quoted and used as it stands. Neither form is
  // escaped here.
  return (key.find('"') == key.npos ? JsonUtility::Enquote(key) : std::string(key)) + ':' + value;
}

// Whether a value declared as this type may be of a class derived from it. The registry says so
// for its interfaces and abstract classes, even those that C++ could make; a class that it
// does not know is asked whether it can be made at all.
bool IsAbstract(const ValueType& type) {
  // Optionals, pointers and sequences are judged by what they finally hold, so a list of pointers
  // to an interface counts as abstract.
  if (type.kind == ValueKind::Nullable || type.IsSequence()) return IsAbstract(type.element());
  if (!type.mostDerived) return false;
  if (const Type* registered = ReflectionUtility::GetType(*type.id)) {
    return registered->IsAbstract() || registered->IsInterface();
  }
  return !type.create;
}

// The attribute on the class, or on one it inherits from, is enough by itself. Otherwise the field
// decides, so without a field, as for the root and for dictionary entries, the type name is
// written only for classes with that attribute.
bool ShouldEncodeInstanceType(const Field* field, const ValueType& type) {
  const Type* registered = ReflectionUtility::GetType(*type.id);
  if (registered &&
      ReflectionUtility::GetInheritedAttribute<EncodeInstanceTypeToJsonAttribute>(*registered)) {
    return true;
  }
  return field && (field->Has(EncodeInstanceTypeToJson) || field->Has(GenericObject) ||
                   IsAbstract(*field->value.type));
}

std::string WriteScalar(ValueRef value, const Field* field) {
  const ValueType& type = *value.type;
  const bool asString = (field && field->Has(SerializeToJsonAsString)) ||
                        (type.describeEnum && type.describeEnum().serializeToJsonAsString);
  // A bare enumeration is written as its number through toText, a quoted one as its name through
  // ScalarName. Either the field or the enumeration's own description can ask for the string form.
  const bool isBare =
      !asString && (type.kind == ValueKind::Literal || type.kind == ValueKind::Enum);
  if (!isBare) return Quoted(ScalarName(value));
  // JSON has no number for these.
  const std::string text = type.toText(value.address);
  return text == "NaN" || text.ends_with("Infinity") ? Quoted(text) : text;
}

std::string WriteGeneric(const PropertyTree& data, const ValueType& declared, const Field* field);

std::string WriteGenericObject(const PropertyTree& data, const ValueType& declared,
                               const Field* field) {
  Members members = Members::OfObject();
  // The tree is asked for a type name only if this place should carry one. A name that can't be
  // used gives null, and the declared type's fields are written instead.
  const Type* encoded =
      ShouldEncodeInstanceType(field, declared) ? EncodedTypeOf(data, declared) : nullptr;
  if (encoded)
    members.Add(JsonSerializer::EncodedTypeKey, Quoted(encoded->AssemblyQualifiedName()));

  // Only an object can list the fields of its class.
  const ValueType& type = encoded ? encoded->Shape() : declared;
  // The default value serves only to list the fields; the values written come from the tree. If
  // none can be made, the whole object becomes null, including any type name already added.
  const auto specimen = ReflectionUtility::GetDefaultValue(type);
  if (!specimen) return std::string(kNullText);
  for (const Field& member : JsonUtility::GetSerializableFields({specimen.get(), &type})) {
    // The tree is searched by the field's name, while the output uses its JSON key, which may
    // differ. A field without a subtree is left out.
    if (const auto child = data.PropertyTrees().Find(member.name)) {
      members.Add(Keyed(member.JsonKey(), WriteGeneric(*child, *member.value.type, &member)));
    }
  }
  return members.Close();
}

std::string WriteGeneric(const PropertyTree& data, const ValueType& declared, const Field* field) {
  const ValueType& type = Unwrapped(declared);
  if (type.IsScalar()) {
    const auto text = data.Properties().Find(JsonSerializer::EncodedValueKey);
    if (!text) return std::string(kNullText);
    const auto value = type.create();
    // The stored text is read into a temporary value and written again by WriteScalar, so generic
    // data follows the same rules for quotes and enumerations as a live field.
    type.fromText(value.get(), text->Value());
    return WriteScalar({value.get(), &type}, field);
  }
  if (type.kind == ValueKind::Object) return WriteGenericObject(data, type, field);
  if (!type.element) {
    Log::ErrorFormat("Unable to serialize generic object object {0} of type {1}",
                     field ? field->name : "", FullNameOf(type));
    return std::string(kNullText);
  }
  Members members = type.IsSequence() ? Members::OfArray() : Members::OfObject();
  for (const auto& [key, property, child] : type.IsSequence() ? data.Elements() : data.Members()) {
    // Only subtrees count as elements. A plain property beside them, such as a stored type name,
    // must not become an entry.
    if (!child) continue;
    const std::string element = WriteGeneric(*child, type.element(), field);
    members.Add(type.IsSequence() ? element : Quoted(key) + ':' + element);
  }
  return members.Close();
}

const PropertyTree* GenericDataAt(const Args& args) {
  return args.dataProvider ? args.dataProvider->GetGenericData(args.currentPath) : nullptr;
}

std::string WriteValue(ValueRef value, const Field* field, const Args& args);

// Empty when the field can't be written.
std::string WriteField(const Field& field, const Args& args) {
  // A GenericObject field takes its content from the provider alone, whatever the object itself
  // holds. Without data the error is logged and the empty result makes Members drop the field, key
  // included.
  if (!field.Has(GenericObject))
    return Keyed(field.JsonKey(), WriteValue(field.value, &field, args));
  if (const PropertyTree* data = GenericDataAt(args)) {
    return Keyed(field.JsonKey(), WriteGeneric(*data, *field.value.type, &field));
  }
  Log::ErrorFormat("Could not serialize generic data of the {0}", field.name);
  return {};
}

std::string SerializeClass(ValueRef object, const Field* field, const Args& args) {
  // Custom serialization replaces everything below: neither the type name nor the listed fields
  // are added to its tree.
  if (const ICustomJsonSerialization* custom = object.type->hooks(object.address).custom) {
    const auto tree = custom->Serialize();
    return tree ? JsonParser::GetJsonFromPropertyTree(*tree) : std::string(kNullText);
  }
  Members members = Members::OfObject();
  // The object came through Unwrapped, so the name is that of its real class and not of the
  // declared one.
  if (ShouldEncodeInstanceType(field, *object.type)) {
    members.Add(JsonSerializer::EncodedTypeKey, Quoted(EncodedNameOf(*object.type)));
  }
  for (const Field& member :
       JsonUtility::GetSerializableFields(object, args.dontSerializeFieldAttributesTypes)) {
    // The path is built from the field's name, not its JSON key, so a different key in the output
    // does not move the generic data.
    members.Add(WriteField(member, args.GoDeeper(member.name)));
  }
  return members.Close();
}

std::string WriteDictionary(ValueRef dictionary, const Args& args) {
  const ValueType& type = *dictionary.type;
  // The key type is checked before any entry is read, so even an empty dictionary with an
  // unsuitable key type gives null.
  if (!CanBeDictionaryKey(type.key())) {
    Log::ErrorFormat("Type {0} can't be used as a key in serialized dictionary!",
                     FullNameOf(type.key()));
    return std::string(kNullText);
  }
  Members members = Members::OfObject();
  type.forEachEntry(dictionary.address, [&](void* key, void* element) {
    const std::string name = ScalarName({key, &type.key()});
    // Entries get no field, so attributes on the dictionary's field do not reach them. The key's
    // text is also the next step of the path.
    members.Add(name, WriteValue({element, &type.element()}, nullptr, args.GoDeeper(name)));
  });
  return members.Close();
}

std::string WriteSequence(ValueRef sequence, const Field* field, const Args& args) {
  const ValueType& type = *sequence.type;
  Members members = Members::OfArray();
  for (size_t i = 0; i < type.size(sequence.address); ++i) {
    // Elements share the sequence's field, so its attributes apply to each of them: with
    // SerializeToJsonAsString, the numbers 1 and 2 give ["1","2"].
    members.Add(
        WriteValue({type.at(sequence.address, i), &type.element()}, field, args.GoDeeper(i)));
  }
  return members.Close();
}

std::string WriteUntyped(const JsonValue& value, const Args& args) {
  if (const auto* text = value.AsText()) return Quoted(*text);
  if (const auto* array = value.AsArray())
    return WriteSequence(ValueRef::To(*array), nullptr, args);
  if (const auto* object = value.AsObject()) return WriteDictionary(ValueRef::To(*object), args);
  return std::string(kNullText);
}

// What the object lacks, its provider of generic data may still have.
std::string WriteMissing(const ValueType& type, const Field* field, const Args& args) {
  // With a provider, a null array is written as empty without a lookup. Only lists and objects are
  // looked up at the current path; other kinds, and paths without data, give null.
  if (args.dataProvider && type.kind == ValueKind::Array) return "[]";
  const bool canBeGeneric = type.kind == ValueKind::List || type.kind == ValueKind::Object;
  const PropertyTree* data = canBeGeneric ? GenericDataAt(args) : nullptr;
  return data ? WriteGeneric(*data, type, field) : std::string(kNullText);
}

std::string WriteValue(ValueRef wrapped, const Field* field, const Args& args) {
  const ValueRef value = Unwrapped(wrapped);
  // An empty wrapper still yields the type inside it, which WriteMissing needs to choose its
  // answer.
  if (!value) return WriteMissing(*value.type, field, args);
  switch (value.type->kind) {
    case ValueKind::List:
    case ValueKind::Array:
      return WriteSequence(value, field, args);
    case ValueKind::Dictionary:
      return WriteDictionary(value, args);
    case ValueKind::Tree:
      return JsonParser::GetJsonFromPropertyTree(*static_cast<PropertyTree*>(value.address));
    case ValueKind::Untyped:
      return WriteUntyped(*static_cast<JsonValue*>(value.address), args);
    case ValueKind::Object:
      return SerializeClass(value, field, args);
    default:
      return WriteScalar(value, field);
  }
}

}  // namespace

Args Args::GoDeeper(std::string_view field) const {
  Args deeper = *this;
  // Only lookups at the provider read the path, so none is built without one. From an empty path,
  // "shop", "items" and index 0 lead to "shop", "shop/items" and "shop/items/0". The caller's
  // arguments stay unchanged, so siblings start from the same path.
  if (dataProvider) {
    deeper.currentPath =
        currentPath.empty() ? std::string(field) : Format("{0}/{1}", currentPath, field);
  }
  return deeper;
}

std::string JsonSerializer::Serialize(ValueRef object, std::string_view key, Args args) {
  // Paths count from this root, so one left in the caller's arguments is dropped.
  args.currentPath.clear();
  if (const ValueRef root = Unwrapped(object); root && root.type->hooks) {
    // A root with hooks overrides the caller's provider, even when its own is null.
    args.dataProvider = root.type->hooks(root.address).genericData;
  }
  // The provider must be brought up to date before the walk begins to read from it.
  if (args.dataProvider) args.dataProvider->UpdateIfDirty();
  return Keyed(key, WriteValue(object, nullptr, args));
}

// A value that is not a scalar gives the full name of its class, not its content.
std::string JsonSerializer::ObjectValueToString(ValueRef wrapped) {
  const ValueRef value = Unwrapped(wrapped);
  if (!value) return std::string(kNullText);
  return JsonUtility::Escape(value.type->IsScalar() ? ScalarName(value) : FullNameOf(*value.type));
}

FieldList JsonUtility::GetSerializableFields(
    ValueRef object, const std::vector<FieldAttribute>& ignoreFieldAttributesTypes) {
  return FieldList::Of(object).Serializable(ignoreFieldAttributesTypes);
}

}  // namespace Halvex::Serialization::Json
