/*
 * Looks palette entries up by thread type with a linear search; if a type occurs twice, the first
 * entry wins.
 */
#include "gameplay/data/color_data.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {

bool ColorData::Contains(ThreadType type) const {
  return std::ranges::find(_colours, type, &ColorPicker::type) != _colours.end();
}

engine::Color ColorData::GetColor(ThreadType type) const {
  const auto found = std::ranges::find(_colours, type, &ColorPicker::type);
  // Contains tells beforehand whether this would throw.
  if (found == _colours.end())
    throw std::out_of_range("The palette lacks " + std::string(NameOf(type)));
  return found->_col;
}

}  // namespace game
