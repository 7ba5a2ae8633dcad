#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The grammar of stored type names: "Name.Space.List`1[[Name.Space.Item, Assembly]][], Assembly".
namespace Halvex::TypeName {

/// Removes the version, culture and public key token of every assembly in the name.
std::string Strip(std::string_view name);

/// The type's part and the assembly's part, which is empty when the name has none.
std::pair<std::string_view, std::string_view> SplitAssembly(std::string_view name);

/// The arguments in a generic suffix such as "`2[[A, X],[B, Y]]". Throws ArgumentException
/// when they do not parse.
std::vector<std::string_view> GenericArguments(std::string_view typeName,
                                               std::string_view genericSuffix);

}  // namespace Halvex::TypeName
