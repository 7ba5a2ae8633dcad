#pragma once

#include <string>

#include "sdk_core/runtime/fields/value_type.h"

namespace Halvex {

class Type;

/// The type inside any optionals and pointers.
const ValueType& Unwrapped(const ValueType& type);
/// The value inside any optionals and pointers, as its real class. Its address is null when there
/// is none.
ValueRef Unwrapped(ValueRef value);

/// Gives the value its zero, empty or null state, if it has one.
void Reset(ValueRef value);

bool CanBeDictionaryKey(const ValueType& type);
/// A scalar's text, unescaped; an enumeration's name.
std::string ScalarName(ValueRef scalar);

std::string FullNameOf(const ValueType& type);
/// The name that goes under "core_InstanceType".
std::string EncodedNameOf(const ValueType& type);
/// The type that the tree names under "core_InstanceType", if that is the requested type or an
/// heir of it. The name is outside text, and may not make anything else.
const Type* EncodedTypeOf(const PropertyTree& tree, const ValueType& requested);

}  // namespace Halvex
