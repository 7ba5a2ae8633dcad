#include "sdk_core/runtime/config/object_updater.h"

#include "sdk_core/runtime/json/json_parser.h"
#include "sdk_core/runtime/logging/log.h"
#include "sdk_core/runtime/mapping/json_deserializer.h"
#include "sdk_core/runtime/mapping/json_serializer.h"
#include "sdk_core/runtime/mapping/values.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex::Config {
namespace {

using Member = PropertyTree::Member;
using Serialization::Json::JsonDeserializer;
using Serialization::Json::JsonSerializer;

// A list grows by the elements that a patch brings, and by at most this many blanks between them.
constexpr size_t kMostBlankElements = 256;

void UpdateMember(ValueRef target, const Member& member) {
  if (member.tree) return UpdateObject(target, *member.tree);
  if (EqualsIgnoringCase(member.property->Value(), kNullText)) return Reset(target);
  JsonDeserializer::Assign(target, *member.property, member.key);
}

void UpdateSequence(ValueRef sequence, const PropertyTree& tree) {
  const ValueType& type = *sequence.type;
  std::vector<Member> elements = tree.Elements();
  std::erase_if(elements, [](const Member& member) { return !member.Index(); });
  if (elements.empty()) return;

  const size_t size = type.size(sequence.address);
  const size_t highestIndex = *elements.back().Index();
  if (highestIndex >= size) {
    if (!type.resize) {
      return Log::Error(
          "Dynamic expansion of arrays is not supported through reflection. Array will not be "
          "updated!");
    }
    if (highestIndex >= elements.size() + kMostBlankElements) {
      return Log::ErrorFormat("Index {0} is too far beyond the end. List will not be updated!",
                              highestIndex);
    }
    type.resize(sequence.address, highestIndex + 1);
  }
  for (const Member& element : elements) {
    UpdateMember({type.at(sequence.address, *element.Index()), &type.element()}, element);
  }
}

void UpdateDictionary(ValueRef dictionary, const PropertyTree& tree) {
  if (!CanBeDictionaryKey(dictionary.type->key())) {
    return Log::ErrorFormat(
        "Can't update contents in dictionary of type <{0}>. The key needs to be a string, enum, or "
        "a primitive",
        FullNameOf(*dictionary.type));
  }
  for (const Member& member : tree.Members()) {
    if (const ValueRef entry = JsonDeserializer::EntryOf(dictionary, member.key)) {
      UpdateMember(entry, member);
    }
  }
}

void UpdateFields(ValueRef object, const PropertyTree& tree) {
  const FieldList fields = FieldList::Of(object);
  for (const Member& member : tree.Members()) {
    if (const Field* field = fields.Find(member.key)) {
      UpdateMember(field->value, member);
    } else if (member.key != JsonSerializer::EncodedTypeKey) {
      Log::ErrorFormat("Could not find field `{0}` for object of type <{1}>", member.key,
                       FullNameOf(*object.type));
    }
  }
}

void UpdateClass(ValueRef object, const PropertyTree& tree) {
  const MappingHooks hooks = object.type->hooks(object.address);
  if (hooks.notifier && !hooks.notifier->WantsExternalUpdates()) return;
  if (hooks.custom) {
    hooks.custom->Deserialize(tree);
  } else if (tree.HasSequentialLayout()) {
    return Log::Error("Can't parse target sequential object to IList!");
  } else {
    UpdateFields(object, tree);
  }
  if (hooks.notifier) hooks.notifier->NotifyUpdatedExternally();
}

// A new object of the type read from the tree, or with its defaults, as the tree of all its values.
std::shared_ptr<PropertyTree> FreshValues(const ValueType& type, const PropertyTree* tree) {
  std::shared_ptr<void> fresh;
  if (tree) fresh = JsonDeserializer::DeserializeFromPropertyTree(&type, tree);
  if (!fresh) fresh = ReflectionUtility::GetDefaultValue(type);
  if (!fresh) return nullptr;
  return Serialization::Json::JsonParser::ParseCompleteJson(
      JsonSerializer::Serialize({fresh.get(), &type}));
}

}  // namespace

void ReplaceObject(ValueRef target, const PropertyTree* tree) {
  const ValueRef value = Unwrapped(target);
  if (!value || value.type->kind != ValueKind::Object) return;
  const auto fresh = FreshValues(*value.type, tree);
  if (!fresh) return;
  const MappingHooks hooks = value.type->hooks(value.address);
  if (hooks.custom) {
    hooks.custom->Deserialize(*fresh);
  } else {
    for (const Field& field : FieldList::Of(value)) {
      const auto section = fresh->PropertyTrees().Find(field.JsonKey());
      const auto property = fresh->Properties().Find(field.JsonKey());
      if (section) {
        JsonDeserializer::Assign(field.value, *section);
      } else if (property) {
        JsonDeserializer::Assign(field.value, *property, field.JsonKey());
      }
    }
  }
  if (hooks.notifier) hooks.notifier->NotifyUpdatedExternally();
}

void UpdateObject(ValueRef target, const PropertyTree& tree) {
  const ValueRef value = Unwrapped(target);
  if (!value) return JsonDeserializer::Assign(target, tree);
  if (value.type->IsSequence()) return UpdateSequence(value, tree);
  if (value.type->kind == ValueKind::Dictionary) return UpdateDictionary(value, tree);
  if (value.type->kind == ValueKind::Object) return UpdateClass(value, tree);
  if (!value.type->IsScalar()) JsonDeserializer::Assign(value, tree);
}

}  // namespace Halvex::Config
