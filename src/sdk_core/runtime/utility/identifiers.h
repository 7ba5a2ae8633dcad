#pragma once

#include <string>
#include <string_view>

namespace Halvex {

/// A random GUID in its hyphenated form. Any thread.
std::string NewGuid();

/// An identifier or token as a log may show it: enough of a long one to tell it from another.
std::string Masked(std::string_view secret);

}  // namespace Halvex
