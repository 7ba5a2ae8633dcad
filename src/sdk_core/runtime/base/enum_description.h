#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Halvex {

/// The member names of an enumeration, for log lines and JSON. An enumeration offers them through
/// a function beside it:
///
///     inline EnumDescription Describe(ConsentStatus) {
///       using enum ConsentStatus;
///       return {{{Unknown, "Unknown"}, {Granted, "Granted"}, {Denied, "Denied"}}};
///     }
struct EnumDescription {
  struct Member {
    template <class Enum>
    Member(Enum member, std::string_view memberName)
        : value(static_cast<long long>(member)), name(memberName) {}

    long long value;
    std::string_view name;
  };

  /// The member's name; "A, B" for a combination of flags; otherwise the number.
  std::string NameOf(long long value) const;
  /// The value of the member with exactly this name.
  std::optional<long long> ValueOf(std::string_view name) const;

  std::vector<Member> members;
  bool flags = false;
  /// JSON holds the values as names instead of as numbers.
  bool serializeToJsonAsString = false;
};

/// The enumeration's description, or an empty one when it offers none.
template <class Enum>
EnumDescription DescriptionOf() {
  if constexpr (requires { Describe(Enum{}); }) {
    return Describe(Enum{});
  } else {
    return {};
  }
}

}  // namespace Halvex
