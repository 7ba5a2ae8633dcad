#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Reads the game's remote values. A missing or empty text gives the default. So does one that
/// doesn't parse, with a "Parse Error" line on the standard output.
class RemoteValues {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;

  explicit RemoteValues(Texts texts) : texts_(std::move(texts)) {}

  std::string Text(std::string_view key, const std::string& fallback = "") const;
  int Int(std::string_view key, int fallback) const;
  bool Bool(std::string_view key, bool fallback) const;

  /// Lists travel as integers between commas. One bad piece spoils the whole list.
  static std::string ListText(const std::vector<int>& list);
  static std::vector<int> ParseList(std::string_view text, const std::vector<int>& fallback);

 private:
  Texts texts_;
};

}  // namespace game
