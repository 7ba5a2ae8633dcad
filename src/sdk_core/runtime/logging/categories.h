#pragma once

#include <array>
#include <source_location>
#include <string_view>

namespace Halvex::FilteredLogger {

/// The categories of a message: every dot-separated prefix of its caller's namespace, type and
/// method. They are worked out when first needed, without allocating.
class CallerCategories {
 public:
  explicit CallerCategories(std::source_location caller) : signature_(caller.function_name()) {}

  bool Contains(std::string_view category);

 private:
  void GenerateCategoriesFromStack();

  std::string_view signature_;
  std::array<char, 256> name_;
  size_t length_ = 0;
  bool generated_ = false;
};

}  // namespace Halvex::FilteredLogger
