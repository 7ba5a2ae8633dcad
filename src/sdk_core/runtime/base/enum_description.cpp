/*
 * Turns enumeration values into names and names into values by searching the member list in order.
 */
#include "sdk_core/runtime/base/enum_description.h"

#include <algorithm>
#include <bit>

namespace Halvex {

std::string EnumDescription::NameOf(long long value) const {
  // An exact match comes before any splitting, so a member that stands for several flags gives its
  // own name.
  if (auto exact = std::ranges::find(members, value, &Member::value); exact != members.end()) {
    return std::string(exact->name);
  }
  std::string names;
  long long unnamed = value;
  for (const Member& member : members) {
    // Only single-bit members are combined. With flags A = 1 and B = 2, the value 3 gives "A, B",
    // but 5 gives "5" because bit 4 stays unnamed.
    const bool isOneFlag = flags && std::has_single_bit(static_cast<unsigned>(member.value));
    if (!isOneFlag || (unnamed & member.value) == 0) continue;
    names.append(names.empty() ? "" : ", ").append(member.name);
    unnamed &= ~member.value;
  }
  return unnamed == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<long long> EnumDescription::ValueOf(std::string_view name) const {
  const auto member = std::ranges::find(members, name, &Member::name);
  return member == members.end() ? std::nullopt : std::optional(member->value);
}

}  // namespace Halvex
