#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Halvex {

/// JSON of no declared type: nothing, a scalar kept as its text, an array or an object.
struct JsonValue {
  using Array = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue>;

  /// Each gives null when the value is of another kind.
  const std::string* AsText() const { return std::get_if<std::string>(&value); }
  const Array* AsArray() const { return std::get_if<Array>(&value); }
  const Object* AsObject() const { return std::get_if<Object>(&value); }

  std::variant<std::monostate, std::string, Array, Object> value;
};

}  // namespace Halvex
