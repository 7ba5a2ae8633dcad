#include "sdk_core/runtime/logging/categories.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Halvex::FilteredLogger {
namespace {

constexpr std::string_view kOperator = "operator";
constexpr std::string_view kAnonymous = "{anonymous}";
constexpr std::string_view kScope = "::";

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// An operator's name starts at `at`, and not a name such as "Cooperators".
bool IsOperatorAt(std::string_view signature, size_t at) {
  const size_t after = at + kOperator.size();
  return signature.substr(at).starts_with(kOperator) &&
         (at == 0 || !IsNameChar(signature[at - 1])) &&
         (after == signature.size() || !IsNameChar(signature[after]));
}

/// Where the name of the operator at `at` ends: "operator()", "operator<<", or a conversion such
/// as "operator std::vector<int>*", whose type has spaces and brackets of its own.
size_t OperatorEnd(std::string_view signature, size_t at) {
  const size_t symbol = at + kOperator.size();
  if (signature.substr(symbol).starts_with("()")) return symbol + 2;
  if (!signature.substr(symbol).starts_with(' ')) return signature.find('(', symbol);
  int depth = 0;
  for (size_t i = symbol; i < signature.size(); ++i) {
    if (signature[i] == '<') ++depth;
    if (signature[i] == '>') --depth;
    if (signature[i] == '(' && depth == 0) return i;
  }
  return signature.size();
}

struct Span {
  size_t begin, end;
};

/// The function's qualified name: "A::B<T>::C" out of
/// "static const char* (* A::B<T>::C())(int) [with T = int]". Whatever stands before it is its
/// return type, and a parenthesis opens its parameters unless it opens a declarator, as "(*".
Span LocateName(std::string_view signature) {
  size_t begin = 0;
  int depth = 0;
  for (size_t at = 0; at < signature.size(); ++at) {
    const char c = signature[at];
    if (depth == 0 && IsOperatorAt(signature, at)) {
      return {begin, std::min(OperatorEnd(signature, at), signature.size())};
    }
    if (c == '<') {
      ++depth;
    } else if (c == '>') {
      depth -= depth > 0;
    } else if (depth > 0) {
      continue;
    } else if (c == '(') {
      if (at > begin) return {begin, at};
      begin = at + 1;
    } else if (c == ' ' || c == '*' || c == '&') {
      begin = at + 1;
    }
  }
  return {begin, signature.size()};
}

/// What follows the parameters that open at `at`: " const", " &", "::<lambda()>" and the like.
std::string_view AfterParameters(std::string_view signature, size_t at) {
  int depth = 0;
  for (; at < signature.size(); ++at) {
    depth += signature[at] == '(' ? 1 : signature[at] == ')' ? -1 : 0;
    if (depth == 0) return signature.substr(at + 1);
  }
  return {};
}

/// The signature of `scope`::`function` shows a member: one that is static or qualified, a
/// constructor, a destructor or a conversion. Other members look like functions of a namespace.
bool ShowsMember(std::string_view signature, Span name, std::string_view scope,
                 std::string_view function) {
  const std::string_view qualifiers = AfterParameters(signature, name.end);
  return signature.starts_with("static ") || function == scope || function.starts_with('~') ||
         function.starts_with("operator ") || qualifiers.starts_with(" const") ||
         qualifiers.starts_with(" volatile") || qualifiers.starts_with(" &");
}

/// The categories of a caller met before on this thread, by the address of its signature.
struct Recalled {
  const char* signature = nullptr;
  size_t length = 0;
  std::array<char, 256> name;
};
constexpr size_t kRecalledCallers = 64;
thread_local std::array<Recalled, kRecalledCallers> recalled;

}  // namespace

bool CallerCategories::Contains(std::string_view category) {
  const std::string_view name = Deepest();
  return !category.empty() && name.starts_with(category) &&
         (name.size() == category.size() || name[category.size()] == '.');
}

std::string_view CallerCategories::Deepest() {
  if (!generated_) fromProgram_ ? Recall() : GenerateCategoriesFromStack();
  return {name_.data(), length_};
}

// Working out a signature's categories takes some hundred nanoseconds, and most log calls are
// refused, so a caller that logs often is worked out once.
void CallerCategories::Recall() {
  const auto address = reinterpret_cast<std::uintptr_t>(signature_.data());
  Recalled& slot = recalled[(address >> 3) % kRecalledCallers];
  if (slot.signature != signature_.data()) {
    GenerateCategoriesFromStack();
    slot.signature = signature_.data();
    slot.length = length_;
    std::memcpy(slot.name.data(), name_.data(), length_);
    return;
  }
  generated_ = true;
  length_ = slot.length;
  std::memcpy(name_.data(), slot.name.data(), length_);
}

// Turns "static int* A::{anonymous}::B<T>::C(int) [with T = int]" into "A.B.C". An operator keeps
// its name as written, as "A.B.operator std::string". A lambda's signature starts with that of the
// function around it, whose categories it therefore shares.
void CallerCategories::GenerateCategoriesFromStack() {
  generated_ = true;
  const Span name = LocateName(signature_);
  const auto put = [this](char c) {
    if (length_ < name_.size()) name_[length_++] = c;
  };
  int scopes = 0;
  size_t outermostLength = 0;
  bool separate = false;  // A '.' is due before the next segment.
  const auto startSegment = [&] {
    if (!separate) return;
    if (scopes++ == 0) outermostLength = length_;
    put('.');
    separate = false;
  };
  int depth = 0;
  for (size_t at = name.begin; at < name.end; ++at) {
    const std::string_view rest = signature_.substr(at, name.end - at);
    const char c = rest.front();
    if (depth == 0 && IsOperatorAt(signature_, at)) {
      startSegment();
      for (const char symbol : rest) put(symbol);
      break;
    }
    if (c == '<' || c == '>') {
      depth += c == '<' ? 1 : -(depth > 0);
    } else if (depth > 0) {
      continue;
    } else if (rest.starts_with(kScope)) {
      separate = length_ > 0;
      ++at;
    } else if (rest.starts_with(kAnonymous)) {
      at += kAnonymous.size() - 1;
    } else {
      startSegment();
      put(c);
    }
  }

  // A type outside any namespace is its methods' only category.
  const std::string_view categories(name_.data(), length_);
  if (scopes == 1 && ShowsMember(signature_, name, categories.substr(0, outermostLength),
                                 categories.substr(std::min(outermostLength + 1, length_)))) {
    length_ = outermostLength;
  }
}

}  // namespace Halvex::FilteredLogger
