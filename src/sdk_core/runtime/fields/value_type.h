#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "sdk_core/runtime/base/enum_description.h"
#include "sdk_core/runtime/fields/json_value.h"
#include "sdk_core/runtime/fields/mapping_hooks.h"
#include "sdk_core/runtime/fields/scalar_text.h"

namespace Halvex {

class FieldList;
struct ValueType;

/// The description of a C++ type that JSON writing, reading and patching work from.
template <class T>
const ValueType& ValueTypeOf();

/// A borrowed value of any mapped type.
struct ValueRef {
  template <class T>
  static ValueRef To(const T& value) {
    return {const_cast<T*>(&value), &ValueTypeOf<T>()};
  }

  explicit operator bool() const { return address != nullptr; }

  void* address = nullptr;
  const ValueType* type = nullptr;
};

enum class ValueKind {
  Literal,     ///< A boolean, character or number.
  String,      ///< std::string; null reads as "".
  Enum,        ///< Named through an EnumDescription.
  Time,        ///< DateTime or TimeSpan.
  Nullable,    ///< std::optional, or std::shared_ptr, which may hold a derived class.
  List,        ///< std::vector
  Array,       ///< std::array
  Dictionary,  ///< std::map
  Tree,        ///< PropertyTree
  Untyped,     ///< JsonValue
  Object,      ///< Any other class.
};

/// What can be done with a value of one type. Only the operations of its kind are set.
struct ValueType {
  using Accessor = const ValueType& (*)();

  bool IsScalar() const { return toText != nullptr; }
  bool IsSequence() const { return kind == ValueKind::List || kind == ValueKind::Array; }

  ValueKind kind = ValueKind::Object;
  const std::type_info* id = nullptr;
  /// Null for a type that cannot be made without arguments.
  std::shared_ptr<void> (*create)() = nullptr;
  /// Gives the value its zero, empty or null state. Null for a class that cannot be assigned.
  void (*reset)(void* value) = nullptr;

  // Scalars.
  std::string (*toText)(const void* value) = nullptr;
  /// A text that does not fit leaves zero and answers false.
  bool (*fromText)(void* value, std::string_view text) = nullptr;
  EnumDescription (*describeEnum)() = nullptr;

  /// The type inside a nullable, list, array or dictionary.
  Accessor element = nullptr;

  // Nullables.
  void* (*target)(void* value) = nullptr;
  void* (*emplace)(void* value) = nullptr;
  /// For pointers: takes over an object, given by its address as the element type.
  void (*adopt)(void* value, std::shared_ptr<void> object) = nullptr;

  // Lists and arrays.
  size_t (*size)(const void* value) = nullptr;
  void* (*at)(void* value, size_t index) = nullptr;
  void (*resize)(void* value, size_t size) = nullptr;

  // Dictionaries.
  Accessor key = nullptr;
  void (*forEachEntry)(void* value, const std::function<void(void*, void*)>& visit) = nullptr;
  /// The value under the key, added when missing.
  void* (*entry)(void* value, const void* key) = nullptr;

  // Objects.
  void (*listFields)(void* value, FieldList& fields) = nullptr;
  MappingHooks (*hooks)(void* value) = nullptr;
  /// For polymorphic classes: the whole object's address and class.
  std::pair<void*, const std::type_info*> (*mostDerived)(void* value) = nullptr;
};

namespace detail {

template <class T>
T& At(const void* address) {
  return *static_cast<T*>(const_cast<void*>(address));
}

/// The widest type of T's family: the one that ScalarText knows.
template <class T>
using Widened =
    std::conditional_t<std::is_integral_v<T> && !std::same_as<T, bool>,
                       std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>, T>;

template <class T>
bool ReadScalar(void* value, std::string_view text) {
  std::conditional_t<std::same_as<T, char16_t>, T, Widened<T>> read{};
  bool fits = ScalarText::Read(text, read);
  if constexpr (std::is_integral_v<T>) fits = fits && static_cast<T>(read) == read;
  At<T>(value) = fits ? static_cast<T>(read) : T{};
  return fits;
}

template <class T>
bool ReadEnum(void* value, std::string_view text) {
  int number = 0;
  const auto read = ReadScalar<int>(&number, text) ? number : DescriptionOf<T>().ValueOf(text);
  At<T>(value) = static_cast<T>(read.value_or(0));
  return read.has_value();
}

// Overloads on the pointer's type pick the operations of each kind.

template <class T>
constexpr void Fill(ValueType& type, T*) {
  if constexpr (std::is_arithmetic_v<T> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan>) {
    type.kind = std::is_arithmetic_v<T> ? ValueKind::Literal : ValueKind::Time;
    type.toText = [](const void* v) { return ScalarText::Write(Widened<T>(At<T>(v))); };
    type.fromText = ReadScalar<T>;
  } else if constexpr (std::is_enum_v<T>) {
    type.kind = ValueKind::Enum;
    type.toText = [](const void* v) { return ScalarText::Write(static_cast<long long>(At<T>(v))); };
    type.fromText = ReadEnum<T>;
    type.describeEnum = DescriptionOf<T>;
  } else if constexpr (std::same_as<T, std::string>) {
    type.kind = ValueKind::String;
    type.toText = [](const void* v) { return At<T>(v); };
    type.fromText = [](void* v, std::string_view text) { return At<T>(v) = text, true; };
  } else if constexpr (std::same_as<T, PropertyTree>) {
    type.kind = ValueKind::Tree;
  } else if constexpr (std::same_as<T, JsonValue>) {
    type.kind = ValueKind::Untyped;
  } else {
    type.hooks = [](void* v) { return MappingHooks::Of(&At<T>(v)); };
    if constexpr (requires(T& object, FieldList& fields) { object.ListFields(fields); }) {
      type.listFields = [](void* v, FieldList& fields) { At<T>(v).ListFields(fields); };
    }
    if constexpr (std::is_polymorphic_v<T>) {
      type.mostDerived = [](void* v) {
        return std::pair(dynamic_cast<void*>(&At<T>(v)), &typeid(At<T>(v)));
      };
    }
  }
}

template <class T, class Element>
constexpr void FillNullable(ValueType& type) {
  type.kind = ValueKind::Nullable;
  type.element = ValueTypeOf<Element>;
  type.target = [](void* v) -> void* { return At<T>(v) ? &*At<T>(v) : nullptr; };
}

template <class Element>
constexpr void Fill(ValueType& type, std::optional<Element>*) {
  using T = std::optional<Element>;
  FillNullable<T, Element>(type);
  type.emplace = [](void* v) -> void* { return &*(At<T>(v) = Element()); };
}

template <class Element>
constexpr void Fill(ValueType& type, std::shared_ptr<Element>*) {
  using T = std::shared_ptr<Element>;
  FillNullable<T, Element>(type);
  type.adopt = [](void* v, std::shared_ptr<void> object) {
    At<T>(v) = std::static_pointer_cast<Element>(std::move(object));
  };
}

template <class T>
constexpr void FillSequence(ValueType& type, ValueKind kind) {
  type.kind = kind;
  type.element = ValueTypeOf<typename T::value_type>;
  type.size = [](const void* v) { return At<T>(v).size(); };
  type.at = [](void* v, size_t index) -> void* { return &At<T>(v)[index]; };
}

template <class Element>
constexpr void Fill(ValueType& type, std::vector<Element>*) {
  FillSequence<std::vector<Element>>(type, ValueKind::List);
  type.resize = [](void* v, size_t size) { At<std::vector<Element>>(v).resize(size); };
}

template <class Element, size_t Size>
constexpr void Fill(ValueType& type, std::array<Element, Size>*) {
  FillSequence<std::array<Element, Size>>(type, ValueKind::Array);
}

template <class Key, class Element, class Compare>
constexpr void Fill(ValueType& type, std::map<Key, Element, Compare>*) {
  using T = std::map<Key, Element, Compare>;
  type.kind = ValueKind::Dictionary;
  type.key = ValueTypeOf<Key>;
  type.element = ValueTypeOf<Element>;
  type.forEachEntry = [](void* v, const std::function<void(void*, void*)>& visit) {
    for (auto& [key, element] : At<T>(v)) visit(const_cast<Key*>(&key), &element);
  };
  type.entry = [](void* v, const void* key) -> void* { return &At<T>(v)[At<Key>(key)]; };
}

template <class T>
constexpr ValueType MakeValueType() {
  ValueType type;
  type.id = &typeid(T);
  if constexpr (std::is_default_constructible_v<T>) {
    type.create = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    if constexpr (std::is_move_assignable_v<T>) type.reset = [](void* v) { At<T>(v) = T(); };
  }
  Fill(type, static_cast<T*>(nullptr));
  return type;
}

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
  static constexpr ValueType kType = detail::MakeValueType<T>();
  return kType;
}

}  // namespace Halvex
