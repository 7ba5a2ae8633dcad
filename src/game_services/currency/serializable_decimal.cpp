#include "game_services/currency/serializable_decimal.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace game {

void SerializableDecimal::OnBeforeSerialize() { data = fmt::format("{}", value); }

void SerializableDecimal::OnAfterDeserialize() {
  const char* last = data.data() + data.size();
  const auto [end, error] = std::from_chars(data.data(), last, value);
  if (error != std::errc() || end != last || !std::isfinite(value)) value = 0;
}

}  // namespace game
