#include "sdk_core/runtime/types/configured_type.h"

#include "engine/core/debug.h"
#include "sdk_core/runtime/base/errors.h"

namespace Halvex {

const Type* FindConfiguredType(std::string_view name) try {
  return ReflectionUtility::GetTypeIncludingFormerNames(name);
} catch (const ArgumentException& malformed) {
  engine::Debug::LogError(malformed.what());
  return nullptr;
}

}  // namespace Halvex
