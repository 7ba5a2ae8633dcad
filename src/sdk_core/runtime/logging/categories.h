#pragma once

#include <array>
#include <source_location>
#include <string_view>

namespace Halvex::FilteredLogger {

/// The categories of a message: every dot-separated prefix of its caller's namespace, type and
/// method. They are worked out when first needed, without allocating, and each thread remembers
/// those of the callers that it has met lately.
class CallerCategories {
 public:
  explicit CallerCategories(std::source_location caller)
      : signature_(caller.function_name()), fromProgram_(true) {}
  /// From a function's signature as the compiler names it.
  explicit CallerCategories(std::string_view signature) : signature_(signature) {}

  bool Contains(std::string_view category);
  /// The most specific category; the others are its prefixes that end before a '.'.
  std::string_view Deepest();

 private:
  void GenerateCategoriesFromStack();
  void Recall();

  std::string_view signature_;
  // The signature is a string of the program's own, whose address stays its name.
  bool fromProgram_ = false;
  std::array<char, 256> name_;
  size_t length_ = 0;
  bool generated_ = false;
};

}  // namespace Halvex::FilteredLogger
