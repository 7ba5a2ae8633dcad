#pragma once

#include <string_view>
#include <vector>

#include "sdk_core/runtime/fields/value_type.h"

namespace Halvex {

enum class FieldAttribute : unsigned {
  /// Never written or read, though a configuration patch may still set it.
  DontSerializeToJson = 1 << 0,
  /// Takes part in spite of NonPublic or NotSerialized.
  SerializeToJson = 1 << 1,
  NonPublic = 1 << 2,
  NotSerialized = 1 << 3,
  /// A number, boolean or character is written in quotes, an enumeration as its name.
  SerializeToJsonAsString = 1 << 4,
  /// The value's class is written under "core_InstanceType".
  EncodeInstanceTypeToJson = 1 << 5,
  /// The value is written from the owner's generic data instead of from the field.
  GenericObject = 1 << 6,
  /// Authoring tools leave the field out of the configuration.
  DontSerializeToConfig = 1 << 7,
};

/// One field of one object.
struct Field {
  /// Gives the field another key in JSON. Reading accepts the name as well.
  Field& As(std::string_view jsonKey) {
    alias = jsonKey;
    return *this;
  }
  Field& With(FieldAttribute attribute) {
    attributes |= static_cast<unsigned>(attribute);
    return *this;
  }

  bool Has(FieldAttribute attribute) const { return attributes & static_cast<unsigned>(attribute); }
  std::string_view JsonKey() const { return alias.empty() ? name : alias; }

  std::string_view name;
  ValueRef value;
  std::string_view alias = {};
  unsigned attributes = 0;
};

/// The fields of a mapped class. It lists them once, its own before those of its base, and that
/// list serves JSON writing, reading and patching in place:
///
///     void ListFields(FieldList& fields) {
///       fields.Add("eventType", eventType).As("event_type");
///       PayloadBase::ListFields(fields);
///     }
///
/// See ValueKind for the types that a field may have. A collection class that lists fields is
/// written directly as an object of those fields.
class FieldList {
 public:
  /// The fields of an object; none for any other value.
  static FieldList Of(ValueRef object);

  template <class T>
  Field& Add(std::string_view name, T& value) {
    return fields_.emplace_back(name, ValueRef::To(value));
  }

  /// The first field of that name, else the first with that alias, else null.
  const Field* Find(std::string_view key) const;
  /// The fields that JSON holds, less those with one of the given attributes.
  FieldList Serializable(const std::vector<FieldAttribute>& skipped = {}) const;

  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }

 private:
  std::vector<Field> fields_;
};

}  // namespace Halvex
