#pragma once

#include <functional>
#include <map>
#include <string>

namespace Halvex::Firebase {

/// Remote values, or the data of a push message.
using StringMap = std::map<std::string, std::string, std::less<>>;

}  // namespace Halvex::Firebase
