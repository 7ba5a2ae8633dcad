/*
 * Turns a number into text before saving and back afterwards, where unreadable or non-finite text
 * ends up as 0.
 */
#include "game_services/currency/serializable_decimal.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/parse_number.h"

namespace game {

void SerializableDecimal::OnBeforeSerialize() { data = fmt::format("{}", value); }

void SerializableDecimal::OnAfterDeserialize() {
  value = engine::ParseNumber<long double>(data).value_or(0);
  if (!std::isfinite(value)) value = 0;
}

}  // namespace game
