#include "sdk_core/runtime/logging/categories.h"

namespace Halvex::FilteredLogger {

bool CallerCategories::Contains(std::string_view category) {
  if (!generated_) GenerateCategoriesFromStack();
  const std::string_view name(name_.data(), length_);
  return !category.empty() && name.starts_with(category) &&
         (name.size() == category.size() || name[category.size()] == '.');
}

// Turns "static int* A::{anonymous}::B<T>::C(int) [with T = int]" into "A.B.C". A lambda's
// signature starts with that of the function around it, whose categories it therefore shares.
void CallerCategories::GenerateCategoriesFromStack() {
  constexpr std::string_view kAnonymous = "{anonymous}::";
  generated_ = true;
  int templateDepth = 0;
  int scopes = 0;
  size_t outermostLength = 0;
  for (size_t at = 0; at < signature_.size() && length_ < name_.size(); ++at) {
    const char c = signature_[at];
    if (c == '<' || c == '>') {
      templateDepth += c == '<' ? 1 : -1;
    } else if (templateDepth > 0) {
      continue;
    } else if (c == '(') {
      break;
    } else if (c == ' ') {
      length_ = scopes = 0;  // That was the return type.
    } else if (signature_.substr(at).starts_with(kAnonymous)) {
      at += kAnonymous.size() - 1;
    } else if (c == ':') {
      if (scopes++ == 0) outermostLength = length_;
      name_[length_++] = '.';
      ++at;
    } else {
      name_[length_++] = c;
    }
  }
  // A type outside any namespace is its methods' only category.
  if (scopes == 1) length_ = outermostLength;
}

}  // namespace Halvex::FilteredLogger
