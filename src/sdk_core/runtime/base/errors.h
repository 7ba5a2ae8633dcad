#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Halvex {

/// A caller passed something unusable.
class ArgumentException : public std::invalid_argument {
 public:
  explicit ArgumentException(const std::string& message, std::string_view parameterName = {});
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string_view parameterName)
      : ArgumentException("Value cannot be null.", parameterName) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(std::string_view parameterName,
                                       const std::string& message = "Value is out of range.")
      : ArgumentException(message, parameterName) {}
};

/// The call makes no sense in the object's present state.
class InvalidOperationException : public std::logic_error {
 public:
  using logic_error::logic_error;
};

class InvalidCastException : public std::logic_error {
 public:
  using logic_error::logic_error;
};

class NotSupportedException : public std::logic_error {
 public:
  using logic_error::logic_error;
};

/// The name of the error's class, without its namespace.
std::string ErrorTypeName(const std::exception& error);

}  // namespace Halvex
