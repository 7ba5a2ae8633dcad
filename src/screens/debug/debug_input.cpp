/*
 * Reads whole numbers from input fields and turns a stage and level into a classic level index.
 */
#include "screens/debug/debug_input.h"

#include <charconv>

#include "gameplay/data/data_holder.h"

namespace game {

std::optional<int> WholeNumberIn(const engine::InputField& field) {
  int number = 0;
  const char* last = field.text.data() + field.text.size();
  const auto [end, error] = std::from_chars(field.text.data(), last, number);
  // The whole text must be used up: "12a" stops at the "a" and gives none. Empty text and numbers
  // too large for an int fail with an error.
  return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

std::optional<int> ClassicIndexOf(std::int64_t stage, std::int64_t level) {
  const std::int64_t index = stage * kLevelsPerStage + level;
  if (index < 0 || index >= DataHolder::Instance().ClassicLevelCount()) return std::nullopt;
  return static_cast<int>(index);
}

}  // namespace game
