#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tenvora::Brevio {

/// A property list's keys with the text form of their values; "" for an array or a dictionary.
using PropertyList = std::map<std::string, std::string, std::less<>>;

/// None unless the bytes are a property list whose root is a dictionary.
std::optional<PropertyList> ParsePropertyList(std::string_view bytes);

}  // namespace Tenvora::Brevio
