#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sdk_core/runtime/tree/property_tree.h"

namespace Halvex::Serialization::Json {

class InvalidJsonFormatException : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Turns JSON text into property trees and back. Any thread.
class JsonParser {
 public:
  static constexpr int kDeepestNesting = 256;

  /// Reads the object or array whose bracket stands just before `start`, or at 0 the whole text.
  /// `end` receives the position of the closing bracket, or the text's size if it ran out first.
  ///
  /// The parser is lenient: a bare word is logged and kept as a string, and a text that breaks off
  /// gives the members read so far. What it cannot read throws InvalidJsonFormatException.
  static std::shared_ptr<PropertyTree> ParseJsonToPropertyTree(std::string_view json, size_t start,
                                                               size_t& end);
  /// As above, but a text that breaks off, or holds no object or array, throws as well.
  static std::shared_ptr<PropertyTree> ParseCompleteJson(std::string_view json);
  /// Throws NotSupportedException.
  static std::shared_ptr<IPropertyContainer> ParseJsonToContainer(std::string_view json);

  /// Compact text. An object has its scalars before its nested members; an array is in order.
  static std::string GetJsonFromPropertyTree(const PropertyTree& tree);
};

}  // namespace Halvex::Serialization::Json
