#pragma once

#include <array>
#include <source_location>
#include <string_view>

namespace Halvex::FilteredLogger {

/// The categories of a message: every dot-separated prefix of its caller's namespace, type and
/// method. They are worked out when first needed, without allocating.
class CallerCategories {
 public:
  explicit CallerCategories(std::source_location caller)
      : CallerCategories(std::string_view(caller.function_name())) {}
  /// From a function's signature as the compiler names it.
  explicit CallerCategories(std::string_view signature) : signature_(signature) {}

  bool Contains(std::string_view category);
  /// The most specific category; the others are its prefixes that end before a '.'.
  std::string_view Deepest();

 private:
  void GenerateCategoriesFromStack();

  std::string_view signature_;
  std::array<char, 256> name_;
  size_t length_ = 0;
  bool generated_ = false;
};

}  // namespace Halvex::FilteredLogger
