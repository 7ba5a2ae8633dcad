#pragma once

#include <string>
#include <string_view>

namespace Halvex::Serialization::Json::JsonUtility {

/// The text as it must stand between JSON's quotes. Bytes that are not UTF-8 become U+FFFD.
std::string Escape(std::string_view text);
/// The text between double quotes, with nothing escaped.
std::string Enquote(std::string_view text);
bool IsValidJsonNumber(std::string_view text);
/// Spreads compact JSON over lines, indented with tabs.
std::string PrettyPrintJson(std::string_view text);

}  // namespace Halvex::Serialization::Json::JsonUtility
