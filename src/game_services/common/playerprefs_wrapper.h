#pragma once

#include <string>

/// Flags in the preference store, which itself holds only numbers and texts.
namespace game::Generic::Playerprefs_wrapper {

constexpr int boolToInt(bool value) { return value ? 1 : 0; }
constexpr bool intToBool(int value) { return value != 0; }

bool IsExist(const std::string& key);
void SetBool(const std::string& key, bool value);
bool GetBool(const std::string& key, bool defaultValue);

}  // namespace game::Generic::Playerprefs_wrapper
