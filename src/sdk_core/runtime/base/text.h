#pragma once

#include <array>
#include <concepts>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "sdk_core/runtime/base/enum_description.h"
#include "sdk_core/runtime/base/errors.h"

namespace Halvex {

/// The text form of a value in a message. An empty optional or pointer gives ""; a function gives
/// the text of its result.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::derived_from<T, std::exception>) {
    return ErrorTypeName(value) + ": " + value.what();
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { ToString(value); }) {
    return std::string(ToString(value));
  } else if constexpr (std::is_enum_v<T>) {
    return DescriptionOf<T>().NameOf(static_cast<long long>(value));
  } else if constexpr (std::invocable<const T&>) {
    return ToText(value());
  } else if constexpr (requires { *value; }) {
    return value ? ToText(*value) : std::string();
  } else {
    return fmt::to_string(value);
  }
}

/// A borrowed value that is turned into text only when somebody asks.
class FormatArgument {
 public:
  template <class T>
  FormatArgument(const T& value)
      : value_(&value), toText_([](const void* p) { return ToText(*static_cast<const T*>(p)); }) {}

  std::string ToString() const { return toText_(value_); }

 private:
  const void* value_;
  std::string (*toText_)(const void*);
};

/// Fills the numbered placeholders "{0}", "{1}"... One that has no argument stays as it is.
std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatArguments(format,
                         std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

/// The text without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);
bool IsWhiteSpace(char c);
/// Compares without regard to the case of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A C++ type's name as the source spells it, with dots between its scopes.
std::string SourceNameOf(const std::type_info& type);

}  // namespace Halvex
