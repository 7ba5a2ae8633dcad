/*
 * Maps each layout family to its name and number of places through one table, whose positions must
 * match the values of ReelPosType.
 */
#include "gameplay/data/layout_data.h"

#include <algorithm>

namespace game {
namespace {

struct Family {
  std::string_view name;
  int spools;
};

/// In the order of ReelPosType.
constexpr Family kFamilies[] = {{"two", 2},       {"five", 5},    {"seven", 7},
                                {"nine", 9},      {"eleven", 11}, {"three", 3},
                                {"thirteen", 13}, {"Eight", 8},   {"fourteen", 14}};

const Family& FamilyOf(ReelPosType type) {
  const auto index = static_cast<size_t>(type);
  // A value outside the table, such as 9 or a negative one, counts as `five`; that entry exists,
  // so the recursion ends after one step.
  return index < std::size(kFamilies) ? kFamilies[index] : FamilyOf(ReelPosType::five);
}

}  // namespace

int GetSpoolCount(ReelPosType type) { return FamilyOf(type).spools; }

std::string_view NameOf(ReelPosType type) { return FamilyOf(type).name; }

std::optional<ReelPosType> ParseReelPosType(std::string_view name) {
  // The match is exact, capitals included: "Eight" is found and "eight" is not.
  const auto* found = std::ranges::find(kFamilies, name, &Family::name);
  if (found == std::end(kFamilies)) return std::nullopt;
  return static_cast<ReelPosType>(found - kFamilies);
}

}  // namespace game
