#include "sdk_core/runtime/types/type_name.h"

#include <algorithm>
#include <charconv>

#include "sdk_core/runtime/base/text.h"

namespace Halvex::TypeName {
namespace {

constexpr std::string_view kAssemblyDetails[] = {", Version=", ", Culture=", ", PublicKeyToken="};

// Resolving recurses once for each level, and names come from outside text.
constexpr int kDeepestNesting = 32;

}  // namespace

std::string Strip(std::string_view name) {
  std::string stripped;
  while (!name.empty()) {
    const bool isDetail = std::ranges::any_of(
        kAssemblyDetails, [&](std::string_view detail) { return name.starts_with(detail); });
    const std::string_view piece = name.substr(0, name.find_first_of(",]", 1));
    if (!isDetail) stripped += piece;
    name.remove_prefix(piece.size());
  }
  return stripped;
}

std::pair<std::string_view, std::string_view> SplitAssembly(std::string_view name) {
  const size_t comma = name.find_last_of(",]");
  if (comma == name.npos || comma == 0 || name[comma] != ',') return {name, {}};
  return {name.substr(0, comma), Trim(name.substr(comma + 1))};
}

std::vector<std::string_view> GenericArguments(std::string_view typeName,
                                               std::string_view genericSuffix) {
  size_t count = 0;
  const char* const end = genericSuffix.data() + genericSuffix.size();
  const std::string_view list(std::from_chars(genericSuffix.data() + 1, end, count).ptr, end);
  if (count == 0 || !list.starts_with("[[") || !list.ends_with("]]")) {
    throw ArgumentException(
        Format("'{0}' is not a valid generic arguments format.", genericSuffix));
  }

  std::vector<std::string_view> arguments;
  int depth = 0;
  for (size_t at = 1, start = 0; at + 1 < list.size() && depth >= 0 && depth < kDeepestNesting;
       ++at) {
    if (list[at] == '[' && depth++ == 0) start = at + 1;
    if (list[at] == ']' && --depth == 0) arguments.push_back(list.substr(start, at - start));
  }
  if (depth != 0 || arguments.size() != count) {
    throw ArgumentException(Format(
        "Invalid generic arguments format for type '{0}'. Passed arguments string was: '{1}'",
        typeName, list));
  }
  return arguments;
}

}  // namespace Halvex::TypeName
