#include "sdk_core/runtime/fields/field_list.h"

#include <algorithm>

namespace Halvex {
namespace {

bool IsSerializable(const Field& field) {
  using enum FieldAttribute;
  const bool hidden = field.Has(NonPublic) || field.Has(NotSerialized);
  return !field.Has(DontSerializeToJson) && (!hidden || field.Has(SerializeToJson));
}

}  // namespace

FieldList FieldList::Of(ValueRef object) {
  FieldList fields;
  if (object.type->listFields) object.type->listFields(object.address, fields);
  return fields;
}

const Field* FieldList::Find(std::string_view key) const {
  auto field = std::ranges::find(fields_, key, &Field::name);
  if (field == fields_.end()) field = std::ranges::find(fields_, key, &Field::JsonKey);
  return field == fields_.end() ? nullptr : &*field;
}

FieldList FieldList::Serializable(const std::vector<FieldAttribute>& skipped) const {
  FieldList kept = *this;
  std::erase_if(kept.fields_, [&](const Field& field) {
    return !IsSerializable(field) ||
           std::ranges::any_of(skipped, [&](FieldAttribute skip) { return field.Has(skip); });
  });
  return kept;
}

}  // namespace Halvex
