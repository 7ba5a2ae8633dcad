#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk_core/runtime/fields/field_list.h"
#include "sdk_core/runtime/json/json_parser.h"
#include "sdk_core/runtime/mapping/json_deserializer.h"
#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex {
namespace Serialization::Json {

/// JSON text to and from property trees and mapped values (see FieldList). Whatever takes text
/// throws InvalidJsonFormatException when it can't be parsed. Any thread.
class Json {
 public:
  template <class T>
  static std::string SerializeToString(const T& value, bool prettyPrint = false) {
    return Serialize(ValueRef::To(value), prettyPrint);
  }
  template <class T>
  static std::shared_ptr<PropertyTree> SerializeToPropertyTree(const T& value) {
    return GetPropertyTreeFromJson(SerializeToString(value));
  }
  template <class T>
  static std::shared_ptr<IPropertyContainer> SerializeToContainer(const T& value) {
    return SerializeToPropertyTree(value);
  }

  /// These give null when no T can be made.
  template <class T>
  static std::shared_ptr<T> DeserializeFromString(std::string_view text) {
    return std::static_pointer_cast<T>(Deserialize(&ValueTypeOf<T>(), text));
  }
  template <class T>
  static std::shared_ptr<T> DeserializeFromPropertyTree(const PropertyTree& tree) {
    return DeserializeFromContainer<T>(tree);
  }
  template <class T>
  static std::shared_ptr<T> DeserializeFromContainer(const IPropertyContainer& container) {
    return std::static_pointer_cast<T>(
        JsonDeserializer::DeserializeFromContainer(&ValueTypeOf<T>(), &container));
  }
  static Instance DeserializeFromString(const Type* type, std::string_view text);
  static Instance DeserializeFromPropertyTree(const Type* type, const PropertyTree* tree);
  static Instance DeserializeFromContainer(const Type* type, const IPropertyContainer* container);

  static std::shared_ptr<PropertyTree> GetPropertyTreeFromJson(std::string_view text);
  static std::string GetJsonFromPropertyTree(const PropertyTree& tree, bool prettyPrint = false);
  /// Throws NotSupportedException.
  static std::shared_ptr<IPropertyContainer> GetContainerFromJson(std::string_view text);
  /// Throws NotSupportedException for a container that is no property tree.
  static std::string GetJsonFromContainer(const IPropertyContainer& container);

  static std::string Escape(std::string_view text);
  /// Adds the quotes, and escapes nothing.
  static std::string Enquote(std::string_view text);

 private:
  static std::string Serialize(ValueRef value, bool prettyPrint);
  static std::shared_ptr<void> Deserialize(const ValueType* type, std::string_view text);
};

}  // namespace Serialization::Json

using Serialization::Json::InvalidJsonFormatException;
using Serialization::Json::Json;

}  // namespace Halvex
