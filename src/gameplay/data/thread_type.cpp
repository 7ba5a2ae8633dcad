/*
 * Turns colours into their names and back through one table, built from the same list as the enum,
 * so that a value is the index of its name.
 */
#include "gameplay/data/thread_type.h"

#include <algorithm>

namespace game {
namespace {

#define SKEINORA_NAME(name) #name,
constexpr std::string_view kNames[] = {SKEINORA_THREAD_TYPES(SKEINORA_NAME)};
#undef SKEINORA_NAME

}  // namespace

std::string_view NameOf(ThreadType type) { return kNames[static_cast<size_t>(type)]; }

std::optional<ThreadType> ParseThreadType(std::string_view name) {
  const auto* found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return std::nullopt;
  return static_cast<ThreadType>(found - kNames);
}

}  // namespace game
