#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The type's name as the source spells it, with its namespaces.
std::string FullTypeName(const std::type_info& type);

/// A class's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
