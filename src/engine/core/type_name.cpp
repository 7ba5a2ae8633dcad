/*
 * Turns the names in std::type_info into readable ones with the C++ ABI's demangler, falling back
 * to the raw name when that fails.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  // The demangler returns a malloc'd buffer, so it has to go back through std::free.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching backwards from the first '<' keeps template arguments whole: a::Box<b::Item> gives
  // Box<b::Item>. Without a colon, npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace engine
