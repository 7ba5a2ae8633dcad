/*
 * Looks up remote texts by key and converts them to integers, booleans and lists, with a caller's
 * default for whatever can't be used. The typed readers go through Text, so they share its rule
 * for empty values.
 */
#include "monetisation/game_glue/remote_values.h"

#include <optional>

#include <fmt/format.h>

#include "monetisation/facade/common/parameters.h"
#include "sdk_core/runtime/base/text.h"
#include "sdk_core/runtime/fields/scalar_text.h"

namespace game {
namespace {

void ReportParseError(std::string_view text, std::string_view expected) {
  fmt::print("Parse Error: '{}' is not {}.\n", text, expected);
}

// Adds the report to the facade's parser of the same name. The call must stay qualified, or it
// would find this function and recurse.
std::optional<int> ParseInt(std::string_view text) {
  const std::optional<int> value = Tenvora::Brevio::ParseInt(text);
  if (!value) ReportParseError(text, "a 32-bit integer");
  return value;
}

}  // namespace

std::string RemoteValues::Text(std::string_view key, const std::string& fallback) const {
  const auto found = texts_.find(key);
  return found == texts_.end() || found->second.empty() ? fallback : found->second;
}

int RemoteValues::Int(std::string_view key, int fallback) const {
  const std::string text = Text(key);
  // Emptiness is tested first, so that a missing value gives the default without a parse error
  // being printed.
  return text.empty() ? fallback : ParseInt(text).value_or(fallback);
}

bool RemoteValues::Bool(std::string_view key, bool fallback) const {
  const std::string text = Text(key);
  if (text.empty()) return fallback;
  if (bool value = false; Halvex::ScalarText::Read(text, value)) return value;
  ReportParseError(text, "a boolean");
  return fallback;
}

// Writes the form that ParseList reads: {1, 5, 9} becomes "1,5,9".
std::string RemoteValues::ListText(const std::vector<int>& list) {
  return fmt::to_string(fmt::join(list, ","));
}

std::vector<int> RemoteValues::ParseList(std::string_view text, const std::vector<int>& fallback) {
  std::vector<int> list;
  for (const std::string_view piece : Halvex::Split(text, ',')) {
    const std::optional<int> value = ParseInt(piece);
    // Stops at the first bad piece and drops what was gathered: "1,x,y" reports only "x" and
    // returns the fallback, not {1}.
    if (!value) return fallback;
    list.push_back(*value);
  }
  return list;
}

}  // namespace game
