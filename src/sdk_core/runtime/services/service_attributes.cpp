/*
 * Turns a service reference, given as a type or by name, into the type or its printable name.
 */
#include "sdk_core/runtime/services/service_attributes.h"

#include "sdk_core/runtime/types/reflection_utility.h"

namespace Halvex {

const std::type_info* ServiceTypeName::Resolve() const {
  if (type_) return type_;
  // Nothing is stored, so each call looks the name up again.
  const Type* named = ReflectionUtility::GetTypeIncludingFormerNames(fullName_);
  return named ? &named->Id() : nullptr;
}

std::string ServiceTypeName::ToString() const {
  return type_ ? ReflectionUtility::FullNameOf(*type_) : fullName_;
}

}  // namespace Halvex
