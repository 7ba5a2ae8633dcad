#pragma once

#include <string>

namespace game {

/// A number that is saved as its text, for stores that would lose some of its digits.
struct SerializableDecimal {
  long double value = 0;
  std::string data;

  /// Writes `value` into `data`.
  void OnBeforeSerialize();
  /// Reads `value` from `data`: 0 when that is not a number.
  void OnAfterDeserialize();
};

}  // namespace game
