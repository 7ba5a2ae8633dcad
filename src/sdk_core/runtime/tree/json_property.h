#pragma once

#include <string>
#include <string_view>

#include "sdk_core/runtime/base/smart_property.h"

namespace Halvex {

enum class JsonObjectType { String = 0, Object = 1, Number = 2, Boolean = 3, Array = 4, Null = 5 };

/// The text that stands for no value and, in a patch, for clearing one.
inline constexpr std::string_view kNullText = "null";

/// A leaf of a PropertyTree: its text, without quotes, and the kind that it has in JSON.
class JsonProperty final : public SmartProperty<std::string> {
 public:
  explicit JsonProperty(std::string value, JsonObjectType objectType = JsonObjectType::String)
      : SmartProperty(std::move(value)), objectType_(objectType) {}
  /// Copies the text once, where the other form moves it several times.
  JsonProperty(std::string_view value, JsonObjectType objectType)
      : SmartProperty(std::string(value)), objectType_(objectType) {}

  JsonObjectType ObjectType() const { return objectType_; }
  void SetObjectType(JsonObjectType objectType) { objectType_ = objectType; }
  bool EnquoteValue() const { return objectType_ == JsonObjectType::String; }

  /// The same value and kind, without the observers.
  std::shared_ptr<JsonProperty> Clone() const {
    return std::make_shared<JsonProperty>(Value(), objectType_);
  }

 private:
  JsonObjectType objectType_;
};

}  // namespace Halvex
