#pragma once

#include <memory>
#include <string_view>

#include "sdk_core/runtime/types/reflection_utility.h"

// Types that outside text names. A stored patch may hold any name, and must not stop every later
// launch.
namespace Halvex {

/// The type of that present or former name. Null for a name that is unknown or malformed.
const Type* FindConfiguredType(std::string_view name);

/// A new object of the type. Null, with nothing made, unless the type is a T.
template <class T>
std::shared_ptr<T> CreateConfigured(const Type* type) {
  if (!type || !ReflectionUtility::InheritsOrImplements(*type, typeid(T))) return nullptr;
  return ReflectionUtility::CreateInstance(type).As<T>();
}

}  // namespace Halvex
